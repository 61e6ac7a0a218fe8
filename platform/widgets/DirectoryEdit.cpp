// Directory edit on QLineEdit and a tool button; the browser on QFileDialog.
#include "DirectoryEdit.h"

#include <QDir>
#include <QFileDialog>
#include <QResizeEvent>

namespace kvx::platform {

namespace {
FolderBrowserAnswerer g_answerer;
}

FolderBrowserAnswerer setFolderBrowserAnswerer(FolderBrowserAnswerer answerer)
{
    FolderBrowserAnswerer previous = std::move(g_answerer);
    g_answerer = std::move(answerer);
    return previous;
}

QString browseForFolder(QWidget* parent, const QString& initialDir)
{
    if (g_answerer)
        return QDir::fromNativeSeparators(g_answerer(initialDir));
    // A start folder that is not there would leave the dialog wherever it was last.
    const QString start = QDir(initialDir).exists() ? initialDir : QDir::homePath();
    return QDir::fromNativeSeparators(QFileDialog::getExistingDirectory(parent, QString(), start));
}

DirectoryEdit::DirectoryEdit(QWidget* parent)
    : QWidget(parent), edit(new QLineEdit(this)), button(new QToolButton(this))
{
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this] { browse(); });
}

void DirectoryEdit::browse()
{
    QString name = browseForFolder(this, m_initialDir);
    if (name.isEmpty())
        return;
    bool action = true;
    if (onAfterDialog)
        onAfterDialog(name, action);
    if (action)
        edit->setText(name);
}

// The button sits square at the right end, inside the control's bounds.
void DirectoryEdit::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int h = height();
    edit->setGeometry(0, 0, qMax(0, width() - h), h);
    button->setGeometry(qMax(0, width() - h), 0, h, h);
}

} // namespace kvx::platform
