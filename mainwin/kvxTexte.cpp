// The edition text table of the main window and TexteSetzen, which writes it into the
// controls of TKVXFORM by their object names. Serves the main form (FormShow, the display
// build) and the editions' catalogue tests.
#include "kvxTexte.h"

#include "LineBreaks.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <array>
#include <cstring>

namespace kvx {

namespace {

// A row per control and kind of write; controls that share a German text still get a
// row each, because an edition may word them differently (the level sensors' menu
// "Schaltausgang" is not the switching output's menu in every language).
const TexteSetzenZeile Tabelle[] = {
    // Tool-bar buttons and the main menu.
    {"sbMeEin", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ein", "sbMeEin")},
    {"MTempEin", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ein", "MTempEin")},
    {"SbMeAus", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Aus", "SbMeAus")},
    {"MTempAus", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Aus", "MTempAus")},
    {"M_DA", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Datei", "M_DA")},
    {"MDopen", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Datensatz öffnen", "MDopen")},
    {"MDstore", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Datensatz speichern", "MDstore")},
    {"Mdruck", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drucken", "Mdruck")},
    {"MdruckSetup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drucker einrichten", "MdruckSetup")},
    {"Mende", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Beenden", "Mende")},
    {"M_BE", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Bearbeiten", "M_BE")},
    {"Mrueck", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Rückgängig auf Anfangszustand", "Mrueck")},
    {"Mundo", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Rückgängig; Letzter Befehl", "Mundo")},
    {"MBlesen", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Sensor neu auslesen", "MBlesen")},
    {"Minterface", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Sensor mit Interface verbinden", "Minterface")},
    {"Msps", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Sensor mit SPS verbinden", "Msps")},
    {"MStill", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Keine Warnung beim Programmieren", "MStill")},
    {"MWarnung", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Warnung beim Programmieren", "MWarnung")},
    {"MOption", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Optionen", "MOption")},
    {"MAutoStart", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Autostart Aus", "MAutoStart")},
    {"MMath", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Auswertung", "MMath")},
    {"M_AN", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ansicht", "M_AN")},
    {"Mtabelle", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Tabelle", "Mtabelle")},
    {"M480crt", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Standard Bildschirm", "M480crt")},
    {"MmaxCRT", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Maximale Größe", "MmaxCRT")},
    {"MBig", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Große Anzeige", "MBig")},
    {"M_SA", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Schaltausgang", "M_SA")},
    {"MPWMAus", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Schaltausgang", "MPWMAus")},
    {"M_T49", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Schaltausgang", "M_T49")},
    {"ManSchalt", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Anfang Schaltbereich", "ManSchalt")},
    {"MendSchalt", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ende Schaltbereich", "MendSchalt")},
    {"MHyWert", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hysterese", "MHyWert")},
    {"MHySet", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hysterese", "MHySet")},
    {"MSaus", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ausgangsfunktion", "MSaus")},
    {"Mschliesser", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Schließer", "Mschliesser")},
    {"M_ASS", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Schließer", "M_ASS")},
    {"moeffner", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Öffner", "moeffner")},
    {"M_ASOE", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Öffner", "M_ASOE")},
    {"MSein", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Einstellung", "MSein")},
    {"M_EI", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Einstellung", "M_EI")},
    {"MAein", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Einstellung", "MAein")},
    {"MPein", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Einstellung", "MPein")},
    {"MSpoti", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Potentiometer", "MSpoti")},
    {"MApoti", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Potentiometer", "MApoti")},
    {"MPpoti", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Potentiometer", "MPpoti")},
    {"MSprog", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Programmierbar", "MSprog")},
    {"MPprog", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Programmierbar", "MPprog")},
    {"MSzustand", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ausgangszustand", "MSzustand")},
    {"Mlatched", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "gespeichert", "Mlatched")},
    {"MnotLatched", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "nicht gespeichert", "MnotLatched")},
    {"Mblind", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Blindzone", "Mblind")},
    {"Merfass", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Erfassungsbereich", "Merfass")},
    {"Mmittel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Mittelwert", "Mmittel")},
    {"Mdaempfung", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Dämpfung", "Mdaempfung")},
    {"MHynormal", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "normal", "MHynormal")},
    {"MFrqNormal", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "normal", "MFrqNormal")},
    {"MHyErweitert", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "erweitert", "MHyErweitert")},
    {"MTemp", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Temperaturkompensation", "MTemp")},
    {"MFrq", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Schaltfrequenz", "MFrq")},
    {"MFrqSchnell", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "schnell", "MFrqSchnell")},
    {"Mmode", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Funktionsmodus", "Mmode")},
    {"MtxRx", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Sender/Empfänger", "MtxRx")},
    {"MTx", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Nur Sender", "MTx")},
    {"MRx", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Nur Empfänger", "MRx")},
    {"Mlocked", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Sensor gesperrt", "Mlocked")},
    {"Mfuell", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Füllstands Software", "Mfuell")},
    {"MFout", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ausgangsfrequenz", "MFout")},
    {"MFoutLangsam", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "niedrig", "MFoutLangsam")},
    {"MFoutSchnell", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "hoch", "MFoutSchnell")},
    {"mMultiplex", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Multiplex", "mMultiplex")},
    {"M_AA", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Analogausgang", "M_AA")},
    {"ManAnalog", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Anfang Analogwert", "ManAnalog")},
    {"MendAnalog", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ende Analogwert", "MendAnalog")},
    {"Mkenn", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Kennlinie", "Mkenn")},
    {"MPkenn", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Kennlinie", "MPkenn")},
    {"Msteigend", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "steigend", "Msteigend")},
    {"MPsteigend", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "steigend", "MPsteigend")},
    {"Mfallend", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "fallend", "Mfallend")},
    {"MPfallend", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "fallend", "MPfallend")},
    {"MAprog", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "programmierbar", "MAprog")},
    {"Mstrom", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Strombereich", "Mstrom")},
    {"Mnull", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "0..20mA", "Mnull")},
    {"Mvier", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "4..20mA", "Mvier")},
    {"M_P_W", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "PWM-Ausgang", "M_P_W")},
    {"MAnfPWM", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Anfang PWM Wert", "MAnfPWM")},
    {"MEndPWM", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ende PWM Wert", "MEndPWM")},
    {"MMinPWM", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Min. PWM", "MMinPWM")},
    {"MMaxPWM", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Max. PWM", "MMaxPWM")},
    {"MPWMfrq", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Frequenz", "MPWMfrq")},
    {"MminPro", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "min%", "MminPro")},
    {"MMaxPro", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "max%", "MMaxPro")},
    {"MPWMBereich", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "PWM-Bereich", "MPWMBereich")},
    {"MPWMdefault", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Default", "MPWMdefault")},
    {"MPWMuser", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "User", "MPWMuser")},
    {"pMPWMPoti", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Potiabgleich", "pMPWMPoti")},
    {"M_Smax", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Vollmeldung Smax", "M_Smax")},
    {"M_Pmax", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Vollmeldung Smax", "M_Pmax")},
    {"M_Smin", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Leermeldung Smin", "M_Smin")},
    {"M_Pmin", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Leermeldung Smin", "M_Pmin")},
    {"M_Hmax", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hysterese für Smax", "M_Hmax")},
    {"M_Hmin", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hysterese für Smin", "M_Hmin")},
    {"M_MStd", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Mittelwert Standard", "M_MStd")},
    {"M_MRed", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Mittelwert Reduziert", "M_MRed")},
    {"M_RedWert", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Wert", "M_RedWert")},
    {"M_RedBereich", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Bereich", "M_RedBereich")},
    {"M_Par", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Lernfreigabe", "M_Par")},
    {"M_Pdis", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "gesperrt", "M_Pdis")},
    {"M_Panz", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Anzahl der Messungen", "M_Panz")},
    {"M_ASmin", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ausgang Smin", "M_ASmin")},
    {"M_HI", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hilfe", "M_HI")},
    {"Mhelp", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "KELVARO", "Mhelp")},
    {"Mkontakt", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Kontakt zu Harnwick", "Mkontakt")},
    {"Minfo", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Info", "Minfo")},

    // The setting panels: labels, group boxes, radio groups and their items.
    {"SAlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Anfang Schaltbereich", "SAlabel")},
    {"SElabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ende Schaltbereich", "SElabel")},
    {"HYlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hysterese", "HYlabel")},
    {"AusgangGroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Ausgangsfunktion  ", "AusgangGroup")},
    {"AusgangGroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Schließer", "AusgangGroup item 0")},
    {"AusgangGroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  Öffner", "AusgangGroup item 1")},
    {"EinstGroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Einstellung  ", "EinstGroup")},
    {"AnalogEinGroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Einstellung  ", "AnalogEinGroup")},
    {"EinBox", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Einstellung  ", "EinBox")},
    {"EinstGroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Potentiometer", "EinstGroup item 0")},
    {"AnalogEinGroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Potentiometer", "AnalogEinGroup item 0")},
    {"PEinGroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Potentiometer", "PEinGroup item 0")},
    {"EinstGroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  Programmierbar", "EinstGroup item 1")},
    {"ZustandGroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Ausgangszustand  ", "ZustandGroup")},
    {"ZustandGroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  gespeichert", "ZustandGroup item 0")},
    {"ZustandGroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  nicht gespeichert", "ZustandGroup item 1")},
    {"BZlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Blindzone", "BZlabel")},
    {"EBlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Erfassungsbereich", "EBlabel")},
    {"MWlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Mittelwert", "MWlabel")},
    {"MWRedLabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Mittelwert Reduziert", "MWRedLabel")},
    {"MWBerLabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Mittelwert Reduziert Bereich", "MWBerLabel")},
    {"VSlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Dämpfung", "VSlabel")},
    {"HYEgroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Hysterese  ", "HYEgroup")},
    {"HYEgroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  normal", "HYEgroup item 0")},
    {"FRQGroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  normal", "FRQGroup item 0")},
    {"HYEgroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  erweitert", "HYEgroup item 1")},
    {"TEMPgroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Temperaturkompensation  ", "TEMPgroup")},
    {"TEMPgroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Ein", "TEMPgroup item 0")},
    {"TEMPgroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  Aus", "TEMPgroup item 1")},
    {"FRQGroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Schaltfrequenz  ", "FRQGroup")},
    {"FRQGroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  schnell", "FRQGroup item 1")},
    {"FOutGroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", " Ausgangsfrequenz ", "FOutGroup")},
    {"FOutGroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  niedrig", "FOutGroup item 0")},
    {"FOutGroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  hoch", "FOutGroup item 1")},
    {"AAlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Anfang Analogwert", "AAlabel")},
    {"AElabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ende Analogwert", "AElabel")},
    {"KennGroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Kennlinie  ", "KennGroup")},
    {"KennGroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  steigend", "KennGroup item 0")},
    {"PKennGroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  steigend", "PKennGroup item 0")},
    {"KennGroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  fallend", "KennGroup item 1")},
    {"PKennGroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  fallend", "PKennGroup item 1")},
    {"AnalogEinGroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  programmierbar", "AnalogEinGroup item 1")},
    {"PEinGroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  programmierbar", "PEinGroup item 1")},
    {"StromGroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Strombereich  ", "StromGroup")},
    {"StromGroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  0..20mA", "StromGroup item 0")},
    {"StromGroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  4..20mA", "StromGroup item 1")},
    {"SchaltBox", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Schaltausgang  ", "SchaltBox")},
    {"AnalogBox", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Analogausgang  ", "AnalogBox")},
    {"PWMBox", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  PWM-Ausgang  ", "PWMBox")},
    {"MinPlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Min. PWM", "MinPlabel")},
    {"MaxPlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Max. PWM", "MaxPlabel")},
    {"anfPlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Anfang PWM Wert", "anfPlabel")},
    {"endPlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ende PWM Wert", "endPlabel")},
    {"frqPlabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Frequenz", "frqPlabel")},
    {"minProLabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "min%", "minProLabel")},
    {"maxProLabel", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "max%", "maxProLabel")},
    {"PKennGroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Kennlinie", "PKennGroup")},
    {"PEinGroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Einstellung", "PEinGroup")},
    {"pBereichGroup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "PWM-Bereich", "pBereichGroup")},
    {"pBereichGroup", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Default", "pBereichGroup item 0")},
    {"pBereichGroup", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  User", "pBereichGroup item 1")},
    {"HY2label", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hysterese für Smin", "HY2label")},
    {"TeachGroupe", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", " Lernfreigabe ", "TeachGroupe")},
    {"TeachGroupe", TextArt::Item, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "  Leer Smin", "TeachGroupe item 0")},
    {"TeachGroupe", TextArt::Item, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "  Voll Smax", "TeachGroupe item 1")},
    {"TeachGroupe", TextArt::Item, 2, QT_TRANSLATE_NOOP3("TexteSetzen", "  gesperrt", "TeachGroupe item 2")},

    // The start panel and the demo type choice.
    {"kCOM1", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Interface an COM1", "kCOM1")},
    {"kCom2", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Interface an COM2", "kCom2")},
    {"kDemo", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Kein Interface angeschlossen.", "kDemo")},
    {"kAuto", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Automatische Erkennung", "kAuto")},
    {"DemoWahl", TextArt::Tab, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Varno 2", "DemoWahl tab 0")},
    {"DemoWahl", TextArt::Tab, 1, QT_TRANSLATE_NOOP3("TexteSetzen", "Varno 3", "DemoWahl tab 1")},
    {"DemoWahl", TextArt::Tab, 2, QT_TRANSLATE_NOOP3("TexteSetzen", "Varno M18", "DemoWahl tab 2")},
    {"DL7400", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", " 6 .. 30cm  / Schaltausgang", "DL7400")},
    {"DL7200", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "20 .. 130cm / Schaltausgang", "DL7200")},
    {"DL7120", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "40 .. 300cm / Schaltausgang", "DL7120")},
    {"DL780", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "60 .. 600cm / Schaltausgang", "DL780")},
    {"DL8400", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", " 6 .. 30cm  / Schalt- und Analogausgang", "DL8400")},
    {"DL8200", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "20 .. 130cm / Schalt- und Analogausgang", "DL8200")},
    {"DL8120", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "40 .. 300cm / Schalt- und Analogausgang", "DL8120")},
    {"DL880", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "60 .. 600cm / Schalt- und Analogausgang", "DL880")},
    {"DL860", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", " 1 .. 10 m  / Schalt- und Analogausgang", "DL860")},
    {"DK400S", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", " 5 .. 30cm  / Schaltausgang", "DK400S")},
    {"DK200S", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "15 .. 100cm / Schaltausgang", "DK200S")},
    {"DK400A", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", " 5 .. 30cm  / Analogausgang", "DK400A")},
    {"DK200A", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "15 .. 100cm / Analogausgang", "DK200A")},
    {"DK400F", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", " 5 .. 30cm  / Frequenzausgang", "DK400F")},
    {"DK200F", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "15 .. 100cm / Frequenzausgang", "DK200F")},
    {"DK400P", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", " 5 .. 30cm / PWM-Ausgang", "DK400P")},
    {"DK200P", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "15 .. 100cm / PWM-Ausgang", "DK200P")},

    // Tool tips.
    {"sbMeEin", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Messen Ein", "sbMeEin hint")},
    {"SbMeAus", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Messen Aus", "SbMeAus hint")},
    {"sbOpen", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Datei mit Sensor Daten öffnen", "sbOpen hint")},
    {"sbSave", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Datei mit Sensor Daten speichern", "sbSave hint")},
    {"sbPrint", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Sensor Daten ausdrucken", "sbPrint hint")},
    {"sbIn", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Sensor neu auslesen", "sbIn hint")},
    {"sbTab", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Aktuelle Werte des Sensors anzeigen", "sbTab hint")},
    {"sbSPS", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Sensor mit der SPS verbinden", "sbSPS hint")},
    {"sbInter", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Sensor mit dem Interface verbinden", "sbInter hint")},
    {"sbHelp", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Helptexte anzeigen", "sbHelp hint")},
    {"saLI", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Zum Einstellen des Anfang des Schaltbereich ziehen sie das Symbol auf einen neuen Wert", "saLI hint")},
    {"saAnf", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Zum Einstellen des Anfang des Schaltbereich ziehen sie das Symbol auf einen neuen Wert", "saAnf hint")},
    {"seLI", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Zum Einstellen des Ende des Schaltbereichs ziehen sie das Symbol auf einen neuen Wert", "seLI hint")},
    {"seAnf", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Zum Einstellen des Ende des Schaltbereichs ziehen sie das Symbol auf einen neuen Wert", "seAnf hint")},
    {"aaLi", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Zum Einstellen des Anfang des Analogbereich ziehen sie das Symbol auf einen neuen Wert", "aaLi hint")},
    {"aeLi", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Zum Einstellen des Ende des Analogbereichs ziehen sie das Symbol auf einen neuen Wert", "aeLi hint")},
    {"SAFeld", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Anfang Schaltbereich ; Einstellung in der Ebene SCHALTAUSGANG", "SAFeld hint")},
    {"SEFeld", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ende Schaltbereich ; Einstellung in der Ebene SCHALTAUSGANG", "SEFeld hint")},
    {"AAfeld", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Anfang Analogbereich ; Einstellung in der Ebene ANALOGAUSGANG", "AAfeld hint")},
    {"AEfeld", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ende Analogbereich ; Einstellung in der Ebene ANALOGAUSGANG", "AEfeld hint")},
    {"anaFeld", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Entfernung als Strom- bzw. Spannungswert", "anaFeld hint")},
    {"NBmarke", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Blindzone ; Einstellung in der Ebene EINSTELLUNGEN", "NBmarke hint")},
    {"NBfeld", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Blindzone ; Einstellung in der Ebene EINSTELLUNGEN", "NBfeld hint")},
    {"EBmarke", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Erfassungsbereich : Einstellung in der Ebene EINSTELLUNGEN", "EBmarke hint")},
    {"EBFeld", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Erfassungsbereich : Einstellung in der Ebene EINSTELLUNGEN", "EBFeld hint")},
    {"VSedit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "VSedit hint")},
    {"EBedit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "EBedit hint")},
    {"MWedit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "MWedit hint")},
    {"BZedit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "BZedit hint")},
    {"SAedit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "SAedit hint")},
    {"SEedit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "SEedit hint")},
    {"HYedit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "HYedit hint")},
    {"AAedit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "AAedit hint")},
    {"AEedit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "AEedit hint")},
    {"MWRedEdit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "MWRedEdit hint")},
    {"MWBerEdit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "MWBerEdit hint")},
    {"HY2edit", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "HY2edit hint")},
    {"SAlabel", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "SAlabel hint")},
    {"SElabel", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "SElabel hint")},
    {"HYlabel", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "HYlabel hint")},
    {"BZlabel", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "BZlabel hint")},
    {"EBlabel", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "EBlabel hint")},
    {"MWlabel", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "MWlabel hint")},
    {"VSlabel", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "VSlabel hint")},
    {"AAlabel", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "AAlabel hint")},
    {"AElabel", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "AElabel hint")},
    {"MWRedLabel", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "MWRedLabel hint")},
    {"MWBerLabel", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "MWBerLabel hint")},
    {"HY2label", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "HY2label hint")},
    {"AusgangGroup", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "AusgangGroup hint")},
    {"EinstGroup", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "EinstGroup hint")},
    {"ZustandGroup", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "ZustandGroup hint")},
    {"HYEgroup", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "HYEgroup hint")},
    {"TEMPgroup", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "TEMPgroup hint")},
    {"FRQGroup", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "FRQGroup hint")},
    {"KennGroup", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "KennGroup hint")},
    {"AnalogEinGroup", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "AnalogEinGroup hint")},
    {"StromGroup", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "StromGroup hint")},
    {"FOutGroup", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "FOutGroup hint")},
    {"TeachGroupe", TextArt::Hint, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Drücken Sie die Rechte Maustaste für Hilfe", "TeachGroupe hint")},

    // The pop-up menus of the setting controls.
    {"SchaltHilfe", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hilfe", "SchaltHilfe")},
    {"EinHilfe", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hilfe", "EinHilfe")},
    {"AnalogHilfe", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hilfe", "AnalogHilfe")},
    {"SApopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Anfang Schaltbereich", "SApopup")},
    {"SEpopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ende Schaltbereich", "SEpopup")},
    {"HYpopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hysterese", "HYpopup")},
    {"HYErwPopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hysterese", "HYErwPopup")},
    {"Auspopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ausgangsfunktion", "Auspopup")},
    {"SchaltEinPopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Einstellung", "SchaltEinPopup")},
    {"AEinpopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Einstellung", "AEinpopup")},
    {"AusZuPopUp", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ausgangszustand", "AusZuPopUp")},
    {"AApopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Anfang Analogwert", "AApopup")},
    {"AEpopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ende Analogwert", "AEpopup")},
    {"kennPopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Kennlinie", "kennPopup")},
    {"StromPopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Strombereich", "StromPopup")},
    {"HYminPopUp", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Hysterese für Smin", "HYminPopUp")},
    {"TeachPopUp", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Lernfreigabe", "TeachPopUp")},
    {"MWRedPopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Mittelwert Reduziert", "MWRedPopup")},
    {"MWBerPopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Bereich", "MWBerPopup")},
    {"BZpopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Blindzone", "BZpopup")},
    {"EBpopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Erfassungsbereich", "EBpopup")},
    {"MWpopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Mittelwert", "MWpopup")},
    {"VSpopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Dämpfung", "VSpopup")},
    {"TempPopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Temperaturkompensation", "TempPopup")},
    {"FrqPopup", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Schaltfrequenz", "FrqPopup")},
    {"AusFrqPopUp", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Ausgangsfrequenz", "AusFrqPopUp")},

    // The message label under the graphic.
    {"fFehlermeldung", TextArt::Caption, 0, QT_TRANSLATE_NOOP3("TexteSetzen", "Potentiometer Einstellfehler", "fFehlermeldung")},
};

// The count guards the table against a row lost or added unnoticed: either stops the build until
// the number is changed along with it. Rows are counted, not controls, so one control can account
// for several. AusgangGroup, for example, brings four: its caption, items 0 and 1, and its hint.
// The check sees the number alone; a misspelt control name, a wrong index or one row swapped for
// another passes it.
static_assert(std::size(Tabelle) == 290, "TexteSetzen writes 290 texts");

// The link and the main window translate the connection status texts under one shared
// context; the polling error boxes put "T1:" .. "T5:" before these same texts and the
// polling cycle's exit question "T:" before the exit question, so they need no rows of
// their own.
const Editionstext Weitere[] = {
    {"Verbindungsstatus", QT_TRANSLATE_NOOP("Verbindungsstatus", "Prüfsummefehler")},
    {"Verbindungsstatus", QT_TRANSLATE_NOOP("Verbindungsstatus", "Kommunikationsfehler PC-KELVARO")},
    {"Verbindungsstatus", QT_TRANSLATE_NOOP("Verbindungsstatus", "Falscher Typ oder kein Sensor vorhanden")},
    {"Verbindungsstatus", QT_TRANSLATE_NOOP("Verbindungsstatus", "Sensor fehlt")},
    {"Verbindungsstatus", QT_TRANSLATE_NOOP("Verbindungsstatus", "Sensor und Interface synchronisieren")},
    {"kvx::TKVXFORM",
     QT_TRANSLATE_NOOP("kvx::TKVXFORM",
                       "Sie haben die Funktion \"Programm beenden\" gewählt.\rWollen Sie KELVARO wirklich beenden ?")},
    {"kvx::TKVXFORM",
     QT_TRANSLATE_NOOP("kvx::TKVXFORM",
                       "Kommunikation Sensor - Interface ausgeschaltet.\rEinschalten über Taste [EIN] in der Menüleiste.\rProgrammierung des Sensor ist möglich.")},
    {"kvx::TKVXFORM", QT_TRANSLATE_NOOP("kvx::TKVXFORM", " ----   Messen Aus   ---- ")},
};

// Puts one finished text into one object. The row's kind of write chooses the property, and the
// run-time class of the object then chooses the setter, since QAction, QMenu and the widgets have
// no common call for their text. The text arrives already translated; of the row, just Art and
// Index are read here. An object whose class does not fit the kind of write keeps what it shows,
// and nothing reports it, so after adding a row check the result on the form.
void Schreiben(QObject* ziel, const TexteSetzenZeile& zeile, const QString& text)
{
    // There is no default branch, so a value of TextArt without a case writes nothing. It also
    // lets a compiler that checks switches over enumerations point here when the enumeration gains
    // a value; a default would silence that.
    switch (zeile.Art) {
    // Index plays no part for a caption. The text is set as it stands, without the line break
    // conversion that hints receive. In actions, menus, group boxes and buttons Qt reads a single
    // "&" as the mark of a shortcut letter, so an edition that wants to show the character has to
    // write it twice.
    case TextArt::Caption:
        // None of these five classes derives from another, so the order of the tests does not
        // decide the result. What matters is that each is tested by a base class: QAbstractButton
        // covers tool buttons, push buttons and radio buttons alike, and QGroupBox covers whatever
        // is derived from it. For a menu, setTitle also changes the entry under which it appears
        // in the menu bar or in its parent menu.
        if (auto* action = qobject_cast<QAction*>(ziel))
            action->setText(text);
        else if (auto* menu = qobject_cast<QMenu*>(ziel))
            menu->setTitle(text);
        else if (auto* box = qobject_cast<QGroupBox*>(ziel))
            box->setTitle(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(ziel))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(ziel))
            label->setText(text);
        // A target that is none of the five kinds arrives here unchanged. A caption row for
        // another sort of control, such as a line edit, therefore needs its own branch above
        // before it has any effect.
        break;
    // Index is the item's position in the group, counted from 0: for TeachGroupe, 0 is "  Leer
    // Smin", 1 is "  Voll Smax" and 2 is "  gesperrt". Rows and items are matched by this number
    // and not by their wording, so reordering the items of a group on the form means renumbering
    // its rows, or the choices carry each other's names.
    case TextArt::Item:
        // Items need the program's own RadioGroup, while the caption of the same control is
        // written through QGroupBox. A plain group box can thus take a caption row, but an item
        // row under its name has no effect.
        if (auto* gruppe = qobject_cast<platform::RadioGroup*>(ziel))
            gruppe->setItemText(zeile.Index, text);
        break;
    // DemoWahl is the one control with rows of this kind, for tabs 0 to 2. Like the items of a
    // group, the tabs are matched by position, so moving a tab means changing its row. Qt ignores
    // a position at which there is no tab.
    case TextArt::Tab:
        // A QTabWidget contains a tab bar but is not derived from QTabBar, so both classes are
        // asked for. The row then works whether the form uses the complete widget with its pages
        // or a bare bar, because both number their tabs in the same way.
        if (auto* tabs = qobject_cast<QTabWidget*>(ziel))
            tabs->setTabText(zeile.Index, text);
        else if (auto* leiste = qobject_cast<QTabBar*>(ziel))
            leiste->setTabText(zeile.Index, text);
        break;
    // A hint is a separate row beside the caption, and one control may have both: sbMeEin shows
    // "Ein" and explains itself with "Messen Ein". Neither write touches the other property, so
    // their order in the table is free.
    case TextArt::Hint:
        // The class test for hints is left to HinweisSetzen, because any widget can carry a tool
        // tip. The caption branches above would be too narrow here: the hints for fields such as
        // SAedit or EBedit belong to controls that have no caption row.
        HinweisSetzen(ziel, text);
        break;
    }
}

} // namespace

// Sets the tool tip of an action or of any widget. The text must already be in the language to be
// shown, for nothing is translated here. An object that is neither keeps its state, and a null
// pointer is harmless, since qobject_cast turns null into null and both branches are then passed
// over. Schreiben comes here for the hint rows; a tip set from elsewhere should take the same way
// so that its line breaks are treated alike.
void HinweisSetzen(QObject* Ziel, const QString& Text)
{
    // The conversion is done once, ahead of the branches, so an action and a widget given the same
    // text show the same breaks. The message texts of this program mark a line end with "\r", and
    // an edition may want to break a long hint too. The caller's string is not changed.
    const QString gezeigt = platform::shownLineBreaks(Text);
    // QAction is not a QWidget, and the two setToolTip functions are unrelated despite their name,
    // hence two casts. They also differ for an empty text: a widget then has no tip, whereas an
    // action falls back on its own caption as the tip. A QMenu is a widget and takes the second
    // branch.
    if (auto* action = qobject_cast<QAction*>(Ziel))
        action->setToolTip(gezeigt);
    else if (auto* widget = qobject_cast<QWidget*>(Ziel))
        widget->setToolTip(gezeigt);
}

// Gives other code a read-only view of the table, for instance to check an edition for texts it
// does not translate. The rows hold the German source texts and not what the form shows; pass a
// row to TexteSetzenText for its wording in the current language. The view owns nothing and stays
// valid while the program runs, because the table is a static array.
std::span<const TexteSetzenZeile> TexteSetzenTabelle()
{
    // The span takes its length from the array type, so it covers all 290 rows and follows the
    // table when that grows. No row is copied.
    return Tabelle;
}

// Translates one row, with the German text and the row's comment together as the key. The comment
// keeps equal texts apart: M_SA and MPWMAus both read "Schaltausgang", yet an edition can give
// each its own word. The lookup is made anew at each call, so it follows a change of translator;
// controls already written keep their old text until TexteSetzen runs again. Without a matching
// translation Qt returns the source text, so the German wording appears and not a blank.
QString TexteSetzenText(const TexteSetzenZeile& Zeile)
{
    // The context has to be the same literal as in the QT_TRANSLATE_NOOP3 entries, because the
    // catalogue is built from those; changing one side alone would leave the whole form in German.
    // Blanks belong to the key as well: "  Hysterese  " for HYEgroup is a different source text
    // from "Hysterese" for HYlabel. Qt reads the source as UTF-8, which the umlauts depend on.
    return QCoreApplication::translate("TexteSetzen", Zeile.Text.source, Zeile.Text.comment);
}

// Finds the current wording of one text without needing a form. All three arguments form the key:
// "sbMeEin" with Caption and 0 stands for "Ein", with Hint and 0 for "Messen Ein". Captions and
// hints are stored with index 0, so another index finds nothing for them. Steuerelement must be a
// valid string and not null, since strcmp reads it. The result keeps the blanks of the table, such
// as those around the caption of FRQGroup.
QString TexteSetzenText(const char* Steuerelement, TextArt Art, int Index)
{
    // A plain search in table order that ends at the first match, which is ample for single
    // questions. TexteSetzen does not come through here: it already holds each row and has to find
    // the object, which is the opposite direction.
    for (const TexteSetzenZeile& zeile : Tabelle) {
        // The two cheap comparisons come first, so strings are compared just for rows of the right
        // kind and index. Upper and lower case count, and the names are not uniform in this: it is
        // SAFeld but AAfeld, and sbMeEin but SbMeAus. Copy a name exactly as the table has it.
        if (zeile.Art == Art && zeile.Index == Index && std::strcmp(zeile.Steuerelement, Steuerelement) == 0)
            return TexteSetzenText(zeile);
    }
    // No row fits: the result is a null string, which a caller can test with isEmpty. Item 2 of
    // AusgangGroup ends here, for example, because that group has rows for items 0 and 1 alone.
    return {};
}

// Writes the whole table into a form in two passes: first the named objects are collected, then
// each row looks up its object and hands it to Schreiben. It can be repeated at will, as after a
// change of language, but it resets every caption it covers. HYlabel goes back to "Hysterese" even
// if FuellstandUmschalten had given it another text, and FRQGroup to "  Schaltfrequenz  ", a title
// that FrageText copies into its question. Code that adapts captions to the sensor or mode must
// therefore run after this.
void TexteSetzen(QWidget* form)
{
    // Without a form there is nothing to search; the call returns before findChildren would use
    // the pointer.
    if (!form)
        return;
    // One walk over the form (menu items are QActions, child objects like any other)
    // instead of a search per row; the first object of a name is the one written, as
    // findChild would give it.
    QHash<QString, QObject*> nachName;
    // The search goes through all levels below the form, so controls on nested panels and entries
    // of submenus are found too. The form itself is not in the list, so a row cannot set its
    // window title. An object without the form among its parents, such as a pop-up menu created
    // with no parent, is not reached, and neither is one created after this call.
    const QList<QObject*> alle = form->findChildren<QObject*>();
    // The number of objects is an upper limit, as unnamed objects and repeated names are not
    // entered. Reserving for it spares the hash from growing step by step during the walk.
    nachName.reserve(alle.size());
    // The hash merely borrows these pointers. It lives for this one call, so no pointer in it can
    // outlast its object between two calls.
    for (QObject* o : alle) {
        // The object name is what was set with setObjectName, not the name of the member variable
        // in the form class. A control whose object name was never set cannot be found, however
        // its member is called.
        const QString name = o->objectName();
        // Both tests are needed. Unnamed objects, of which Qt creates some itself, would all meet
        // under the empty key. And QHash::insert replaces the value of a key it already has, so
        // without the second test the last object of a name would win and not the first.
        if (!name.isEmpty() && !nachName.contains(name))
            nachName.insert(name, o);
    }
    // The rows may stand in any order as long as control, kind and index together occur once. With
    // the same key in two rows, the later would win here, being written last, while
    // TexteSetzenText would still return the earlier, and the form and the lookup would disagree.
    for (const TexteSetzenZeile& zeile : Tabelle) {
        // For a name the form does not have, value returns a null pointer and the row is skipped.
        // The same table can thus serve a form that lacks some controls, but a mistyped name goes
        // unnoticed in the same way. The text is translated only once its object is found.
        // QLatin1String is enough for the key, because the control names are plain ASCII.
        if (QObject* ziel = nachName.value(QLatin1String(zeile.Steuerelement)))
            Schreiben(ziel, zeile, TexteSetzenText(zeile));
    }
}

// Gives access to those texts of an edition that TexteSetzen does not write. Each entry names its
// own context, "Verbindungsstatus" or "kvx::TKVXFORM", and must be looked up under that one; under
// "TexteSetzen" it would not be found and would come back in German. The "\r" inside some entries
// is part of the source text, so the wording here and at the place of use must agree to the
// character.
std::span<const Editionstext> WeitereEditionstexte()
{
    // As with the main table, this is a view of a static array whose length follows the entries,
    // at present eight. No assertion fixes that number, so an entry can be added without changing
    // anything else here.
    return Weitere;
}

} // namespace kvx
