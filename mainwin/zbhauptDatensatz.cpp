// The data-set commands of the main window: open and store, from the menu and the tool bar.
#include "zbhaupt.h"
#include "zbhauptIntern.h"

namespace kvx {

void TKVXFORM::DatensatzVerbinden()
{
}

} // namespace kvx
