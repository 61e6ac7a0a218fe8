// The teach-in menu and group: release, kind and number of measurements, the level sensors' items.
#include "zbhaupt.h"
#include "zbhauptIntern.h"

namespace kvx {

void TKVXFORM::TeachVerbinden()
{
}

} // namespace kvx
