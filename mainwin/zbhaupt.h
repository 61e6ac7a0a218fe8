// The main form TKVXFORM of the program: the start panel with its port buttons, automatic
// search, autostart and demo types; the connection to the interface box; the main display
// with its menus, tool bar, graphic and setting pages, built for the connected sensor's
// kind of output; the polling cycle that shows the live distance; measuring on and off;
// the menu lock; the program end. It reaches the sensor only through link/, and the link
// reaches it only through the Hauptfenster interface it implements.
#pragma once

#include "Hauptfenster.h"
#include "Numeric.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace kvx {

namespace platform {
class RadioGroup;
class Timer;
} // namespace platform

class Bild;
class Shape;

// The program's identification, set by the main form's show handler; read by the about
// box, the printouts and the value table.
struct ProgrammIdentifikation {
    QString ProgrammVersion;
    QString ProgrammBuild;
    QString ProgrammTitel; // also the main window's caption until the first display build
};
extern ProgrammIdentifikation Programm;

// The graphic's scales, computed from the end of the detection range at every build:
// pixels per millimetre of the axis, and rise and height growth of the object picture
// per millimetre. All 0 while the range end is 0 mm.
struct Pixelmassstab {
    Real PixelProMM = 0;
    Real AnstiegProMM = 0;
    Real WachstumProMM = 0;
};
extern Pixelmassstab Massstab;

// The drag state of the graphic's marks.
struct Ziehzustand {
    bool ZiehtSA = false;
    bool ZiehtSE = false;
    bool ZiehtAA = false;
    bool ZiehtAE = false;
    std::int16_t ZiehX = 0;
    std::int32_t ZiehWert = 0;
};
extern Ziehzustand Ziehen;

class TKVXFORM;

// One control of the main display that the form builds after the start panel is on the
// screen (the start panel covers them until a connection). Every access goes through
// here and builds the whole display first if it is not built yet, so no routine can
// reach a control that does not exist; a handler uses it as the control's pointer.
template <class T>
class Anzeigeteil {
public:
    explicit Anzeigeteil(TKVXFORM* form) : m_form(form) {}
    // A copy (a list of controls in a loop) holds the built control.
    Anzeigeteil(const Anzeigeteil& teil) : m_form(teil.m_form), m_teil(teil.Teil()) {}
    Anzeigeteil& operator=(const Anzeigeteil&) = delete;

    // Set by the display's build.
    Anzeigeteil& operator=(T* teil)
    {
        m_teil = teil;
        return *this;
    }
    T* operator->() const { return Teil(); }
    operator T*() const { return Teil(); }

private:
    T* Teil() const;
    TKVXFORM* m_form;
    T* m_teil = nullptr;
};

class TKVXFORM : public QMainWindow, public Hauptfenster {
    Q_OBJECT
public:
    explicit TKVXFORM(QWidget* parent = nullptr);
    ~TKVXFORM() override;

    // --- timers -------------------------------------------------------------------------
    platform::Timer* Timer1{};
    platform::Timer* SendeTimer{};
    platform::Timer* SperrTimer{};

    // --- main menu ------------------------------------------------------------------------
    QMenu* M_DA{};
    QAction *MDopen{}, *MDstore{}, *N1{}, *Mdruck{}, *MdruckSetup{}, *N2{}, *MCOM3{}, *MCOM4{}, *MTest{}, *Mende{};
    QMenu* M_BE{};
    QAction *Mundo{}, *Mrueck{}, *MBlesen{}, *Minterface{}, *Msps{};
    QMenu* MOption{};
    QAction *MStill{}, *MWarnung{}, *MAutoStart{};
    QAction *N9{}, *QHTEdit{}, *QHTUr{}, *MDebug{};
    QMenu* M_AN{};
    QAction *Mtabelle{}, *MMath{}, *M480crt{}, *MmaxCRT{}, *MBig{}, *N17{};
    QMenu* MAusricht{};
    QAction *MARHkurz{}, *MARHlang{}, *MARHAus{};
    QMenu* M_T49{};
    QAction *M_Smax{}, *M_Smin{}, *M_Hmax{}, *M_Hmin{}, *M_MStd{};
    QMenu* M_MRed{};
    QAction *M_RedWert{}, *M_RedBereich{};
    QMenu* M_Par{};
    QAction *M_Pmax{}, *M_Pmin{}, *M_Pdis{}, *M_Panz{};
    QMenu* M_ASmin{};
    QAction *M_ASS{}, *M_ASOE{};
    QMenu* M_SA{};
    QAction *ManSchalt{}, *MendSchalt{}, *MHyWert{};
    QMenu* MSaus{};
    QAction *Mschliesser{}, *moeffner{};
    QMenu* MSein{};
    QAction *MSpoti{}, *MSprog{};
    QMenu* MSzustand{};
    QAction *Mlatched{}, *MnotLatched{};
    QMenu* M_P_W{};
    QAction *MAnfPWM{}, *MEndPWM{}, *MMinPWM{}, *MMaxPWM{}, *MPWMfrq{}, *MminPro{}, *MMaxPro{};
    QMenu* MPkenn{};
    QAction *MPsteigend{}, *MPfallend{};
    QMenu* MPein{};
    QAction *MPpoti{}, *MPprog{};
    QMenu* MPWMBereich{};
    QAction *MPWMdefault{}, *MPWMuser{}, *MPWMAus{}, *pMPWMPoti{};
    QMenu* M_EI{};
    QAction *Mblind{}, *Merfass{}, *Mmittel{}, *Mdaempfung{};
    QMenu* MHySet{};
    QAction *MHynormal{}, *MHyErweitert{};
    QMenu* MTemp{};
    QAction *MTempEin{}, *MTempAus{};
    QMenu* MFrq{};
    QAction *MFrqNormal{}, *MFrqSchnell{};
    QMenu* Mmode{};
    QAction *MtxRx{}, *MTx{}, *MRx{}, *Mlocked{}, *Mfuell{};
    QMenu* MFout{};
    QAction *MFoutLangsam{}, *MFoutSchnell{}, *mMultiplex{};
    QMenu* Mteach{};
    QAction *MTeachAnf{}, *MTeachEnd{}, *MTeachPoti{};
    QMenu* M_AA{};
    QAction *ManAnalog{}, *MendAnalog{};
    QMenu* Mkenn{};
    QAction *Msteigend{}, *Mfallend{};
    QMenu* MAein{};
    QAction *MApoti{}, *MAprog{};
    QMenu* Mstrom{};
    QAction *Mnull{}, *Mvier{};
    QMenu* M_HI{};
    QAction *Mhelp{}, *Mkontakt{}, *Minfo{};

    // --- pop-up menus of the setting controls ---------------------------------------------
    QMenu* SchaltPopup{};
    QAction *SApopup{}, *SEpopup{}, *HYpopup{}, *HYminPopUp{}, *Auspopup{}, *SchaltEinPopup{}, *TeachPopUp{},
        *SchaltHilfe{};
    QMenu* EinPopup{};
    QAction *BZpopup{}, *EBpopup{}, *MWpopup{}, *MWRedPopup{}, *MWBerPopup{}, *VSpopup{}, *HYErwPopup{},
        *TempPopup{}, *FrqPopup{}, *AusFrqPopUp{}, *AusZuPopUp{}, *EinHilfe{};
    QMenu* AnalogPopup{};
    QAction *AApopup{}, *AEpopup{}, *kennPopup{}, *AEinpopup{}, *StromPopup{}, *AnalogHilfe{};

    // --- tool bar ---------------------------------------------------------------------------
    QToolBar* KnopfPanel{};
    QWidget* KnopfFlaeche{}; // the bar's surface on which its buttons stand
    QToolButton *sbOpen{}, *sbSave{}, *sbPrint{}, *sbIn{}, *sbTab{}, *sbSPS{}, *sbInter{}, *sbMeEin{}, *SbMeAus{},
        *sbHelp{};
    QLabel* RedAlertFeld{};

    // --- start panel ------------------------------------------------------------------------
    QWidget* HalloPanel{};
    Bild* HalloBild{};
    QPushButton *com1_ohne{}, *com2_ohne{}, *kAuto{}, *kCOM1{}, *kCom2{}, *kDemo{};
    QLabel* zeile{};
    QLineEdit* PassFeld{};
    QTabWidget* DemoWahl{};
    // The type pages' labels and buttons come with the main display's build.
    Anzeigeteil<QLabel> zeilel7{this}, zeilel8{this}, zeile18{this};
    Anzeigeteil<QPushButton> DL7400{this}, DL7200{this}, DL7120{this}, DL780{this};
    Anzeigeteil<QPushButton> DL8400{this}, DL8200{this}, DL8120{this}, DL880{this}, DL860{this};
    Anzeigeteil<QPushButton> DK400S{this}, DK200S{this}, DK400A{this}, DK200A{this}, DK400F{this},
        DK200F{this}, DK400P{this}, DK200P{this};

    // --- main display -----------------------------------------------------------------------
    // The panel, its notebook and the four empty pages exist from the start; the graphic
    // and the pages' groups are built right after the start panel's first painting, or
    // earlier by the first access to one of them (Anzeigeteil).
    QWidget* HauptPanel{};
    QFrame* GrafikHintergrund{};
    QWidget* GrafikPanel{};
    QTabBar* einsteller{};
    QStackedWidget* EinstellEbene{};

    // The graphic.
    Anzeigeteil<Bild> DuxoBmp{this}, oObjekt{this}, AnalogBMP{this};
    Anzeigeteil<Shape> trenner{this}, saLI{this}, seLI{this}, saAnf{this}, seAnf{this}, mwMarke{this},
        EinstSchalt{this}, NBmarke{this}, EBmarke{this};
    Anzeigeteil<Shape> sperr{this}, schalt{this}, Blinker{this}, aaLi{this}, aeLi{this}, EinstAnalog{this},
        AnalogSymbol{this};
    Anzeigeteil<QLabel> SAFeld{this}, SEFeld{this}, NBfeld{this}, EBFeld{this}, AAfeld{this}, AEfeld{this},
        stromOben{this}, stromUnten{this};
    Anzeigeteil<QLabel> anaFeld{this}, entFeld{this}, fFehlermeldung{this}, ARHLabel{this};
    Anzeigeteil<QProgressBar> ARHAnzeige{this};

    // Page "Schaltausgang".
    Anzeigeteil<QGroupBox> SchaltBox{this};
    Anzeigeteil<QLabel> SAlabel{this}, SElabel{this}, HYlabel{this}, HY2label{this}, SAmm{this}, SEmm{this},
        HYmm{this}, HY2mm{this};
    Anzeigeteil<QLineEdit> SAedit{this}, SEedit{this}, HYedit{this}, HY2edit{this};
    Anzeigeteil<platform::RadioGroup> AusgangGroup{this}, EinstGroup{this}, TeachGroupe{this};
    // Page "Einstellung".
    Anzeigeteil<QGroupBox> EinBox{this};
    Anzeigeteil<QLabel> BZlabel{this}, EBlabel{this}, MWlabel{this}, VSlabel{this}, MWRedLabel{this},
        MWBerLabel{this}, BZmm{this}, EBmm{this}, MWBermm{this};
    Anzeigeteil<QLineEdit> BZedit{this}, EBedit{this}, MWedit{this}, VSedit{this}, MWRedEdit{this},
        MWBerEdit{this};
    Anzeigeteil<platform::RadioGroup> HYEgroup{this}, TEMPgroup{this}, FRQGroup{this}, FOutGroup{this},
        ZustandGroup{this};
    // Page "Analogausgang".
    Anzeigeteil<QGroupBox> AnalogBox{this};
    Anzeigeteil<QLabel> AAlabel{this}, AElabel{this}, AAmm{this}, AEmm{this};
    Anzeigeteil<QLineEdit> AAedit{this}, AEedit{this};
    Anzeigeteil<platform::RadioGroup> KennGroup{this}, AnalogEinGroup{this}, StromGroup{this};
    // Page "PWM-Ausgang".
    Anzeigeteil<QGroupBox> PWMBox{this};
    Anzeigeteil<QLabel> MinPlabel{this}, MaxPlabel{this}, anfPlabel{this}, endPlabel{this}, frqPlabel{this},
        minProLabel{this}, maxProLabel{this};
    Anzeigeteil<QLineEdit> MinPedit{this}, MaxPedit{this}, anfPedit{this}, endPedit{this}, frqPedit{this},
        minProEdit{this}, MaxProEdit{this};
    Anzeigeteil<platform::RadioGroup> PKennGroup{this}, PEinGroup{this}, pBereichGroup{this};

    // The names of the notebook's four pages (the display build names them; the tab whose
    // text equals a page's name shows it).
    QStringList EinstellEbeneSeiten;
    QString AngezeigteSeite() const;

    // --- handlers -------------------------------------------------------------------------
    void FormShow();
    void Timer1Timer();
    void SendeTimerTimer();
    void SperrTimerTimer();
    void Menu_Click();
    void KDEMOClick();
    void DL7400Click();
    void DL7200Click();
    void DL7120Click();
    void DL780Click();
    void DL8400Click();
    void DL8200Click();
    void DL8120Click();
    void DL880Click();
    void DL860Click();
    void DK400SClick();
    void DK200SClick();
    void DK400AClick();
    void DK200AClick();
    void DK400FClick();
    void DK200FClick();
    void DK400PClick();
    void DK200PClick();
    void KCom1Click();
    void KCom2Click();
    void MCOM3Click();
    void MCOM4Click();
    void kAutoClick();
    void MAutoStartClick();
    void com1_ohneClick();
    void com2_ohneClick();
    void sbMeEinClick();
    void SbMeAusClick();
    void MendeClick();
    void einstellerChange(int index);
    // The option groups and option menus (zbhauptOptionen.cpp).
    void AusgangGroupClick();
    void EinstGroupClick();
    void ZustandGroupClick();
    void HYEgroupClick();
    void TEMPgroupClick();
    void FRQGroupClick();
    void FOutGroupClick();
    void KennGroupClick();
    void AnalogEinGroupClick();
    void StromGroupClick();
    void MschliesserClick();
    void moeffnerClick();
    void MSpotiClick();
    void MSprogClick();
    void MlatchedClick();
    void MnotLatchedClick();
    void MHynormalClick();
    void MHyErweitertClick();
    void MTempEinClick();
    void MTempAusClick();
    void MFrqNormalClick();
    void MFrqSchnellClick();
    void MFoutLangsamClick();
    void MFoutSchnellClick();
    void MtxRxClick();
    void MTxClick();
    void MRxClick();
    void MlockedClick();
    void MsteigendClick();
    void MfallendClick();
    void MApotiClick();
    void MAprogClick();
    void MnullClick();
    void MvierClick();
    void MPWMAusClick();
    void PKennGroupClick();
    void PEinGroupClick();
    void MPsteigendClick();
    void MPfallendClick();
    void MPpotiClick();
    void MPprogClick();
    // The PWM range choice: "Default" fixes frequency and duty at 5000 Hz, 5 and 95 %
    // and programs them when they differ; "User" frees the three fields (zbhauptOptionen.cpp).
    void pBereichGroupClick();
    void MPWMdefaultClick();
    void MPWMuserClick();

    // The setting pages' edit fields: Enter (13) checks the typed value and programs it,
    // Esc (27) restores the current value, every other key does nothing. The key is not
    // consumed (zbhauptFelder.cpp).
    void SAeditKeyPress(char Key);
    void SEeditKeyPress(char Key);
    void HYeditKeyPress(char Key);
    void HY2editKeyPress(char Key);
    void BZeditKeyPress(char Key);
    void EBeditKeyPress(char Key);
    void MWeditKeyPress(char Key);
    void VSeditKeyPress(char Key);
    void MWRedEditKeyPress(char Key);
    void MWBerEditKeyPress(char Key);
    void AAeditKeyPress(char Key);
    void AEeditKeyPress(char Key);
    void anfPeditKeyPress(char Key);
    void endPeditKeyPress(char Key);
    void MinPeditKeyPress(char Key);
    void MaxPeditKeyPress(char Key);
    void frqPeditKeyPress(char Key);
    void minProEditKeyPress(char Key);
    void MaxProEditKeyPress(char Key);
    // The value menu items: each opens its setter's value dialog (zbhauptFelder.cpp).
    void ManSchaltClick();
    void MendSchaltClick();
    void MHyWertClick();
    void MblindClick();
    void MerfassClick();
    void MmittelClick();
    void MdaempfungClick();
    void MfuellClick();
    void MAnfPWMClick();
    void MEndPWMClick();
    void MMinPWMClick();
    void MMaxPWMClick();
    void MPWMfrqClick();
    void MminProClick();
    void MMaxProClick();
    void ManAnalogClick();
    void MendAnalogClick();
    void M_SmaxClick();
    void M_SminClick();
    void M_HmaxClick();
    void M_HminClick();
    void M_MStdClick();
    void M_RedWertClick();
    void M_RedBereichClick();

    // --- teach-in (zbhauptTeach.cpp) ------------------------------------------------------
    void TeachVerbinden();
    // The level sensors' release group and menu, the number of measurements, and the
    // function of their Smin output (normally open or closed).
    void TeachGroupeClick();
    void M_PminClick();
    void M_PmaxClick();
    void M_PdisClick();
    void M_PanzClick();
    void M_ASSClick();
    void M_ASOEClick();
    // What a teach-in of a switching or analogue sensor sets.
    void MTeachAnfClick();
    void MTeachEndClick();
    void MTeachPotiClick();
    // --- dragging the graphic's marks (zbhauptZiehen.cpp) ---------------------------------
    // The shapes' mouse events to the handlers below, Sender the shape that got the event.
    void ZiehenVerbinden();
    // Each does nothing while a poll or a transfer runs; the left button grabs and releases.
    // X, Y: the pointer in Sender. saAnf's handlers serve the lime bar mwMarke too.
    void saLIMouseDown(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void saLIMouseMove(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void saLIMouseUp(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void saAnfMouseDown(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void saAnfMouseMove(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void saAnfMouseUp(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void seLIMouseDown(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void seLIMouseMove(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void seLIMouseUp(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void seAnfMouseDown(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void seAnfMouseMove(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void seAnfMouseUp(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void aaLiMouseDown(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void aaLiMouseMove(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void aaLiMouseUp(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void aeLiMouseDown(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void aeLiMouseMove(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void aeLiMouseUp(Shape* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // The switching drags; X is the pointer's x in the mark (saLI, seLI). With the PWM
    // output the marks stand at the PWM range and move its start and end.
    void SchaltAnfangGreifen();
    void SchaltAnfangZiehen(std::int16_t X);
    void SchaltAnfangLoslassen();
    void SchaltEndeGreifen();
    void SchaltEndeZiehen(std::int16_t X);
    void SchaltEndeLoslassen();
    // The value labels centred on the left edge Links: the start label right of the
    // blind-zone mark and left of the end label, the end label 7 pixels before the
    // range-end mark and right of the start label; the characteristic's end label Abstand
    // pixels right of its start label.
    void SAFeldSetzen(int Links);
    void SEFeldSetzen(int Links);
    void AAFeldSetzen(int Links);
    void AEFeldSetzen(int Links, int Abstand);
    // The bodies of the drags of both ends; the analogue drags have no routines of their
    // own names, their handlers call these.
    void SchaltGreifen(bool Anfang);
    void SchaltZiehen(bool Anfang, std::int16_t X);
    void SchaltLoslassen(bool Anfang);
    void AnalogGreifen(bool Anfang);
    void AnalogZiehen(bool Anfang, std::int16_t X);
    void AnalogLoslassen(bool Anfang);
    // --- data sets (zbhauptDatensatz.cpp) -------------------------------------------------
    void DatensatzVerbinden();
    // Open and store a data set; the menu items refuse also while a measuring tick runs.
    void MDopenClick();
    void sbOpenClick();
    void MDstoreClick();
    void sbSaveClick();
    // The link's data-set files through the open and save dialogs (OpenDialog1,
    // SaveDialog1) and the data-set information through its dialog.
    QString DatensatzZumOeffnenWaehlen(const QString& filter) override;
    QString DatensatzZumSpeichernWaehlen(const QString& filter) override;
    bool DatensatzInfoBearbeiten(bool nurAnzeigen) override;
    // --- main-window commands (zbhauptBefehle.cpp) ----------------------------------------
    void BefehleVerbinden();
    // Window size: the standard 640 x 480 centred, the screen's width, the least size.
    void M480crtClick();
    void MmaxCRTClick();
    void FormResize();
    void MinfoClick();
    // The PLC bridge and back to the interface.
    void sbSPSClick();
    void MspsClick();
    void sbInterClick();
    void MinterfaceClick();
    void InterfaceUeberbruecken();
    void InterfaceVerbinden();
    // The main display's menus and data-set items hidden and disabled, the demo choice
    // hidden: on the start panel and in the PLC bridge.
    void AnzeigeMenuesSperren();
    void MdruckSetupClick();
    void sbInClick();
    void MBlesenClick();
    void SensorNeuAuslesen();
    void MStillClick();
    void MWarnungClick();
    void MrueckClick();
    void MundoClick();
    // The hidden access field; Enter (13) checks the code, every other key does nothing.
    void MTestClick();
    void PassFeldKeyPress(char Key);
    void MDebugClick();
    void MBigClick();
    void MARHkurzClick();
    void MARHlangClick();
    void MARHAusClick();
    // Help, each with its topic of the edition's help file.
    void MhelpClick();
    void sbHelpClick();
    void MkontaktClick();
    void SchaltHilfeClick();
    void EinHilfeClick();
    void AnalogHilfeClick();
    void SApopupClick();
    void SEpopupClick();
    void HYpopupClick();
    void HYErwPopupClick();
    void AuspopupClick();
    void SchaltEinPopupClick();
    void AusZuPopupClick();
    void AApopupClick();
    void AEpopupClick();
    void kennPopupClick();
    void AEinpopupClick();
    void StromPopupClick();
    void AusFrqPopUpClick();
    void FrqPopupClick();
    void MWpopupClick();
    void VSpopupClick();
    void TempPopupClick();
    void BZpopupClick();
    void EBpopupClick();
    void HYminPopUpClick();
    void TeachPopUpClick();
    void MWRedPopupClick();
    void MWBerPopupClick();
    // --- the tool windows' openers (zbhauptWerkzeuge.cpp) ---------------------------------
    void WerkzeugeVerbinden();
    // register editor
    // "Werteeditor" and "Urladen" (special mode): the editor, in initial-load mode for the
    // second. WerteeditorAufrufen opens it modally, then identifies the sensor again, reads
    // its registers and rebuilds the main display.
    void QHTEditClick();
    void QHTUrClick();
    void WerteeditorAufrufen();
    // value table
    // "Tabelle", "Drucken" and their tool-bar buttons: the value table, modally.
    void sbTabClick();
    void MtabelleClick();
    void MdruckClick();
    void sbPrintClick();
    // multiplex, potentiometer calibration, evaluation
    // "Multiplex": address and group size, modally, with the undo copy taken first.
    void mMultiplexClick();
    // "Potiabgleich" (special mode): asked first, then the calibration, modally.
    void pMPWMPotiClick();
    // "Auswertung": the evaluation window, not modal; one window, brought to the front.
    void MMathClick();

    // --- routines of the main form ---------------------------------------------------------
    void SchriftenKleinSetzen();
    void SchriftenGrossSetzen();
    void StartAuswahlZeigen();
    void DemoTypAuswahlZeigen();
    bool AutostartDurchfuehren();
    void HauptbildStarten();
    void MessenEin();
    void MessenAus();
    void FormAufbauen(bool Neu);
    void OptionenAnzeigen();
    void AnalogGrafikEin();
    void AnalogGrafikAus();
    void AnalogKennlinieZeichnen();
    // The PWM range fields fixed (default range) or free (user range), with the menu marks.
    void PWMBereichFelderSetzen(bool Standard);
    void GrafikAufbauen();

    // The pixel x of a distance on the graphic's axis: 70 + Round(mm × PixelProMM).
    static int AchsenX(Real mm);
    // The text of an analogue output value, voltage or current, as the display shows it.
    static QString AnalogwertText(Real wert, bool spannung);

    // --- Hauptfenster ------------------------------------------------------------------------
    // The polling is Timer1, the send clock SendeTimer.
    void AbfrageSchalten(bool ein) override;
    bool AbfrageEin() const override;
    void AbfrageIntervallSetzen(int ms) override;
    int AbfrageIntervall() const override;
    void SendetaktSchalten(bool ein) override;
    void SendetaktIntervallSetzen(int ms) override;
    // The end of a wait hides the red label, the status is the start panel's line zeile.
    void WarteBeendet() override;
    void StatuszeileMelden(const QString& text) override;
    // The red label with "Sensor und Interface synchronisieren".
    void SynchronisierungLaeuft() override;
    // FormAufbauen(false).
    void AnzeigeNeuAufbauen() override;
    // The teach-in menu Mteach and its items MTeachAnf, MTeachEnd, MTeachPoti.
    void TeachInAngeboten(bool angeboten) override;
    void TeachPotiAngeboten(bool angeboten) override;
    void TeachPunktText(TeachPunkt punkt, const QString& text) override;
    void TeachPunktGewaehlt(std::optional<TeachPunkt> punkt) override;
    // The level-mode item Mfuell; a change shows in the hysteresis field, as
    // HysteresefeldZeigen does it, with the display conversion's texts.
    void FuellstandAngeboten(bool angeboten) override;
    void FuellstandModusGeaendert(bool ein) override;
    // The teach release group TeachGroupe and its items M_Pmin, M_Pmax, M_Pdis.
    void TeachFreigabeGeaendert(int nr) override;
    // The two state LEDs sperr and schalt.
    void SchaltzustandGeaendert(bool gesperrt, bool geschaltet) override;

    // The red status label RedAlertFeld on the tool bar with a text.
    void RedAlertFeldZeigen(const QString& text);
    // The level mode in the hysteresis field: HYedit and HYmm hidden while it is on, HYlabel
    // with the text the caller chose.
    void HysteresefeldZeigen(bool fuellstand, const QString& beschriftung);

    // True while a start-panel connection (port, search, autostart or demo type) runs.
    bool VerbindungLaeuft() const { return m_verbindungLaeuft; }

    // None: Qt's menu of the window's bars would let the user hide the tool bar.
    QMenu* createPopupMenu() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    template <class T>
    friend class Anzeigeteil;
    // Builds the graphic, the setting pages and the demo types' buttons unless they stand
    // already; only the Anzeigeteil members and the first painting call it.
    void HauptanzeigeSicherstellen();

    // The form as it was designed: every control with its name, bounds and design state.
    void FormularErstellen();
    void MenuesErstellen();
    void WerkzeugleisteErstellen();
    void StartPanelErstellen();
    void DemoTypenErstellen();
    void HauptPanelErstellen();
    void GrafikErstellen();
    void SeitenErstellen();
    // The font sizes of the show handler: the start panel's controls, and the main
    // display's once it stands.
    void SchriftenSetzen(bool klein);
    void PopupsErstellen();
    void HandlerVerbinden();
    // The handlers of the controls the display's build makes (HauptanzeigeSicherstellen).
    void AnzeigeHandlerVerbinden();
    // The option groups' and option menus' handlers (zbhauptOptionen.cpp).
    void OptionenVerbinden();
    // Enter and Esc of the field reach the key handler; the field takes the key as well.
    void TastenVerbinden(QLineEdit* Feld, void (TKVXFORM::*KeyPress)(char));
    // The aligned panels follow the client area, as the class library aligned them.
    void Ausrichten();

    void DemoStarten(void (*Laden)());
    void PortVerbinden(int port);
    // A preselect button: the port opened without a sensor, then the register editor.
    void VorwahlVerbinden(int port);
    // The notice of a status 1 to 5: a failed type read on a port button, a given-up
    // read-all, a type read that ends the automatic search with status 3 to 5.
    void StatusMelden(int status);
    // The notice of a type read that failed with status 1 or 2 on the autostart or the
    // automatic search's COM2; nothing for the other statuses.
    void SucheMelden(int status);
    void StartButtonsZeigen();
    // The start panel again after a failed autostart: its buttons and text, the stored
    // port forgotten, the type and registers of the failed connection cleared.
    void StartpanelWiederAnbieten();
    // The exit question of "Beenden" and of closing the window. While it is open
    // ProgrammEnde is set and the ticks of Timer1 and SendeTimer wait; Yes ends the program
    // (port closed, reset file deleted, settings written) and gives true, No goes on.
    bool ProgrammBeendenFragen(const char* routine);

    void AnzeigeAktualisieren(int d);
    // A failed poll (status 1 to 5): the question, then the program end or the recovery.
    void AbfrageFehler(int status);
    void SchaltLabelsSchieben();

    bool m_formShowGelaufen = false;
    bool m_hauptanzeigeSteht = false;
    bool m_ersteMalungGesehen = false;
    // The font sizes last set: -1 none yet, 1 small fonts, 0 large fonts.
    int m_schriftenKlein = -1;
    bool m_verbindungLaeuft = false;
    bool m_beendet = false;
    // Scratch of the connection handlers and the polling cycle.
    std::uint16_t FehlerNr = 0;
    std::uint8_t Ergebnis = 0;
    std::int16_t Hilfswert = 0;
    std::uint16_t Hilfswert2 = 0;
};

template <class T>
T* Anzeigeteil<T>::Teil() const
{
    if (!m_teil)
        m_form->HauptanzeigeSicherstellen();
    return m_teil;
}

// The main form while it exists.
extern TKVXFORM* KVXFORM;

// Identification, scales and drag state back to their start values (tests).
void zbhauptZuruecksetzen();

} // namespace kvx
