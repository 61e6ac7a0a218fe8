// The directory edit with a browse button (the RX Library's TDirectoryEdit) and the folder
// browser behind its button. The browser reports the chosen folder to the form's
// after-dialog handler before it is written into the edit. Tests answer the browser
// through a scripted answerer, so no dialog opens.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <functional>

namespace kvx::platform {

class DirectoryEdit : public QWidget {
    Q_OBJECT
public:
    explicit DirectoryEdit(QWidget* parent = nullptr);

    QString text() const { return edit->text(); }
    void setText(const QString& text) { edit->setText(text); }
    void setInitialDir(const QString& dir) { m_initialDir = dir; }
    QString initialDir() const { return m_initialDir; }
    // The browse button's hint.
    void setButtonHint(const QString& hint) { button->setToolTip(hint); }

    // Opens the folder browser (the browse button does this). When a folder was chosen,
    // onAfterDialog may change the name and refuse it (Action false); else the name
    // becomes the edit's text.
    void browse();

    // The form's OnAfterDialog(Sender, var Name, var Action).
    std::function<void(QString& Name, bool& Action)> onAfterDialog;

    QLineEdit* edit;
    QToolButton* button;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString m_initialDir;
};

// The folder browser: the chosen folder with "/" separators, or empty when cancelled.
QString browseForFolder(QWidget* parent, const QString& initialDir);

using FolderBrowserAnswerer = std::function<QString(const QString& initialDir)>;
// Replaces the browser (an empty function puts it back). Returns the previous answerer.
FolderBrowserAnswerer setFolderBrowserAnswerer(FolderBrowserAnswerer answerer);

} // namespace kvx::platform
