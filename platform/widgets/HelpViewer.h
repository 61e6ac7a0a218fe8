// The stand-in for WinHelp(file, context) and the class library's help properties: a help
// window (QTextBrowser) that shows the edition's help file, an HTML file with one anchor per
// context number, scrolled to the topic; the application's help file; the F1 key on a
// control with a help context of its own. A missing file or topic is reported through
// showMessageBox. Tests replace the window by a handler that records the calls.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QObject;
class QTextBrowser;

namespace kvx::platform {

// The application's help file, as the program names it ("KVXDE.HLP").
void setApplicationHelpFile(const QString& file);
QString applicationHelpFile();

// WinHelp(file, context): topic `context` of the help file `file`.
void showHelp(const QString& file, int context);
// The same with the application's help file.
void showHelpContext(int context);

// A control's own help context: F1 while it (or, for a menu, one of its items) has the
// keyboard opens that topic of the application's help file, ahead of any F1 shortcut of
// the window. A QAction stands for its menu.
void setHelpContext(QObject* control, int context);

// Receives every help call instead of the window (an empty function puts the window back).
// Returns the previous handler.
using HelpHandler = std::function<void(const QString& file, int context)>;
HelpHandler setHelpHandler(HelpHandler handler);

// The HTML file that stands for a help file: "KVXDE.HLP" -> "kvxde.html".
QString helpHtmlName(const QString& file);
// Where that HTML file is: beside the program file, else in the working directory, its
// name matched case-blind. Empty when it is in neither.
QString findHelpFile(const QString& file);
// The anchor of a context number in the HTML file.
QString helpAnchor(int context);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the HTML file at `path` scrolled to the anchor of `context`; false (and the
    // file shown from its start) when it has no such anchor.
    bool showTopic(const QString& path, int context);

    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

// The help window once a help call has opened it, else null.
HelpViewer* helpViewer();

} // namespace kvx::platform
