// What a message box shows and what its answer can be: caption, text, icon and buttons, and
// the button that was pressed. The box itself is a window (platform/widgets/MessageBox.h);
// code without windows describes its boxes with these and hands them on.
#pragma once

#include <QString>

namespace kvx::platform {

enum class MsgIcon { None, Error, Information, Question, Warning };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, None };

struct MessageBoxRequest {
    QString caption;
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

} // namespace kvx::platform
