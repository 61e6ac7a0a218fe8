// The input dialog of the value dialogs: one modal window, created once and reused by
// every value setter, that shows a prompt and lets the user edit one text.
#include "Zbinput.h"

#include "GraphicControls.h"
#include "LineBreaks.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

namespace kvx {

DialogTexte Dialog;

namespace {

QPointer<TInputDialog> g_inputDialog;
EingabeAntworter g_antworter;

} // namespace

TInputDialog::TInputDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("InputDialog"));
    // Form texts, German in every edition; FormShow writes the caption before any showing.
    setWindowTitle(QStringLiteral("Dialog"));
    setFixedSize(320, 158);
    // A window that stays in memory for the whole run must not keep the program alive
    // once the main window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(true);
    setFont(font);

    // First, so that it lies beneath the controls it frames.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 300, 106);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->move(20, 20);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(20, 81, 273, 20);
    Edit1->setMaxLength(DialogTextLaenge);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(24, 122, 78, 27);
    OKBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // Enter anywhere in the dialog, also in the edit field, is OK.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(ModalOK); });

    CancelBtn = new QPushButton(tr("Abbruch"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(219, 122, 78, 27);
    CancelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &TInputDialog::reject);

    setTabOrder(Edit1, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    platform::stackGraphicControlsBelow(this);
}

void TInputDialog::FormShow()
{
    Label1->setText(platform::shownLineBreaks(Dialog.DialogText.left(DialogTextLaenge)));
    Label1->adjustSize();
    Edit1->setText(Dialog.DialogWert.left(DialogTextLaenge));
    setWindowTitle(Dialog.DialogTitel.left(DialogTextLaenge));
    CancelBtn->setText(tr("Abbruch"));

    AufBildschirmMitte(this);

    // The focus on OK, not in the field: Enter takes the preset as it stands.
    OKBtn->setFocus(Qt::OtherFocusReason);
}

void TInputDialog::FormHide()
{
    Dialog.DialogWert = Edit1->text();
}

void TInputDialog::reject()
{
    done(ModalAbbruch);
}

void TInputDialog::showEvent(QShowEvent* e)
{
    // A restore by the window manager is no new opening.
    if (!e->spontaneous() && !m_offen) {
        m_offen = true;
        FormShow();
    }
    QDialog::showEvent(e);
}

void TInputDialog::hideEvent(QHideEvent* e)
{
    // Minimising is no closing.
    if (!e->spontaneous() && m_offen) {
        m_offen = false;
        FormHide();
    }
    QDialog::hideEvent(e);
}

void AufBildschirmMitte(QWidget* Fenster)
{
    const QScreen* s = Fenster->screen() ? Fenster->screen() : QGuiApplication::primaryScreen();
    const QRect Bildschirm = s ? s->availableGeometry() : QRect(0, 0, 640, 480);
    Fenster->move(Bildschirm.x() + (Bildschirm.width() - Fenster->width()) / 2,
                  Bildschirm.y() + (Bildschirm.height() - Fenster->height()) / 2);
}

TInputDialog* InputDialog()
{
    if (!g_inputDialog)
        g_inputDialog = new TInputDialog();
    return g_inputDialog;
}

void EingabeAntworterSetzen(EingabeAntworter Antworter)
{
    g_antworter = std::move(Antworter);
}

int InputDialogZeigen()
{
    if (g_antworter)
        return g_antworter(Dialog);
    return InputDialog()->exec();
}

void ZbinputZuruecksetzen()
{
    if (g_inputDialog && g_inputDialog->isVisible())
        g_inputDialog->done(ModalAbbruch);
    Dialog = DialogTexte{};
}

} // namespace kvx
