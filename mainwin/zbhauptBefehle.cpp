// The main window's commands that are no parameter settings: window size, help, the PLC bridge, re-reading, undo and the initial state, the access field, the debug window, the big display and the alignment aid.
#include "zbhaupt.h"
#include "zbhauptIntern.h"

namespace kvx {

void TKVXFORM::BefehleVerbinden()
{
}

} // namespace kvx
