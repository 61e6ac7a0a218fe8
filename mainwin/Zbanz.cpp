// The big distance display: one window for the whole run, shown by "Große Anzeige" and
// written by the main window's polling cycle while GrosseAnzeigeAktiv is set.
#include "Zbanz.h"

#include "GraphicControls.h"
#include "Programmzustand.h"
#include "Zbinput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPointer>

namespace kvx {

namespace {

QPointer<TAnzeigeForm> g_anzeigeForm;

const QString Leertext = QStringLiteral("-----");

void Hintergrund(QLabel* Feld, const QColor& Farbe)
{
    QPalette pal = Feld->palette();
    pal.setColor(QPalette::Window, Farbe);
    Feld->setPalette(pal);
}

} // namespace

TAnzeigeForm::TAnzeigeForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AnzeigeForm"));
    // The form carries no caption of its own: the digits are the whole message.
    setFixedSize(436, 104);
    // The display may stay open beside the main window; ending the program is the main
    // window's affair alone.
    setAttribute(Qt::WA_QuitOnClose, false);

    EntAnzeige = new QLabel(Leertext, this);
    EntAnzeige->setObjectName(QStringLiteral("EntAnzeige"));
    EntAnzeige->setGeometry(0, 0, 436, 104);
    EntAnzeige->setAlignment(Qt::AlignCenter);
    EntAnzeige->setTextFormat(Qt::PlainText);
    EntAnzeige->setAutoFillBackground(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(96);
    EntAnzeige->setFont(font);
    QPalette pal = EntAnzeige->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    EntAnzeige->setPalette(pal);
    Leeren();
    platform::stackGraphicControlsBelow(this);
}

TAnzeigeForm::~TAnzeigeForm()
{
    FormDestroy();
}

void TAnzeigeForm::FormDestroy()
{
    Zustand.GrosseAnzeigeAktiv = 0;
}

void TAnzeigeForm::Leeren()
{
    EntAnzeige->setText(Leertext);
    Hintergrund(EntAnzeige, QApplication::palette().color(QPalette::Button));
}

void TAnzeigeForm::closeEvent(QCloseEvent* e)
{
    // Closed by its border the window is only hidden. The polling cycle stops writing into
    // it, and the next "Große Anzeige" finds the flag clear and shows it again, instead of
    // handing the focus to a window nobody can see.
    Zustand.GrosseAnzeigeAktiv = 0;
    QWidget::closeEvent(e);
}

TAnzeigeForm* AnzeigeForm()
{
    return g_anzeigeForm;
}

TAnzeigeForm* AnzeigeFormErzeugen()
{
    // One window, reused: a second one would stand beside the first showing a distance
    // that nobody updates any more.
    if (!g_anzeigeForm) {
        g_anzeigeForm = new TAnzeigeForm();
        static bool AmEndeFreigeben = false;
        if (!AmEndeFreigeben && qApp) {
            AmEndeFreigeben = true;
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { ZbanzZuruecksetzen(); });
        }
    } else {
        g_anzeigeForm->Leeren();
    }
    if (!g_anzeigeForm->isVisible())
        AufBildschirmMitte(g_anzeigeForm);
    AnzeigeFormFokus();
    return g_anzeigeForm;
}

void AnzeigeFormFokus()
{
    if (!g_anzeigeForm)
        return;
    if (!g_anzeigeForm->isVisible())
        g_anzeigeForm->show();
    if (g_anzeigeForm->isMinimized())
        g_anzeigeForm->showNormal();
    g_anzeigeForm->raise();
    g_anzeigeForm->activateWindow();
}

void GrosseAnzeigeSchreiben(const QString& Text, bool SchaltLED)
{
    if (!Zustand.GrosseAnzeigeAktiv || !g_anzeigeForm)
        return;
    g_anzeigeForm->EntAnzeige->setText(Text);
    Hintergrund(g_anzeigeForm->EntAnzeige,
                SchaltLED ? QColor(Qt::yellow) : QApplication::palette().color(QPalette::Button));
}

void ZbanzZuruecksetzen()
{
    delete g_anzeigeForm.data();
}

} // namespace kvx
