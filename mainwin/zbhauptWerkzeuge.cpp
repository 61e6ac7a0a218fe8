// The main window's menu items and tool-bar buttons that open the tool windows: the
// register editor, the value table, multiplex addressing, the potentiometer calibration and
// the evaluation window. The windows themselves are units of their own (tools/).
#include "zbhaupt.h"
#include "zbhauptIntern.h"

namespace kvx {

void TKVXFORM::WerkzeugeVerbinden()
{
    // register editor
    // value table
    // multiplex, potentiometer calibration, evaluation
}

// --- register editor ---------------------------------------------------------------------

// --- value table -------------------------------------------------------------------------

// --- multiplex addressing ----------------------------------------------------------------

// --- potentiometer calibration -----------------------------------------------------------

// --- evaluation --------------------------------------------------------------------------

} // namespace kvx
