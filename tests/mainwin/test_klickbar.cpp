// Every control of the main form and its small windows takes its own clicks, in every
// edition: on the start panel (with the access field, with the preselect buttons), on the
// demo chooser's pages, on the main display of each kind of output and each of its pages
// (and in special mode), in the input dialog, the big display, the about box, the busy
// notice and the debug window, the window finds each visible, enabled control (or one of
// its children) at the control's centre and at its corners, the graphic's marks where a
// drag starts included. Each finding names the edition, the window's state and what lies
// over what.
#include "HauptformFixture.h"
#include "Kataloge.h"
#include "Mausklick.h"
#include "ModalesFenster.h"

#include "Zbalert.h"
#include "ZbalertFenster.h"
#include "Zbanz.h"
#include "Zbdebug.h"
#include "ZbdebugFenster.h"
#include "Zbfinfo.h"
#include "Zbinput.h"

using namespace kvx;
using namespace kvx::test;

namespace {

// The graphic's marks that start a drag take clicks too.
bool ZiehbareMarke(const QWidget* w)
{
    const auto* s = qobject_cast<const Shape*>(w);
    return s && s->onMouseDown;
}

// The drag a mark starts: the bar of the switching start and the level sensors' lime bar
// grab the start, as its mark does; the bar of the end grabs the end (0: none of these).
int Zug(const QWidget* w)
{
    const QString n = w->objectName();
    if (n == QLatin1String("saLI") || n == QLatin1String("saAnf") || n == QLatin1String("mwMarke"))
        return 1;
    if (n == QLatin1String("seLI") || n == QLatin1String("seAnf"))
        return 2;
    return 0;
}

// A mark under a bar of its own drag loses no click: the bar starts the same drag.
bool GleicherZug(const QWidget* marke, const QWidget* oben)
{
    return qobject_cast<const Shape*>(oben) && Zug(marke) != 0 && Zug(marke) == Zug(oben);
}

class Klickbar : public InEdition<Hauptform> {
protected:
    void Pruefen(const QString& wo, QWidget* fenster, std::initializer_list<QWidget*> gezeigt = {})
    {
        UeberdeckungPruefen(QLatin1String(GetParam().name) + QStringLiteral(", ") + wo, fenster, gezeigt,
                            ZiehbareMarke, GleicherZug);
    }

    // The main display of the connected or demo type, each of its pages.
    void HauptanzeigePruefen(const QString& typ)
    {
        JedenReiterAnklicken(form->einsteller, [&](const QString& seite) {
            Pruefen(typ + QStringLiteral(", page ") + seite, form, {form->einsteller, form->KnopfPanel});
        });
    }
};

TEST_P(Klickbar, StartPanelDemoChooserAndSpecialMode)
{
    Starten();
    Pruefen(QStringLiteral("start panel"), form, {form->kCOM1, form->kCom2, form->kAuto, form->kDemo});
    // The road a service technician takes to the preselect buttons: Strg+A on the start
    // panel (the access field shows), the service code, Enter.
    QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
    Pruefen(QStringLiteral("start panel with the access field"), form, {form->PassFeld, form->kCOM1});
    QTest::keyClicks(form->PassFeld, QStringLiteral("QXV"));
    QTest::keyClick(form->PassFeld, Qt::Key_Return);
    Pruefen(QStringLiteral("start panel with the preselect buttons"), form,
            {form->com1_ohne, form->com2_ohne, form->kAuto, form->kCOM1});

    KlickAnStelle(form->kDemo);
    JedenReiterAnklicken(form->DemoWahl->tabBar(), [&](const QString& seite) {
        Pruefen(QStringLiteral("demo chooser, page ") + seite, form, {form->DemoWahl});
    });

    // A frequency type in special mode, and the debug window.
    ASSERT_TRUE(form->DK200F->isVisible());
    KlickAnStelle(form->DK200F);
    ASSERT_EQ(Zustand.HauptbildAktiv, 1);
    ASSERT_EQ(Zustand.SpezialModus, 1);
    HauptanzeigePruefen(QStringLiteral("DK200F in special mode"));
    form->MDebug->trigger();
    QApplication::processEvents();
    ASSERT_NE(Debug(), nullptr);
    Pruefen(QStringLiteral("debug window"), Debug(), {Debug()->DebugTxt});
}

TEST_P(Klickbar, MainDisplayOfEachKindOfOutput)
{
    // Two switching outputs; switching and analogue (family A); one switching output, an
    // analogue, a frequency and a PWM output (family N).
    for (const char* typ : {"DL7400", "DL8200", "DK400S", "DK200A", "DK200F", "DK200P"}) {
        Demo(typ);
        ASSERT_FALSE(HasFatalFailure());
        HauptanzeigePruefen(QLatin1String(typ));
        Neuanfang();
    }
    // A level sensor (no demo type is one).
    Verbinden(QStringLiteral("EA2"));
    HauptanzeigePruefen(QStringLiteral("level sensor EA2"));
}

TEST_P(Klickbar, SmallDialogsAndTheBusyNotice)
{
    Demo("DL8200");
    ASSERT_FALSE(HasFatalFailure());

    // The modal input dialog of a value menu item, looked at while it is up, then
    // cancelled.
    EXPECT_TRUE(BeimModalenFenster<TInputDialog>([&] { form->Mblind->trigger(); }, [&](TInputDialog& d) {
        Pruefen(QStringLiteral("input dialog"), &d, {d.Edit1, d.OKBtn, d.CancelBtn});
        d.CancelBtn->click();
    })) << "the input dialog did not open";

    form->MBig->trigger();
    QApplication::processEvents();
    Pruefen(QStringLiteral("big display"), AnzeigeForm());

    form->Minfo->trigger();
    QApplication::processEvents();
    ASSERT_NE(AboutBox(), nullptr);
    Pruefen(QStringLiteral("about box"), AboutBox(), {AboutBox()->Button1});

    RedAlertAn(QStringLiteral("Kommunikation"));
    QApplication::processEvents();
    Pruefen(QStringLiteral("busy notice"), AlertForm());
    RedAlertAus();
}

INSTANTIATE_TEST_SUITE_P(Editionen, Klickbar, ::testing::ValuesIn(Programmeditionen),
                         [](const ::testing::TestParamInfo<Programmedition>& i) { return std::string(i.param.name); });

// Where a bar lies over its mark, a press there grabs the mark's drag, and its release
// without a move programs nothing.
using Balken = Hauptform;

TEST_F(Balken, ThePressOnABarOverItsMarkGrabsTheMarksDrag)
{
    Demo("DL8200");
    ASSERT_FALSE(HasFatalFailure());
    struct Fall {
        const char* marke;
        bool Ziehzustand::*zug;
    };
    const Fall faelle[] = {{"saLI", &Ziehzustand::ZiehtSA}, {"seLI", &Ziehzustand::ZiehtSE}};
    boxen.clear();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.marke);
        auto* marke = form->findChild<Shape*>(QLatin1String(f.marke));
        ASSERT_NE(marke, nullptr);
        const QPoint stelle(1, marke->height() / 2);
        QWidget* oben = WidgetAnStelle(marke, stelle);
        ASSERT_NE(oben, marke) << "no bar over the mark's left edge";
        ASSERT_TRUE(GleicherZug(marke, oben)) << oben->objectName().toStdString();
        const QPoint dort = oben->mapFrom(form, marke->mapTo(form, stelle));
        QTest::mousePress(oben, Qt::LeftButton, Qt::NoModifier, dort);
        EXPECT_TRUE(Ziehen.*f.zug);
        QTest::mouseRelease(oben, Qt::LeftButton, Qt::NoModifier, dort);
        EXPECT_FALSE(Ziehen.*f.zug);
    }
    EXPECT_EQ(BoxTexte(), QStringList());
}

} // namespace
