// The installer's wizard: its page flow, the texts of every page in the seven languages,
// the target-folder rule of page 3 and the folder browser.
#include "SetupFixture.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace setuptest;
using zbsetup::SeitenNr;
using zbsetup::SprachNr;

namespace {

// Decodes a literal as UTF-8, so "ü" in a table becomes one QChar as in the widget texts. The
// comparisons rely on the compiler storing narrow literals as UTF-8.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// One row of button and title texts. A row's position is also the index of its radio button in
// SprachWahl and the value SprachNr takes, so rows can't be reordered on their own.
struct Language {
    const char* name;
    const char* item;
    const char* back;
    // The caption once page 2 is reached. It is kept apart from clickNext because Portuguese
    // differs: "Avançar >" has one blank here and two after a language click.
    const char* next;
    const char* exit;
    // Holds no version; the tests append "V2.32p", so the trailing blank is what separates the
    // two.
    const char* title; // on the pages
    // The title right after a language click on page 1. German and English have one leading blank
    // here but two in title, and Dutch has two trailing blanks.
    const char* clickTitle;
    const char* clickNext;
};

// The blanks are part of the expected texts, since the tests compare whole strings. Trimming or
// aligning them makes a test fail.
const Language kLanguages[7] = {
    {"German", "    Deutsch", "<  Zurück", "Weiter  >", "Abbruch", "  KELVARO für Windows ", " KELVARO für Windows ",
     "Weiter  >"},
    {"English", "    English", "<  Back", "Next  >", "Exit", "  KELVARO for Windows ", " KELVARO for Windows ",
     "Next  >"},
    {"French", "    Français", "<  Précédent", "Continuer  >", "Rupture", "  KELVARO pour Windows ",
     "  KELVARO pour Windows ", "Continuer  >"},
    {"Italian", "    Italiano", "<  Indietro", "Avanti  >", "Annulla", "  KELVARO per Windows ",
     "  KELVARO per Windows ", "Avanti  >"},
    {"Spanish", "    Español", "<  Volver", "Siguiente  >", "Cancelar", "  KELVARO para Windows ",
     "  KELVARO para Windows ", "Siguiente  >"},
    {"Portuguese", "    Portugies", "<  Voltar", "Avançar >", "Cancelar", "  KELVARO para Windows ",
     "  KELVARO para Windows ", "Avançar  >"},
    {"Dutch", "    Niederlande", "<  Terug", "Verder  >", "Afbreken", "  KELVARO voor Windows ",
     "  KELVARO voor Windows  ", "Verder  >"},
};

// Adds nothing to SetupTest except the suite name. Googletest builds a new fixture object for each
// test, so a test can't count on the page another one ended on.
class Wizard : public SetupTest {};

TEST_F(Wizard, PageOneIsGermanWithTheSevenLanguages)
{
    // Nothing has been clicked yet, so these checks describe the start state that the other tests
    // build on.
    EXPECT_EQ(SeitenNr, 1);
    EXPECT_EQ(form->size(), QSize(500, 600));
    EXPECT_EQ(form->InstPanel->geometry(), QRect(75, 200, 350, 350));
    EXPECT_EQ(form->SprachWahl->geometry(), QRect(10, 80, 328, 190));
    EXPECT_EQ(form->knBack->geometry(), QRect(20, 314, 100, 25));
    EXPECT_EQ(form->knWeiter->geometry(), QRect(130, 314, 100, 25));
    EXPECT_EQ(form->knExit->geometry(), QRect(240, 314, 100, 25));
    EXPECT_EQ(form->trennung->pos(), QPoint(10, 300));
    EXPECT_EQ(form->trennung->width(), 328);
    EXPECT_EQ(form->Image1->geometry(), QRect(0, 0, 500, 500));
    EXPECT_TRUE(form->Image1->hasScaledContents());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->instBox->isVisible());
    EXPECT_FALSE(form->naLabel->isVisible());
    EXPECT_FALSE(form->knBack->isEnabled());
    // isVisible() is true only if the parents are shown too, so this also proves the form is on
    // screen. Without it the "not visible" checks around it would pass on a form that was never
    // shown.
    EXPECT_TRUE(form->SprachWahl->isVisible());
    EXPECT_FALSE(form->VerzBox->isVisible());
    EXPECT_FALSE(form->hinweis->isVisible());
    EXPECT_FALSE(form->NaEdit->isVisible());
    EXPECT_EQ(form->SprachWahl->title(), U("  Installation  "));
    EXPECT_EQ(form->SprachWahl->itemIndex(), 0);
    // Must stop the test on a wrong count, because the loop below reads items().at(i) up to index
    // 6.
    ASSERT_EQ(form->SprachWahl->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(form->SprachWahl->items().at(i), U(kLanguages[i].item)) << kLanguages[i].name;
    // Two leading blanks: the start title follows title, not clickTitle, which has one blank for
    // German.
    EXPECT_EQ(form->InstTitel->text(), U("  KELVARO für Windows V2.32p"));
    EXPECT_EQ(form->knBack->text(), U("<  Zurück"));
    EXPECT_EQ(form->knWeiter->text(), U("Weiter  >"));
    EXPECT_EQ(form->knExit->text(), U("Abbruch"));
    EXPECT_EQ(zbsetup::QuellVerzeichnis, QDir::currentPath());
}

TEST_F(Wizard, LanguageClickSwitchesButtonsAndTitle)
{
    // Runs downwards because German is preselected. Starting at 0 would click a checked button and
    // compare texts that are there already; this way German comes last and has to replace the
    // English texts.
    for (int i = 6; i >= 0; --i) {
        const Language& l = kLanguages[i];
        form->SprachWahl->button(i)->click();
        EXPECT_EQ(form->knBack->text(), U(l.back)) << l.name;
        EXPECT_EQ(form->knWeiter->text(), U(l.clickNext)) << l.name;
        EXPECT_EQ(form->knExit->text(), U(l.exit)) << l.name;
        EXPECT_EQ(form->InstTitel->text(), U(l.clickTitle) + U("V2.32p")) << l.name;
        // A language click changes texts but does not turn the page.
        EXPECT_EQ(SeitenNr, 1) << l.name;
    }
}

// Caption of the folder box and hint text of page 2, in the row order of kLanguages.
struct PageTwo {
    const char* caption;
    const char* hint;
};

// The texts use the accent "´" where an apostrophe might be expected, and some captions have
// uneven blanks. They are compared character by character, so typing them anew can break the
// match.
const PageTwo kPageTwo[7] = {
    {"  Zielverzeichnis  ", "Klicken Sie auf Weiter zur Installation in diesem Verzeichnis, oder wählen Sie ein "
                            "anderes Verzeichnis. Abbruch beendet die Installation."},
    {"  Installation Directory  ", "Click on Next for installation in the selected directory, or select another "
                                   "directory. Use Exit in order to cancel the installation."},
    {"  Directoire souhaité  ", "Choisissez Continuer afin d´installer dans ce directoire, ou choisissez un autre "
                                "directoire. Rupture termine l´installation."},
    {"  Directory di installazione  ", "Premere Avanti per installare in questa directory, oppure scegliere un´ "
                                       "altra directory. Annulla termina l´installazione."},
    {"  Directorio de destino  ", "Oprimir la tecla Siguiente para instalar en este directorio, o elija otro "
                                  "directorio. Cancelar para terminar la instalación."},
    {"  Diretório de destino  ", "Click em avançar p/ instalação neste diretório,  ou escolha outro diretório. A "
                                 "interrupuçào cancela a instalação."},
    {"  Doel directory ", "Klikt u op verder om te installeren in deze directory, of kiest u een andere directory. "
                          "Afbreken beëindigt de installatie."},
};

TEST_F(Wizard, PageTwoSpeaksTheChosenLanguage)
{
    for (int i = 0; i < 7; ++i) {
        const Language& l = kLanguages[i];
        // The language has to be picked before Next, because page 2 takes its texts from the item
        // checked at that moment.
        form->SprachWahl->button(i)->click();
        form->knWeiter->click();
        EXPECT_EQ(SeitenNr, 2) << l.name;
        // SprachNr is the plain button index, 0 for German to 6 for Dutch.
        EXPECT_EQ(SprachNr, i) << l.name;
        EXPECT_TRUE(form->knBack->isEnabled()) << l.name;
        EXPECT_FALSE(form->SprachWahl->isVisible()) << l.name;
        EXPECT_TRUE(form->VerzWahl->isVisible()) << l.name;
        // Ziellabel and VerzWahl show the same folder and take turns: the edit on page 2, the
        // label from page 3 on.
        EXPECT_FALSE(form->Ziellabel->isVisible()) << l.name;
        EXPECT_EQ(form->knBack->text(), U(l.back)) << l.name;
        // Compares with next, not clickNext: for Portuguese the page change takes one blank out of
        // the caption that the click had just set.
        EXPECT_EQ(form->knWeiter->text(), U(l.next)) << l.name;
        EXPECT_EQ(form->knExit->text(), U(l.exit)) << l.name;
        EXPECT_EQ(form->InstTitel->text(), U(l.title) + U("V2.32p")) << l.name;
        EXPECT_EQ(form->VerzBox->title(), U(kPageTwo[i].caption)) << l.name;
        EXPECT_EQ(form->hinweis->text(), U(kPageTwo[i].hint)) << l.name;
        EXPECT_EQ(form->VerzBox->geometry(), QRect(10, 220, 328, 60)) << l.name;
        EXPECT_EQ(form->hinweis->geometry(), QRect(10, 60, 328, 100)) << l.name;
        EXPECT_EQ(form->VerzWahl->pos(), QPoint(10, 25)) << l.name;
        EXPECT_EQ(form->VerzWahl->width(), 308) << l.name;
        // Ends the pass on page 1, where the next one starts. Otherwise its Next would lead to
        // page 3 instead of page 2.
        form->knBack->click();
        EXPECT_EQ(SeitenNr, 1) << l.name;
    }
    // The list is not cleared in the loop, so this covers all seven passes together.
    EXPECT_TRUE(boxes.shown.empty());
}

// The texts shown and the language chosen are two separate states: going back resets the former to
// German and leaves the latter on item 3, Italian.
TEST_F(Wizard, BackToPageOneIsGermanButKeepsTheChosenItem)
{
    form->SprachWahl->button(3)->click();
    form->knWeiter->click();
    form->knBack->click();
    EXPECT_EQ(SeitenNr, 1);
    EXPECT_EQ(form->SprachWahl->itemIndex(), 3);
    EXPECT_TRUE(form->SprachWahl->button(3)->isChecked());
    EXPECT_EQ(form->knBack->text(), U("<  Zurück"));
    EXPECT_EQ(form->knWeiter->text(), U("Weiter  >"));
    EXPECT_EQ(form->knExit->text(), U("Abbruch"));
    EXPECT_EQ(form->InstTitel->text(), U("  KELVARO für Windows V2.32p"));
    EXPECT_FALSE(form->knBack->isEnabled());
    EXPECT_FALSE(form->VerzBox->isVisible());
    // No language is clicked again here. That Next still gives "Avanti  >" shows that the language
    // comes from the checked item, not from the German texts on display.
    form->knWeiter->click();
    EXPECT_EQ(form->knWeiter->text(), U("Avanti  >"));
}

// Messages for a cut folder name, in the row order of kLanguages. The lines are parted by "\r"
// alone, so a "\n" in the wizard's text would not match.
const char* const kTooLong[7] = {
    "Verzeichnisname zu lang.\rEr wird auf 8 Zeichen abgeschnitten.",
    "Directory name is too long.\rIt will be cut to 8 characters.",
    "Nom de directoire trop long.\rIl sera coupé à huit lettres.",
    "Nome troppo lungo.\rVerra troncato a 8 caratteri.",
    "Nombre del directorio muy largo.\rSe cortará a 8 caracteres.",
    "Se o nome for longo ele\rserá reduzido para 8 caracteres.",
    "Bestandsnaam te lang.\rDeze wordt tot 8 Tekens gereduceerd.",
};

// Neighbouring literals are joined without a blank, so a text broken over two lines needs its
// blank inside the quotes.
const char* const kPageThreeHint[7] = {
    "KELVARO für Windows wird in das gewählte Verzeichnis installiert. Drücken Sie Weiter für die Installation "
    "oder Zurück um ein anderes Verzeichnis zu wählen.",
    "KELVARO for Windows will be installed in the selected directory. Press Next for installation or Back for "
    "selecting another directory.",
    "KELVARO pour Windows sera installé dans le directoire choisi. Choisissez Continuer afin d´installer ou "
    "Précédent pour choisir un autre directoire.",
    "KELVARO verrà installato nella directory prescelta. Premere Avanti per installare od indietro per scegliere "
    "un´altra directory.",
    "KELVARO para Windows se instalará en el directorio elegido.Presionar Siguiente para instalar o Volver para "
    "elegir otro directorio.",
    "KELVARO para Windows será instalado no diretório escolhido.Click em avançar para instalação, ou Voltar para "
    "escolher outro diretório.",
    "KELVARO voor Windows wordt in de gekozen directorygeïnstalleerd. Drukt u op Verder voor de installatie of te "
    "Terug om een andere Directory te kiezen.",
};

TEST_F(Wizard, LongLastFolderNameIsCutWithTheLanguagesMessage)
{
    const QString home = QDir::homePath();
    for (int i = 0; i < 7; ++i) {
        // A pass leaves one message behind. Without clearing, the size check below would find 2 in
        // the second pass.
        boxes.shown.clear();
        form->SprachWahl->button(i)->click();
        form->knWeiter->click();
        // KONFIGURATION has 13 letters and is cut to the first 8, KONFIGUR. The level above it,
        // TOOLS, must come through unchanged.
        form->VerzWahl->setText(home + U("/TOOLS/KONFIGURATION"));
        form->knWeiter->click();
        EXPECT_EQ(SeitenNr, 3) << kLanguages[i].name;
        EXPECT_EQ(zbsetup::ZielVerzeichnis, home + U("/TOOLS/KONFIGUR")) << kLanguages[i].name;
        // The cut path is written back into the edit as well, so that edit, label and
        // ZielVerzeichnis agree when the user goes back to page 2.
        EXPECT_EQ(form->VerzWahl->text(), zbsetup::ZielVerzeichnis) << kLanguages[i].name;
        EXPECT_EQ(form->Ziellabel->text(), zbsetup::ZielVerzeichnis) << kLanguages[i].name;
        EXPECT_TRUE(form->Ziellabel->isVisible()) << kLanguages[i].name;
        EXPECT_FALSE(form->VerzWahl->isVisible()) << kLanguages[i].name;
        EXPECT_EQ(form->hinweis->text(), U(kPageThreeHint[i])) << kLanguages[i].name;
        // Guards the shown[0] accesses below, which would be out of range if no message came.
        ASSERT_EQ(boxes.shown.size(), 1u) << kLanguages[i].name;
        EXPECT_EQ(boxes.shown[0].text, U(kTooLong[i])) << kLanguages[i].name;
        EXPECT_EQ(boxes.shown[0].caption, U("KELVARO for WINDOWS"));
        EXPECT_EQ(boxes.shown[0].icon, kvx::platform::MsgIcon::Information);
        // Two steps back, from page 3 over page 2 to page 1, where the next language is picked.
        form->knBack->click();
        form->knBack->click();
    }
}

TEST_F(Wizard, PageThreeRuleOnTheLastFolderName)
{
    const QString home = QDir::homePath();
    const QString cwd = QDir::currentPath();
    struct Case {
        const char* name;
        QString typed;
        // The absolute path expected in ZielVerzeichnis: "~", relative paths, ".." and doubled
        // slashes are resolved, while a slash at the end stays.
        QString target;
        // True exactly where the last name is cut. Making a path absolute or tidying it must not
        // raise a message.
        bool message;
    };
    // The limit counts letters, not bytes or UTF-16 units. Prüfstände has 10 letters and becomes
    // Prüfstän, although that is 10 bytes in UTF-8. ABCDEFG plus U+1F50A is 8 letters but 9 UTF-16
    // units and stays whole; with an X behind it only the X goes, as a cut at 8 units would split
    // the surrogate pair. After a final slash the last name is empty, so KONFIGURATION/ keeps its
    // 13 letters.
    const Case cases[] = {
        {"preset", home + U("/KELVARO"), home + U("/KELVARO"), false},
        {"exactly eight", home + U("/ABCDEFGH"), home + U("/ABCDEFGH"), false},
        {"nine cut to eight", home + U("/ABCDEFGHI"), home + U("/ABCDEFGH"), true},
        {"only the last level", home + U("/VERYLONGFOLDER/KONFIGURATION"), home + U("/VERYLONGFOLDER/KONFIGUR"),
         true},
        {"ending in a slash", home + U("/KONFIGURATION/"), home + U("/KONFIGURATION/"), false},
        {"relative made absolute", U("sub/KONFIGURATION"), cwd + U("/sub/KONFIGUR"), true},
        {"bare relative name", U("KELVARO"), cwd + U("/KELVARO"), false},
        {"home folder", U("~/KELVARO"), home + U("/KELVARO"), false},
        {"dot levels resolved", U("sub/../KELVARO"), cwd + U("/KELVARO"), false},
        {"doubled slashes", home + U("//TOOLS///KONFIGURATION"), home + U("/TOOLS/KONFIGUR"), true},
        {"umlauts are one letter each", home + U("/Prüfstände"), home + U("/Prüfstän"), true},
        {"eight letters, one beyond the basic plane", home + U("/ABCDEFG\U0001F50A"),
         home + U("/ABCDEFG\U0001F50A"), false},
        {"cut keeps a letter beyond the basic plane whole", home + U("/ABCDEFG\U0001F50AX"),
         home + U("/ABCDEFG\U0001F50A"), true},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        form->knWeiter->click();
        // The path is typed between the two clicks: the first opens page 2, the second applies the
        // rule and moves on to page 3.
        form->VerzWahl->setText(c.typed);
        form->knWeiter->click();
        EXPECT_EQ(SeitenNr, 3) << c.name;
        EXPECT_EQ(zbsetup::ZielVerzeichnis, c.target) << c.name;
        // Also checks that no message appears when nothing was cut, which the target alone would
        // not show.
        EXPECT_EQ(boxes.shown.size(), c.message ? 1u : 0u) << c.name;
        form->knBack->click();
        form->knBack->click();
    }
}

TEST_F(Wizard, EmptyTargetIsRefusedOnPageTwo)
{
    // Same row order as kLanguages, although two texts share a source line here.
    const char* const refusal[7] = {
        "Bitte geben Sie ein Zielverzeichnis ein.", "Please enter an installation directory.",
        "Veuillez indiquer un directoire.",         "Inserire una directory di installazione.",
        "Ingrese un directorio de destino.",        "Informe um diretório de destino.",
        "Geeft u een doel directory in.",
    };
    for (int i = 0; i < 7; ++i) {
        // Blanks alone count as empty, so the wizard may not turn them into a folder name.
        for (const char* typed : {"", "   "}) {
            boxes.shown.clear();
            form->SprachWahl->button(i)->click();
            form->knWeiter->click();
            form->VerzWahl->setText(U(typed));
            form->knWeiter->click();
            // The refused Next leaves the wizard on page 2. That is why one click on Back ends the
            // pass, where the tests that reach page 3 need two.
            EXPECT_EQ(SeitenNr, 2) << kLanguages[i].name << " '" << typed << "'";
            EXPECT_TRUE(form->VerzWahl->isVisible()) << kLanguages[i].name;
            ASSERT_EQ(boxes.shown.size(), 1u) << kLanguages[i].name;
            EXPECT_EQ(boxes.shown[0].text, U(refusal[i])) << kLanguages[i].name;
            form->knBack->click();
        }
    }
}

// The labels stand from top to bottom as on the page. The tests pair them by index with their own
// arrays of labels and edits, so all three orders have to agree.
struct PageFour {
    const char* labels[8];
    const char* hint;
    // What page 5 puts into the company field when the personal data were left empty.
    const char* notRegistered;
    const char* question;
};

const PageFour kPageFour[7] = {
    {{"Name :", "Firma :", "Abt.:", "Straße :", "PLZ/Ort :", "Land :", "Tel :", "Email :"},
     "Geben Sie Ihre persönlichen Daten zur Registrierung ein. Sie können sich dann einfach per Fax registrieren "
     "lassen.",
     "Nicht registriert", "Stimmen Ihre persönlichen Daten ? "},
    {{"Name :", "Company :", "Dep.:", "Street :", "City :", "Country :", "Phone :", "Email :"},
     "Type in your personal data for registration. This can be done via fax.", "Not registered",
     "Are your personal data correct ?"},
    {{"Nom :", "Entreprise :", "Dept.:", "Rue :", "Code postal/Ville :", "Pays :", "Tel :", "Email :"},
     "Afin de vous enregistrer, entrez vos données personnelles.Ensuite vous pouvez effectuer l´enregistrement "
     "simplement par fax.",
     "Non enregistré", "Sont-elles justes vos données personnelles ? "},
    {{"Nome :", "Ditta :", "Rep.:", "Via :", "CAP/Città :", "Stato :", "Tel :", "Email :"},
     "Inserire i data personali per la registrazione. È possibileprocedere con la registrazione via Fax.",
     "Non registrato", "I dati sono corretti ? "},
    {{"Nombre  :", "Empresa  :", "Sección:", "Dirección  :", "Localidad  :", "País  :", "Tel :", "Email :"},
     "Ingrese sus datos personales para el registro.Luego puede registrarse simplemente por FAX.", "No registrado",
     "¿Son estos datos correctos?"},
    {{"Nome :", "Firma :", "Departamento:", "Endereço  :", "Código Postal / Cidade  :", "País  :", "Tel :",
      "Email :"},
     "Insira dados pessoais para registro/cadastro.Também pode se registrar por Fax.", "Não registrar",
     "Dados pessoais estão corretos  ? "},
    {{"Naam :", "Firma :", "Afdeling.:", "Straat :", "Postcode / Plaats :", "Land :", "Tel :", "Email :"},
     "Geeft u persoonlijke gegevens ter registratie in. U kunt zich dan eenvoudig per Fax registreren .",
     "Niet geregistreerd", "Zijn uw persoonlijke gegevens juist? "},
};

TEST_F(Wizard, PersonalDataPagesInEveryLanguage)
{
    for (int i = 0; i < 7; ++i) {
        const PageFour& p = kPageFour[i];
        form->SprachWahl->button(i)->click();
        form->knWeiter->click();
        // A last name of 7 letters passes the rule of page 3 without a message.
        form->VerzWahl->setText(QDir::homePath() + U("/KELVARO"));
        form->knWeiter->click();
        form->knWeiter->click();
        ASSERT_EQ(SeitenNr, 4) << kLanguages[i].name;
        // In the row order of PageFour::labels; k is both the index and the row on the page, so
        // row k lies at y = 130 + 20 * k.
        QLabel* labels[8] = {form->naLabel,  form->FaLabel,   form->AbtLabel, form->StrLabel,
                             form->OrtLabel, form->LandLabel, form->TelLabel, form->EmailLabel};
        QLineEdit* edits[8] = {form->NaEdit,  form->faEdit,   form->abtEdit, form->strEdit,
                               form->ortEdit, form->LandEdit, form->TelEdit, form->EmailEdit};
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(testing::Message() << kLanguages[i].name << " row " << k);
            EXPECT_EQ(labels[k]->text(), U(p.labels[k]));
            // The exact widths are fixed for German alone, whose labels fit into 70 pixels. Other
            // languages may widen the label column and are held to the limits below.
            if (i == 0) {
                EXPECT_EQ(labels[k]->geometry(), QRect(10, 130 + 20 * k, 70, 16));
                EXPECT_EQ(edits[k]->geometry(), QRect(90, 130 + 20 * k, 220, 16));
            }
            // Every label is seen whole ("Código Postal / Cidade  :" too), its edit beside it
            // and inside the panel.
            const QRect l = labels[k]->geometry();
            const QRect e = edits[k]->geometry();
            EXPECT_EQ(l.topLeft(), QPoint(10, 130 + 20 * k));
            EXPECT_EQ(l.height(), 16);
            EXPECT_GE(l.width(), 70);
            // Measured with the label's own font, so a longer translation or another font shows up
            // here as a cut label.
            EXPECT_LE(labels[k]->fontMetrics().horizontalAdvance(labels[k]->text()), l.width());
            EXPECT_EQ(e.top(), l.top());
            EXPECT_EQ(e.height(), 16);
            // QRect::right() is the last column inside, hence the + 1. In German the label ends at
            // 10 + 70 - 1 = 79, and 79 + 1 + 10 = 90 is the left edge of the edit.
            EXPECT_EQ(e.left(), l.right() + 1 + 10);
            // The panel is 350 pixels wide, so its last column is 349 and at least 11 pixels stay
            // free on the right.
            EXPECT_LE(e.right(), 338);
            EXPECT_GE(e.width(), 150);
            // All edits start in one column. With the fixed gap checked above, all labels of a
            // language must then have the same width, so the longest one sets it.
            EXPECT_EQ(e.left(), edits[0]->x());
            EXPECT_TRUE(edits[k]->isVisible());
            EXPECT_FALSE(edits[k]->isReadOnly());
        }
        EXPECT_FALSE(form->VerzBox->isVisible());
        EXPECT_EQ(form->hinweis->text(), U(p.hint)) << kLanguages[i].name;

        form->knWeiter->click();
        EXPECT_EQ(SeitenNr, 5);
        // The fields were left empty on page 4, and that is what brings this text. With a name
        // entered the company stays as it is, as ForwardEmptiesTheFieldsAndBackKeepsThem checks.
        EXPECT_EQ(form->faEdit->text(), U(p.notRegistered)) << kLanguages[i].name;
        EXPECT_EQ(form->hinweis->text(), U(p.question)) << kLanguages[i].name;
        for (QLineEdit* e : edits)
            EXPECT_TRUE(e->isReadOnly());

        // Four steps lead from page 5 to page 1.
        for (int back = 0; back < 4; ++back)
            form->knBack->click();
        ASSERT_EQ(SeitenNr, 1);
    }
}

TEST_F(Wizard, FontsAndFieldColoursOfThePages)
{
    EXPECT_EQ(form->hinweis->font().family(), U("Arial"));
    EXPECT_EQ(form->hinweis->font().pixelSize(), 12);
    // The expected colours come from the application's palette, so the test holds under any style
    // or colour scheme.
    const QPalette app = QApplication::palette();
    toPage5(0, QDir::homePath() + U("/KELVARO"), {U("Erika Muster")});
    ASSERT_EQ(SeitenNr, 5);
    QLineEdit* edits[8] = {form->NaEdit,  form->faEdit,   form->abtEdit, form->strEdit,
                           form->ortEdit, form->LandEdit, form->TelEdit, form->EmailEdit};
    // Base is the background of a line edit. On page 5 it takes the button colour, to look like
    // the panel while the fields are read-only.
    for (QLineEdit* e : edits)
        EXPECT_EQ(e->palette().color(QPalette::Base), app.color(QPalette::Button));
    form->knBack->click();
    ASSERT_EQ(SeitenNr, 4);
    // The colour has to be set back on the way to page 4, or fields open for typing would still
    // look locked.
    for (QLineEdit* e : edits)
        EXPECT_EQ(e->palette().color(QPalette::Base), app.color(QPalette::Base));
}

// Colours as the screen shows them: a is a colour a user tells from b.
bool distinct(QRgb a, QRgb b)
{
    // Adds up the differences of red, green and blue and leaves alpha out. Greys 240 and 230 give
    // 3 * 10 = 30 and count as distinct; 240 and 231 give 27 and do not.
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) >= 30;
}

// The personal-data fields as the panel shows them: each has a visible outline, and while
// it can be edited its inside is the window colour, which stands out from the panel.
TEST_F(Wizard, PersonalDataFieldsCanBeSeenOnThePanel)
{
    toPage5(0, QDir::homePath() + U("/KELVARO"));
    form->knBack->click();
    ASSERT_EQ(SeitenNr, 4);
    QLineEdit* edits[8] = {form->NaEdit,  form->faEdit,   form->abtEdit, form->strEdit,
                           form->ortEdit, form->LandEdit, form->TelEdit, form->EmailEdit};
    // Text left in a field could lie under the sampled points and pass for an outline or a
    // different inside.
    for (QLineEdit* e : edits)
        e->clear();
    // The order matters: page 5 is reached from page 4 by one click on Next.
    for (int page : {4, 5}) {
        SCOPED_TRACE(page);
        if (page == 5)
            form->knWeiter->click();
        ASSERT_EQ(SeitenNr, page);
        // A focused field may draw its frame in another colour and show a cursor, which would
        // falsify the samples.
        form->NaEdit->clearFocus();
        // The fields' geometry() serves directly as pixel position in this image, which holds as
        // long as they are direct children of the panel and the device pixel ratio is 1.
        const QImage panel = form->InstPanel->grab().toImage();
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            const QRect g = edits[k]->geometry();
            const int y = g.center().y();
            // The gap of 10 pixels between label and field is the panel.
            const QRgb around = panel.pixel(g.left() - 4, y);
            EXPECT_TRUE(distinct(panel.pixel(g.left(), y), around)) << "no outline on the left";
            EXPECT_TRUE(distinct(panel.pixel(g.right(), y), around)) << "no outline on the right";
            EXPECT_TRUE(distinct(panel.pixel(g.center().x(), g.top()), around)) << "no outline at the top";
            EXPECT_TRUE(distinct(panel.pixel(g.center().x(), g.bottom()), around)) << "no outline at the bottom";
            // Left out on page 5, where the inside has the button colour and so matches the panel
            // on purpose.
            if (page == 4) {
                EXPECT_TRUE(distinct(panel.pixel(g.center()), around)) << "the inside is the panel's colour";
            }
        }
        // The panel is the button face, not the white of the window around it.
        EXPECT_EQ(panel.pixel(5, 120), QApplication::palette().color(QPalette::Button).rgb());
    }
}

TEST_F(Wizard, LongValuesShowTheirBeginningOnPageFive)
{
    // Longer than a field is wide. QLineEdit::setText() leaves the cursor at the end and would
    // scroll the beginning out of view, so page 5 has to move it to 0.
    const QString lang = U("Müller & Söhne Ultraschall- und Sensortechnik GmbH & Co. KG");
    toPage5(0, QDir::homePath() + U("/KELVARO"), {lang, lang});
    ASSERT_EQ(SeitenNr, 5);
    EXPECT_EQ(form->NaEdit->cursorPosition(), 0);
    EXPECT_EQ(form->faEdit->cursorPosition(), 0);
    // Just the view is moved; the value itself is not shortened.
    EXPECT_EQ(form->faEdit->text(), lang);
}

TEST_F(Wizard, PageSixInEveryLanguage)
{
    // One language's texts for a failed installation: the hint of page 6, the error message and
    // the new caption of the Exit button.
    struct Row {
        const char* name;
        const char* installing;
        const char* cannotCreate;
        const char* endWord;
    };
    const Row rows[7] = {
        {"German", "KELVARO für Windows wird installiert...", "Verzeichnis kann nicht erzeugt werden", "Ende"},
        {"English", "KELVARO for Windows will be installed...", "Cannot create directory", "End"},
        {"French", "Installation de KELVARO pour Windows...", "Directoire ne peut pas être créé", "Fin"},
        {"Italian", "KELVARO per Windows installazione in corso... ", "La directory non può essere creata.",
         "Fine"},
        {"Spanish", "Instalando KELVARO para Windows...", "No se puede crear el directorio", "Fine"},
        {"Portuguese", "Instalando KELVARO para Windows... ", "Diretório não pode ser encontrado", "Fine"},
        {"Dutch", "KELVARO voor Windows wordt geïnstalleerd.", "Directory kan niet vervaardigd worden", "Einde"},
    };
    // A file where the target folder belongs: the installation stops at its first step.
    const QString blocker = QDir::currentPath() + U("/BLOCKED");
    // BLOCKED has 7 letters, so the rule of page 3 leaves it alone. A name over 8 letters would be
    // cut, and the target would miss this file.
    ASSERT_TRUE(writeAll(blocker, "a file, not a folder"));
    for (int i = 0; i < 7; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.name);
        // Page 6 hides Back, so the only way to another language is a new form. The old one goes
        // first, then the global page and language state is reset, and only then is the next form
        // built on it.
        form.reset();
        zbsetup::ZBSetmaZuruecksetzen();
        form = std::make_unique<zbsetup::TSetForm>();
        form->show();
        boxes.shown.clear();
        toPage5(i, blocker);
        ASSERT_EQ(SeitenNr, 5);
        form->knWeiter->click();
        EXPECT_EQ(SeitenNr, 6);
        // Exactly one message: after the folder fails, no later step may run and report an error
        // of its own.
        EXPECT_EQ(boxes.texts(), QStringList{U(r.cannotCreate)});
        // The file in the way must be neither replaced nor emptied.
        EXPECT_EQ(readAll(blocker), QByteArray("a file, not a folder"));
        EXPECT_EQ(form->hinweis->text(), U(r.installing));
        EXPECT_TRUE(form->hinweis->isVisible());
        EXPECT_TRUE(form->VerzBox->isVisible());
        EXPECT_FALSE(form->VerzWahl->isVisible());
        EXPECT_TRUE(form->Ziellabel->isVisible());
        EXPECT_EQ(form->Ziellabel->text(), blocker);
        // A QLabel guesses the format by default, so a folder name that looks like markup, such as
        // "<b>", would be drawn as rich text and lose characters.
        EXPECT_EQ(form->Ziellabel->textFormat(), Qt::PlainText);
        EXPECT_EQ(form->StatusLabel->textFormat(), Qt::PlainText);
        EXPECT_TRUE(form->instBox->isVisible());
        EXPECT_EQ(form->instBox->title(), U("  Installation  "));
        EXPECT_EQ(form->instBox->geometry().topLeft(), QPoint(10, 140));
        EXPECT_EQ(form->instBox->width(), 328);
        EXPECT_EQ(form->StatusLabel->pos(), QPoint(10, 25));
        // 308 is the box width of 328 less 10 pixels on both sides.
        EXPECT_EQ(form->StatusLabel->width(), 308);
        // The status box ends above the target box: nothing of a status line is covered.
        EXPECT_LT(form->instBox->geometry().bottom(), form->VerzBox->geometry().top());
        // The label's geometry is relative to the box, whose last row is height() - 1.
        EXPECT_LE(form->StatusLabel->geometry().bottom(), form->instBox->height() - 1);
        // Room for two lines of text, so a long path can wrap.
        EXPECT_GE(form->StatusLabel->height(), 2 * form->StatusLabel->fontMetrics().lineSpacing());
        EXPECT_FALSE(form->knBack->isVisible());
        EXPECT_FALSE(form->knWeiter->isVisible());
        EXPECT_FALSE(form->NaEdit->isVisible());
        EXPECT_FALSE(form->naLabel->isVisible());
        EXPECT_EQ(form->knExit->text(), U(r.endWord));
        // A failed installation leaves the program open; the user ends it with the button that now
        // reads as the end word.
        EXPECT_TRUE(exitCodes.empty());
    }
}

TEST_F(Wizard, ForwardEmptiesTheFieldsAndBackKeepsThem)
{
    // The company is passed empty on purpose: a name without a company is the case checked below.
    toPage5(0, QDir::homePath() + U("/KELVARO"), {U("Erika Muster"), U(""), U("Labor")});
    ASSERT_EQ(SeitenNr, 5);
    // A name alone keeps the company empty.
    EXPECT_EQ(form->faEdit->text(), QString());
    form->knBack->click();
    EXPECT_EQ(SeitenNr, 4);
    EXPECT_EQ(form->NaEdit->text(), U("Erika Muster"));
    EXPECT_EQ(form->abtEdit->text(), U("Labor"));
    EXPECT_FALSE(form->NaEdit->isReadOnly());
    form->knBack->click();
    EXPECT_EQ(SeitenNr, 3);
    EXPECT_FALSE(form->NaEdit->isVisible());
    EXPECT_TRUE(form->Ziellabel->isVisible());
    // Going forward from page 3 empties the fields, while the step back from page 5 to 4 kept
    // them. So the values are lost once the user goes back as far as page 3.
    form->knWeiter->click();
    EXPECT_EQ(SeitenNr, 4);
    EXPECT_EQ(form->NaEdit->text(), QString());
    EXPECT_EQ(form->abtEdit->text(), QString());
}

TEST_F(Wizard, ExitEndsTheProgramOnEveryPage)
{
    for (int page = 1; page <= 5; ++page) {
        form->SprachWahl->button(1)->click();
        // page - 1 clicks, none for page 1 and four for page 5. It stops short of page 6, where
        // the installation would start.
        for (int k = 1; k < page; ++k)
            form->knWeiter->click();
        ASSERT_EQ(SeitenNr, page);
        // Cleared just before the click, so the size check below counts this click alone.
        exitCodes.clear();
        form->knExit->click();
        ASSERT_EQ(exitCodes.size(), 1u) << "page " << page;
        EXPECT_EQ(exitCodes[0], 0) << "page " << page;
        // Works because the exit is recorded in exitCodes and does not end the process, so the
        // form can still be led back to page 1 for the next round.
        while (SeitenNr > 1)
            form->knBack->click();
    }
}

TEST_F(Wizard, BrowserNamesTheFolderBelowTheChosenOne)
{
    // Opens page 2, where the preset folder and the browse button are.
    form->knWeiter->click();
    EXPECT_EQ(form->VerzWahl->text(), QDir::homePath() + U("/KELVARO"));
    EXPECT_EQ(form->VerzWahl->button->toolTip(), U("Durchsuchen"));
    struct Case {
        const char* name;
        QString chosen;
        QString text;
    };
    // The program's folder name is added with exactly one slash: "/" gives "/KELVARO" and not
    // "//KELVARO", and a slash at the end of the choice makes no difference.
    const Case cases[] = {
        {"root", U("/"), U("/KELVARO")},
        {"folder", U("/tmp/TOOLS"), U("/tmp/TOOLS/KELVARO")},
        {"folder with slash", U("/tmp/TOOLS/"), U("/tmp/TOOLS/KELVARO")},
    };
    for (const Case& c : cases) {
        // Set before the click, because the browser's answer is used while the click is handled.
        browseAnswer = c.chosen;
        QTest::mouseClick(form->VerzWahl->button, Qt::LeftButton);
        EXPECT_EQ(browsedFrom, QDir::homePath() + U("/LORVANE")) << c.name;
        EXPECT_EQ(form->VerzWahl->text(), c.text) << c.name;
    }
    // A cancelled browser changes nothing.
    browseAnswer.clear();
    // An empty answer stands for Cancel. The text expected below is the one left by the last case
    // of the loop.
    form->VerzWahl->browse();
    EXPECT_EQ(form->VerzWahl->text(), U("/tmp/TOOLS/KELVARO"));
}

} // namespace
