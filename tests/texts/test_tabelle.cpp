// Tests of the edition text table and TexteSetzen, on the real main form and on small
// forms of their own, and of the six catalogues that translate the table (texts/kvx_*.ts
// and the .qm files the build makes of them).
#include "Hauptformtexte.h"
#include "RadioGroup.h"
#include "kvxTexte.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kvx;
using namespace kvx::test;

namespace {

// Linear search by the text that Schluessel builds: the control's name, followed for some rows by
// the kind of write and an index, as in "AusgangGroup item 0", "DemoWahl tab 2" or "VSedit hint".
// An unknown key gives a null pointer, so the tests assert on the result before they read the row.
const TexteSetzenZeile* Zeile(const QString& schluessel)
{
    for (const TexteSetzenZeile& z : TexteSetzenTabelle()) {
        // The address is that of the table's own row, not of a copy, so it stays usable only as
        // long as the table's storage does.
        if (Schluessel(z) == schluessel)
            return &z;
    }
    return nullptr;
}

} // namespace

// Pins the size and make-up of the table. Adding or removing a row means changing the total and
// the count of its kind together, and each catalogue needs an entry for a new row as well.
TEST(TexteSetzenTabelle, HoldsOneRowPerControlAndKindOfWrite)
{
    const auto tabelle = TexteSetzenTabelle();
    // The total must equal the sum of the four counts at the end of the test: 198 + 29 + 3 + 60 =
    // 290. A wrong size ends the test here, before the rows are walked.
    ASSERT_EQ(tabelle.size(), 290u);
    QSet<QString> schluessel;
    QMap<TextArt, int> arten;
    for (const TexteSetzenZeile& z : tabelle) {
        // The key has to be unique because Zeile returns the first match; a second row with the
        // same key could not be reached through it. A control may still own several rows, such as
        // SAlabel with its caption and its hint, since the kind is part of the key.
        EXPECT_FALSE(schluessel.contains(Schluessel(z))) << "twice: " << Schluessel(z).toStdString();
        schluessel.insert(Schluessel(z));
        // The catalogues tell rows with one German text apart by this comment.
        EXPECT_EQ(QString::fromUtf8(z.Text.comment), Schluessel(z));
        // QMap's operator[] inserts a zero for a kind seen for the first time, so counting needs
        // no setup, and a kind without rows would read as 0 below.
        ++arten[z.Art];
    }
    // Counting by kind catches a row whose kind was changed by mistake, which the total alone
    // would let through.
    EXPECT_EQ(arten[TextArt::Caption], 198);
    EXPECT_EQ(arten[TextArt::Item], 29);
    EXPECT_EQ(arten[TextArt::Tab], 3);
    EXPECT_EQ(arten[TextArt::Hint], 60);
}

// The German text is part of the identifier under which a catalogue entry is found, so adding or
// trimming one blank in a source text would separate the row from its translations in six
// catalogues. The samples cover leading, trailing and doubled blanks, and texts that have none at
// the edges.
TEST(TexteSetzenTabelle, KeepsTheBlanksOfTheGermanTexts)
{
    struct Fall {
        const char* schluessel;
        const char* deutsch;
    };
    // Keys are plain ASCII and go through fromLatin1, while the texts hold umlauts and ß and need
    // fromUtf8. Mixing the two up would turn "Schließer" into a different string.
    const Fall faelle[] = {
        {"AusgangGroup", "  Ausgangsfunktion  "},
        {"AusgangGroup item 0", "  Schließer"},
        {"FOutGroup", " Ausgangsfrequenz "},
        {"TeachGroupe", " Lernfreigabe "},
        {"TeachGroupe item 2", "  gesperrt"},
        {"DL7400", " 6 .. 30cm  / Schaltausgang"},
        {"DL860", " 1 .. 10 m  / Schalt- und Analogausgang"},
        {"DK400P", " 5 .. 30cm / PWM-Ausgang"},
        {"PEinGroup", "Einstellung"},
        {"PEinGroup item 0", "  Potentiometer"},
        {"DemoWahl tab 2", "Varno M18"},
        {"Mundo", "Rückgängig; Letzter Befehl"},
        {"EBFeld hint", "Erfassungsbereich : Einstellung in der Ebene EINSTELLUNGEN"},
    };
    for (const Fall& f : faelle) {
        const TexteSetzenZeile* z = Zeile(QString::fromLatin1(f.schluessel));
        // ASSERT rather than EXPECT, because the next check dereferences the row; a null pointer
        // would crash the whole test program instead of failing this test.
        ASSERT_NE(z, nullptr) << f.schluessel;
        EXPECT_EQ(QString::fromUtf8(z->Text.source), QString::fromUtf8(f.deutsch)) << f.schluessel;
    }
}

// Every row names one control of the main form, built as the program builds it, of the
// kind the row writes: a control renamed on the form would keep its German text in every
// edition, since TexteSetzen skips a name it does not find.
TEST_F(Hauptformtexte, EveryRowFindsItsControlOnTheMainForm)
{
    // A fatal failure inside a helper leaves only the helper. Without this wrapper the test would
    // go on with a form that was not built completely.
    ASSERT_NO_FATAL_FAILURE(FormMitAllenSeiten());
    // No Sprache object exists in this test, so the text expected in every control is the row's
    // German source.
    TexteSetzen(form);
    // Gezeigt reads back from the form what the row's kind of write should have changed, so this
    // covers the lookup by name as well as the write into the right property.
    for (const TexteSetzenZeile& z : TexteSetzenTabelle())
        EXPECT_EQ(Gezeigt(z), QString::fromUtf8(z.Text.source)) << Schluessel(z).toStdString();
}

// Uses a form that lacks nearly all of the named controls. It shows that a missing name does not
// stop the rows after it, and that a control without a row keeps its text.
TEST(TexteSetzen, SkipsMissingControlsAndLeavesOthersAlone)
{
    // Only a few of the controls, a radio group with fewer items than the table writes,
    // and controls that keep their German form texts in every edition.
    QWidget form;
    // The children belong to the form and are deleted with it, so the raw pointers are valid until
    // the end of the test and must not be deleted by hand.
    auto* teach = new platform::RadioGroup(&form);
    teach->setObjectName("TeachGroupe");
    // Two items against at least three in the table, which has a row "TeachGroupe item 2". The
    // surplus row must neither add an item nor write past the end of the list.
    teach->setItems({"x", "y"});
    auto* label = new QLabel(QStringLiteral("alt"), &form);
    label->setObjectName("SAlabel");
    // This button and the two menu actions below carry names that TexteSetzen is expected to leave
    // alone. com1_ohne has no caption row, which the test of TexteSetzenText confirms with an
    // empty result.
    auto* vorwahl = new QPushButton(QStringLiteral("COM1 Vorwahl"), &form);
    vorwahl->setObjectName("com1_ohne");
    auto* menue = new QMenu(&form);
    auto* test = menue->addAction(QStringLiteral("ID"));
    test->setObjectName("MTest");
    auto* debug = menue->addAction(QStringLiteral("Debug"));
    debug->setObjectName("MDebug");

    // The language has to be in force before TexteSetzen runs, because that call writes the texts
    // at that moment. The object is kept until the checks are done.
    Sprache englisch("en");
    ASSERT_TRUE(englisch.ok());
    TexteSetzen(&form);
    // A null form must be accepted as nothing to do. No check belongs to this call alone; the ones
    // below also show that it left the texts just written as they were.
    TexteSetzen(nullptr);

    EXPECT_EQ(label->text(), "Start of switching range");
    EXPECT_EQ(label->toolTip(), "Press the Right Mouse Key for Help");
    EXPECT_EQ(teach->title(), " Teach enable ");
    // Both placeholders are replaced and the list still has two entries. The leading blanks belong
    // to the texts.
    EXPECT_EQ(teach->items(), QStringList({"  Empty Smin", "  Full Smax"}));
    EXPECT_EQ(vorwahl->text(), "COM1 Vorwahl");
    EXPECT_EQ(test->text(), "ID");
    EXPECT_EQ(debug->text(), "Debug");
}

// Takes one form through several languages in turn, so a text left over from the previous language
// would show up as a failure. The samples reach captions, menu items, tabs, radio items and hints.
TEST_F(Hauptformtexte, TexteSetzenWritesTheLanguagesTextsIntoTheMainForm)
{
    struct Fall {
        const char* sprache;
        const char* schluessel;
        const char* text;
    };
    // The expected strings are what the editions show, including texts that look untranslated,
    // such as the Italian MBig in German or the Italian MFout in English. They should not be
    // tidied up here without changing the catalogue as well.
    const Fall faelle[] = {
        {"en", "sbMeEin", "On"},
        {"en", "SbMeAus", "Off"},
        {"en", "DemoWahl tab 0", "Varno 2"},
        {"en", "DemoWahl tab 2", "Varno M18"},
        {"en", "M_DA", "File"},
        {"en", "MTempEin", "On"},
        {"en", "AusgangGroup item 0", "  Normally open"},
        {"en", "VSedit hint", "Type in a new value and press the ENTER key."},
        {"fr", "DemoWahl tab 0", "Série Varno 2"},
        {"fr", "DL7400", " 6 à 30 cm  / Sortie de commande"},
        // One German text, two Spanish ones.
        {"es", "M_SA", "Salida de conexion"},
        {"es", "M_T49", "Salida digital"},
        {"es", "MPWMAus", "Salida digital"},
        {"it", "MBig", "Große Anzeige"},
        {"it", "DK400S", " 6 .. 30cm  / uscita a contatti"},
        {"it", "MAutoStart", "Autostart OFF"},
        {"it", "Mfuell", "Level Control"},
        {"it", "MFout", "Output Frequency"},
        {"it", "pMPWMPoti", "Poti Adjustment"},
        {"nl", "M_HI", "Help"},
        {"pt", "M_AA", "Saída Analógica "},
        {"pt", "SAlabel hint", "Presionar o botão direito do \"mouse\"  para selecionar a ajuda"},
    };
    ASSERT_NO_FATAL_FAILURE(FormMitAllenSeiten());
    for (const Fall& fall : faelle) {
        // The object lives for one pass of the loop, so the previous language is gone before the
        // next is set up. Two of them never overlap.
        Sprache sprache(fall.sprache);
        ASSERT_TRUE(sprache.ok()) << fall.sprache;
        // The whole form is written again for each sample although one control is checked. That
        // makes a sample independent of the language the one before it left behind.
        TexteSetzen(form);
        const TexteSetzenZeile* z = Zeile(QString::fromLatin1(fall.schluessel));
        ASSERT_NE(z, nullptr) << fall.schluessel;
        EXPECT_EQ(Gezeigt(*z), QString::fromUtf8(fall.text)) << fall.sprache << " " << fall.schluessel;
    }
}

// The lookup without a form. With no kind given it finds the caption; an index picks the item of a
// group.
TEST(TexteSetzenText, FindsARowByControlKindAndIndex)
{
    Sprache englisch("en");
    ASSERT_TRUE(englisch.ok());
    EXPECT_EQ(TexteSetzenText("SAlabel"), "Start of switching range");
    EXPECT_EQ(TexteSetzenText("SAlabel", TextArt::Hint), "Press the Right Mouse Key for Help");
    // Item indexes start at 0, so 1 is the second entry of the group.
    EXPECT_EQ(TexteSetzenText("FRQGroup", TextArt::Item, 1), "  fast");
    // An index past the last item and a control without a row both give an empty string instead of
    // an error. Comparing with QString() accepts a null string and an empty one alike, since Qt
    // treats them as equal.
    EXPECT_EQ(TexteSetzenText("FRQGroup", TextArt::Item, 2), QString());
    EXPECT_EQ(TexteSetzenText("com1_ohne"), QString());
}

// Widgets and menu actions are unrelated Qt classes below QObject, so both are checked with the
// same texts.
TEST(HinweisSetzen, GivesWidgetsAndMenuItemsTheHintWithItsLineBreaks)
{
    QWidget form;
    auto* knopf = new QPushButton(&form);
    auto* menue = new QMenu(&form);
    QAction* punkt = menue->addAction(QStringLiteral("x"));
    struct Fall {
        const char* name;
        const char* text;
        const char* gezeigt;
    };
    // A lone CR becomes one LF, and CR LF becomes one LF, not two. In the last sample "Zeile
    // 1\r\nZeile 2\r" turns into "Zeile 1\nZeile 2\n": the pair collapses and the trailing break
    // is kept. A plain exchange of CR for LF would leave an empty line between the two.
    const Fall faelle[] = {
        {"one line", "Messen Ein", "Messen Ein"},
        {"a Windows line break", "Zeile 1\rZeile 2", "Zeile 1\nZeile 2"},
        {"CR LF and a trailing break", "Zeile 1\r\nZeile 2\r", "Zeile 1\nZeile 2\n"},
    };
    // The same two targets are reused, so each hint also has to replace the one before it.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        HinweisSetzen(knopf, QString::fromLatin1(f.text));
        HinweisSetzen(punkt, QString::fromLatin1(f.text));
        EXPECT_EQ(knopf->toolTip(), QString::fromLatin1(f.gezeigt));
        EXPECT_EQ(punkt->toolTip(), QString::fromLatin1(f.gezeigt));
    }
    // Passes if the call returns; there is nothing to read back from a null target.
    HinweisSetzen(nullptr, QStringLiteral("nothing to set"));
}

// Looks at each catalogue from both sides: its entries must be finished and not empty, and the
// rows and further texts of the program must have an entry.
TEST(Kataloge, AreCompleteForEveryRow)
{
    // Six catalogues for seven languages, because German is the source text and has none. The
    // order is that of Sprachen: en, fr, it, nl, pt, es.
    for (int i = 0; i < 6; ++i) {
        const Katalog& k = KatalogHolen(i);
        SCOPED_TRACE(Sprachen[i]);
        // A catalogue that could not be read ends the test with its own message, instead of one
        // failure for each row it then lacks.
        ASSERT_TRUE(k.Fehler.isEmpty()) << k.Fehler.toStdString();
        EXPECT_EQ(k.Sprache, QString::fromLatin1(Sprachen[i]));
        for (auto it = k.Eintraege.cbegin(); it != k.Eintraege.cend(); ++it) {
            EXPECT_FALSE(it->Unfertig) << "unfinished: " << it.key().toStdString();
            EXPECT_FALSE(it->Uebersetzung.isEmpty()) << "empty: " << it.key().toStdString();
        }
        for (const TexteSetzenZeile& z : TexteSetzenTabelle()) {
            // The row's comment is part of the identifier. Without it, M_SA and M_T49, both
            // "Schaltausgang" in German, would share one entry and could not differ in Spanish.
            EXPECT_TRUE(k.Eintraege.contains(Kennung("TexteSetzen", QString::fromUtf8(z.Text.source),
                                                     QString::fromUtf8(z.Text.comment))))
                << "no entry for " << Schluessel(z).toStdString();
        }
        for (const Editionstext& t : WeitereEditionstexte()) {
            // These texts have no row to tell apart, so their identifier is built with an empty
            // comment; the context and the German text are enough to find them.
            EXPECT_TRUE(k.Eintraege.contains(Kennung(t.Kontext, QString::fromUtf8(t.Deutsch), {})))
                << "no entry for " << t.Kontext << " " << t.Deutsch;
        }
    }
}

// Compares sample texts with the catalogues word for word. Column 0 is German and serves as the
// lookup text, so catalogue i belongs to column i + 1.
TEST(Kataloge, HoldTheTextsTheEditionsGive)
{
    struct Fall {
        const char* kontext;
        const char* schluessel; // the row of TexteSetzen, empty for the other texts
        const char* texte[7];   // de en fr it nl pt es
    };
    const Fall faelle[] = {
        {"TexteSetzen", "sbMeEin", {"Ein", "On", "Marche", "Attiva", "In", "ON", "ON"}},
        {"TexteSetzen", "SbMeAus", {"Aus", "Off", "Arrêt", "Inattiva", "Uit", "OFF", "OFF"}},
        {"TexteSetzen", "M_DA", {"Datei", "File", "Fichier", "Dati", "Bestand", "Arquivo", "Archivo"}},
        {"TexteSetzen", "M_BE", {"Bearbeiten", "Edit", "Edition", "Elaborazione", "Bewerken", "Editar", "Edición"}},
        {"TexteSetzen", "M_AN", {"Ansicht", "View", "Affichage", "Visualizzazione", "Beeld", "Ver", "Ver"}},
        {"TexteSetzen", "M_SA", {"Schaltausgang", "Switching Output", "Sortie de commande", "Uscita a contatti", "Schakeluitgang", "Saída digital", "Salida de conexion"}},
        {"TexteSetzen", "M_EI", {"Einstellung", "Settings", "Paramétrage", "Impostazione", "Instelling", "Parametrizações", "Parametrización"}},
        {"TexteSetzen", "M_AA", {"Analogausgang", "Analog Output", "Sortie analogique", "Uscita analogica", "Analooguitgang", "Saída Analógica ", "Salida analógica "}},
        {"TexteSetzen", "M_P_W", {"PWM-Ausgang", "PWM-Output", "Sortie MLI", "Uscita PWM", "PWM-Uitgang", "Saída PWN ", "Salida de PWM"}},
        {"TexteSetzen", "M_T49", {"Schaltausgang", "Switching Output", "Sortie de commande", "Uscita a contatti", "Schakeluitgang", "Saída digital", "Salida digital"}},
        {"TexteSetzen", "M_HI", {"Hilfe", "Help", "Aide", "Aiuto", "Help", "Ajuda", "Ayuda"}},
        {"TexteSetzen", "MBlesen", {"Sensor neu auslesen", "Read Out sensor", "Lire à nouveau le DUXO", "Nuova lettura del DUXO", "DUXO nieuw uitlezen", "Ler DUXO", "Leer DUXO"}},
        {"TexteSetzen", "Minterface", {"Sensor mit Interface verbinden", "Connect sensor to Interface", "Relier le DUXO à l´interface", "Interfaccia attiva", "DUXO met Interface verbinden", "Conectar DUXO ao Interface", "Conectar DUXO al Interfase"}},
        {"TexteSetzen", "Msps", {"Sensor mit SPS verbinden", "Connect sensor to PLC", "Relier le DUXO à l´API", "Collegamento col PLC", "DUXO met PLC verbinden", "Conectar DUXO a PLC", "Conectar DUXO al PLC"}},
        {"TexteSetzen", "Mlocked", {"Sensor gesperrt", "sensor inhibited", "DUXO bloqué", "DUXO disabilitato", "DUXO vergrendeld", "DUXO inibido", "DUXO inhibido"}},
        {"TexteSetzen", "MStill", {"Keine Warnung beim Programmieren", "Programming without warning requester", "Aucun avertissement à la programmation", "Nessun avviso durante la programmazione", "Geen Waarschuwing bij Programmeren", "Programar sem avisos de cuidados", "Programar sin confirmación"}},
        {"TexteSetzen", "MAutoStart", {"Autostart Aus", "Autostart OFF", "Démarrage auto Arrêt", "Autostart OFF", "Autostart Uit", "Auto Arranque OFF", "Autoarranque OFF"}},
        {"TexteSetzen", "MMath", {"Auswertung", "Evaluation", "Evaluation", "Evaluation", "Uitlezing", "Evaluation", "Valoración"}},
        {"TexteSetzen", "MBig", {"Große Anzeige", "Big Display", "Plein écran", "Große Anzeige", "Grootte Uitlezing", "Display grande", "Display grande"}},
        {"TexteSetzen", "Mhelp", {"KELVARO", "KELVARO", "KELVARO", "KELVARO", "KELVARO", "KELVARO", "KELVARO"}},
        {"TexteSetzen", "Mkontakt", {"Kontakt zu Harnwick", "Contact to Harnwick", "Contact Harnwick", "Contattare Harnwick", "Contact met Harnwick", "Contatar com Harnwick", "Contactar con Harnwick"}},
        {"TexteSetzen", "kCOM1", {"Interface an COM1", "Interface at COM1", "Interface sur COM1", "Interfaccia su COM1", "Interface aan COM1", "Interface ao COM1", "Interfase al COM1"}},
        {"TexteSetzen", "kDemo", {"Kein Interface angeschlossen.", "No Interface connected", "Pas d´interface raccordée.", "Nessuna interfaccia collegata.", "Geen Interface aangesloten.", "Interface não conectada", "Interfase no conectada"}},
        {"TexteSetzen", "kAuto", {"Automatische Erkennung", "Auto select COM", "Détection automatique", "Identificazione automatica", "Automatische herkenning", "Auto seleção COM", "Autoselección COM"}},
        {"TexteSetzen", "DemoWahl tab 0", {"Varno 2", "Varno 2", "Série Varno 2", "Varno 2", "Varno 2", "Varno 2", "Varno 2"}},
        {"TexteSetzen", "DemoWahl tab 1", {"Varno 3", "Varno 3", "Série Varno 3", "Varno 3", "Varno 3", "Varno 3", "Varno 3"}},
        {"TexteSetzen", "DemoWahl tab 2", {"Varno M18", "Varno M18", "Série Varno M18", "Varno M18", "Varno M18", "Varno M18", "Varno M18"}},
        {"TexteSetzen", "DL7400", {" 6 .. 30cm  / Schaltausgang", " 6 .. 30cm  / Switching Output", " 6 à 30 cm  / Sortie de commande", " 6 .. 30cm  / uscita a contatti", " 6 .. 30cm  / Schakeluitgang", " 6 .. 30cm  / saída digital", " 6 .. 30cm  / salida digital"}},
        {"TexteSetzen", "DK400S", {" 5 .. 30cm  / Schaltausgang", " 5 .. 30cm  / Switching Output", " 5 à 30 cm  / Sortie de commande", " 6 .. 30cm  / uscita a contatti", " 5 .. 30cm  / Schakeluitgang", " 5 .. 30cm  / saída digital", " 5 .. 30cm  / salida digital"}},
        {"TexteSetzen", "sbMeEin hint", {"Messen Ein", "Measurement Enabled", "Mesure Marche", "Misure ON", "Meten Aan", "Medição habilitada", "Medición habilitada"}},
        {"TexteSetzen", "sbOpen hint", {"Datei mit Sensor Daten öffnen", "Open sensor data file", "Ouvrir le fichier avec les données DUXO", "Carica i dati del DUXO", "Bestand met DUXO data openen", "Abrir fixário de dados do DUXO", "Abrir fichero de datos del DUXO"}},
        {"TexteSetzen", "VSedit hint", {"Geben Sie einen neuen Wert ein und drücken Sie die EINGABE Taste", "Type in a new value and press the ENTER key.", "Entrer une nouvelle valeur et appuyer sur la touche ENTREE", "Inserire un nuovo valore e premere il tasto INVIO", "Geeft u een nieuwe waarde in en drukt u op Enter", "Colocar novo valor e presionar a tecla enter.", "Teclear un nuevo valor y presione la tecla Enter."}},
        {"TexteSetzen", "SAlabel hint", {"Drücken Sie die Rechte Maustaste für Hilfe", "Press the Right Mouse Key for Help", "Appuyer sur le bouton droit de la souris pour l´Aide", "Premere il tasto destro del mouse per l´aiuto in linea", "Drukt u de Rechtse muisknop voor Hulpfunctie", "Presionar o botão direito do \"mouse\"  para selecionar a ajuda", "Presionar el botón derecho del ratón para seleccionar la ayuda"}},
        {"TexteSetzen", "fFehlermeldung", {"Potentiometer Einstellfehler", "Wrong potentiometer setting", "Potentiomètre Erreurs de réglage", "Errore di parametrizzazione del potenziometro", "Potentiometer instelfout", "Establecimento de potenciomêtro equivocado", "Establecimiento de potenciómetro equivocado."}},
        {"Verbindungsstatus", "", {"Prüfsummefehler", "Checksum error", "Erreur de total de contrôle", "Somma di controllo", "Checksumfout", "Erro de verificação de caracteres", "Error Checksum"}},
        {"Verbindungsstatus", "", {"Kommunikationsfehler PC-KELVARO", "Communication error PC-KELVARO", "Erreur de communication PC-KELVARO", "Errore di comunicazione PC-KELVARO", "Communicatiefout", "Erro de comunicação", "Error de comunicación"}},
        {"Verbindungsstatus", "", {"Falscher Typ oder kein Sensor vorhanden", "Wrong type or no sensor connected", "Type erroné ou absence de DUXO", "Tipo di DUXO errato o nessun Duxo collegato", "Foutief type of geen DUXO aangesloten", "Tipo incorreto ou DUXO não conectado", "Tipo erróneo o DUXO no conectado"}},
        {"Verbindungsstatus", "", {"Sensor fehlt", "sensor missing", "DUXO introuvable", "manca il DUXO", "DUXO ontbreekt", "DUXO perdido", "DUXO perdido"}},
        {"Verbindungsstatus", "", {"Sensor und Interface synchronisieren", "Synchronizing sensor and interface", "Synchroniser le DUXO et l´interface", "Sincronizzazione DUXO e Interfaccia ", "DUXO en Interface synchroniseren", "Sincronizando DUXO com interface", "Sincronizando DUXO con interfase"}},
        {"kvx::TKVXFORM", "", {"Sie haben die Funktion \"Programm beenden\" gewählt.\rWollen Sie KELVARO wirklich beenden ?", "You have selected \"Exit\"\rDo you really want to exit KELVARO ?", "Vous avez sélectionné la fonction \"Quitter le programme\".\rEtes-vous sûr de vouloir quitter KELVARO ?", "È stata scelta l´opzione \"Fine\".\rSi desidera realmente uscire da KELVARO ?", "U heeft de Functie \"Programma beëindigen\" gekozen.\rWilt u KELVARO werkelijk beëindigen ?", "Você selecionou \"saída\"\rEstá seguro de saír do KELVARO ?", "Ha seleccionado \"salida\"\rEstá seguro de salir del KELVARO?"}},
        {"kvx::TKVXFORM", "", {"Kommunikation Sensor - Interface ausgeschaltet.\rEinschalten über Taste [EIN] in der Menüleiste.\rProgrammierung des Sensor ist möglich.", "Communication sensor - Interface off line.\rActivate commuication with key [ON] in menue.\rsensor programming is possible.", "Communication DUXO - Interface éteinte.\rDémarrer avec le bouton [Marche] dans le menu.\rProgrammation du DUXO possible.", "Interfaccia di comunicazione del DUXO spenta.\rAttivare attraverso il tasto [ATTIVA] nella barra Menù.\rE´possibile la programmazione del DUXO.", "Communicatie DUXO - Interface Uitgeschakeld.\rInschakelen met knop [IN] in de Menulijst.\rProgrammering van de DUXO is mogelijk.", "Communication DUXO - Interface off line.\rActivate commuication with key [ON] in menue.\rDUXO programming is possible.", "Comunicación con la Interfase del DUXO desconectada\rConectar con tecla [ON] en la barra de menú\rLa programación del DUXO es posible"}},
        {"kvx::TKVXFORM", "", {" ----   Messen Aus   ---- ", " ----   Measurement Disabled   ---- ", " ----   Mesure Arrêt   ---- ", " ----   Misure OFF   ---- ", " ----   Meten Uit   ---- ", " ----   Medição desabilitada   ---- ", " ----   Medición deshabilitada   ---- "}},
    };
    for (const Fall& f : faelle) {
        const QString deutsch = QString::fromUtf8(f.texte[0]);
        QString comment;
        // A key marks a row of TexteSetzen: its German text is then checked against the table too,
        // and the key doubles as the entry's comment. For the other contexts the comment stays
        // empty.
        if (*f.schluessel) {
            const TexteSetzenZeile* z = Zeile(QString::fromLatin1(f.schluessel));
            ASSERT_NE(z, nullptr) << f.schluessel;
            EXPECT_EQ(QString::fromUtf8(z->Text.source), deutsch) << f.schluessel;
            comment = QString::fromLatin1(f.schluessel);
        }
        for (int i = 0; i < 6; ++i) {
            const auto& eintraege = KatalogHolen(i).Eintraege;
            const QString kennung = Kennung(QString::fromLatin1(f.kontext), deutsch, comment);
            // value() returns a default entry for an unknown identifier, so a missing entry is
            // reported here as missing and not as a wrong text.
            ASSERT_TRUE(eintraege.contains(kennung)) << Sprachen[i] << " " << f.texte[0];
            EXPECT_EQ(eintraege.value(kennung).Uebersetzung, QString::fromUtf8(f.texte[i + 1]))
                << Sprachen[i] << " " << f.kontext << " " << f.schluessel << " " << f.texte[0];
        }
    }
}

TEST(Kataloge, GiveThePollingErrorBoxesAsNumberAndConnectionStatus)
{
    // The polling cycle shows "T1:" .. "T5:" followed by the connection status text of
    // the edition, so that these boxes need no texts of their own.
    const char* const boxen[][7] = {
        {"T1:Prüfsummefehler", "T1:Checksum error", "T1:Erreur de total de contrôle", "T1:Somma di controllo", "T1:Checksumfout", "T1:Erro de verificação de caracteres", "T1:Error Checksum"},
        {"T2:Kommunikationsfehler PC-KELVARO", "T2:Communication error PC-KELVARO", "T2:Erreur de communication PC-KELVARO", "T2:Errore di comunicazione PC-KELVARO", "T2:Communicatiefout", "T2:Erro de comunicação", "T2:Error de comunicación"},
        {"T3:Falscher Typ oder kein Sensor vorhanden", "T3:Wrong type or no sensor connected", "T3:Type erroné ou absence de DUXO", "T3:Tipo di DUXO errato o nessun Duxo collegato", "T3:Foutief type of geen DUXO aangesloten", "T3:Tipo incorreto ou DUXO não conectado", "T3:Tipo erróneo o DUXO no conectado"},
        {"T4:Sensor fehlt", "T4:sensor missing", "T4:DUXO introuvable", "T4:manca il DUXO", "T4:DUXO ontbreekt", "T4:DUXO perdido", "T4:DUXO perdido"},
        {"T5:Sensor und Interface synchronisieren", "T5:Synchronizing sensor and interface", "T5:Synchroniser le DUXO et l´interface", "T5:Sincronizzazione DUXO e Interfaccia ", "T5:DUXO en Interface synchroniseren", "T5:Sincronizando DUXO com interface", "T5:Sincronizando DUXO con interfase"},
    };
    // The order must match the rows of boxen, since n selects from both arrays and also gives the
    // number in the prefix.
    const char* const status[] = {"Prüfsummefehler", "Kommunikationsfehler PC-KELVARO",
                                  "Falscher Typ oder kein Sensor vorhanden", "Sensor fehlt",
                                  "Sensor und Interface synchronisieren"};
    // Worked case: n = 3 and i = 2 give the prefix "T4:" and the Italian text for "Sensor fehlt",
    // together "T4:manca il DUXO", which is boxen[3][3].
    for (int n = 0; n < 5; ++n) {
        const QString praefix = QStringLiteral("T%1:").arg(n + 1);
        EXPECT_EQ(praefix + QString::fromUtf8(status[n]), QString::fromUtf8(boxen[n][0]));
        for (int i = 0; i < 6; ++i) {
            // An entry that is missing would yield an empty text here, leaving the bare prefix,
            // which then fails the comparison below.
            const QString text =
                KatalogHolen(i).Eintraege.value(Kennung("Verbindungsstatus", QString::fromUtf8(status[n]), {})).Uebersetzung;
            EXPECT_EQ(praefix + text, QString::fromUtf8(boxen[n][i + 1])) << Sprachen[i] << " " << n + 1;
        }
    }
}

TEST(Kataloge, NameTheSensorByTheBrandAndKeepTheNames)
{
    // Where the German text says "Sensor", English says "sensor" and the other
    // languages the brand word "DUXO"; the product and the maker keep their names.
    for (int i = 0; i < 6; ++i) {
        const Katalog& k = KatalogHolen(i);
        for (auto it = k.Eintraege.cbegin(); it != k.Eintraege.cend(); ++it) {
            // The identifier is made of fields separated by line feeds, and field 1 is the German
            // text. This relies on the German texts using CR for their own line breaks; a line
            // feed in one would cut it short here.
            const QString deutsch = it.key().section(QLatin1Char('\n'), 1, 1);
            const QString& text = it->Uebersetzung;
            const std::string wo = std::string(Sprachen[i]) + ": " + deutsch.toStdString();
            // The German side is matched with a capital S. English must then contain the
            // lower-case word, while the other five must not contain it in any case, so "Sensor"
            // at the start of a sentence counts as well.
            if (deutsch.contains("Sensor")) {
                if (i == 0) {
                    EXPECT_TRUE(text.contains("sensor")) << wo;
                } else {
                    EXPECT_FALSE(text.contains("sensor", Qt::CaseInsensitive)) << wo;
                }
            }
            // Only the Dutch, Portuguese and Spanish communication error drops the
            // product name.
            const bool ohneName = deutsch == "Kommunikationsfehler PC-KELVARO" && i >= 3;
            for (const char* name : {"KELVARO", "Harnwick"}) {
                if (deutsch.contains(name)) {
                    // Works in both directions: the name must be there in general, and must be
                    // absent in the three excepted texts. If one of those gained the product name,
                    // the test would fail too.
                    EXPECT_EQ(text.contains(name), !ohneName) << wo;
                }
            }
        }
    }
}

// Counts matches instead of listing rows, so translating one of these texts in a catalogue means
// lowering that language's number here.
TEST(Kataloge, KeepEnglishAndGermanTextsInTheRowsTheEditionsDo)
{
    // Rows where a language shows the English (or German) text although English and
    // German differ: the editions' translators left these untranslated.
    const int englisch[] = {0, 9, 41, 7, 5, 10};
    int niederlaendischDeutsch = 0;
    int gleich[6] = {};
    for (const TexteSetzenZeile& z : TexteSetzenTabelle()) {
        const QString deutsch = QString::fromUtf8(z.Text.source);
        const QString en = KatalogText(0, z);
        // Rows where English equals German, such as "KELVARO" or "Varno 2", say nothing about
        // which language was kept and are left out of both counts.
        if (en == deutsch)
            continue;
        for (int i = 1; i < 6; ++i) {
            // The comparison is exact, including case. MMath, "Evaluation" in English, counts for
            // French, Italian and Portuguese, while "ON" in Portuguese does not match the English
            // "On" of sbMeEin.
            if (KatalogText(i, z) == en)
                ++gleich[i];
        }
        // Index 3 is Dutch, the one language whose leftover German texts are counted.
        if (KatalogText(3, z) == deutsch)
            ++niederlaendischDeutsch;
    }
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(gleich[i], englisch[i]) << Sprachen[i];
    EXPECT_EQ(niederlaendischDeutsch, 9);
}

// Searches the translations only, since the German sources may contain the word.
TEST(Kataloge, NameTheFilesInTheEditionsLanguage)
{
    // A message names a file by its file name (KVX.INI, RESALT.TMP) or in the edition's own
    // words; the German word for a file stays in no catalogue.
    for (int i = 0; i < 6; ++i) {
        const Katalog& k = KatalogHolen(i);
        for (auto it = k.Eintraege.cbegin(); it != k.Eintraege.cend(); ++it) {
            // Ignoring case also finds the word inside compounds such as "Protokolldatei", where
            // it is written in lower case.
            EXPECT_FALSE(it->Uebersetzung.contains(QStringLiteral("datei"), Qt::CaseInsensitive))
                << Sprachen[i] << ": " << it->Uebersetzung.toStdString();
        }
    }
}
