// The screen cursor as one value, not a stack: one "default cursor" ends any number of
// hourglasses.
#pragma once

namespace kvx::platform {

void setHourglassCursor();
void setDefaultCursor();
bool hourglassCursorShown();

} // namespace kvx::platform
