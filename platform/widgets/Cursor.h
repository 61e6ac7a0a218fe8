// The screen cursor as one value, not a stack: one "default cursor" ends any number of
// hourglasses. A box that waits for the user shows the normal cursor over it whatever the
// program has set; the program's cursor comes back when the box closes.
#pragma once

namespace kvx::platform {

void setHourglassCursor();
void setDefaultCursor();
// The cursor on the screen: false while a box waits for the user, even under an hourglass.
bool hourglassCursorShown();

// Lives as long as a box that waits for the user is open (message boxes take one). The
// program may set its cursor meanwhile; it is shown once the last of these has ended.
class NormalCursorWhileWaiting {
public:
    NormalCursorWhileWaiting();
    ~NormalCursorWhileWaiting();
    NormalCursorWhileWaiting(const NormalCursorWhileWaiting&) = delete;
    NormalCursorWhileWaiting& operator=(const NormalCursorWhileWaiting&) = delete;
};

} // namespace kvx::platform
