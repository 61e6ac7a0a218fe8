// Every message box of the programs goes through showMessageBox: a QMessageBox,
// application-modal and on top. A test replaces the box by a scripted answerer that
// records text, icon and buttons and says which button was pressed. Without an answerer
// on the offscreen platform (or without a widget application) no box can be answered, so
// showMessageBox returns MsgAnswer::None at once instead of waiting for ever. While a box
// (or the answerer in its place) is open the normal cursor stands over it, also under an
// hourglass of the program (platform/Cursor.h).
#pragma once

#include "MessageBoxRequest.h"

#include <functional>

namespace kvx::platform {

using MessageBoxAnswerer = std::function<MsgAnswer(const MessageBoxRequest&)>;

MsgAnswer showMessageBox(const MessageBoxRequest& request);

// Replaces the real box (an empty function puts it back). Returns the previous answerer.
MessageBoxAnswerer setMessageBoxAnswerer(MessageBoxAnswerer answerer);

} // namespace kvx::platform
