// The main form as it was designed: every menu, tool-bar button, panel, page, group, edit
// field, label, mark and pop-up menu of TKVXFORM with its name, design bounds, form text
// and design visibility. The form texts are German; TexteSetzen gives the edition's texts
// when the form is shown, and the texts no routine sets stay German in every edition. The
// graphic, the setting pages' groups and the demo types' buttons are built after the
// start panel (TKVXFORM::HauptanzeigeSicherstellen, on first painting or first use), which
// covers them until then.
#include "zbhaupt.h"

#include "Grafik.h"
#include "HelpViewer.h"
#include "RadioGroup.h"
#include "Timer.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace kvx {

namespace {

// Creates a widget under its parent and gives it its design name. With a parent, Qt owns and
// deletes the widget. Callers pass nullptr for pages and for the tool bar's inner area, and the
// container they are then added to takes them over. The name is copied into a QString, so a
// temporary buffer is enough as long as it lives through the call.
template <class T>
T* Neu(QWidget* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Places a label by its top left corner and lets the text decide the size. The size is taken once,
// from the text and font of this moment. No layout manages these labels, so a longer text set
// later is cut off until adjustSize or a new geometry follows.
QLabel* Label(QWidget* eltern, const char* name, const QString& text, int links, int oben)
{
    auto* l = Neu<QLabel>(eltern, name);
    l->setText(text);
    l->adjustSize();
    l->move(links, oben);
    return l;
}

// Makes an edit field 16 pixels high and 50 wide unless the caller narrows it. The callers count
// on this width for the unit labels: SAedit starts at 120, ends at 170, and its "mm" label SAmm
// stands at 175. Changing the default width means moving those labels too.
QLineEdit* Edit(QWidget* eltern, const char* name, int links, int oben, int breite = 50)
{
    auto* e = Neu<QLineEdit>(eltern, name);
    e->setGeometry(links, oben, breite, 16);
    e->setTextMargins(0, 0, 0, 0);
    return e;
}

// Builds a titled group of radio buttons in a fixed frame. The items are handed over in the order
// of the list, and with two columns a pair of choices stands side by side, which is how the groups
// that are only 40 pixels high are laid out.
platform::RadioGroup* Gruppe(QWidget* eltern, const char* name, const QString& titel,
                             const QStringList& punkte, const QRect& rahmen, int spalten = 1)
{
    auto* g = Neu<platform::RadioGroup>(eltern, name);
    g->setTitle(titel);
    g->setItems(punkte);
    g->setColumns(spalten);
    g->setGeometry(rahmen);
    return g;
}

// A menu item whose check mark only the program sets: Qt would turn the mark over on
// every click before the handler runs, the class library left that to the handler.
void Markierbar(QAction* a)
{
    // Connected while the item is created, so this lambda runs before handlers connected later, as
    // Qt calls slots in connection order. A click on an unmarked item arrives as neu = true, the
    // mark goes back to false, and the real handler then finds the state from before the click.
    a->setCheckable(true);
    QObject::connect(a, &QAction::triggered, a, [a](bool neu) {
        // Setting the mark back must not emit toggled a second time. The block ends with the
        // lambda, so the handlers still waiting for this triggered signal run as usual.
        const QSignalBlocker block(a);
        a->setChecked(!neu);
    });
}

// Appends one entry to a menu, so the order of the calls is the order on the screen. The menu is
// the action's parent and deletes it; QMenu::addAction alone would not take ownership. Pass
// markierbar for entries that show a state, since the click would otherwise carry no mark at all.
QAction* Punkt(QMenu* menu, const char* name, const QString& text, bool markierbar = false)
{
    auto* a = new QAction(text, menu);
    a->setObjectName(QLatin1String(name));
    menu->addAction(a);
    if (markierbar)
        Markierbar(a);
    return a;
}

// Returns the separator with a name so that it can be hidden together with the entries it sets
// apart, as happens with N9 and N17. Separators that are not switched singly are added with a
// plain addSeparator instead.
QAction* Trenner(QMenu* menu, const char* name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(QLatin1String(name));
    return a;
}

// Hangs a submenu into its parent menu, which owns it as the QObject parent. The entry seen in the
// parent menu is the submenu's menuAction(), so hiding a submenu means hiding that action and not
// the QMenu itself.
QMenu* Untermenue(QMenu* menu, const char* name, const QString& text)
{
    auto* m = new QMenu(text, menu);
    m->setObjectName(QLatin1String(name));
    menu->addMenu(m);
    return m;
}

// Makes a flat tool button at a fixed place. The standard pixmap is stored only as a number in the
// property kvxGlyphe, and no icon is set here. With einrastend the button stays pressed after a
// click, and nothing here links it to a partner that would be released in turn.
QToolButton* Knopf(QWidget* eltern, const char* name, const QRect& rahmen, QStyle::StandardPixmap bild,
                   bool einrastend = false)
{
    auto* b = Neu<QToolButton>(eltern, name);
    b->setGeometry(rahmen);
    b->setAutoRaise(true);
    // The glyph is looked up in the icon theme when the bar is first shown.
    b->setProperty("kvxGlyphe", static_cast<int>(bild));
    b->setIconSize(QSize(16, 16));
    b->setCheckable(einrastend);
    return b;
}

// Makes a coloured mark for the graphic. Callers pass an invalid QColor() where they name no fill
// or no edge colour. ziehbar sets only the sideways cursor as a hint to the user; the drag itself
// is not connected here.
Shape* Marke(QWidget* eltern, const char* name, const QRect& rahmen, const QColor& fuellung,
             const QColor& rand, bool ziehbar = false)
{
    auto* s = Neu<Shape>(eltern, name);
    s->setGeometry(rahmen);
    s->setFuellung(fuellung);
    s->setRand(rand);
    if (ziehbar)
        s->setCursor(Qt::SizeHorCursor);
    return s;
}

// A label of the graphic: white behind its text, which the drags colour aqua.
QLabel* Wertfeld(QWidget* eltern, const char* name, const QRect& rahmen, const QColor& schrift)
{
    auto* l = Neu<QLabel>(eltern, name);
    l->setAutoFillBackground(true);
    // palette() gives a copy, so the two changed colours count only once setPalette hands it back.
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, schrift);
    l->setPalette(pal);
    l->setGeometry(rahmen);
    return l;
}

// Colours shared by the marks and value labels of GrafikErstellen. They are constants of this
// file, built during static initialisation before the form exists.
const QColor Aqua(0, 255, 255);
const QColor Blau(0, 0, 255);
const QColor Rot(255, 0, 0);
const QColor Grau(128, 128, 128);
const QColor Lime(0, 255, 0);
const QColor Gelb(255, 255, 0);

} // namespace

// Builds the light part of the form in a fixed order. The central widget must exist before the
// start panel and the main panel, which take it as their parent, and HandlerVerbinden comes last
// because it connects the timers, menus and buttons made by the steps before it. It is meant to
// run once: a second run would build a second set and leave the members pointing to it.
void TKVXFORM::FormularErstellen()
{
    setObjectName(QStringLiteral("KVXFORM"));
    // Set before the child widgets are made, since they inherit the font and the labels measure
    // their text with it when they are created.
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(360, 360);

    // All three timers are created switched off, so none can fire before HandlerVerbinden has
    // given it its onTimer function. The form is their parent.
    Timer1 = new platform::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    Timer1->setInterval(100);
    SendeTimer = new platform::Timer(this);
    SendeTimer->setObjectName(QStringLiteral("SendeTimer"));
    SendeTimer->setEnabled(false);
    SendeTimer->setInterval(10);
    SperrTimer = new platform::Timer(this);
    SperrTimer->setObjectName(QStringLiteral("SperrTimer"));
    SperrTimer->setEnabled(false);
    SperrTimer->setInterval(5000);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientFlaeche"));
    setCentralWidget(client);
    // The form sees the events of this area in its eventFilter before the area itself handles
    // them. HauptPanel gets the same filter, so the filter has to tell the two objects apart by
    // the watched pointer.
    client->installEventFilter(this);

    MenuesErstellen();
    PopupsErstellen();
    WerkzeugleisteErstellen();
    StartPanelErstellen();
    HauptPanelErstellen();
    HandlerVerbinden();
}

// Builds the menu bar from left to right. Entries that suit only some sensors are created as well
// and start hidden, so that the member pointers are valid from the start and showing an entry
// later is a matter of visibility alone.
void TKVXFORM::MenuesErstellen()
{
    QMenuBar* leiste = menuBar();
    // Adds a top menu at the right end of the bar, so the order of these calls fixes the order of
    // the titles. The bar is the parent and owner of the menu.
    auto Hauptmenue = [&](const char* name, const QString& text) {
        auto* m = new QMenu(text, leiste);
        m->setObjectName(QLatin1String(name));
        leiste->addMenu(m);
        return m;
    };

    M_DA = Hauptmenue("M_DA", QStringLiteral("Datei"));
    MDopen = Punkt(M_DA, "MDopen", QStringLiteral("Datensatz öffnen"));
    MDopen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MDstore = Punkt(M_DA, "MDstore", QStringLiteral("Datensatz speichern"));
    MDstore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = Trenner(M_DA, "N1");
    Mdruck = Punkt(M_DA, "Mdruck", QStringLiteral("Drucken"));
    MdruckSetup = Punkt(M_DA, "MdruckSetup", QStringLiteral("Drucker einrichten"));
    N2 = Trenner(M_DA, "N2");
    MCOM3 = Punkt(M_DA, "MCOM3", QStringLiteral("COM3"));
    MCOM4 = Punkt(M_DA, "MCOM4", QStringLiteral("COM4"));
    MTest = Punkt(M_DA, "MTest", QStringLiteral("ID"));
    MTest->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // A hidden action does not answer to its shortcut in Qt, so Ctrl+A stays without effect here
    // until the entry is made visible.
    MTest->setVisible(false);
    Mende = Punkt(M_DA, "Mende", QStringLiteral("Beenden"));
    Mende->setShortcut(QKeySequence(Qt::Key_F10));

    M_BE = Hauptmenue("M_BE", QStringLiteral("Bearbeiten"));
    Mundo = Punkt(M_BE, "Mundo", QStringLiteral("Rückgängig; Letzter Befehl"));
    Mrueck = Punkt(M_BE, "Mrueck", QStringLiteral("Rückgängig auf Anfangszustand"));
    MBlesen = Punkt(M_BE, "MBlesen", QStringLiteral("Sensor neu auslesen"));
    Minterface = Punkt(M_BE, "Minterface", QStringLiteral("Sensor mit Interface verbinden"));
    Minterface->setShortcut(QKeySequence(Qt::Key_F8));
    Msps = Punkt(M_BE, "Msps", QStringLiteral("Sensor mit SPS verbinden"));
    Msps->setShortcut(QKeySequence(Qt::Key_F9));
    MOption = Untermenue(M_BE, "MOption", QStringLiteral("Optionen"));
    // The two warning entries are opposites but stand in no action group, so marking one does not
    // clear the other. Whoever sets one mark has to set both. The same holds for the other pairs
    // and sets of markable entries in these menus.
    MStill = Punkt(MOption, "MStill", QStringLiteral("Keine Warnung beim Programmieren"), true);
    MWarnung = Punkt(MOption, "MWarnung", QStringLiteral("Warnung beim Programmieren"), true);
    MAutoStart = Punkt(MOption, "MAutoStart", QStringLiteral("Autostart Aus"));
    MAutoStart->setVisible(false);
    N9 = Trenner(M_BE, "N9");
    QHTEdit = Punkt(M_BE, "QHTEdit", QStringLiteral("Werteeditor"));
    QHTUr = Punkt(M_BE, "QHTUr", QStringLiteral("Urladen"));
    MDebug = Punkt(M_BE, "MDebug", QStringLiteral("Debug"));
    // The separator is hidden with its three entries, so the visible menu ends cleanly after the
    // options. Showing one of the entries again calls for showing N9 too.
    for (QAction* a : {N9, QHTEdit, QHTUr, MDebug})
        a->setVisible(false);

    M_AN = Hauptmenue("M_AN", QStringLiteral("Ansicht"));
    Mtabelle = Punkt(M_AN, "Mtabelle", QStringLiteral("Tabelle"));
    MMath = Punkt(M_AN, "MMath", QStringLiteral("Auswertung"));
    M480crt = Punkt(M_AN, "M480crt", QStringLiteral("Standard Bildschirm"), true);
    // setChecked emits toggled but not triggered, so the lambda in Markierbar does not take this
    // mark back. It gives the initial state, standard size, that goes with MmaxCRT left unmarked.
    M480crt->setChecked(true);
    MmaxCRT = Punkt(M_AN, "MmaxCRT", QStringLiteral("Maximale Größe"), true);
    MBig = Punkt(M_AN, "MBig", QStringLiteral("Große Anzeige"));
    N17 = Trenner(M_AN, "N17");
    MAusricht = Untermenue(M_AN, "MAusricht", QStringLiteral("Ausrichthilfe"));
    MARHkurz = Punkt(MAusricht, "MARHkurz", QStringLiteral("Mit Entfernung (grob)"), true);
    MARHlang = Punkt(MAusricht, "MARHlang", QStringLiteral("Ohne Entfernung (fein)"), true);
    MARHAus = Punkt(MAusricht, "MARHAus", QStringLiteral("Aus"), true);
    MARHAus->setChecked(true);
    // The alignment aid is hidden as a whole through its menuAction, together with its separator.
    // MARHAus keeps its mark meanwhile, so the submenu already shows "Aus" when it is made
    // visible.
    N17->setVisible(false);
    MAusricht->menuAction()->setVisible(false);

    // The level sensors' "Schaltausgang".
    M_T49 = Hauptmenue("M_T49", QStringLiteral("Schaltausgang"));
    M_Smax = Punkt(M_T49, "M_Smax", QStringLiteral("Vollmeldung Smax"));
    M_Smin = Punkt(M_T49, "M_Smin", QStringLiteral("Leermeldung Smin"));
    M_Hmax = Punkt(M_T49, "M_Hmax", QStringLiteral("Hysterese für Smax"));
    M_Hmin = Punkt(M_T49, "M_Hmin", QStringLiteral("Hysterese für Smin"));
    M_MStd = Punkt(M_T49, "M_MStd", QStringLiteral("Mittelwert Standard"));
    M_MRed = Untermenue(M_T49, "M_MRed", QStringLiteral("Mittelwert Reduziert"));
    M_RedWert = Punkt(M_MRed, "M_RedWert", QStringLiteral("Wert"));
    M_RedBereich = Punkt(M_MRed, "M_RedBereich", QStringLiteral("Bereich"));
    M_Par = Untermenue(M_T49, "M_Par", QStringLiteral("Lernfreigabe"));
    // These marks run Smax, Smin, locked, whereas the items of TeachGroupe in SeitenErstellen run
    // Smin, Smax, locked. The first entry here therefore matches the second item there, and the
    // two must not be matched by position.
    M_Pmax = Punkt(M_Par, "M_Pmax", QStringLiteral("Vollmeldung Smax"), true);
    M_Pmin = Punkt(M_Par, "M_Pmin", QStringLiteral("Leermeldung Smin"), true);
    M_Pdis = Punkt(M_Par, "M_Pdis", QStringLiteral("gesperrt"), true);
    M_Panz = Punkt(M_Par, "M_Panz", QStringLiteral("Anzahl der Messungen"));
    M_ASmin = Untermenue(M_T49, "M_ASmin", QStringLiteral("Ausgang Smin"));
    M_ASS = Punkt(M_ASmin, "M_ASS", QStringLiteral("Schließer"), true);
    M_ASOE = Punkt(M_ASmin, "M_ASOE", QStringLiteral("Öffner"), true);
    M_T49->menuAction()->setVisible(false);

    // The visible switching output menu, with F2 to F4 on its three values. Output function,
    // setting and output state repeat the choices of AusgangGroup, EinstGroup and ZustandGroup on
    // the setting pages.
    M_SA = Hauptmenue("M_SA", QStringLiteral("Schaltausgang"));
    ManSchalt = Punkt(M_SA, "ManSchalt", QStringLiteral("Anfang Schaltbereich"));
    ManSchalt->setShortcut(QKeySequence(Qt::Key_F2));
    MendSchalt = Punkt(M_SA, "MendSchalt", QStringLiteral("Ende Schaltbereich"));
    MendSchalt->setShortcut(QKeySequence(Qt::Key_F3));
    MHyWert = Punkt(M_SA, "MHyWert", QStringLiteral("Hysterese"));
    MHyWert->setShortcut(QKeySequence(Qt::Key_F4));
    MSaus = Untermenue(M_SA, "MSaus", QStringLiteral("Ausgangsfunktion"));
    Mschliesser = Punkt(MSaus, "Mschliesser", QStringLiteral("Schließer"), true);
    moeffner = Punkt(MSaus, "moeffner", QStringLiteral("Öffner"), true);
    MSein = Untermenue(M_SA, "MSein", QStringLiteral("Einstellung"));
    MSpoti = Punkt(MSein, "MSpoti", QStringLiteral("Potentiometer"), true);
    MSprog = Punkt(MSein, "MSprog", QStringLiteral("Programmierbar"), true);
    MSzustand = Untermenue(M_SA, "MSzustand", QStringLiteral("Ausgangszustand"));
    Mlatched = Punkt(MSzustand, "Mlatched", QStringLiteral("gespeichert"), true);
    MnotLatched = Punkt(MSzustand, "MnotLatched", QStringLiteral("nicht gespeichert"), true);

    M_P_W = Hauptmenue("M_P_W", QStringLiteral("PWM-Ausgang"));
    MAnfPWM = Punkt(M_P_W, "MAnfPWM", QStringLiteral("Anfang PWM Wert"));
    MEndPWM = Punkt(M_P_W, "MEndPWM", QStringLiteral("Ende PWM Wert"));
    MMinPWM = Punkt(M_P_W, "MMinPWM", QStringLiteral("Min. PWM"));
    MMaxPWM = Punkt(M_P_W, "MMaxPWM", QStringLiteral("Max. PWM"));
    MPWMfrq = Punkt(M_P_W, "MPWMfrq", QStringLiteral("Frequenz"));
    MminPro = Punkt(M_P_W, "MminPro", QStringLiteral("min%"));
    MMaxPro = Punkt(M_P_W, "MMaxPro", QStringLiteral("max%"));
    // The separators of this menu are not kept in members. QMenu by default leaves out separators
    // at the end of a menu, so the last one does not show as long as pMPWMPoti below it is hidden.
    M_P_W->addSeparator();
    MPkenn = Untermenue(M_P_W, "MPkenn", QStringLiteral("Kennlinie"));
    MPsteigend = Punkt(MPkenn, "MPsteigend", QStringLiteral("steigend"), true);
    MPfallend = Punkt(MPkenn, "MPfallend", QStringLiteral("fallend"), true);
    MPein = Untermenue(M_P_W, "MPein", QStringLiteral("Einstellung"));
    MPpoti = Punkt(MPein, "MPpoti", QStringLiteral("Potentiometer"), true);
    MPprog = Punkt(MPein, "MPprog", QStringLiteral("Programmierbar"), true);
    MPWMBereich = Untermenue(M_P_W, "MPWMBereich", QStringLiteral("PWM-Bereich"));
    MPWMdefault = Punkt(MPWMBereich, "MPWMdefault", QStringLiteral("Default"), true);
    MPWMuser = Punkt(MPWMBereich, "MPWMuser", QStringLiteral("User"), true);
    M_P_W->addSeparator();
    MPWMAus = Punkt(M_P_W, "MPWMAus", QStringLiteral("Schaltausgang"));
    M_P_W->addSeparator();
    pMPWMPoti = Punkt(M_P_W, "pMPWMPoti", QStringLiteral("Potiabgleich"));
    // Hidden on its own as well as through the menu, so making the PWM menu visible does not bring
    // up this entry.
    pMPWMPoti->setVisible(false);
    M_P_W->menuAction()->setVisible(false);

    M_EI = Hauptmenue("M_EI", QStringLiteral("Einstellung"));
    Mblind = Punkt(M_EI, "Mblind", QStringLiteral("Blindzone"));
    Merfass = Punkt(M_EI, "Merfass", QStringLiteral("Erfassungsbereich"));
    Mmittel = Punkt(M_EI, "Mmittel", QStringLiteral("Mittelwert"));
    Mmittel->setShortcut(QKeySequence(Qt::Key_F5));
    Mdaempfung = Punkt(M_EI, "Mdaempfung", QStringLiteral("Dämpfung"));
    MHySet = Untermenue(M_EI, "MHySet", QStringLiteral("Hysterese"));
    MHynormal = Punkt(MHySet, "MHynormal", QStringLiteral("normal"), true);
    MHyErweitert = Punkt(MHySet, "MHyErweitert", QStringLiteral("erweitert"), true);
    MTemp = Untermenue(M_EI, "MTemp", QStringLiteral("Temperaturkompensation"));
    MTempEin = Punkt(MTemp, "MTempEin", QStringLiteral("Ein"), true);
    MTempAus = Punkt(MTemp, "MTempAus", QStringLiteral("Aus"), true);
    MFrq = Untermenue(M_EI, "MFrq", QStringLiteral("Schaltfrequenz"));
    MFrqNormal = Punkt(MFrq, "MFrqNormal", QStringLiteral("normal"), true);
    MFrqSchnell = Punkt(MFrq, "MFrqSchnell", QStringLiteral("schnell"), true);
    Mmode = Untermenue(M_EI, "Mmode", QStringLiteral("Funktionsmodus"));
    MtxRx = Punkt(Mmode, "MtxRx", QStringLiteral("Sender/Empfänger"), true);
    MTx = Punkt(Mmode, "MTx", QStringLiteral("Nur Sender"), true);
    MRx = Punkt(Mmode, "MRx", QStringLiteral("Nur Empfänger"), true);
    Mlocked = Punkt(Mmode, "Mlocked", QStringLiteral("Sensor gesperrt"), true);
    Mfuell = Punkt(Mmode, "Mfuell", QStringLiteral("Füllstands Software"), true);
    // Hidden separately, because its submenu stays visible for the other function modes.
    Mfuell->setVisible(false);
    MFout = Untermenue(M_EI, "MFout", QStringLiteral("Ausgangsfrequenz"));
    MFoutLangsam = Punkt(MFout, "MFoutLangsam", QStringLiteral("niedrig"), true);
    MFoutSchnell = Punkt(MFout, "MFoutSchnell", QStringLiteral("hoch"), true);
    mMultiplex = Punkt(M_EI, "mMultiplex", QStringLiteral("Multiplex"));
    Mteach = Untermenue(M_EI, "Mteach", QStringLiteral("Teach-in"));
    MTeachAnf = Punkt(Mteach, "MTeachAnf", QStringLiteral("Anfang Schaltbereich"), true);
    MTeachEnd = Punkt(Mteach, "MTeachEnd", QStringLiteral("Ende Schaltbereich"), true);
    MTeachPoti = Punkt(Mteach, "MTeachPoti", QStringLiteral("Einstellung über Potis"), true);
    // Hides the entry that opens the submenu. The three items inside stay visible in themselves
    // and appear as soon as this one action is shown.
    Mteach->menuAction()->setVisible(false);

    M_AA = Hauptmenue("M_AA", QStringLiteral("Analogausgang"));
    ManAnalog = Punkt(M_AA, "ManAnalog", QStringLiteral("Anfang Analogwert"));
    ManAnalog->setShortcut(QKeySequence(Qt::Key_F6));
    MendAnalog = Punkt(M_AA, "MendAnalog", QStringLiteral("Ende Analogwert"));
    MendAnalog->setShortcut(QKeySequence(Qt::Key_F7));
    Mkenn = Untermenue(M_AA, "Mkenn", QStringLiteral("Kennlinie"));
    Msteigend = Punkt(Mkenn, "Msteigend", QStringLiteral("steigend"), true);
    Mfallend = Punkt(Mkenn, "Mfallend", QStringLiteral("fallend"), true);
    MAein = Untermenue(M_AA, "MAein", QStringLiteral("Einstellung"));
    MApoti = Punkt(MAein, "MApoti", QStringLiteral("Potentiometer"), true);
    MAprog = Punkt(MAein, "MAprog", QStringLiteral("programmierbar"), true);
    Mstrom = Untermenue(M_AA, "Mstrom", QStringLiteral("Strombereich"));
    Mnull = Punkt(Mstrom, "Mnull", QStringLiteral("0..20mA"), true);
    Mvier = Punkt(Mstrom, "Mvier", QStringLiteral("4..20mA"), true);

    M_HI = Hauptmenue("M_HI", QStringLiteral("Hilfe"));
    Mhelp = Punkt(M_HI, "Mhelp", QStringLiteral("KELVARO"));
    Mhelp->setShortcut(QKeySequence(Qt::Key_F1));
    Mkontakt = Punkt(M_HI, "Mkontakt", QStringLiteral("Kontakt zu Harnwick"));
    Minfo = Punkt(M_HI, "Minfo", QStringLiteral("Info"));

    // The "Datei" menu's own help topic for the F1 key.
    platform::setHelpContext(M_DA->menuAction(), 1200);
}

// Builds the three pop-up menus, one each for the switching output, the settings and the analogue
// output. They are only filled here; SeitenErstellen ties them to the labels and groups that open
// them, so they have to exist before it runs. Their entries carry no marks, unlike their
// counterparts in the menu bar.
void TKVXFORM::PopupsErstellen()
{
    // The form is the parent, because these menus hang in no bar or other menu that would own
    // them.
    auto Popup = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    SchaltPopup = Popup("SchaltPopup");
    SApopup = Punkt(SchaltPopup, "SApopup", QStringLiteral("Anfang Schaltbereich"));
    SEpopup = Punkt(SchaltPopup, "SEpopup", QStringLiteral("Ende Schaltbereich"));
    HYpopup = Punkt(SchaltPopup, "HYpopup", QStringLiteral("Hysterese"));
    HYminPopUp = Punkt(SchaltPopup, "HYminPopUp", QStringLiteral("Hysterese für Smin"));
    Auspopup = Punkt(SchaltPopup, "Auspopup", QStringLiteral("Ausgangsfunktion"));
    SchaltEinPopup = Punkt(SchaltPopup, "SchaltEinPopup", QStringLiteral("Einstellung"));
    TeachPopUp = Punkt(SchaltPopup, "TeachPopUp", QStringLiteral("Lernfreigabe"));
    SchaltPopup->addSeparator();
    SchaltHilfe = Punkt(SchaltPopup, "SchaltHilfe", QStringLiteral("Hilfe"));

    EinPopup = Popup("EinPopup");
    BZpopup = Punkt(EinPopup, "BZpopup", QStringLiteral("Blindzone"));
    EBpopup = Punkt(EinPopup, "EBpopup", QStringLiteral("Erfassungsbereich"));
    MWpopup = Punkt(EinPopup, "MWpopup", QStringLiteral("Mittelwert"));
    MWRedPopup = Punkt(EinPopup, "MWRedPopup", QStringLiteral("Mittelwert Reduziert"));
    MWBerPopup = Punkt(EinPopup, "MWBerPopup", QStringLiteral("Bereich"));
    VSpopup = Punkt(EinPopup, "VSpopup", QStringLiteral("Dämpfung"));
    HYErwPopup = Punkt(EinPopup, "HYErwPopup", QStringLiteral("Hysterese"));
    TempPopup = Punkt(EinPopup, "TempPopup", QStringLiteral("Temperaturkompensation"));
    FrqPopup = Punkt(EinPopup, "FrqPopup", QStringLiteral("Schaltfrequenz"));
    AusFrqPopUp = Punkt(EinPopup, "AusFrqPopUp", QStringLiteral("Ausgangsfrequenz"));
    AusZuPopUp = Punkt(EinPopup, "AusZuPopUp", QStringLiteral("Ausgangszustand"));
    EinPopup->addSeparator();
    EinHilfe = Punkt(EinPopup, "EinHilfe", QStringLiteral("Hilfe"));

    AnalogPopup = Popup("AnalogPopup");
    AApopup = Punkt(AnalogPopup, "AApopup", QStringLiteral("Anfang Analogwert"));
    AEpopup = Punkt(AnalogPopup, "AEpopup", QStringLiteral("Ende Analogwert"));
    kennPopup = Punkt(AnalogPopup, "kennPopup", QStringLiteral("Kennlinie"));
    AEinpopup = Punkt(AnalogPopup, "AEinpopup", QStringLiteral("Einstellung"));
    StromPopup = Punkt(AnalogPopup, "StromPopup", QStringLiteral("Strombereich"));
    AnalogPopup->addSeparator();
    AnalogHilfe = Punkt(AnalogPopup, "AnalogHilfe", QStringLiteral("Hilfe"));

    // These entries belong to controls that SeitenErstellen also starts hidden, such as HY2edit,
    // TeachGroupe, MWRedEdit and MWBerEdit. Entry and control have to be switched together, or the
    // pop-up would offer a value that has no field on the page.
    for (QAction* a : {HYminPopUp, TeachPopUp, MWRedPopup, MWBerPopup})
        a->setVisible(false);
}

// Builds the bar with its buttons at fixed pixel places inside one plain widget, since a QToolBar
// would otherwise line up the buttons itself. The buttons are therefore children of KnopfFlaeche,
// and the tool bar knows only that one widget.
void TKVXFORM::WerkzeugleisteErstellen()
{
    KnopfPanel = new QToolBar(this);
    KnopfPanel->setObjectName(QStringLiteral("KnopfPanel"));
    // It holds the only "Ein" and "Aus": docked at the top for good, no handle to drag it
    // off (and the window offers no menu that hides it, TKVXFORM::createPopupMenu).
    KnopfPanel->setFloatable(false);
    KnopfPanel->setMovable(false);
    KnopfPanel->setAllowedAreas(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, KnopfPanel);

    // The buttons stand at fixed places on the bar, as on the dock panel they come from.
    KnopfFlaeche = Neu<QWidget>(nullptr, "KnopfFlaeche");
    // It may shrink below the buttons' row: the window's standard width is 640.
    KnopfFlaeche->setFixedHeight(28);
    // The last button, SbMeAus, ends at 248 + 40 = 288, so all buttons still fit at this minimum;
    // only the alert text that starts at 300 loses its room. The fixed height of 28 comes from 22
    // pixels of button with 3 above and 3 below.
    KnopfFlaeche->setMinimumWidth(300);
    KnopfFlaeche->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Hands over the widget that was created without a parent; from here on the tool bar owns it.
    KnopfPanel->addWidget(KnopfFlaeche);

    sbOpen = Knopf(KnopfFlaeche, "sbOpen", QRect(8, 3, 20, 22), QStyle::SP_DialogOpenButton);
    sbSave = Knopf(KnopfFlaeche, "sbSave", QRect(30, 3, 20, 22), QStyle::SP_DialogSaveButton);
    sbPrint = Knopf(KnopfFlaeche, "sbPrint", QRect(52, 3, 20, 22), QStyle::SP_FileIcon);
    sbIn = Knopf(KnopfFlaeche, "sbIn", QRect(82, 3, 20, 22), QStyle::SP_BrowserReload);
    sbTab = Knopf(KnopfFlaeche, "sbTab", QRect(104, 3, 20, 22), QStyle::SP_FileDialogDetailedView);
    sbHelp = Knopf(KnopfFlaeche, "sbHelp", QRect(130, 3, 20, 22), QStyle::SP_DialogHelpButton);
    // This pair and the Ein/Aus pair stay down when clicked but form no exclusive group. Qt turns
    // over only the button that was clicked, so the partner's state has to be set by the program.
    sbSPS = Knopf(KnopfFlaeche, "sbSPS", QRect(154, 3, 20, 22), QStyle::SP_MediaSkipForward, true);
    sbInter = Knopf(KnopfFlaeche, "sbInter", QRect(176, 3, 20, 22), QStyle::SP_ComputerIcon, true);
    sbMeEin = Knopf(KnopfFlaeche, "sbMeEin", QRect(206, 3, 40, 22), QStyle::SP_MediaPlay, true);
    SbMeAus = Knopf(KnopfFlaeche, "SbMeAus", QRect(248, 3, 40, 22), QStyle::SP_MediaStop, true);
    for (QToolButton* b : {sbMeEin, SbMeAus}) {
        // An invalid QVariant removes the dynamic property again. The two buttons show text only,
        // and no glyph number is left on them for the later lookup.
        b->setProperty("kvxGlyphe", QVariant());
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    sbMeEin->setText(QStringLiteral("Ein"));
    SbMeAus->setText(QStringLiteral("Aus"));
    // The bar starts in the "off" state, which fits sbMeEin being left unpressed. setChecked does
    // not emit clicked, so no handler would run from this even if it were connected already.
    SbMeAus->setChecked(true);

    RedAlertFeld = Neu<QLabel>(KnopfFlaeche, "RedAlertFeld");
    // The label is 120 high but its parent only 28, so the parent clips it to the top 25 pixels.
    // The alignment to the top keeps the first line inside that strip; centred text would lie out
    // of sight.
    RedAlertFeld->setGeometry(300, 3, 350, 120);
    RedAlertFeld->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = RedAlertFeld->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    RedAlertFeld->setPalette(pal);
    QFont fett = RedAlertFeld->font();
    fett.setBold(true);
    fett.setPointSize(10);
    RedAlertFeld->setFont(fett);
    RedAlertFeld->hide();

    // An explicit hide holds even when the form itself is shown, so the bar stays away until it is
    // shown by its own call.
    KnopfPanel->hide();
}

// Builds the first screen: picture, connection buttons, message line, password field and the empty
// tabs for the demo types. The panel paints its own white background. The buttons, zeile and
// PassFeld get no position here, and as no layout holds them they lie at the panel's corner until
// they are placed.
void TKVXFORM::StartPanelErstellen()
{
    HalloPanel = Neu<QWidget>(centralWidget(), "HalloPanel");
    HalloPanel->setAutoFillBackground(true);
    QPalette weiss = HalloPanel->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    HalloPanel->setPalette(weiss);
    HalloPanel->setGeometry(0, 0, 360, 335);

    HalloBild = Neu<Bild>(HalloPanel, "HalloBild");
    HalloBild->setGeometry(10, 5, 330, 80);
    HalloBild->setBild(StartBild());

    // Shortens the making of a start button; position and size are left open on purpose of the
    // call, as only name and text are known to it.
    auto Taste = [this](const char* name, const QString& text) {
        auto* b = Neu<QPushButton>(HalloPanel, name);
        b->setText(text);
        return b;
    };
    com1_ohne = Taste("com1_ohne", QStringLiteral("COM1 Vorwahl"));
    com2_ohne = Taste("com2_ohne", QStringLiteral("COM2 Vorwahl"));
    kAuto = Taste("kAuto", QStringLiteral("Automatische Erkennung"));
    kCOM1 = Taste("kCOM1", QStringLiteral("Interface an COM1"));
    kCom2 = Taste("kCom2", QStringLiteral("Interface an COM2"));
    kDemo = Taste("kDemo", QStringLiteral("Kein Interface angeschlossen."));
    // The two preselection buttons stay hidden until asked for by an explicit show; showing the
    // panel does not bring them up.
    com1_ohne->hide();
    com2_ohne->hide();

    zeile = Neu<QLabel>(HalloPanel, "zeile");
    zeile->setWordWrap(true);
    zeile->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PassFeld = Neu<QLineEdit>(HalloPanel, "PassFeld");
    // Typed characters are masked on the screen. The echo mode changes only the display, and
    // text() still gives what was typed.
    PassFeld->setEchoMode(QLineEdit::Password);
    PassFeld->hide();

    // Made last, so it lies above the other children of the panel. This matters because its frame
    // starts at y = 50, while HalloBild reaches down to 5 + 80 = 85: when shown, the tabs cover
    // the lower part of the picture.
    DemoWahl = Neu<QTabWidget>(HalloPanel, "DemoWahl");
    DemoWahl->setGeometry(5, 50, 340, 260);
    const char* const seitenNamen[] = {"DemoSeite0", "DemoSeite1", "DemoSeite2"};
    const QString reiter[] = {QStringLiteral("Varno 2"), QStringLiteral("Varno 3"), QStringLiteral("Varno M18")};
    // The pages start without a parent, and addTab takes them over. Their order is relied on by
    // DemoTypenErstellen, which fetches them again by the indices 0 to 2.
    for (int i = 0; i < 3; ++i)
        DemoWahl->addTab(Neu<QWidget>(nullptr, seitenNamen[i]), reiter[i]);
    // The type buttons come with the main display's build.
    DemoWahl->hide();
}

// Fills the three tabs made by StartPanelErstellen, which must have run before. It should run only
// once: a second call would put another set of buttons on the pages and leave the first set there,
// still connected but no longer reachable through the members.
void TKVXFORM::DemoTypenErstellen()
{
    QWidget* seiten[3];
    for (int i = 0; i < 3; ++i)
        seiten[i] = DemoWahl->widget(i);
    zeilel7 = Label(seiten[0], "zeilel7", QStringLiteral("Wählen Sie einen Typ aus :"), 5, 20);
    zeilel8 = Label(seiten[1], "zeilel8", QStringLiteral("Wählen Sie einen Typ aus :"), 5, 20);
    zeile18 = Label(seiten[2], "zeile18", QStringLiteral("Wählen Sie einen Typ aus :"), 5, 20);

    // Names and labels a type button on its page, again without a position. The extra blanks in
    // the texts bring the distance ranges to a similar length.
    auto Typ = [](QWidget* seite, const char* name, const QString& text) {
        auto* b = Neu<QPushButton>(seite, name);
        b->setText(text);
        return b;
    };
    DL7400 = Typ(seiten[0], "DL7400", QStringLiteral(" 6 .. 30cm  / Schaltausgang"));
    DL7200 = Typ(seiten[0], "DL7200", QStringLiteral("20 .. 130cm / Schaltausgang"));
    DL7120 = Typ(seiten[0], "DL7120", QStringLiteral("40 .. 300cm / Schaltausgang"));
    DL780 = Typ(seiten[0], "DL780", QStringLiteral("60 .. 600cm / Schaltausgang"));
    DL8400 = Typ(seiten[1], "DL8400", QStringLiteral(" 6 .. 30cm  / Schalt- und Analogausgang"));
    DL8200 = Typ(seiten[1], "DL8200", QStringLiteral("20 .. 130cm / Schalt- und Analogausgang"));
    DL8120 = Typ(seiten[1], "DL8120", QStringLiteral("40 .. 300cm / Schalt- und Analogausgang"));
    DL880 = Typ(seiten[1], "DL880", QStringLiteral("60 .. 600cm / Schalt- und Analogausgang"));
    DL860 = Typ(seiten[1], "DL860", QStringLiteral(" 1 .. 10 m  / Schalt- und Analogausgang"));
    DK400S = Typ(seiten[2], "DK400S", QStringLiteral(" 5 .. 30cm  / Schaltausgang"));
    DK200S = Typ(seiten[2], "DK200S", QStringLiteral("15 .. 100cm / Schaltausgang"));
    DK400A = Typ(seiten[2], "DK400A", QStringLiteral(" 5 .. 30cm  / Analogausgang"));
    DK200A = Typ(seiten[2], "DK200A", QStringLiteral("15 .. 100cm / Analogausgang"));
    DK400F = Typ(seiten[2], "DK400F", QStringLiteral(" 5 .. 30cm  / Frequenzausgang"));
    DK200F = Typ(seiten[2], "DK200F", QStringLiteral("15 .. 100cm / Frequenzausgang"));
    DK400P = Typ(seiten[2], "DK400P", QStringLiteral(" 5 .. 30cm / PWM-Ausgang"));
    DK200P = Typ(seiten[2], "DK200P", QStringLiteral("15 .. 100cm / PWM-Ausgang"));

    // Pairs each type button with its own click method. The table copies the pointers, so it must
    // stand after all the buttons have been created. A new type needs a button above and a row
    // here, as a button without a row would do nothing when clicked.
    const std::pair<QPushButton*, void (TKVXFORM::*)()> handler[] = {
        {DL7400, &TKVXFORM::DL7400Click}, {DL7200, &TKVXFORM::DL7200Click},
        {DL7120, &TKVXFORM::DL7120Click}, {DL780, &TKVXFORM::DL780Click},
        {DL8400, &TKVXFORM::DL8400Click}, {DL8200, &TKVXFORM::DL8200Click},
        {DL8120, &TKVXFORM::DL8120Click}, {DL880, &TKVXFORM::DL880Click},
        {DL860, &TKVXFORM::DL860Click},   {DK400S, &TKVXFORM::DK400SClick},
        {DK200S, &TKVXFORM::DK200SClick}, {DK400A, &TKVXFORM::DK400AClick},
        {DK200A, &TKVXFORM::DK200AClick}, {DK400F, &TKVXFORM::DK400FClick},
        {DK200F, &TKVXFORM::DK200FClick}, {DK400P, &TKVXFORM::DK400PClick},
        {DK200P, &TKVXFORM::DK200PClick},
    };
    // clicked carries a bool that these methods do not take; Qt drops surplus signal arguments.
    for (const auto& [knopf, klick] : handler)
        connect(knopf, &QPushButton::clicked, this, klick);
}

// Lays out the frame of the main display as three bands: graphic 0 to 200, tab bar 200 to 230,
// setting pages 230 to 427. That adds up to the panel's height of 427, so changing one band means
// moving the ones below it. Panel and start panel share a parent and a corner, and this one,
// created later, would lie on top if both were visible.
void TKVXFORM::HauptPanelErstellen()
{
    HauptPanel = Neu<QWidget>(centralWidget(), "HauptPanel");
    HauptPanel->installEventFilter(this);
    HauptPanel->setGeometry(0, 0, 640, 427);

    // Only a sunken frame behind the graphic. GrafikPanel is its sibling and not its child; it
    // lies on top because it is created later, and hiding or moving one does not affect the other.
    GrafikHintergrund = Neu<QFrame>(HauptPanel, "GrafikHintergrund");
    GrafikHintergrund->setFrameShape(QFrame::Panel);
    GrafikHintergrund->setFrameShadow(QFrame::Sunken);
    GrafikHintergrund->setGeometry(0, 0, 640, 200);

    GrafikPanel = Neu<QWidget>(HauptPanel, "GrafikPanel");
    GrafikPanel->setAutoFillBackground(true);
    QPalette weiss = GrafikPanel->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    GrafikPanel->setPalette(weiss);
    GrafikPanel->setGeometry(5, 5, 609, 185);

    // The bar has no tabs yet and is not linked to the page stack by Qt, as a QTabWidget would do
    // it. Switching pages is up to the handler of currentChanged.
    einsteller = Neu<QTabBar>(HauptPanel, "einsteller");
    einsteller->setExpanding(false);
    einsteller->setDrawBase(true);
    einsteller->setGeometry(0, 200, 640, 30);

    EinstellEbene = Neu<QStackedWidget>(HauptPanel, "EinstellEbene");
    EinstellEbene->setGeometry(0, 230, 640, 197);
    // The byte array with the page name is a temporary that lives until the end of the statement,
    // long enough for Neu to copy it. addWidget then takes over the page, which was made without a
    // parent.
    for (int i = 0; i < 4; ++i)
        EinstellEbene->addWidget(Neu<QWidget>(nullptr, QByteArray("EinstellSeite" + QByteArray::number(i)).constData()));
    // The titles run parallel to the page numbers: index 0 is the page that gets SchaltBox, 1
    // EinBox, 2 AnalogBox and 3 PWMBox. Pages and titles have to be reordered together.
    EinstellEbeneSeiten = {QStringLiteral("Schaltausgang"), QStringLiteral("Einstellung"),
                           QStringLiteral("Analogausgang"), QStringLiteral("PWM-Ausgang")};
    // The graphic and the pages' groups come with the main display's build.
    HauptPanel->hide();
}

// Builds the picture of the sensor's range on GrafikPanel. The order of creation is also the
// stacking order, so a mark made later covers one made earlier at the same place. The distance
// axis runs from x = 70 to 590, and the places given here are only design positions on it.
void TKVXFORM::GrafikErstellen()
{
    QWidget* g = GrafikPanel;
    DuxoBmp = Neu<Bild>(g, "DuxoBmp");
    DuxoBmp->setStretch(true);
    DuxoBmp->setBildQuelle(SensorBild);
    DuxoBmp->setGeometry(10, 15, 595, 60);

    // Same left edge and width as the axis line trenner, 70 and 520, so an x position means the
    // same distance in the upper and in the analogue part.
    AnalogBMP = Neu<Bild>(g, "AnalogBMP");
    AnalogBMP->setGeometry(70, 120, 520, 50);
    AnalogBMP->hide();

    trenner = Marke(g, "trenner", QRect(70, 89, 520, 2), Grau, QColor());
    // The limit marks are 4 pixels wide and centred on their position: 68 to 72 puts the centre of
    // NBmarke at 70, the left end of the axis.
    NBmarke = Marke(g, "NBmarke", QRect(68, 75, 4, 15), Rot, Rot);
    EBmarke = Marke(g, "EBmarke", QRect(568, 75, 4, 15), Rot, Rot);
    saLI = Marke(g, "saLI", QRect(170, 75, 10, 15), Aqua, Blau, true);
    seLI = Marke(g, "seLI", QRect(400, 75, 10, 15), Aqua, Blau, true);
    // Overlaps saLI when shown, since both start at 170, 75. It is created before saAnf and seAnf,
    // so these thin lines stay visible above it.
    mwMarke = Marke(g, "mwMarke", QRect(170, 75, 100, 20), Lime, QColor(), true);
    mwMarke->hide();
    // The 3 pixel lines stand exactly on the left edge of the wider marks saLI and seLI, at 170
    // and 400, and lie above them. Moving a wide mark without its line pulls the two apart.
    saAnf = Marke(g, "saAnf", QRect(170, 75, 3, 15), Blau, QColor(), true);
    seAnf = Marke(g, "seAnf", QRect(400, 75, 3, 15), Blau, QColor(), true);
    aaLi = Marke(g, "aaLi", QRect(100, 160, 4, 10), Blau, QColor(), true);
    aeLi = Marke(g, "aeLi", QRect(500, 160, 4, 10), Blau, QColor(), true);
    AnalogSymbol = Marke(g, "AnalogSymbol", QRect(300, 130, 5, 30), Rot, QColor());
    // The marks of the analogue part start hidden, together with AnalogBMP and the analogue labels
    // further down; they have to be switched as a set.
    for (QWidget* w : {static_cast<QWidget*>(aaLi), static_cast<QWidget*>(aeLi),
                       static_cast<QWidget*>(AnalogSymbol)})
        w->hide();

    oObjekt = Neu<Bild>(g, "oObjekt");
    oObjekt->setStretch(true);
    // Takes the picture source itself, where HalloBild was handed the finished result of
    // StartBild().
    oObjekt->setBildQuelle(ObjektBild);
    oObjekt->setGeometry(300, 20, 10, 50);
    oObjekt->hide();

    // Same frame as saLI at the design position, but with an edge colour only; EinstAnalog does
    // the same for aaLi.
    EinstSchalt = Marke(g, "EinstSchalt", QRect(170, 75, 10, 15), QColor(), Blau);
    EinstSchalt->hide();
    EinstAnalog = Marke(g, "EinstAnalog", QRect(100, 160, 4, 10), QColor(), Blau);
    EinstAnalog->hide();

    // The label is centred under its mark: SAFeld spans 150 to 200 with its middle at 175, and so
    // does saLI with 170 to 180. SEFeld and seLI share the middle 405 in the same way.
    SAFeld = Wertfeld(g, "SAFeld", QRect(150, 95, 50, 14), Qt::black);
    SEFeld = Wertfeld(g, "SEFeld", QRect(380, 95, 50, 14), Qt::black);
    NBfeld = Wertfeld(g, "NBfeld", QRect(8, 95, 50, 14), Rot);
    EBFeld = Wertfeld(g, "EBFeld", QRect(560, 95, 45, 14), Rot);
    AAfeld = Wertfeld(g, "AAfeld", QRect(80, 170, 50, 14), Qt::black);
    AEfeld = Wertfeld(g, "AEfeld", QRect(480, 170, 50, 14), Qt::black);
    // The two current labels stand just left of the analogue picture, ending at 40 + 28 = 68
    // before its edge at 70. One is level with its top at 120, the other near its bottom.
    stromOben = Wertfeld(g, "stromOben", QRect(40, 120, 28, 14), Qt::black);
    stromUnten = Wertfeld(g, "stromUnten", QRect(40, 160, 28, 14), Qt::black);
    // The width of 0 makes anaFeld and entFeld invisible even after show(); whoever sets their
    // text must also give them a size.
    anaFeld = Wertfeld(g, "anaFeld", QRect(250, 140, 0, 14), Qt::black);
    entFeld = Wertfeld(g, "entFeld", QRect(250, 5, 0, 14), Qt::black);
    for (QLabel* l : {AAfeld, AEfeld, stromOben, stromUnten, anaFeld})
        l->hide();
    entFeld->hide();

    sperr = Marke(g, "sperr", QRect(10, 20, 10, 10), Lime, Qt::black);
    schalt = Marke(g, "schalt", QRect(30, 20, 10, 10), Gelb, Qt::black);
    // Turns the two square marks into round lamps; the frames of 10 by 10 keep them circular.
    sperr->setArt(Shape::Art::Kreis);
    schalt->setArt(Shape::Art::Kreis);
    sperr->hide();
    schalt->hide();
    Blinker = Marke(g, "Blinker", QRect(595, 5, 5, 5), QColor(0, 128, 0), QColor());
    Blinker->hide();

    fFehlermeldung = Wertfeld(g, "fFehlermeldung", QRect(200, 35, 200, 16), Rot);
    // Bold font and text are set before adjustSize, so that the label is measured with the wider
    // letters. This replaces the width of 200 given above and keeps only the position.
    QFont fett = fFehlermeldung->font();
    fett.setBold(true);
    fFehlermeldung->setFont(fett);
    fFehlermeldung->setText(QStringLiteral("Potentiometer Einstellfehler"));
    fFehlermeldung->adjustSize();
    fFehlermeldung->hide();

    ARHAnzeige = Neu<QProgressBar>(g, "ARHAnzeige");
    ARHAnzeige->setOrientation(Qt::Vertical);
    ARHAnzeige->setTextVisible(false);
    ARHAnzeige->setGeometry(585, 20, 16, 60);
    // QProgressBar ignores a value outside its range instead of limiting it, so a value above 255
    // would leave the bar where it was.
    ARHAnzeige->setRange(0, 255);
    ARHAnzeige->hide();
    ARHLabel = Wertfeld(g, "ARHLabel", QRect(520, 5, 60, 14), Qt::black);
    ARHLabel->setText(QStringLiteral("ARH"));
    ARHLabel->hide();
}

// Fills the four setting pages, one group box for each, and ties the pop-up menus to their
// controls. PopupsErstellen and HauptPanelErstellen must have run, and GrafikErstellen too,
// because AAfeld and AEfeld from the graphic get a pop-up at the end.
void TKVXFORM::SeitenErstellen()
{
    QWidget* seiten[4];
    for (int i = 0; i < 4; ++i)
        seiten[i] = EinstellEbene->widget(i);
    // One frame for all four boxes, so that nothing jumps when the page changes. On a page of 640
    // by 197 it leaves 5 pixels at the left, right and top and 3 at the bottom.
    const QRect box(5, 5, 630, 189);
    const QString mm = QStringLiteral("mm");
    const QStringList potiProg = {QStringLiteral("  Potentiometer"), QStringLiteral("  Programmierbar")};

    // "Schaltausgang"
    SchaltBox = Neu<QGroupBox>(seiten[0], "SchaltBox");
    SchaltBox->setTitle(QStringLiteral("  Schaltausgang  "));
    SchaltBox->setGeometry(box);
    SAlabel = Label(SchaltBox, "SAlabel", QStringLiteral("Anfang Schaltbereich"), 10, 30);
    SElabel = Label(SchaltBox, "SElabel", QStringLiteral("Ende Schaltbereich"), 250, 30);
    HYlabel = Label(SchaltBox, "HYlabel", QStringLiteral("Hysterese"), 480, 30);
    HY2label = Label(SchaltBox, "HY2label", QStringLiteral("Hysterese für Smin"), 240, 55);
    SAedit = Edit(SchaltBox, "SAedit", 120, 30);
    SEedit = Edit(SchaltBox, "SEedit", 350, 30);
    HYedit = Edit(SchaltBox, "HYedit", 535, 30, 40);
    HY2edit = Edit(SchaltBox, "HY2edit", 350, 55);
    SAmm = Label(SchaltBox, "SAmm", mm, 175, 30);
    SEmm = Label(SchaltBox, "SEmm", mm, 405, 30);
    HYmm = Label(SchaltBox, "HYmm", mm, 580, 30);
    HY2mm = Label(SchaltBox, "HY2mm", mm, 405, 55);
    AusgangGroup = Gruppe(SchaltBox, "AusgangGroup", QStringLiteral("  Ausgangsfunktion  "),
                          {QStringLiteral("  Schließer"), QStringLiteral("  Öffner")}, QRect(20, 70, 140, 70));
    EinstGroup = Gruppe(SchaltBox, "EinstGroup", QStringLiteral("  Einstellung  "), potiProg,
                        QRect(230, 70, 140, 70));
    // Its frame covers x 460 to 600 and y 20 to 100, and with that HYlabel, HYedit and HYmm at y =
    // 30. The hysteresis controls and this group cannot both be shown at their design places.
    TeachGroupe = Gruppe(SchaltBox, "TeachGroupe", QStringLiteral(" Lernfreigabe "),
                         {QStringLiteral("  Leer Smin"), QStringLiteral("  Voll Smax"), QStringLiteral("  gesperrt")},
                         QRect(460, 20, 140, 80));
    // The list mixes labels, an edit field and a group. A braced list in a range-for needs a
    // single element type, hence the casts to QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(HY2label), static_cast<QWidget*>(HY2edit),
                       static_cast<QWidget*>(HY2mm), static_cast<QWidget*>(TeachGroupe)})
        w->hide();

    // "Einstellung"
    EinBox = Neu<QGroupBox>(seiten[1], "EinBox");
    EinBox->setTitle(QStringLiteral("  Einstellung  "));
    EinBox->setGeometry(box);
    BZlabel = Label(EinBox, "BZlabel", QStringLiteral("Blindzone"), 20, 30);
    EBlabel = Label(EinBox, "EBlabel", QStringLiteral("Erfassungsbereich"), 20, 60);
    MWlabel = Label(EinBox, "MWlabel", QStringLiteral("Mittelwert"), 20, 90);
    VSlabel = Label(EinBox, "VSlabel", QStringLiteral("Dämpfung"), 20, 120);
    BZedit = Edit(EinBox, "BZedit", 130, 30);
    EBedit = Edit(EinBox, "EBedit", 130, 60);
    MWedit = Edit(EinBox, "MWedit", 130, 90);
    VSedit = Edit(EinBox, "VSedit", 130, 120);
    BZmm = Label(EinBox, "BZmm", mm, 185, 30);
    EBmm = Label(EinBox, "EBmm", mm, 185, 60);
    // The reduced mean value shares its place with other groups: the row at y = 90 runs into
    // TEMPgroup (61 to 101) and the row at y = 120 into FRQGroup (110 to 150). These five controls
    // therefore start hidden, and those groups must give way before they are shown.
    MWRedLabel = Label(EinBox, "MWRedLabel", QStringLiteral("Mittelwert Reduziert"), 250, 90);
    MWRedEdit = Edit(EinBox, "MWRedEdit", 380, 90);
    MWBerLabel = Label(EinBox, "MWBerLabel", QStringLiteral("Mittelwert Reduziert Bereich"), 250, 120);
    MWBerEdit = Edit(EinBox, "MWBerEdit", 420, 120);
    MWBermm = Label(EinBox, "MWBermm", mm, 475, 120);
    for (QWidget* w : {static_cast<QWidget*>(MWRedLabel), static_cast<QWidget*>(MWRedEdit),
                       static_cast<QWidget*>(MWBerLabel), static_cast<QWidget*>(MWBerEdit),
                       static_cast<QWidget*>(MWBermm)})
        w->hide();
    const QStringList normalErweitert = {QStringLiteral("  normal"), QStringLiteral("  erweitert")};
    // Two columns keep the group at 40 pixels, so three groups fit below one another between y =
    // 12 and 150. ZustandGroup to the right has a single column and needs 70.
    HYEgroup = Gruppe(EinBox, "HYEgroup", QStringLiteral("  Hysterese  "), normalErweitert,
                      QRect(220, 12, 200, 40), 2);
    TEMPgroup = Gruppe(EinBox, "TEMPgroup", QStringLiteral("  Temperaturkompensation  "),
                       {QStringLiteral("  Ein"), QStringLiteral("  Aus")}, QRect(220, 61, 200, 40), 2);
    FRQGroup = Gruppe(EinBox, "FRQGroup", QStringLiteral("  Schaltfrequenz  "),
                      {QStringLiteral("  normal"), QStringLiteral("  schnell")}, QRect(220, 110, 200, 40), 2);
    ZustandGroup = Gruppe(EinBox, "ZustandGroup", QStringLiteral("  Ausgangszustand  "),
                          {QStringLiteral("  gespeichert"), QStringLiteral("  nicht gespeichert")},
                          QRect(425, 12, 190, 70));
    FOutGroup = Gruppe(EinBox, "FOutGroup", QStringLiteral(" Ausgangsfrequenz "),
                       {QStringLiteral("  niedrig"), QStringLiteral("  hoch")}, QRect(425, 110, 190, 40), 2);

    // "Analogausgang"
    AnalogBox = Neu<QGroupBox>(seiten[2], "AnalogBox");
    AnalogBox->setTitle(QStringLiteral("  Analogausgang  "));
    AnalogBox->setGeometry(box);
    AAlabel = Label(AnalogBox, "AAlabel", QStringLiteral("Anfang Analogwert"), 20, 30);
    AElabel = Label(AnalogBox, "AElabel", QStringLiteral("Ende Analogwert"), 250, 30);
    AAedit = Edit(AnalogBox, "AAedit", 120, 30);
    AEedit = Edit(AnalogBox, "AEedit", 345, 30);
    AAmm = Label(AnalogBox, "AAmm", mm, 175, 30);
    AEmm = Label(AnalogBox, "AEmm", mm, 400, 30);
    KennGroup = Gruppe(AnalogBox, "KennGroup", QStringLiteral("  Kennlinie  "),
                       {QStringLiteral("  steigend"), QStringLiteral("  fallend")}, QRect(20, 70, 140, 70));
    // Has its own item list instead of potiProg, because the second text is written in lower case
    // here, as in the menu entry MAprog.
    AnalogEinGroup = Gruppe(AnalogBox, "AnalogEinGroup", QStringLiteral("  Einstellung  "),
                            {QStringLiteral("  Potentiometer"), QStringLiteral("  programmierbar")},
                            QRect(230, 70, 140, 70));
    StromGroup = Gruppe(AnalogBox, "StromGroup", QStringLiteral("  Strombereich  "),
                        {QStringLiteral("  0..20mA"), QStringLiteral("  4..20mA")}, QRect(440, 70, 140, 70));
    // The analogue start field's own help topic for the F1 key.
    platform::setHelpContext(AAedit, 2800);

    // "PWM-Ausgang"
    PWMBox = Neu<QGroupBox>(seiten[3], "PWMBox");
    PWMBox->setTitle(QStringLiteral("  PWM-Ausgang  "));
    PWMBox->setGeometry(box);
    MinPlabel = Label(PWMBox, "MinPlabel", QStringLiteral("Min. PWM"), 60, 22);
    MinPedit = Edit(PWMBox, "MinPedit", 130, 22);
    MaxPlabel = Label(PWMBox, "MaxPlabel", QStringLiteral("Max. PWM"), 236, 22);
    MaxPedit = Edit(PWMBox, "MaxPedit", 310, 22);
    anfPlabel = Label(PWMBox, "anfPlabel", QStringLiteral("Anfang PWM Wert"), 12, 44);
    anfPedit = Edit(PWMBox, "anfPedit", 130, 44);
    endPlabel = Label(PWMBox, "endPlabel", QStringLiteral("Ende PWM Wert"), 204, 44);
    endPedit = Edit(PWMBox, "endPedit", 310, 44);
    frqPlabel = Label(PWMBox, "frqPlabel", QStringLiteral("Frequenz"), 490, 22);
    frqPedit = Edit(PWMBox, "frqPedit", 555, 22);
    minProLabel = Label(PWMBox, "minProLabel", QStringLiteral("min%"), 404, 44);
    // Only 40 wide, so it ends at 490 and leaves a gap before maxProLabel at 504.
    minProEdit = Edit(PWMBox, "minProEdit", 450, 44, 40);
    maxProLabel = Label(PWMBox, "maxProLabel", QStringLiteral("max%"), 504, 44);
    MaxProEdit = Edit(PWMBox, "MaxProEdit", 555, 44);
    PKennGroup = Gruppe(PWMBox, "PKennGroup", QStringLiteral("Kennlinie"),
                        {QStringLiteral("  steigend"), QStringLiteral("  fallend")}, QRect(36, 80, 140, 70));
    PEinGroup = Gruppe(PWMBox, "PEinGroup", QStringLiteral("Einstellung"),
                       {QStringLiteral("  Potentiometer"), QStringLiteral("  programmierbar")},
                       QRect(244, 80, 140, 70));
    pBereichGroup = Gruppe(PWMBox, "pBereichGroup", QStringLiteral("PWM-Bereich"),
                           {QStringLiteral("  Default"), QStringLiteral("  User")}, QRect(446, 80, 140, 70));

    // Which pop-up menu belongs to which setting control.
    auto Zuordnen = [this](QMenu* popup, std::initializer_list<QWidget*> steuerelemente) {
        for (QWidget* w : steuerelemente) {
            w->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(w, &QWidget::customContextMenuRequested, popup,
                    [popup, w](const QPoint& p) { popup->popup(w->mapToGlobal(p)); });
        }
    };
    // The PWM page has no pop-up of its own: its labels open the switching menu and its groups the
    // analogue menu below. The edit fields are left out of all three lists, so they keep the usual
    // cut and paste menu of QLineEdit.
    Zuordnen(SchaltPopup, {SAlabel, SElabel, HYlabel, HY2label, AusgangGroup, EinstGroup, TeachGroupe,
                           MinPlabel, MaxPlabel, anfPlabel, endPlabel, frqPlabel, minProLabel, maxProLabel});
    Zuordnen(EinPopup, {BZlabel, EBlabel, MWlabel, VSlabel, MWRedLabel, MWBerLabel, HYEgroup, TEMPgroup,
                        FRQGroup, FOutGroup, ZustandGroup});
    Zuordnen(AnalogPopup, {AAlabel, AElabel, AAfeld, AEfeld, KennGroup, AnalogEinGroup, StromGroup,
                           PKennGroup, PEinGroup, pBereichGroup});
}

// Connects what exists before the main display is built: timers, menus, start buttons and tool
// bar. The connections are not unique ones, so running this twice would make each click run its
// handler twice.
void TKVXFORM::HandlerVerbinden()
{
    Timer1->onTimer = [this] { Timer1Timer(); };
    SendeTimer->onTimer = [this] { SendeTimerTimer(); };
    SperrTimer->onTimer = [this] { SperrTimerTimer(); };

    // One handler serves all nine top menus. aboutToShow comes before the menu is drawn, so marks
    // and visibility changed in it are already right when the menu opens. Submenus are not
    // connected here, and their state has to be brought up to date by then as well.
    for (QMenu* m : {M_DA, M_BE, M_AN, M_T49, M_SA, M_P_W, M_EI, M_AA, M_HI})
        connect(m, &QMenu::aboutToShow, this, &TKVXFORM::Menu_Click);

    connect(kDemo, &QPushButton::clicked, this, &TKVXFORM::KDEMOClick);
    connect(kCOM1, &QPushButton::clicked, this, &TKVXFORM::KCom1Click);
    connect(kCom2, &QPushButton::clicked, this, &TKVXFORM::KCom2Click);
    connect(kAuto, &QPushButton::clicked, this, &TKVXFORM::kAutoClick);
    connect(com1_ohne, &QPushButton::clicked, this, &TKVXFORM::com1_ohneClick);
    connect(com2_ohne, &QPushButton::clicked, this, &TKVXFORM::com2_ohneClick);
    connect(MCOM3, &QAction::triggered, this, &TKVXFORM::MCOM3Click);
    connect(MCOM4, &QAction::triggered, this, &TKVXFORM::MCOM4Click);
    connect(MAutoStart, &QAction::triggered, this, &TKVXFORM::MAutoStartClick);
    connect(Mende, &QAction::triggered, this, &TKVXFORM::MendeClick);
    // Both buttons are checkable, so Qt has already turned over their state when the handler runs.
    // clicked is emitted for user clicks and click(), not for setChecked, so the handlers may set
    // both buttons without calling each other.
    connect(sbMeEin, &QToolButton::clicked, this, &TKVXFORM::sbMeEinClick);
    connect(SbMeAus, &QToolButton::clicked, this, &TKVXFORM::SbMeAusClick);
    // Also fires on changes made by the program, and already when the first tab is added to the
    // empty bar, as that tab becomes current. The handler must therefore cope with being called
    // while the tabs are still being set up.
    connect(einsteller, &QTabBar::currentChanged, this, &TKVXFORM::einstellerChange);
    // The handlers of the main display's controls come with their build
    // (AnzeigeHandlerVerbinden): reaching a control here would build them all before the
    // start panel is on the screen.
    connect(ManSchalt, &QAction::triggered, this, &TKVXFORM::ManSchaltClick);
    connect(MendSchalt, &QAction::triggered, this, &TKVXFORM::MendSchaltClick);
    connect(MHyWert, &QAction::triggered, this, &TKVXFORM::MHyWertClick);
    connect(Mblind, &QAction::triggered, this, &TKVXFORM::MblindClick);
    connect(Merfass, &QAction::triggered, this, &TKVXFORM::MerfassClick);
    connect(Mmittel, &QAction::triggered, this, &TKVXFORM::MmittelClick);
    connect(Mdaempfung, &QAction::triggered, this, &TKVXFORM::MdaempfungClick);
    // The only markable entry in this run of connections. Its mark has been put back by Markierbar
    // before this handler is called.
    connect(Mfuell, &QAction::triggered, this, &TKVXFORM::MfuellClick);
    connect(ManAnalog, &QAction::triggered, this, &TKVXFORM::ManAnalogClick);
    connect(MendAnalog, &QAction::triggered, this, &TKVXFORM::MendAnalogClick);
    connect(M_Smax, &QAction::triggered, this, &TKVXFORM::M_SmaxClick);
    connect(M_Smin, &QAction::triggered, this, &TKVXFORM::M_SminClick);
    connect(M_Hmax, &QAction::triggered, this, &TKVXFORM::M_HmaxClick);
    connect(M_Hmin, &QAction::triggered, this, &TKVXFORM::M_HminClick);
    connect(M_MStd, &QAction::triggered, this, &TKVXFORM::M_MStdClick);
    connect(M_RedWert, &QAction::triggered, this, &TKVXFORM::M_RedWertClick);
    connect(M_RedBereich, &QAction::triggered, this, &TKVXFORM::M_RedBereichClick);
    // The remaining groups of handlers, called last so that all menus, pop-ups and tool buttons
    // are there for them.
    TeachVerbinden();
    DatensatzVerbinden();
    BefehleVerbinden();
    WerkzeugeVerbinden();
}

// The second half of the connections, for controls that GrafikErstellen and SeitenErstellen
// create. It must follow both, and run only once, since a repeated connect would double the
// handlers of the PWM entries.
void TKVXFORM::AnzeigeHandlerVerbinden()
{
    OptionenVerbinden();
    ZiehenVerbinden();
    // The cast gives connect a plain RadioGroup pointer, from which its template can derive the
    // sender's type.
    connect(static_cast<platform::RadioGroup*>(TeachGroupe), &platform::RadioGroup::clicked, this,
            &TKVXFORM::TeachGroupeClick);

    // Pairs each edit field of SeitenErstellen with its own key handler. The pairs are written out
    // by hand, so a new field needs a line here or its input goes unnoticed.
    TastenVerbinden(SAedit, &TKVXFORM::SAeditKeyPress);
    TastenVerbinden(SEedit, &TKVXFORM::SEeditKeyPress);
    TastenVerbinden(HYedit, &TKVXFORM::HYeditKeyPress);
    TastenVerbinden(HY2edit, &TKVXFORM::HY2editKeyPress);
    TastenVerbinden(BZedit, &TKVXFORM::BZeditKeyPress);
    TastenVerbinden(EBedit, &TKVXFORM::EBeditKeyPress);
    TastenVerbinden(MWedit, &TKVXFORM::MWeditKeyPress);
    TastenVerbinden(VSedit, &TKVXFORM::VSeditKeyPress);
    TastenVerbinden(MWRedEdit, &TKVXFORM::MWRedEditKeyPress);
    TastenVerbinden(MWBerEdit, &TKVXFORM::MWBerEditKeyPress);
    TastenVerbinden(AAedit, &TKVXFORM::AAeditKeyPress);
    TastenVerbinden(AEedit, &TKVXFORM::AEeditKeyPress);
    TastenVerbinden(anfPedit, &TKVXFORM::anfPeditKeyPress);
    TastenVerbinden(endPedit, &TKVXFORM::endPeditKeyPress);
    TastenVerbinden(MinPedit, &TKVXFORM::MinPeditKeyPress);
    TastenVerbinden(MaxPedit, &TKVXFORM::MaxPeditKeyPress);
    TastenVerbinden(frqPedit, &TKVXFORM::frqPeditKeyPress);
    TastenVerbinden(minProEdit, &TKVXFORM::minProEditKeyPress);
    TastenVerbinden(MaxProEdit, &TKVXFORM::MaxProEditKeyPress);
    // These menu entries exist since MenuesErstellen but are connected only now. Until then a
    // click on them would have no effect, which fits the PWM menu being hidden at the start.
    connect(MAnfPWM, &QAction::triggered, this, &TKVXFORM::MAnfPWMClick);
    connect(MEndPWM, &QAction::triggered, this, &TKVXFORM::MEndPWMClick);
    connect(MMinPWM, &QAction::triggered, this, &TKVXFORM::MMinPWMClick);
    connect(MMaxPWM, &QAction::triggered, this, &TKVXFORM::MMaxPWMClick);
    connect(MPWMfrq, &QAction::triggered, this, &TKVXFORM::MPWMfrqClick);
    connect(MminPro, &QAction::triggered, this, &TKVXFORM::MminProClick);
    connect(MMaxPro, &QAction::triggered, this, &TKVXFORM::MMaxProClick);
}

} // namespace kvx
