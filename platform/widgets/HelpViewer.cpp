// The help window on QTextBrowser, the help-file lookup and the F1 key of controls with a
// help context.
#include "HelpViewer.h"

#include "DosPath.h"
#include "MessageBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace kvx::platform {

namespace {

QString g_applicationHelpFile;
HelpHandler g_handler;
QPointer<HelpViewer> g_viewer;

void report(const QString& text)
{
    MessageBoxRequest request;
    request.caption = QCoreApplication::translate("HelpViewer", "Hilfe");
    request.text = text;
    request.icon = MsgIcon::Error;
    request.buttons = MsgButtons::Ok;
    showMessageBox(request);
}

bool hasAnchor(const QTextDocument* document, const QString& anchor)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return true;
        }
    }
    return false;
}

// Catches F1 on a control with a help context. The shortcut override is accepted first,
// so that a window-wide F1 shortcut (the main menu's help item) does not take the key.
class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(QObject* parent, int context) : QObject(parent), m_context(context) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                event->accept();
                if (event->type() == QEvent::KeyPress)
                    showHelpContext(m_context);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int m_context;
};

} // namespace

void setApplicationHelpFile(const QString& file)
{
    g_applicationHelpFile = file;
}

QString applicationHelpFile()
{
    return g_applicationHelpFile;
}

HelpHandler setHelpHandler(HelpHandler handler)
{
    HelpHandler previous = std::move(g_handler);
    g_handler = std::move(handler);
    return previous;
}

QString helpHtmlName(const QString& file)
{
    QString name = file;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = QFileInfo(name).completeBaseName().toLower();
    return name + QStringLiteral(".html");
}

QString findHelpFile(const QString& file)
{
    // The installer puts the help file under the edition's own name (kvxde.hlp); a build
    // tree has it as kvxde.html beside the program.
    QString own = file;
    own.replace(QLatin1Char('\\'), QLatin1Char('/'));
    own = QFileInfo(own).fileName();
    for (const QString& name : {own, helpHtmlName(file)}) {
        for (const QString& dir : {QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
            const QString path = findCaseBlind(dir, name);
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

QString helpAnchor(int context)
{
    return QString::number(context);
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setOpenExternalLinks(true);
    resize(620, 480);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QCoreApplication::translate("HelpViewer", "Hilfe") : title);
    });
}

bool HelpViewer::showTopic(const QString& path, int context)
{
    // Shown first: the browser scrolls to an anchor only once it is laid out.
    show();
    raise();
    activateWindow();
    const QUrl file = QUrl::fromLocalFile(path);
    // A new file, or the same one changed on disk, is read again.
    if (m_browser->source().adjusted(QUrl::RemoveFragment) == file)
        m_browser->reload();
    else
        m_browser->setSource(file, QTextDocument::HtmlResource); // kvxde.hlp is HTML too
    const QString anchor = helpAnchor(context);
    const bool found = hasAnchor(m_browser->document(), anchor);
    QUrl topic = file;
    if (found)
        topic.setFragment(anchor);
    m_browser->setSource(topic, QTextDocument::HtmlResource);
    return found;
}

HelpViewer* helpViewer()
{
    return g_viewer;
}

void showHelp(const QString& file, int context)
{
    if (g_handler) {
        g_handler(file, context);
        return;
    }
    const QString path = findHelpFile(file);
    if (path.isEmpty()) {
        report(QCoreApplication::translate("HelpViewer", "Die Hilfedatei %1 wurde nicht gefunden.")
                   .arg(helpHtmlName(file)));
        return;
    }
    if (!g_viewer) {
        g_viewer = new HelpViewer;
        // A window without a parent outlives everything else; it goes with the application.
        static const bool cleanupRegistered = (qAddPostRoutine([] { delete g_viewer.data(); }), true);
        (void)cleanupRegistered;
    }
    if (!g_viewer->showTopic(path, context)) {
        report(QCoreApplication::translate("HelpViewer", "Die Hilfedatei %1 enthält kein Thema %2.")
                   .arg(QFileInfo(path).fileName())
                   .arg(context));
    }
}

void showHelpContext(int context)
{
    showHelp(g_applicationHelpFile, context);
}

void setHelpContext(QObject* control, int context)
{
    if (auto* action = qobject_cast<QAction*>(control))
        control = action->menu();
    if (control)
        control->installEventFilter(new HelpKeyFilter(control, context));
}

} // namespace kvx::platform
