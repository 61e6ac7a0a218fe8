// The installer's wizard and installation: the page texts of the seven languages, the page
// routines of TSetForm, and the installation that expands the edition's files, creates the
// menu group and writes KVX.INI for the main program.
#include "ZBSetma.h"

#include "ZBSetreg.h"

#include "AnsiText.h"
#include "Cursor.h"
#include "DateTimeText.h"
#include "DosPath.h"
#include "GraphicControls.h"
#include "LzExpand.h"
#include "MessageBox.h"
#include "ProgramExit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>

namespace zbsetup {

// Runs a six-page wizard whose buttons dispatch on SeitenNr, then installs from the tables of the
// chosen language. The page routines lay out and check; the click handlers move SeitenNr on
// afterwards, except that SeiteSprache sets it back to 1 itself. Language and target folder pass
// between pages in the variables below, while the personal data stay in the edit fields until
// IniAnlegen reads them. The installation runs inside the click on page 5 and reports through
// StatusLabel and InstMeldung. Page 1 has to come first, because it records the folders in which
// the installation looks for its files.
std::int16_t SeitenNr = 1;
// Index into kSeiten and kInstall, taken from the radio group when page 2 is built. Read it
// through Sprache(), which keeps it within the tables.
std::int16_t SprachNr = 0;
// The working directory as page 1 found it. It must be kept, because Installieren may make the
// target folder the current one before the packed files are looked up.
QString QuellVerzeichnis;
// Second place to look for the packed files; empty means that DisketteDatei does not try it.
QString SetupVerzeichnis;
// Set by SeiteVerzeichnisPruefen: absolute, with its last folder name cut to 8 characters. A
// closing "/" may still be there, so paths below it are built with Pfad and not by joining
// strings.
QString ZielVerzeichnis;
QString VersionsText;

// The form constructed last, not owned here. Status, ProgrammGruppeAnlegen and IniAnlegen test it
// for null, so they can run without a wizard.
TSetForm* SetForm = nullptr;

namespace {

using namespace kvx::platform;

// The wizard's texts of one language. A hint is its parts joined without a separator.
struct Seitentexte {
    const char* Sprache;    // item of SprachWahl
    const char* Zurueck;
    const char* Weiter;
    const char* Abbruch;
    const char* Titel;      // panel title on the pages (VersionsText follows)
    const char* TitelKlick; // panel title after a click on the language
    const char* WeiterKlick;
    const char* Ende;       // Exit on page 6
    const char* VerzBoxTitel;
    const char* Hinweis2[3];
    const char* ZuLang;     // page 3: the last folder name is cut to 8 characters
    const char* Hinweis3[3];
    const char* Beschriftung[8]; // name, company, department, street, town, country, phone, e-mail
    const char* Hinweis4[3];
    const char* NichtRegistriert;
    const char* Frage5;
    const char* Installiert6;
    const char* KeinVerzeichnis; // page 3 refuses an empty target
};

// The row number is the language number: the radio group is filled from this table in order, so
// its item index selects the row. kInstall and the switch in SeiteInstallieren must keep the same
// order.
const Seitentexte kSeiten[7] = {
    {"    Deutsch", "<  Zurück", "Weiter  >", "Abbruch",
     "  KELVARO für Windows ", " KELVARO für Windows ", "Weiter  >", "Ende",
     "  Zielverzeichnis  ",
     {"Klicken Sie auf Weiter zur Installation in diesem Verzeichnis,",
      " oder wählen Sie ein anderes Verzeichnis. Abbruch beendet die Installation.", ""},
     "Verzeichnisname zu lang.\rEr wird auf 8 Zeichen abgeschnitten.",
     {"KELVARO für Windows wird in das gewählte Verzeichnis ",
      "installiert. Drücken Sie Weiter für die Installation oder Zurück um ein ", "anderes Verzeichnis zu wählen."},
     {"Name :", "Firma :", "Abt.:", "Straße :", "PLZ/Ort :", "Land :", "Tel :", "Email :"},
     {"Geben Sie Ihre persönlichen Daten zur Registrierung ein. Sie können sich dann ",
      "einfach per Fax registrieren lassen.", ""},
     "Nicht registriert", "Stimmen Ihre persönlichen Daten ? ",
     "KELVARO für Windows wird installiert...",
     "Bitte geben Sie ein Zielverzeichnis ein."},
    {"    English", "<  Back", "Next  >", "Exit",
     "  KELVARO for Windows ", " KELVARO for Windows ", "Next  >", "End",
     "  Installation Directory  ",
     {"Click on Next for installation in the selected directory,",
      " or select another directory. Use Exit in order to cancel the installation.", ""},
     "Directory name is too long.\rIt will be cut to 8 characters.",
     {"KELVARO for Windows will be installed in the selected directory. ",
      "Press Next for installation or Back for selecting another directory.", ""},
     {"Name :", "Company :", "Dep.:", "Street :", "City :", "Country :", "Phone :", "Email :"},
     {"Type in your personal data for registration. This can be done via fax.", "", ""},
     "Not registered", "Are your personal data correct ?",
     "KELVARO for Windows will be installed...",
     "Please enter an installation directory."},
    {"    Français", "<  Précédent", "Continuer  >", "Rupture",
     "  KELVARO pour Windows ", "  KELVARO pour Windows ", "Continuer  >", "Fin",
     "  Directoire souhaité  ",
     {"Choisissez Continuer afin d´installer dans ce directoire,",
      " ou choisissez un autre directoire. Rupture termine l´installation.", ""},
     "Nom de directoire trop long.\rIl sera coupé à huit lettres.",
     {"KELVARO pour Windows sera installé dans le directoire choisi. ",
      "Choisissez Continuer afin d´installer ou Précédent ", "pour choisir un autre directoire."},
     {"Nom :", "Entreprise :", "Dept.:", "Rue :", "Code postal/Ville :", "Pays :", "Tel :", "Email :"},
     {"Afin de vous enregistrer, entrez vos données personnelles.",
      "Ensuite vous pouvez effectuer l´enregistrement simplement par fax.", ""},
     "Non enregistré", "Sont-elles justes vos données personnelles ? ",
     "Installation de KELVARO pour Windows...",
     "Veuillez indiquer un directoire."},
    {"    Italiano", "<  Indietro", "Avanti  >", "Annulla",
     "  KELVARO per Windows ", "  KELVARO per Windows ", "Avanti  >", "Fine",
     "  Directory di installazione  ",
     {"Premere Avanti per installare in questa directory,",
      " oppure scegliere un´ altra directory. Annulla termina l´installazione.", ""},
     "Nome troppo lungo.\rVerra troncato a 8 caratteri.",
     {"KELVARO verrà installato nella directory prescelta. ", "Premere Avanti per installare od indietro per ",
      "scegliere un´altra directory."},
     {"Nome :", "Ditta :", "Rep.:", "Via :", "CAP/Città :", "Stato :", "Tel :", "Email :"},
     {"Inserire i data personali per la registrazione. È possibile", "procedere con la registrazione via Fax.", ""},
     "Non registrato", "I dati sono corretti ? ",
     "KELVARO per Windows installazione in corso... ",
     "Inserire una directory di installazione."},
    {"    Español", "<  Volver", "Siguiente  >", "Cancelar",
     "  KELVARO para Windows ", "  KELVARO para Windows ", "Siguiente  >", "Fine",
     "  Directorio de destino  ",
     {"Oprimir la tecla Siguiente para instalar en este directorio,",
      " o elija otro directorio. Cancelar para terminar la instalación.", ""},
     "Nombre del directorio muy largo.\rSe cortará a 8 caracteres.",
     {"KELVARO para Windows se instalará en el directorio elegido.",
      "Presionar Siguiente para instalar o Volver para ", "elegir otro directorio."},
     {"Nombre  :", "Empresa  :", "Sección:", "Dirección  :", "Localidad  :", "País  :", "Tel :", "Email :"},
     {"Ingrese sus datos personales para el registro.", "Luego puede registrarse simplemente por FAX.", ""},
     "No registrado", "¿Son estos datos correctos?",
     "Instalando KELVARO para Windows...",
     "Ingrese un directorio de destino."},
    {"    Portugies", "<  Voltar", "Avançar >", "Cancelar",
     "  KELVARO para Windows ", "  KELVARO para Windows ", "Avançar  >", "Fine",
     "  Diretório de destino  ",
     {"Click em avançar p/ instalação neste diretório, ",
      " ou escolha outro diretório. A interrupuçào cancela a instalação.", ""},
     "Se o nome for longo ele\rserá reduzido para 8 caracteres.",
     {"KELVARO para Windows será instalado no diretório escolhido.", "Click em avançar para instalação, ",
      "ou Voltar para escolher outro diretório."},
     {"Nome :", "Firma :", "Departamento:", "Endereço  :", "Código Postal / Cidade  :", "País  :", "Tel :",
      "Email :"},
     {"Insira dados pessoais para registro/cadastro.", "Também pode se registrar por Fax.", ""},
     "Não registrar", "Dados pessoais estão corretos  ? ",
     "Instalando KELVARO para Windows... ",
     "Informe um diretório de destino."},
    {"    Niederlande", "<  Terug", "Verder  >", "Afbreken",
     "  KELVARO voor Windows ", "  KELVARO voor Windows  ", "Verder  >", "Einde",
     "  Doel directory ",
     {"Klikt u op verder om te installeren in deze directory,",
      " of kiest u een andere directory. Afbreken beëindigt de installatie.", ""},
     "Bestandsnaam te lang.\rDeze wordt tot 8 Tekens gereduceerd.",
     {"KELVARO voor Windows wordt in de gekozen directory",
      "geïnstalleerd. Drukt u op Verder voor de installatie of te ", "Terug om een andere Directory te kiezen."},
     {"Naam :", "Firma :", "Afdeling.:", "Straat :", "Postcode / Plaats :", "Land :", "Tel :", "Email :"},
     {"Geeft u persoonlijke gegevens ter registratie in. U kunt ", "zich dan eenvoudig per Fax registreren .", ""},
     "Niet geregistreerd", "Zijn uw persoonlijke gegevens juist? ",
     "KELVARO voor Windows wordt geïnstalleerd.",
     "Geeft u een doel directory in."},
};

// The files and texts of one language's installation routine.
struct Installtexte {
    const char* Programm;         // on the diskette
    const char* ProgrammZiel;     // installed as
    const char* ProgrammDiskette; // prompt for it
    const char* Hilfe;
    const char* HilfeZiel;
    const char* HilfeDiskette;
    // change directory, create directory, copying program, copying help, success,
    // cancelled, help failed
    const char* Status[7];
    // directory cannot be created, not found - search again?, overwrite?, file does not
    // exist, program error prefix, help error prefix
    const char* Meldung[6];
    const char* Registrieren;
};

// Same row order as kSeiten. The rows from French on pair their own program with the English help
// file kvxen.hl_, and the prompts name the diskette for each file separately, so a changed file
// name may need its prompt changed too.
const Installtexte kInstall[7] = {
    {"kvxde.ex_", "kvxde.exe", "KELVARO Diskette 1 einlegen !", "kvxde.hl_", "kvxde.hlp",
     "KELVARO Diskette 2 einlegen !",
     {"Verzeichnis wechseln", "Verzeichnis erstellen", "Kopiere KELVARO für WINDOWS", "Kopiere HELP", "OK",
      "Installation abgebrochen !", "Installation fehlerhaft !"},
     {"Verzeichnis kann nicht erzeugt werden", "File nicht gefunden.\rWeitersuchen ?",
      "Bestehende KELVARO Version gefunden.\rÜberschreiben ?", "File existiert nicht",
      "KELVARO kann nicht installiert werden.\rFehler:", "HELP kann nicht installiert werden.\rFehler:"},
     "Danke, daß Sie sich für Harnwick\rund KELVARO für Windows entschieden haben.\r\rWollen Sie sich jetzt registrieren lassen?"},
    {"kvxen.ex_", "kvxen.exe", "Please insert KELVARO Disc 1 !", "kvxen.hl_", "kvxen.hlp",
     "Please insert KELVARO Disc 2 !",
     {"Change directory", "Create directory", "copying KELVARO", "copying HELP", "OK", "Installation cancelled !",
      "Installation uncomplete !"},
     {"Cannot create directory", "File not found.\rTry it again ?", "Existing KELVARO version found.\rOverwrite ?",
      "file not existing", "KELVARO cannot be installed.\rError:", "HELP cannot be installed.\rError:"},
     "Thank you for using sensors from Harnwick\rand KELVARO for Windows .\r\rDo you want to register now ?"},
    {"kvxfr.ex_", "kvxfr.exe", "Introduire KELVARO disquette 2 !", "kvxen.hl_", "kvxen.hlp",
     "Introduire KELVARO disquette 2 !",
     {"Changer directoire", "Créer directoire", "Copie KELVARO", "Copie HELP", "Bon", "Installation interrompue !",
      "Installation erronée !"},
     {"Directoire ne peut pas être créé", "Fichier pas trouvé.\rContinuer ?",
      "Version existente de KELVARO trouvée.\rRemplacer ?", "Fichier inexistant.",
      "KELVARO ne peut pas être installé..\rErreur:", "HELP ne peut pas être installé.\rErreur:"},
     "Merci d´avoir choisi Harnwick\ret KELVARO pour Windows.\r\rMaintenant, voulez vous vous faire enregistrer?"},
    {"kvxit.ex_", "kvxit.exe", "Inseriere il disco 2 di KELVARO !", "kvxen.hl_", "kvxen.hlp",
     "Inseriere il disco 2 di KELVARO !",
     {"Cambiare directory", "Creare directory", "Copia KELVARO", "Copia HELP", "OK", "Installazione interrotta !",
      "L´installazione ha generato errori !"},
     {"La directory non può essere creata.", "File non trovato.\rCercare ancora ?",
      "Trovata già una versione di KELVARO.\rSovrascriverla ?", "Il file non esiste.",
      "KELVARO non può essere installato.\rErrore:", "HELP non può essere installato.\rErrore:"},
     "Grazie per aver scelto un Harnwick\re KELVARO per Windows .\r\rVolete eseguire ora la registrazione ?"},
    {"kvxsp.ex_", "kvxsp.exe", "Insertar disco 3 !", "kvxen.hl_", "kvxen.hlp", "Insertar disco 2 !",
     {"Cambiar de directorio", "Crear directorio", "Copiar KELVARO", "Copiando AYUDA", "OK",
      "Instalación interrumpida !", "Error en la instalación !"},
     {"No se puede crear el directorio", "Archivo no encontrado.\r¿Seguir buscando?",
      "Versión anterior de KELVARO encontrada.\r¿Sobreescribir?", "El archivo no existe",
      "No se puede instalar KELVARO.\rError:", "No se puede instalar la Ayuda.\rError:"},
     "Gracias por haber elegido los\rHarnwick y KELVARO para Windows.\r\r¿Quiere registrarse ahora?"},
    {"kvxpo.ex_", "kvxpo.exe", "Inserir disco 3 !", "kvxen.hl_", "kvxen.hlp", "Inserir disco 2 !",
     {"Trocar de diretório", "Criar diretório", "Copiar KELVARO", "Copiar ajuda", "OK", "Instalação interrompida!",
      "Erro de instalação !"},
     {"Diretório não pode ser encontrado", "Arquivo não encontrado.\rContinuar procura?",
      "Versão anterior KELVARO encontrada.\rSobrescrever?", "Arquivo não existe",
      "KELVARO não pode ser instalado.\rErro:", "Ajuda não pode ser instalada.\rErro:"},
     "Grato por ter se decidido\rpelo Harnwick e KELVARO p/ Windows.\r\rQuer se registrar agora?"},
    {"kvxnl.ex_", "kvxnl.exe", "KELVARO Diskette 3 plaatsen !", "kvxen.hl_", "kvxen.hlp",
     "KELVARO Diskette 2 plaatsen !",
     {"Directory wisselen", "Directory vervaardigen", "Kopiëren KELVARO", "Kopiëren HELPFUNCTIE", "OK",
      "Installatie afgebroken !", "Installatie niet correct !"},
     {"Directory kan niet vervaardigd worden", "File niet gevonden.\rVerder zoeken ?",
      "Bestaande KELVARO versie gevonden.\rOverschrijven ?", "File bestaat niet",
      "KELVARO kan niet geïnstalleerd worden.\rFout:", "HELPFUNCTIE kan niet geïnstalleerd worden.\rFout:"},
     "Dank, dat u voor Harnwick\ren KELVARO voor Windows gekozen heeft .\r\rWilt u zich nu registreren?"},
};

// Decodes as UTF-8, which the accented letters of both tables need; a Latin-1 conversion would
// turn each of them into two characters.
QString T(const char* text)
{
    return QString::fromUtf8(text);
}

// The parameter type accepts arrays of exactly three parts. Shorter hints fill up with "", which
// adds nothing; blanks between the parts must stand in the table itself.
QString Teile(const char* const (&parts)[3])
{
    return T(parts[0]) + T(parts[1]) + T(parts[2]);
}

int Sprache()
{
    // A number outside 0 to 6 falls back to German, so the table lookup cannot leave its bounds.
    return SprachNr >= 0 && SprachNr <= 6 ? SprachNr : 0;
}

const Seitentexte& Seite()
{
    return kSeiten[Sprache()];
}

// dir + "/" + name without a doubled "/", found whatever the case of its letters: an old
// KVXDE.EXE is the file kvxde.exe replaces, as on DOS.
QString Pfad(const QString& dir, const QString& name)
{
    return findCaseBlind(dir, name);
}

// A typed folder as an absolute path; "~" is the home folder, as in a shell. "." and ".."
// are resolved and doubled "/" removed, so page 3 names and cuts the folder that will
// really be used; a closing "/" stays as typed.
QString Absolut(const QString& text)
{
    // Four cases: "~" alone, "~/..." where mid(1) keeps the "/", an absolute path, and the rest,
    // which is taken relative to the working directory. A text such as "~anna" belongs to the last
    // case and is not expanded.
    QString pfad;
    if (text == QStringLiteral("~"))
        pfad = QDir::homePath();
    else if (text.startsWith(QStringLiteral("~/")))
        pfad = QDir::homePath() + text.mid(1);
    else if (QDir::isAbsolutePath(text))
        pfad = text;
    else
        pfad = QDir::currentPath() + QLatin1Char('/') + text;
    pfad = QDir::cleanPath(pfad);
    // cleanPath drops a closing "/", so it is put back: "/opt/x/../kvx/" becomes "/opt/kvx" and
    // then "/opt/kvx/". The root "/" still has its own and gets no second one.
    if (text.endsWith(QLatin1Char('/')) && !pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    return pfad;
}

// A line of KVX.INI from an edit: control characters (a pasted line break) become blanks,
// so one field stays one line of the file.
QString IniZeile(const QLineEdit* edit)
{
    // Without an edit the result is an empty line rather than no line, so the lines after it in
    // KVX.INI keep their positions.
    QString text = edit ? edit->text() : QString();
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return text;
}

// An AddItem argument: in quotes when the command syntax would misread it.
QString ProgmanArgument(const QString& text)
{
    static const QString special = QStringLiteral(",()[]\"");
    // A blank at either end would be lost or misread without quotes; blanks inside the text alone
    // do not cause quoting.
    bool quote = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    for (QChar c : text)
        quote = quote || special.contains(c);
    if (!quote)
        return text;
    QString inner = text;
    // Quotes inside the text are doubled before the outer pair is added, so a"b becomes "a""b" and
    // the argument does not end early.
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// Replaces QCoreApplication::quit() in AnwendungBeenden while it is set; empty means the normal
// quit.
std::function<void()> g_beenden;

void Status(const QString& text, bool neuZeichnen)
{
    if (!SetForm)
        return;
    SetForm->StatusLabel->setText(text);
    // repaint() draws at once. The copying that follows blocks the event loop, so a merely
    // scheduled update would show the step's text after the step is over.
    if (neuZeichnen)
        SetForm->repaint();
}

// A diskette file in the working directory, else in the installer's own folder; when
// neither has it, its path in the working directory.
QString DisketteDatei(const char* datei)
{
    const QString hier = Pfad(QuellVerzeichnis, T(datei));
    // The working directory wins even if both folders hold the file.
    if (DateiVorhanden(hier) || SetupVerzeichnis.isEmpty())
        return hier;
    const QString eigen = Pfad(SetupVerzeichnis, T(datei));
    // Falling back to the first path gives the caller a path in every case; DisketteSuchen tests
    // again whether the file is there.
    return DateiVorhanden(eigen) ? eigen : hier;
}

// The diskette loop: the file is asked for until it is there or the user gives up, which
// ends the installer. False when the program was ended.
bool DisketteSuchen(const Installtexte& t, const char* datei, const char* aufforderung, QString& quelle)
{
    quelle = DisketteDatei(datei);
    // One round offers two chances: the file is looked up after the prompt for the diskette, and
    // again after the question whether to go on searching. quelle is recomputed each time, because
    // the file may turn up in either folder.
    while (!DateiVorhanden(quelle)) {
        InstMeldung(T(aufforderung), 2, 4);
        quelle = DisketteDatei(datei);
        if (DateiVorhanden(quelle))
            break;
        // 7 is the answer No of InstMeldung.
        if (InstMeldung(T(t.Meldung[1]), 0, 3) == 7) {
            endProgramNow(0);
            // The result tells Installieren to stop, should endProgramNow come back.
            return false;
        }
        // A file that appeared while the question was open is found here without another prompt.
        quelle = DisketteDatei(datei);
    }
    return true;
}

QString Fehlertext(const char* prefix, const Installtexte& t, std::int16_t ergebnis)
{
    // 1 is DateiExpandieren's value for a missing source and gets the words for it; another value
    // is appended as a number, so -3 gives "...Fehler:-3" in German.
    return T(prefix) + (ergebnis == 1 ? T(t.Meldung[3]) : QString::number(ergebnis));
}

// The steps every language's routine takes, with that language's files and texts.
void Installieren(const Installtexte& t, const QString& Ziel)
{
    // The order matters: target folder, program, help, then menu group and KVX.INI. An early
    // return therefore leaves no menu entry or KVX.INI from this run for a program that was not
    // completely copied.
    Status(T(t.Status[0]), true);
    // Serves as the test whether the folder exists, and enters it if so. The later steps use full
    // paths built from Ziel and QuellVerzeichnis, so they do not depend on the folder that is
    // current.
    if (!QDir::setCurrent(Ziel)) {
        Status(T(t.Status[1]), false);
        // One level only: a missing parent is an error, not something to make up.
        if (!QDir().mkdir(Ziel)) {
            InstMeldung(T(t.Meldung[0]), 2, 4);
            // Back in the wizard, the page stays up with its Exit button; nothing has been copied
            // yet.
            return;
        }
    }

    Status(T(t.Status[2]), true);
    QString quelle;
    if (!DisketteSuchen(t, t.Programm, t.ProgrammDiskette, quelle))
        return;
    // Pfad matches an older file whatever its case, so the question below is also asked for an
    // installed KVXDE.EXE.
    const QString ziel = Pfad(Ziel, T(t.ProgrammZiel));
    // The question comes before the expansion, so No (7) leaves the installed program untouched.
    // The installer is not ended then; the status line says that it was cancelled.
    if (QFileInfo::exists(ziel) && InstMeldung(T(t.Meldung[2]), 0, 3) == 7) {
        Status(T(t.Status[5]), false);
        return;
    }
    std::int16_t ergebnis = DateiExpandieren(quelle, ziel);
    if (ergebnis != 0) {
        InstMeldung(Fehlertext(t.Meldung[4], t, ergebnis), 2, 4);
        // The status line shows which source file was being expanded when the error came.
        Status(quelle, false);
        // A failed program copy ends the installer, unlike a failed help copy further down.
        endProgramNow(0);
        return;
    }

    Status(T(t.Status[3]), true);
    QString hilfeQuelle;
    if (!DisketteSuchen(t, t.Hilfe, t.HilfeDiskette, hilfeQuelle))
        return;
    const QString hilfeZiel = Pfad(Ziel, T(t.HilfeZiel));
    ergebnis = DateiExpandieren(hilfeQuelle, hilfeZiel);
    // The program is already in place here. The routine stops with the error in the status line,
    // without menu group, KVX.INI or the question about registering.
    if (ergebnis != 0) {
        InstMeldung(Fehlertext(t.Meldung[5], t, ergebnis), 2, 4);
        Status(T(t.Status[6]), false);
        return;
    }

    Status(T(t.Status[4]), false);
    // Takes the full path of the program just installed. If this or the next step fails it shows
    // its own message, and the installation still goes on to the registration question.
    ProgrammGruppeAnlegen(ziel);
    // Reads the personal data out of the form's edits, so the form must still exist at this point.
    IniAnlegen(Ziel);
    if (SetForm) {
        // The panel goes before the closing question, so the message stands over the picture
        // alone; repaint() shows that before the box opens.
        SetForm->InstPanel->hide();
        SetForm->repaint();
    }
    // 6 is Yes. Without a RegForm the answer has no effect and the program ends as after No.
    if (InstMeldung(T(t.Registrieren), 0, 3) == 6 && RegForm)
        RegForm->exec();
    // QCoreApplication::quit() takes effect when control is back in the event loop, so the rest of
    // SeiteInstallieren still runs after this call.
    AnwendungBeenden();
}

// An edit field of the personal data: the one-pixel line of a bordered Windows edit around
// the field's colour (the window colour while it can be edited, the button face when it is
// only shown). A style's thicker frame would leave less than the field's 16 pixels to the
// letters.
class Eingabefeld : public QLineEdit {
public:
    // With the style's frame switched off, the margin of one pixel on each side keeps the text
    // clear of the line that paintEvent draws itself.
    explicit Eingabefeld(QWidget* parent) : QLineEdit(parent)
    {
        setFrame(false);
        setTextMargins(1, 1, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            // This painter lives in its own block because QLineEdit::paintEvent opens another one
            // on the same widget, and two painters must not be active on one widget at once.
            QPainter p(this);
            p.fillRect(rect(), palette().color(QPalette::Base));
        }
        QLineEdit::paintEvent(e);
        QPainter p(this);
        // The line is drawn after the text so that the base class cannot paint over it. The
        // highlight colour marks the field with the focus, but not one that is only shown on page
        // 5.
        p.setPen(palette().color(hasFocus() && !isReadOnly() ? QPalette::Highlight : QPalette::Shadow));
        // A one-pixel pen draws the right and bottom edges one pixel outside the given rectangle;
        // without the -1 both would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The picture above the wizard page.
QPixmap Bild()
{
    // Same size as Image1, so the label's scaling leaves it unchanged. A new pixmap has undefined
    // content, so the gradient has to fill the whole of it.
    QPixmap pm(500, 500);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, 500);
    g.setColorAt(0, QColor(0, 0, 128));
    g.setColorAt(1, QColor(160, 190, 230));
    p.fillRect(pm.rect(), g);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(56);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 40, 500, 80), Qt::AlignCenter, QStringLiteral("KELVARO"));
    f.setPixelSize(20);
    f.setBold(false);
    p.setFont(f);
    // This line ends at y = 150, above the wizard panel, which starts at y = 200.
    p.drawText(QRect(0, 110, 500, 40), Qt::AlignCenter, QStringLiteral("DUXO Ultraschall-Sensoren"));
    return pm;
}

} // namespace

void ZBSetmaZuruecksetzen()
{
    // Resets the wizard's values alone; SetForm and a handler set with setAnwendungBeendenHandler
    // stay as they are.
    SeitenNr = 1;
    SprachNr = 0;
    QuellVerzeichnis.clear();
    SetupVerzeichnis.clear();
    ZielVerzeichnis.clear();
    VersionsText.clear();
}

// --- message box and termination -----------------------------------------------------------

std::uint16_t InstMeldung(const QString& Text, std::uint8_t Typ, std::uint16_t Knoepfe)
{
    // Answers with the Windows numbers the callers compare against: 6 for Yes, 7 for No, 1 for a
    // plain message. Typ selects the icon: 1 error, 2 information, another value the question
    // mark.
    MessageBoxRequest request;
    request.caption = QStringLiteral("KELVARO for WINDOWS");
    // At most 255 characters, without leaving half of a letter outside the basic plane.
    qsizetype laenge = qMin<qsizetype>(Text.size(), 255);
    // If the 255th unit is the first half of a surrogate pair, the text ends after 254 units
    // instead.
    if (laenge < Text.size() && laenge > 0 && Text.at(laenge - 1).isHighSurrogate())
        --laenge;
    request.text = Text.left(laenge);
    // Yes and No appear for Typ 0 together with Knoepfe 3 and for no other pair of values; the
    // rest get a single OK button.
    const bool frage = Typ == 0 && Knoepfe == 3;
    if (Typ == 1)
        request.icon = MsgIcon::Error;
    else if (Typ == 2)
        request.icon = MsgIcon::Information;
    else
        request.icon = MsgIcon::Question;
    request.buttons = frage ? MsgButtons::YesNo : MsgButtons::Ok;
    const MsgAnswer answer = showMessageBox(request);
    if (frage)
        return answer == MsgAnswer::Yes ? 6 : 7;
    return 1;
}

void AnwendungstitelSetzen()
{
    QCoreApplication::setApplicationName(QStringLiteral("Setup"));
}

void AnwendungBeenden()
{
    // A handler that is set takes the place of quit(); it is not called in addition to it.
    if (g_beenden)
        g_beenden();
    else
        QCoreApplication::quit();
}

std::function<void()> setAnwendungBeendenHandler(std::function<void()> handler)
{
    // The old handler is handed back so that the caller can set it again later. Passing an empty
    // one brings back the normal quit.
    auto previous = std::move(g_beenden);
    g_beenden = std::move(handler);
    return previous;
}

// --- the wizard ----------------------------------------------------------------------------

TSetForm::TSetForm(QWidget* parent) : QWidget(parent)
{
    SetForm = this;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Setup"));
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    setAutoFillBackground(true);
    setFixedSize(500, 600);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 500, 500);
    Image1->setScaledContents(true);
    Image1->setPixmap(Bild());

    InstPanel = new QFrame(this);
    InstPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel has the button face of the system, not the white of the window around it:
    // a colour taken over as it is would be the parent's again.
    QPalette flaeche = palette();
    flaeche.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    InstPanel->setPalette(flaeche);
    InstPanel->setAutoFillBackground(true);
    InstPanel->setGeometry(75, 200, 350, 350);

    InstTitel = new QLabel(InstPanel);
    QPalette titel = InstTitel->palette();
    titel.setColor(QPalette::Window, QColor(0, 0, 128)); // the active caption of Windows 3.1
    titel.setColor(QPalette::WindowText, Qt::white);
    InstTitel->setPalette(titel);
    InstTitel->setAutoFillBackground(true);
    QFont fett = InstTitel->font();
    fett.setBold(true);
    InstTitel->setFont(fett);
    InstTitel->setGeometry(1, 1, 348, 20);

    trennung = new QFrame(InstPanel);
    trennung->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    hinweis = new QLabel(InstPanel);
    hinweis->setTextFormat(Qt::PlainText);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    hinweis->setFont(arial);
    hinweis->setWordWrap(true);
    hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    SprachWahl = new RadioGroup(InstPanel);
    SprachWahl->setTitle(QStringLiteral("  Installation  "));
    QStringList sprachen;
    for (const Seitentexte& s : kSeiten)
        sprachen.append(T(s.Sprache));
    SprachWahl->setItems(sprachen);
    SprachWahl->setItemIndex(0);
    SprachWahl->onClick = [this] { SprachWahlClick(); };

    VerzBox = new QGroupBox(InstPanel);
    VerzWahl = new DirectoryEdit(VerzBox);
    // The DOS original preset C:\KELVARO and browsed from C:\LORVANE; here both live in the
    // user's home folder.
    VerzWahl->setInitialDir(QDir::homePath() + QStringLiteral("/LORVANE"));
    VerzWahl->setText(QDir::homePath() + QStringLiteral("/KELVARO"));
    VerzWahl->setButtonHint(QStringLiteral("Durchsuchen"));
    VerzWahl->onAfterDialog = [this](QString& Name, bool& Action) { VerzWahlAfterDialog(Name, Action); };
    Ziellabel = new QLabel(VerzBox);
    // A folder name such as "<b>" is shown as it stands, not as markup.
    Ziellabel->setTextFormat(Qt::PlainText);
    Ziellabel->setWordWrap(true);
    Ziellabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLabel** labels[8] = {&naLabel, &FaLabel, &AbtLabel, &StrLabel, &OrtLabel, &LandLabel, &TelLabel, &EmailLabel};
    QLineEdit** edits[8] = {&NaEdit, &faEdit, &abtEdit, &strEdit, &ortEdit, &LandEdit, &TelEdit, &EmailEdit};
    for (int i = 0; i < 8; ++i) {
        *labels[i] = new QLabel(InstPanel);
        (*labels[i])->setTextFormat(Qt::PlainText);
        (*labels[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *edits[i] = new Eingabefeld(InstPanel);
    }

    instBox = new QGroupBox(QStringLiteral("  Installation  "), InstPanel);
    StatusLabel = new QLabel(instBox);
    StatusLabel->setTextFormat(Qt::PlainText); // it may show a path
    StatusLabel->setWordWrap(true);
    StatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    knBack = new QPushButton(InstPanel);
    knWeiter = new QPushButton(InstPanel);
    knExit = new QPushButton(InstPanel);
    connect(knBack, &QPushButton::clicked, this, [this] { knBackClick(); });
    connect(knWeiter, &QPushButton::clicked, this, [this] { knWeiterClick(); });
    connect(knExit, &QPushButton::clicked, this, [this] { knExitClick(); });

    DdeClient.setLink(QStringLiteral("progman"), QStringLiteral("progman"));
    kvx::platform::stackGraphicControlsBelow(this);
}

TSetForm::~TSetForm()
{
    // The test keeps the pointer when a newer form has already taken it over; deleting the older
    // one must not clear it.
    if (SetForm == this)
        SetForm = nullptr;
}

void TSetForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window gets a show event each time it is shown again. Without the flag, hiding and showing
    // it would throw the user back to page 1.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TSetForm::FormShow()
{
    SeiteSprache();
}

void TSetForm::setHinweis(const QString& text)
{
    hinweis->setText(text);
}

void TSetForm::showPersonalFields(bool visible)
{
    // Labels and edits are switched together. They lie directly on InstPanel, not in a box of
    // their own that could be hidden as a whole.
    QWidget* fields[16] = {naLabel, FaLabel, AbtLabel, StrLabel, OrtLabel, LandLabel, TelLabel, EmailLabel,
                           NaEdit,  faEdit,  abtEdit,  strEdit,  ortEdit,  LandEdit,  TelEdit,  EmailEdit};
    for (QWidget* w : fields)
        w->setVisible(visible);
}

void TSetForm::SeiteSprache()
{
    // Runs on every visit to page 1. The installation, which may change the current directory,
    // starts from page 5, and from there on no button leads back here.
    QuellVerzeichnis = QDir::currentPath();
    SetupVerzeichnis = QCoreApplication::applicationDirPath();
    VersionsText = QStringLiteral("V2.32p");
    setFixedSize(500, 600);
    // Moves the window's top left corner by half of 500 x 600 from the centre of the screen.
    // Without a screen the position is left to the system.
    if (QScreen* s = screen())
        move(s->geometry().center() - QPoint(250, 300));
    InstPanel->setGeometry(75, 200, 350, 350);
    SeitenNr = 1;
    VerzBox->hide();
    instBox->hide();
    hinweis->hide();
    showPersonalFields(false);
    // Distances count from the panel's 350 pixels: the line lies at y = 300 and the buttons at y =
    // 314, so page contents have to end above 300.
    trennung->setGeometry(10, 350 - 50, 350 - 22, 2);
    knBack->setGeometry(20, 350 - 36, 100, 25);
    knWeiter->setGeometry(130, 350 - 36, 100, 25);
    knExit->setGeometry(240, 350 - 36, 100, 25);
    // There is no page before this one; knWeiterClick enables the button again on leaving it.
    knBack->setEnabled(false);
    SprachWahl->setGeometry(10, 80, 350 - 22, 190);
    SprachWahl->show();
    // Page 1 opens with German captions; SprachWahlClick replaces them when a language is clicked.
    const Seitentexte& de = kSeiten[0];
    knBack->setText(T(de.Zurueck));
    knWeiter->setText(T(de.Weiter));
    knExit->setText(T(de.Abbruch));
    InstTitel->setText(T(de.Titel) + VersionsText);
}

void TSetForm::SeiteVerzeichnis()
{
    // The language is fixed here for the pages that follow. No selection (-1) counts as German.
    SprachNr = static_cast<std::int16_t>(SprachWahl->itemIndex() < 0 ? 0 : SprachWahl->itemIndex());
    const Seitentexte& s = Seite();
    // Page 3 puts Ziellabel in the place of VerzWahl; this swaps them back when the user returns
    // from there.
    VerzWahl->show();
    Ziellabel->hide();
    knBack->setText(T(s.Zurueck));
    knWeiter->setText(T(s.Weiter));
    knExit->setText(T(s.Abbruch));
    InstTitel->setText(T(s.Titel) + VersionsText);
    VerzBox->setTitle(T(s.VerzBoxTitel));
    setHinweis(Teile(s.Hinweis2));
    VerzBox->setGeometry(10, 220, 350 - 22, 60);
    VerzWahl->setGeometry(10, 25, VerzBox->width() - 20, 21);
    VerzBox->show();
    hinweis->setGeometry(10, 60, 350 - 22, 100);
    hinweis->show();
}

bool TSetForm::SeiteVerzeichnisPruefen()
{
    // Checks page 2 and builds page 3 in one go. It also runs on the way back from page 4; the
    // text it then finds in VerzWahl is its own earlier result, already absolute and cut, so it
    // passes again without a message.
    const Seitentexte& s = Seite();
    QString text = VerzWahl->text();
    // An empty target would be resolved against whatever folder is current at the time.
    if (text.trimmed().isEmpty()) {
        InstMeldung(T(s.KeinVerzeichnis), 2, 4);
        // Nothing has been changed yet, so the wizard simply stays on page 2.
        return false;
    }
    text = Absolut(text);

    // The folder can no longer be edited on page 3, where Ziellabel shows it instead. The personal
    // fields are hidden for the way back from page 4.
    VerzWahl->hide();
    showPersonalFields(false);
    VerzBox->show();
    hinweis->show();

    // Only the last folder name is cut; a text ending in "/" has none to cut. Characters
    // are counted as the user sees them: a letter outside the basic plane (two UTF-16
    // units) is one character and is never split into half a letter.
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        // For "/home/a/KELVARO98" the last "/" is at 7, so ende runs from 8 to 16 while the text
        // has 17 units: the message appears and "/home/a/KELVARO9" remains. With a closing "/"
        // ende equals the length at once and nothing is cut.
        qsizetype ende = slash + 1; // behind the 8th character of the last name
        for (int n = 0; n < 8 && ende < text.size(); ++n) {
            // The length test comes before the second at(), so a lone high surrogate at the end of
            // the text is not read past; it counts as one character.
            const bool paar = text.at(ende).isHighSurrogate() && ende + 1 < text.size()
                              && text.at(ende + 1).isLowSurrogate();
            ende += paar ? 2 : 1;
        }
        if (ende < text.size()) {
            InstMeldung(T(s.ZuLang), 2, 4);
            text = text.left(ende);
        }
    }
    ZielVerzeichnis = text;
    // Written back so that page 2 shows the folder really used when the user goes back.
    VerzWahl->setText(text);
    Ziellabel->setGeometry(10, 25, VerzBox->width() - 20, 30);
    Ziellabel->setText(ZielVerzeichnis);
    Ziellabel->show();
    setHinweis(Teile(s.Hinweis3));
    return true;
}

void TSetForm::SeitePersoenlicheDaten(bool Vorwaerts)
{
    const Seitentexte& s = Seite();
    // The box covers y = 220 to 280, where the lower rows of the personal data are about to
    // appear.
    VerzBox->hide();
    QLabel* labels[8] = {naLabel, FaLabel, AbtLabel, StrLabel, OrtLabel, LandLabel, TelLabel, EmailLabel};
    QLineEdit* edits[8] = {NaEdit, faEdit, abtEdit, strEdit, ortEdit, LandEdit, TelEdit, EmailEdit};
    // A fresh application palette gives the edits their normal colours back after page 5 has shown
    // them in the button colour.
    QPalette fenster = QApplication::palette();
    // Labels 70 pixels wide and the edits 10 pixels after them; where a language's longest
    // label needs more ("Código Postal / Cidade  :"), its column grows and the edits give
    // way to the right, up to the panel's inner margin.
    int breite = 70;
    // The widest label decides for the whole column, so the edits stay aligned; 2 pixels are added
    // to the measured text.
    for (int i = 0; i < 8; ++i)
        breite = qMax(breite, labels[i]->fontMetrics().horizontalAdvance(T(s.Beschriftung[i])) + 2);
    const int links = 10 + breite + 10;
    // With the normal column links is 90, and 350 - 12 - 90 = 248 leaves the full 220. A label
    // column of 130 gives links 150 and a field of 188.
    const int feld = qMin(220, InstPanel->width() - 12 - links);
    for (int i = 0; i < 8; ++i) {
        // Eight rows of 20 pixels start at 130; the last one ends at 286, above the dividing line
        // at 300.
        const int top = 130 + 20 * i;
        labels[i]->setGeometry(10, top, breite, 16);
        labels[i]->setText(T(s.Beschriftung[i]));
        labels[i]->show();
        edits[i]->setGeometry(links, top, feld, 16);
        edits[i]->setReadOnly(false);
        edits[i]->setPalette(fenster);
        // Coming from page 3 the fields start empty. Coming back from page 5 they keep what was
        // typed, so that it can be corrected.
        if (Vorwaerts)
            edits[i]->clear();
        edits[i]->show();
    }
    NaEdit->setFocus();
    setHinweis(Teile(s.Hinweis4));
}

void TSetForm::SeiteDatenPruefen()
{
    const Seitentexte& s = Seite();
    // The placeholder goes into the company field as ordinary text, so it is also what IniAnlegen
    // writes as the first line of KVX.INI. A name or a company alone is enough to prevent it.
    if (faEdit->text().isEmpty() && NaEdit->text().isEmpty())
        faEdit->setText(T(s.NichtRegistriert));
    setHinweis(T(s.Frage5));
    QLineEdit* edits[8] = {NaEdit, faEdit, abtEdit, strEdit, ortEdit, LandEdit, TelEdit, EmailEdit};
    QPalette knopf = QApplication::palette();
    // Eingabefeld fills itself with the Base colour, so changing this one role turns the whole
    // field grey.
    knopf.setColor(QPalette::Base, knopf.color(QPalette::Button));
    for (QLineEdit* e : edits) {
        // Read-only rather than disabled: the text keeps its normal colour and can still be
        // selected.
        e->setReadOnly(true);
        e->setPalette(knopf);
        // A value longer than its field shows its beginning, not the end that was typed last.
        e->setCursorPosition(0);
    }
}

void TSetForm::SeiteInstallieren()
{
    const Seitentexte& s = Seite();
    // SeitenNr is still 5 while the installation runs and its message boxes handle events. A
    // visible Weiter button could start a second installation from within the first.
    knBack->hide();
    knWeiter->hide();
    showPersonalFields(false);
    hinweis->show();
    // Page 4 had hidden the target box. VerzWahl inside it is still hidden since page 3, so just
    // the label with the folder appears.
    VerzBox->show();
    Ziellabel->setText(ZielVerzeichnis);
    Ziellabel->show();
    // The status box ends above the target box (220 from the top) rather than under it,
    // where the target box would cover a second status line.
    instBox->setGeometry(10, 140, 350 - 22, 75);
    StatusLabel->setGeometry(10, 25, instBox->width() - 20, 45);
    instBox->show();
    StatusLabel->show();
    setHinweis(T(s.Installiert6));
    // The call returns when the installation is finished, given up or failed, and the wizard does
    // not learn which; the result stands in StatusLabel and in the messages already shown.
    switch (Sprache()) {
    case 0: InstallierenDE(ZielVerzeichnis); break;
    case 1: InstallierenEN(ZielVerzeichnis); break;
    case 2: InstallierenFR(ZielVerzeichnis); break;
    case 3: InstallierenIT(ZielVerzeichnis); break;
    case 4: InstallierenSP(ZielVerzeichnis); break;
    case 5: InstallierenPO(ZielVerzeichnis); break;
    case 6: InstallierenNL(ZielVerzeichnis); break;
    }
    // The caption changes whatever the outcome was, since leaving is the one step that remains on
    // page 6.
    knExit->setText(T(s.Ende));
    repaint();
}

void TSetForm::knWeiterClick()
{
    switch (SeitenNr) {
    case 1:
        // Undoes the disabling by SeiteSprache. SprachWahl is hidden here and not in
        // SeiteVerzeichnis, because on the way back from page 3 it is hidden already.
        knBack->setEnabled(true);
        SeiteVerzeichnis();
        SprachWahl->hide();
        SeitenNr = 2;
        break;
    case 2:
        // A refused target leaves SeitenNr at 2, so the next click checks the text again.
        if (SeiteVerzeichnisPruefen())
            SeitenNr = 3;
        break;
    case 3:
        SeitePersoenlicheDaten(true);
        SeitenNr = 4;
        break;
    case 4:
        SeiteDatenPruefen();
        SeitenNr = 5;
        break;
    case 5:
        SeiteInstallieren();
        // Set after the installation has returned; from then on both page buttons fall into the
        // default branch and do nothing.
        SeitenNr = 6;
        break;
    default:
        break;
    }
}

void TSetForm::knBackClick()
{
    switch (SeitenNr) {
    case 2:
        // SeiteSprache sets SeitenNr to 1 itself, so no assignment follows as in the other cases.
        SeiteSprache();
        break;
    case 3:
        SeiteVerzeichnis();
        SeitenNr = 2;
        break;
    case 4:
        // The result can be ignored: page 3 accepted this folder before, and VerzWahl has been
        // hidden since then.
        SeiteVerzeichnisPruefen();
        SeitenNr = 3;
        break;
    case 5:
        // false keeps the entries and makes the fields editable again.
        SeitePersoenlicheDaten(false);
        SeitenNr = 4;
        break;
    default:
        break;
    }
}

void TSetForm::knExitClick()
{
    // Works on every page alike, without asking; files already installed by then stay where they
    // are.
    endProgramNow(0);
}

void TSetForm::SprachWahlClick()
{
    const int i = SprachWahl->itemIndex();
    // Without a selected item the captions stay as they are; the test also guards the table access
    // below.
    if (i < 0 || i > 6)
        return;
    // Changes captions only. SprachNr follows later, when Weiter builds page 2, so code running on
    // page 1 must not expect Seite() to give the clicked language.
    const Seitentexte& s = kSeiten[i];
    knBack->setText(T(s.Zurueck));
    knWeiter->setText(T(s.WeiterKlick));
    knExit->setText(T(s.Abbruch));
    InstTitel->setText(T(s.TitelKlick) + VersionsText);
}

void TSetForm::VerzWahlAfterDialog(QString& Name, bool& /*Action*/)
{
    // Proposes a KELVARO folder below the one chosen: "/home/x" becomes "/home/x/KELVARO", and the
    // root "/" becomes "/KELVARO" without a doubled "/". The 7 letters pass the check on page 3
    // uncut.
    if (!Name.endsWith(QLatin1Char('/')))
        Name += QLatin1Char('/');
    Name += QStringLiteral("KELVARO");
}

// --- the installation ----------------------------------------------------------------------

void InstallierenDE(const QString& Ziel) { Installieren(kInstall[0], Ziel); }
// These wrappers differ in the kInstall row alone; each row must match the case that calls it in
// SeiteInstallieren.
void InstallierenEN(const QString& Ziel) { Installieren(kInstall[1], Ziel); }
void InstallierenFR(const QString& Ziel) { Installieren(kInstall[2], Ziel); }
void InstallierenIT(const QString& Ziel) { Installieren(kInstall[3], Ziel); }
void InstallierenSP(const QString& Ziel) { Installieren(kInstall[4], Ziel); }
void InstallierenPO(const QString& Ziel) { Installieren(kInstall[5], Ziel); }
void InstallierenNL(const QString& Ziel) { Installieren(kInstall[6], Ziel); }

bool DateiVorhanden(const QString& Name)
{
    if (Name.isEmpty())
        return false;
    // Opening the file asks more than whether it exists: an unreadable file or a folder of that
    // name counts as missing, so DisketteSuchen goes on asking.
    QFile f(Name);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    f.close();
    return true;
}

std::int16_t DateiExpandieren(const QString& Quelle, const QString& Ziel)
{
    setHourglassCursor();
    // Tested again although DisketteSuchen found the file, because it may have gone in the
    // meantime. The cursor has to be set back on this way out too.
    if (!DateiVorhanden(Quelle)) {
        setDefaultCursor();
        // Positive, so it cannot be confused with the negative error codes of copyLZFile.
        return 1;
    }
    LzCopyOptions options;
    // Decided by the target's name, as the packed source ends in ".ex_"; the help file is copied
    // without this option.
    options.executable = Ziel.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
    const long n = copyLZFile(Quelle, Ziel, options);
    setDefaultCursor();
    // A count of 0 or more means success and becomes 0; a negative error code is passed on for
    // Fehlertext.
    return n < 0 ? static_cast<std::int16_t>(n) : 0;
}

void ProgrammGruppeAnlegen(const QString& ExePfad)
{
    // The DDE conversation belongs to the form, so without one there is no group, and no message
    // either.
    if (!SetForm)
        return;
    DdeClientConv& dde = SetForm->DdeClient;
    dde.openLink();
    // The group has to come first: AddItem names no group and puts its item into the one that is
    // active after CreateGroup.
    if (dde.executeMacro(QStringLiteral("[CreateGroup(KELVARO,kelvaro.grp)]"), false)) {
        // asprintf reads %s as UTF-8, hence toUtf8() for paths with accented letters. A plain path
        // gives [AddItem(/home/x/KELVARO/kvxen.exe,KELVARO)] and a line end.
        const QString item =
            QString::asprintf("[AddItem(%s,%s)]", ProgmanArgument(ExePfad).toUtf8().constData(), "KELVARO")
            + QStringLiteral("\r\n");
        // A failure is reported but not returned, so the caller carries on with KVX.INI.
        if (!dde.executeMacro(item, false)) {
            InstMeldung(QStringLiteral("Icon create has failed !!"), 2, 4);
            setDefaultCursor();
        }
    } else {
        InstMeldung(QStringLiteral("Group create has failed !!"), 2, 4);
        setDefaultCursor();
    }
    // Reached after success and after both failures, so the link does not stay open.
    dde.closeLink();
}

void IniAnlegen(const QString& Verzeichnis)
{
    const QString path = Pfad(Verzeichnis, QStringLiteral("KVX.INI"));
    const TSetForm* f = SetForm;
    // Read once, so both date lines agree even if midnight passes while the list is built.
    const QString datum = shortDateNow();
    // The lines have no keys; their position alone tells them apart. The list has 13 of them with
    // or without a form or entries, and the order differs from that of the wizard's fields:
    // company, department and name come first.
    const QStringList lines = {
        IniZeile(f ? f->faEdit : nullptr),  IniZeile(f ? f->abtEdit : nullptr), IniZeile(f ? f->NaEdit : nullptr),
        IniZeile(f ? f->ortEdit : nullptr), IniZeile(f ? f->strEdit : nullptr), IniZeile(f ? f->LandEdit : nullptr),
        QStringLiteral("N"),                datum,                               datum,
        QStringLiteral("0"),                QStringLiteral("0"),                 IniZeile(f ? f->TelEdit : nullptr),
        IniZeile(f ? f->EmailEdit : nullptr),
    };
    // The file is replaced whole, so a failed write keeps an older KVX.INI as it was.
    const FileResult r = writeAnsiFileReplacing(path, lines);
    // Computed before the switch and thus for success too, where the number is not used.
    const QString n = QString::number(dosErrorNumber(r, path, true));
    switch (r) {
    case FileResult::Ok:
        break;
    case FileResult::OpenFailed:
        InstMeldung(QStringLiteral("Open Error Write") + n + QStringLiteral(" : KVX.INI"), 1, 4);
        break;
    // Both failures share one message; the number in it comes from dosErrorNumber, which is given
    // the result itself and can tell them apart.
    case FileResult::WriteFailed:
    case FileResult::ReadFailed:
        InstMeldung(QStringLiteral("Write Error ") + n + QStringLiteral(" : KVX.INI"), 1, 4);
        break;
    case FileResult::CloseFailed:
        InstMeldung(QStringLiteral("Close Error Write ") + n + QStringLiteral(" : KVX.INI"), 1, 4);
        break;
    }
}

} // namespace zbsetup
