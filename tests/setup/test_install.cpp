// The installation behind page 6: from a distribution folder of SZDD files into a fresh
// target for every language, with the menu entries and KVX.INI it leaves, and the ways it
// can go wrong: a missing diskette file, a damaged file, an existing version,
// a target that cannot be made, a settings file that cannot be written. The diskette files
// are found in the working directory or the installer's own folder, compressed or not.
#include "SetupFixture.h"
#include "Dateigrenze.h"

#include "ProgramGroup.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

using namespace setuptest;

namespace {

// The expected texts hold umlauts and accents as UTF-8 literals. Read as Latin-1, each such letter
// would become two or more characters and no comparison with a box text would match.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// One row per language, with what the installer must say and leave behind for it. The row index is
// also the number of the language button, so a test passes the same i to install() and to this
// table.
struct Edition {
    const char* name;
    const char* program;     // installed as
    const char* help;        // installed as
    // Selects the expected help bytes: d.helpDe when true, d.helpEn otherwise. There are only two
    // help files, so every row but the German one installs kvxen.hlp.
    bool germanHelp;
    // The French and Italian rows have the same text here and in helpPrompt. A test that reacts to
    // a prompt therefore cannot tell the two apart by the text alone and must look at the files as
    // well.
    const char* programPrompt;
    const char* helpPrompt;
    const char* searchAgain;
    const char* overwrite;
    const char* success;
    const char* cancelled;
    const char* programError;
    const char* helpError;
    const char* helpFailed;
    const char* cannotCreate;
    const char* registration;
    const char* endWord;
};

// The order must stay that of kDisketteProgram and of d.program, because the tests index all three
// with one number. Line breaks inside a text are a bare \r, and the comparisons are exact, so
// blanks before punctuation count too.
const Edition kEditions[7] = {
    {"German", "kvxde.exe", "kvxde.hlp", true, "KELVARO Diskette 1 einlegen !", "KELVARO Diskette 2 einlegen !",
     "File nicht gefunden.\rWeitersuchen ?", "Bestehende KELVARO Version gefunden.\rÜberschreiben ?", "OK",
     "Installation abgebrochen !", "KELVARO kann nicht installiert werden.\rFehler:",
     "HELP kann nicht installiert werden.\rFehler:", "Installation fehlerhaft !",
     "Verzeichnis kann nicht erzeugt werden",
     "Danke, daß Sie sich für Harnwick\rund KELVARO für Windows entschieden haben.\r\rWollen Sie sich jetzt "
     "registrieren lassen?",
     "Ende"},
    {"English", "kvxen.exe", "kvxen.hlp", false, "Please insert KELVARO Disc 1 !", "Please insert KELVARO Disc 2 !",
     "File not found.\rTry it again ?", "Existing KELVARO version found.\rOverwrite ?", "OK",
     "Installation cancelled !", "KELVARO cannot be installed.\rError:", "HELP cannot be installed.\rError:",
     "Installation uncomplete !", "Cannot create directory",
     "Thank you for using sensors from Harnwick\rand KELVARO for Windows .\r\rDo you want to register now ?", "End"},
    {"French", "kvxfr.exe", "kvxen.hlp", false, "Introduire KELVARO disquette 2 !",
     "Introduire KELVARO disquette 2 !", "Fichier pas trouvé.\rContinuer ?",
     "Version existente de KELVARO trouvée.\rRemplacer ?", "Bon", "Installation interrompue !",
     "KELVARO ne peut pas être installé..\rErreur:", "HELP ne peut pas être installé.\rErreur:",
     "Installation erronée !", "Directoire ne peut pas être créé",
     "Merci d´avoir choisi Harnwick\ret KELVARO pour Windows.\r\rMaintenant, voulez vous vous faire enregistrer?",
     "Fin"},
    {"Italian", "kvxit.exe", "kvxen.hlp", false, "Inseriere il disco 2 di KELVARO !",
     "Inseriere il disco 2 di KELVARO !", "File non trovato.\rCercare ancora ?",
     "Trovata già una versione di KELVARO.\rSovrascriverla ?", "OK", "Installazione interrotta !",
     "KELVARO non può essere installato.\rErrore:", "HELP non può essere installato.\rErrore:",
     "L´installazione ha generato errori !", "La directory non può essere creata.",
     "Grazie per aver scelto un Harnwick\re KELVARO per Windows .\r\rVolete eseguire ora la registrazione ?",
     "Fine"},
    {"Spanish", "kvxsp.exe", "kvxen.hlp", false, "Insertar disco 3 !", "Insertar disco 2 !",
     "Archivo no encontrado.\r¿Seguir buscando?", "Versión anterior de KELVARO encontrada.\r¿Sobreescribir?", "OK",
     "Instalación interrumpida !", "No se puede instalar KELVARO.\rError:",
     "No se puede instalar la Ayuda.\rError:", "Error en la instalación !", "No se puede crear el directorio",
     "Gracias por haber elegido los\rHarnwick y KELVARO para Windows.\r\r¿Quiere registrarse ahora?", "Fine"},
    {"Portuguese", "kvxpo.exe", "kvxen.hlp", false, "Inserir disco 3 !", "Inserir disco 2 !",
     "Arquivo não encontrado.\rContinuar procura?", "Versão anterior KELVARO encontrada.\rSobrescrever?", "OK",
     "Instalação interrompida!", "KELVARO não pode ser instalado.\rErro:", "Ajuda não pode ser instalada.\rErro:",
     "Erro de instalação !", "Diretório não pode ser encontrado",
     "Grato por ter se decidido\rpelo Harnwick e KELVARO p/ Windows.\r\rQuer se registrar agora?", "Fine"},
    {"Dutch", "kvxnl.exe", "kvxen.hlp", false, "KELVARO Diskette 3 plaatsen !", "KELVARO Diskette 2 plaatsen !",
     "File niet gevonden.\rVerder zoeken ?", "Bestaande KELVARO versie gevonden.\rOverschrijven ?", "OK",
     "Installatie afgebroken !", "KELVARO kan niet geïnstalleerd worden.\rFout:",
     "HELPFUNCTIE kan niet geïnstalleerd worden.\rFout:", "Installatie niet correct !",
     "Directory kan niet vervaardigd worden",
     "Dank, dat u voor Harnwick\ren KELVARO voor Windows gekozen heeft .\r\rWilt u zich nu registreren?", "Einde"},
};

// Source names in the order of kEditions: index 2 is the French program here, in szddProgram and
// in d.program. writeDiskettes() creates the files under these names and the tests delete or
// replace them by the same index.
const char* const kDisketteProgram[7] = {"kvxde.ex_", "kvxen.ex_", "kvxfr.ex_", "kvxit.ex_",
                                         "kvxsp.ex_", "kvxpo.ex_", "kvxnl.ex_"};

// name, company, department, street, postcode/town, country, phone, e-mail
const QStringList& personalData()
{
    // This is the order in which toPage5() fills the edits, not the order of the lines in KVX.INI,
    // where the company comes first and the name third.
    static const QStringList data = {U("Erika Muster"),        U("Müller & Söhne"), U("Entwicklung"),
                                     U("Hauptstraße 5"),       U("12345 Beispielstadt"), U("Deutschland"),
                                     U("+49 30 1234"),         U("erika@example.com")};
    return data;
}

// What personalData() must give in KVX.INI: 13 lines ending in CR LF, with one byte per letter, so
// ü is \xfc. Both dates come from the clock that the fixture fixes at 7 March 2024. The literal is
// split after \xdf because a hex escape takes in every hex digit that follows, and the e of "e 5"
// would become part of it.
const QByteArray kIniBytes = QByteArray("M\xfcller & S\xf6hne\r\n"
                                        "Entwicklung\r\n"
                                        "Erika Muster\r\n"
                                        "12345 Beispielstadt\r\n"
                                        "Hauptstra\xdf"
                                        "e 5\r\n"
                                        "Deutschland\r\n"
                                        "N\r\n"
                                        "07.03.2024\r\n"
                                        "07.03.2024\r\n"
                                        "0\r\n"
                                        "0\r\n"
                                        "+49 30 1234\r\n"
                                        "erika@example.com\r\n");

// The value of key in a desktop entry, with the string escapes undone.
QString desktopValue(const QString& file, const QString& key)
{
    // Groups are not told apart: the first line that starts with the key wins. A missing file or
    // key gives a null string, which then fails the comparison in the calling test.
    const QStringList lines = QString::fromUtf8(readAll(file)).split(QLatin1Char('\n'));
    for (const QString& l : lines) {
        // The equals sign belongs to the match, so that asking for Name does not hit a localized
        // line such as Name[de]=.
        if (!l.startsWith(key + QLatin1Char('=')))
            continue;
        const QString raw = l.mid(key.size() + 1);
        QString out;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // A backslash at the very end of the value has nothing to escape and is kept as it
            // stands.
            if (raw.at(i) == QLatin1Char('\\') && i + 1 < raw.size()) {
                // Stepping over the escaped character here keeps it from being read again. Two
                // backslashes followed by n thus give one backslash and the letter n, not a line
                // break. An unknown escape gives the character itself.
                const QChar n = raw.at(++i);
                out.append(n == QLatin1Char('n') ? QChar('\n')
                           : n == QLatin1Char('t') ? QChar('\t')
                           : n == QLatin1Char('r') ? QChar('\r')
                           : n == QLatin1Char('s') ? QChar(' ')
                                                   : n);
            } else {
                out.append(raw.at(i));
            }
        }
        return out;
    }
    return QString();
}

// The first argument of an Exec value, its quoting undone as a launcher does.
QString execProgram(const QString& exec)
{
    // Expects a value that desktopValue() has already unescaped, since an Exec line carries two
    // layers: the string escapes outside and the quoting inside. Without an opening quote the
    // program ends at the first blank.
    if (!exec.startsWith(QLatin1Char('"')))
        return exec.section(QLatin1Char(' '), 0, 0);
    QString out;
    // Starts behind the opening quote and stops at the first quote that is not escaped, so
    // arguments after the program are ignored.
    for (qsizetype i = 1; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // The character after a backslash is taken literally, so \" does not end the argument and
        // \$ gives a plain dollar sign. This must be tested before the closing quote.
        if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
            out.append(exec.at(++i));
        } else if (c == QLatin1Char('"')) {
            break;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size() && exec.at(i + 1) == QLatin1Char('%')) {
            // A doubled percent sign stands for one, so a folder written as 100%% is read back as
            // 100%. The extra step skips the second sign, which would otherwise be added as well.
            out.append(c);
            ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

// Gives the exit code of desktop-file-validate, 0 for a valid entry, and its messages in output. A
// missing tool gives -1 with an explanation there, so a test that expects 0 fails with a readable
// reason instead of passing unchecked.
int validate(const QString& file, QString& output)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (tool.isEmpty()) {
        output = QStringLiteral("desktop-file-validate is not installed (Debian package desktop-file-utils)");
        return -1;
    }
    QProcess p;
    // Both channels go into one, so that a failing test prints the complaints whichever channel
    // the tool uses.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(tool, {file});
    p.waitForFinished(-1);
    output = QString::fromLocal8Bit(p.readAll());
    return p.exitCode();
}

// Runs action once widget is on screen (inside its modal loop).
void whenShown(QWidget* widget, std::function<void()> action, int tries = 1000)
{
    // Only arms a timer and returns, so it has to be called before the click that opens the
    // window. The check runs once an event loop is turning and arms itself again while the widget
    // is hidden. After the first check and 1000 repeats it gives up silently, without running
    // action. The QPointer ends the chain if the widget is deleted in the meantime.
    QTimer::singleShot(0, [w = QPointer<QWidget>(widget), action, tries] {
        if (!w)
            return;
        if (w->isVisible())
            action();
        else if (tries > 0)
            whenShown(w, action, tries - 1);
    });
}

// Adds the diskettes, an empty menu and a temporary folder to the wizard of SetupTest. d holds the
// plain bytes an installation must produce, and the szdd members hold the packed bytes that a test
// writes to put a diskette file back or to damage one.
class Install : public SetupTest {
protected:
    void SetUp() override
    {
        // Has to come first: it resets the installer's state and shows the wizard, which sets the
        // two source folders itself. Values assigned before this call would be lost.
        SetupTest::SetUp();
        // A failed assertion here leaves SetUp, and the test body is then not run, so nothing is
        // written into a folder that does not exist.
        ASSERT_TRUE(m_tmp.isValid());
        // Each test starts with an empty menu.
        QDir(kvx::platform::xdgApplicationsDir()).removeRecursively();
        QDir(kvx::platform::xdgDesktopDirectoriesDir()).removeRecursively();
        QDir(kvx::platform::xdgMergedMenusDir()).removeRecursively();
        d.dir = m_tmp.filePath(QStringLiteral("diskettes"));
        writeDiskettes();
        // Replaces what the wizard took when it was shown, the working directory and the folder of
        // the running program, by folders this test controls.
        zbsetup::QuellVerzeichnis = d.dir;
        zbsetup::SetupVerzeichnis = ownFolder();
    }

    // The installer's own folder, empty unless a test puts files there.
    QString ownFolder() { return base(QStringLiteral("installer")); }

    // The same SZDD bytes for every test: mscompress runs once per suite.
    void writeDiskettes()
    {
        // Static, so the packed bytes outlive the fixture object, which is new for each test.
        // Indexes 0 to 6 are the programs, 7 is the German help file and 8 the English one.
        static Diskettes cache;
        static QByteArray packed[9];
        // The folder name in cache serves only as a mark that the bytes have been made. No folder
        // of that name is created, and the real one is always d.dir.
        if (cache.dir.isEmpty()) {
            cache.dir = QStringLiteral("made");
            for (int i = 0; i < 7; ++i) {
                // Seeds 1 to 7 for the programs and 100 and 200 for the help files give nine
                // different contents, so a mixed-up file shows in a comparison of bytes.
                cache.program[i] = knownBytes(i + 1);
                packed[i] = szdd(cache.program[i]);
            }
            cache.helpDe = knownBytes(100, 3000);
            cache.helpEn = knownBytes(200, 3500);
            packed[7] = szdd(cache.helpDe);
            packed[8] = szdd(cache.helpEn);
        }
        // d.dir must be set before, as SetUp() does. The files themselves are written anew for
        // every test, because tests delete, cut and replace them and each test has its own
        // temporary folder.
        QDir().mkpath(d.dir);
        for (int i = 0; i < 7; ++i) {
            d.program[i] = cache.program[i];
            szddProgram[i] = packed[i];
            writeAll(d.dir + QLatin1Char('/') + U(kDisketteProgram[i]), packed[i]);
        }
        d.helpDe = cache.helpDe;
        d.helpEn = cache.helpEn;
        szddHelpDe = packed[7];
        szddHelpEn = packed[8];
        writeAll(d.dir + QStringLiteral("/kvxde.hl_"), packed[7]);
        writeAll(d.dir + QStringLiteral("/kvxen.hl_"), packed[8]);
    }

    // A new wizard, as a new start of the installer.
    void restart()
    {
        // The same order as at the start of a test: windows away, state reset, new windows, then
        // the folders. Recorded boxes, exit codes, terminations and changed diskette files are not
        // touched, so a loop must clear those it checks.
        reg.reset();
        form.reset();
        zbsetup::ZBSetmaZuruecksetzen();
        form = std::make_unique<zbsetup::TSetForm>();
        reg = std::make_unique<zbsetup::TRegForm>();
        form->show();
        // Has to follow show(), which sets both folders to the defaults of a real start. A test
        // that wants other folders assigns them after restart() for the same reason.
        zbsetup::QuellVerzeichnis = d.dir;
        zbsetup::SetupVerzeichnis = ownFolder();
    }

    // Creates the folder if it is not there and gives its path. Repeated calls with one name give
    // the same folder, which lets target() and ownFolder() be used in place of a variable.
    QString base(const QString& name)
    {
        const QString p = m_tmp.filePath(name);
        QDir().mkpath(p);
        return p;
    }

    // Only the parent is created, KELVARO itself is not. The installer makes that last level, and
    // it makes no more than one.
    QString target(int i) { return base(QStringLiteral("target%1").arg(i)) + QStringLiteral("/KELVARO"); }

    // Set the script of answers before calling this, since the boxes are answered while it runs.
    // The assertion inside leaves only this helper on failure, not the test that called it.
    void install(int lang, const QString& to, const QStringList& data = personalData())
    {
        toPage5(lang, to, data);
        ASSERT_EQ(zbsetup::SeitenNr, 5);
        // This click runs the whole installation, with its boxes and, if chosen, the registration
        // window, before it returns. The lines after install() therefore see the finished result.
        form->knWeiter->click();
    }

    // The names in dir, sorted.
    QStringList entries(const QString& dir)
    {
        // Hidden names are included, so that a leftover temporary file starting with a dot is
        // noticed as well. Sorting puts capitals first: KVX.INI comes before kvxde.exe.
        QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

    Diskettes d;
    QByteArray szddProgram[7];
    QByteArray szddHelpDe;
    QByteArray szddHelpEn;

private:
    // Lies below the working directory and is removed with the fixture object, which happens after
    // TearDown() has closed the windows.
    QTemporaryDir m_tmp{QDir::currentPath() + QStringLiteral("/install-XXXXXX")};
};

TEST_F(Install, EveryEditionInstallsFromTheDiskettes)
{
    for (int i = 0; i < 7; ++i) {
        const Edition& e = kEditions[i];
        SCOPED_TRACE(e.name);
        // Every edition needs a new wizard, because the last one has ended on page 6 with its
        // buttons hidden.
        restart();
        boxes.shown.clear();
        // One answer is enough: with all files present and an empty target, the only question is
        // the one about registering.
        boxes.answers = {MsgAnswer::No};
        terminations = 0;
        const QString target = base(QStringLiteral("edition%1").arg(i)) + QStringLiteral("/KELVARO");
        install(i, target);

        EXPECT_EQ(zbsetup::SeitenNr, 6);
        // Never cleared in this loop, so it covers all editions so far. Declining the registration
        // ends the application through the termination handler, counted below, and not through the
        // process exit.
        EXPECT_TRUE(exitCodes.empty());
        // An assertion, because the next lines index the first box and would read past the end if
        // none was shown.
        ASSERT_EQ(boxes.shown.size(), 1u) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(boxes.shown[0].text, U(e.registration));
        EXPECT_EQ(boxes.shown[0].buttons, kvx::platform::MsgButtons::YesNo);
        EXPECT_EQ(boxes.shown[0].caption, U("KELVARO for WINDOWS"));
        EXPECT_EQ(terminations, 1);
        EXPECT_EQ(form->StatusLabel->text(), U(e.success));
        EXPECT_EQ(form->knExit->text(), U(e.endWord));
        EXPECT_FALSE(form->knWeiter->isVisible());
        EXPECT_FALSE(form->knBack->isVisible());
        EXPECT_FALSE(form->InstPanel->isVisible());

        const QString program = target + QLatin1Char('/') + U(e.program);
        EXPECT_EQ(readAll(program), d.program[i]);
        // The diskette holds a packed data file, so the right to execute does not come from there.
        // Without it the menu entry could not start the program.
        EXPECT_TRUE(QFileInfo(program).permissions() & QFileDevice::ExeOwner);
        EXPECT_EQ(readAll(target + QLatin1Char('/') + U(e.help)), e.germanHelp ? d.helpDe : d.helpEn);
        EXPECT_EQ(readAll(target + QStringLiteral("/KVX.INI")), kIniBytes);
        // Nothing else: no temporary file of the expansion is left.
        QStringList expected{U("KVX.INI"), U(e.help), U(e.program)};
        expected.sort();
        EXPECT_EQ(entries(target), expected);

        // The entry is named after the installed program without its extension: kvxde.exe gives
        // kelvaro-kvxde.desktop. Each edition thus has an entry of its own.
        const QString desktop = kvx::platform::xdgApplicationsDir() + QStringLiteral("/kelvaro-")
                                + QFileInfo(program).completeBaseName() + QStringLiteral(".desktop");
        ASSERT_TRUE(QFileInfo::exists(desktop));
        EXPECT_EQ(execProgram(desktopValue(desktop, QStringLiteral("Exec"))), program);
        EXPECT_EQ(desktopValue(desktop, QStringLiteral("Path")), target);
        EXPECT_EQ(desktopValue(desktop, QStringLiteral("Name")), U("KELVARO"));
        QString out;
        EXPECT_EQ(validate(desktop, out), 0) << out.toStdString();
        const QString menu = QString::fromUtf8(readAll(kvx::platform::xdgMergedMenusDir() + QStringLiteral("/kelvaro.menu")));
        // The merged menu must name the entry by its file name, or the entry would exist without
        // appearing in the KELVARO group.
        EXPECT_TRUE(menu.contains(QStringLiteral("<Filename>kelvaro-") + QFileInfo(program).completeBaseName()
                                  + QStringLiteral(".desktop</Filename>")));
    }
    // The group's own file has the same name for all editions, so one check after the loop is
    // enough.
    const QString directory = kvx::platform::xdgDesktopDirectoriesDir() + QStringLiteral("/kelvaro.directory");
    QString out;
    EXPECT_EQ(validate(directory, out), 0) << out.toStdString();
    EXPECT_EQ(desktopValue(directory, QStringLiteral("Name")), U("KELVARO"));
}

TEST_F(Install, MissingDisketteFilesAreAskedForInTheLanguage)
{
    for (int i = 0; i < 7; ++i) {
        const Edition& e = kEditions[i];
        SCOPED_TRACE(e.name);
        restart();
        const QString programSource = d.dir + QLatin1Char('/') + U(kDisketteProgram[i]);
        const QString helpSource = d.dir + (e.germanHelp ? QStringLiteral("/kvxde.hl_") : QStringLiteral("/kvxen.hl_"));
        QFile::remove(programSource);
        QFile::remove(helpSource);
        int programPrompts = 0;
        boxes.shown.clear();
        // The program diskette is put in at the second prompt, the help diskette at once.
        boxes.onShow = [&](const MessageBoxRequest& r) {
            // The order of the conditions counts: the counter goes up only while the program file
            // is missing. The first prompt makes it 1 and changes nothing, the second makes it 2
            // and writes the file. When French or Italian then shows the same text for the help
            // file, the source exists, the counter stays and the next branch takes over.
            if (r.text == U(e.programPrompt) && !QFileInfo::exists(programSource) && ++programPrompts == 2)
                writeAll(programSource, szddProgram[i]);
            else if (r.text == U(e.helpPrompt) && QFileInfo::exists(programSource)
                     && QFileInfo::exists(target(i) + QLatin1Char('/') + U(e.program)))
                writeAll(helpSource, e.germanHelp ? szddHelpDe : szddHelpEn);
        };
        // Yes goes to searching again and No to the registration. The prompts are boxes with only
        // an OK button and use up no answer.
        boxes.answers = {MsgAnswer::Yes, MsgAnswer::No};
        install(i, target(i));
        // The callback refers to variables of this round of the loop and must not stay set after
        // they are gone.
        boxes.onShow = nullptr;

        // The question about searching again comes only when the file is still missing after a
        // prompt. The program needs two prompts and so brings it once, while the help file is
        // there after its first prompt and does not.
        EXPECT_EQ(boxes.texts(), (QStringList{U(e.programPrompt), U(e.searchAgain), U(e.programPrompt),
                                             U(e.helpPrompt), U(e.registration)}));
        EXPECT_EQ(boxes.shown[0].icon, kvx::platform::MsgIcon::Information);
        EXPECT_EQ(boxes.shown[1].buttons, kvx::platform::MsgButtons::YesNo);
        EXPECT_TRUE(exitCodes.empty());
        EXPECT_EQ(readAll(target(i) + QLatin1Char('/') + U(e.program)), d.program[i]);
        EXPECT_TRUE(QFileInfo::exists(target(i) + QStringLiteral("/KVX.INI")));
    }
}

// Started from a file manager or a menu, the working directory is not the distribution
// folder: the files are then found in the installer's own folder, without a prompt. The
// working directory comes first.
TEST_F(Install, DisketteFilesAreFoundInTheInstallersOwnFolder)
{
    // Page 1 takes the folder of the running program.
    form.reset();
    // Done by hand instead of with restart(), which would overwrite the very defaults that are
    // checked below.
    zbsetup::ZBSetmaZuruecksetzen();
    form = std::make_unique<zbsetup::TSetForm>();
    form->show();
    EXPECT_EQ(zbsetup::SetupVerzeichnis, QCoreApplication::applicationDirPath());
    EXPECT_EQ(zbsetup::QuellVerzeichnis, QDir::currentPath());

    // Each flag puts one file into the working directory too. Where it is false, the file lies
    // only in the installer's own folder.
    struct Case {
        const char* name;
        bool programHere; // in the working directory as well
        bool helpHere;
    };
    const Case cases[] = {
        {"both only in the own folder", false, false},
        {"help only in the own folder", true, false},
        {"program only in the own folder", false, true},
    };
    // The complete distribution folder plays the installer's own folder here, and a new, nearly
    // empty one plays the working directory.
    const QString own = d.dir;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The French program and the German help file are put here under the English names. Their
        // bytes differ from those in the own folder, so the installed content shows which folder
        // was used. The number is raised only further down, so both folders of a case share it.
        const QString here = base(QStringLiteral("home%1").arg(n));
        // What lies in the working directory is another build: it must be the one taken.
        if (c.programHere)
            writeAll(here + QStringLiteral("/kvxen.ex_"), szddProgram[2]);
        if (c.helpHere)
            writeAll(here + QStringLiteral("/kvxen.hl_"), szddHelpDe);
        zbsetup::QuellVerzeichnis = here;
        zbsetup::SetupVerzeichnis = own;
        boxes.shown.clear();
        boxes.answers = {MsgAnswer::No};
        const QString t = base(QStringLiteral("own%1").arg(n++)) + QStringLiteral("/KELVARO");
        install(1, t);
        EXPECT_EQ(boxes.texts(), QStringList{U(kEditions[1].registration)});
        EXPECT_TRUE(exitCodes.empty());
        EXPECT_EQ(form->StatusLabel->text(), U("OK"));
        // With programHere set the French bytes must arrive as kvxen.exe, which proves that the
        // working directory was searched first. Otherwise the English ones come from the own
        // folder.
        EXPECT_EQ(readAll(t + QStringLiteral("/kvxen.exe")), c.programHere ? d.program[2] : d.program[1]);
        EXPECT_EQ(readAll(t + QStringLiteral("/kvxen.hlp")), c.helpHere ? d.helpDe : d.helpEn);
    }
}

TEST_F(Install, DisketteFileInNeitherFolderIsAskedFor)
{
    // An empty folder, and ownFolder() is empty as well, so both searches fail and the first
    // prompt must appear.
    const QString here = base(QStringLiteral("empty-home"));
    zbsetup::QuellVerzeichnis = here;
    zbsetup::SetupVerzeichnis = ownFolder();
    // The diskette goes into the installer's own folder at the prompt.
    boxes.onShow = [&](const MessageBoxRequest& r) {
        if (r.text == U("Please insert KELVARO Disc 1 !"))
            writeAll(ownFolder() + QStringLiteral("/kvxen.ex_"), szddProgram[1]);
        if (r.text == U("Please insert KELVARO Disc 2 !"))
            writeAll(ownFolder() + QStringLiteral("/kvxen.hl_"), szddHelpEn);
    };
    boxes.answers = {MsgAnswer::No};
    install(1, target(1));
    boxes.onShow = nullptr;
    // No question about searching again: each file turns up during its first prompt, and the
    // search after it covers the own folder and not just the working directory.
    EXPECT_EQ(boxes.texts(), (QStringList{U("Please insert KELVARO Disc 1 !"), U("Please insert KELVARO Disc 2 !"),
                                         U(kEditions[1].registration)}));
    EXPECT_EQ(readAll(target(1) + QStringLiteral("/kvxen.exe")), d.program[1]);
    EXPECT_EQ(readAll(target(1) + QStringLiteral("/kvxen.hlp")), d.helpEn);
}

TEST_F(Install, NoToSearchingAgainEndsTheInstaller)
{
    QFile::remove(d.dir + QStringLiteral("/kvxde.ex_"));
    // This No answers the question about searching again, so the registration is not reached.
    boxes.answers = {MsgAnswer::No};
    install(0, target(0));
    EXPECT_EQ(boxes.texts(), (QStringList{U("KELVARO Diskette 1 einlegen !"), U("File nicht gefunden.\rWeitersuchen ?")}));
    // Exactly one exit with code 0. The recorder returns instead of ending the process, so the
    // checks below also show that nothing more is installed after the exit was requested.
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_FALSE(QFileInfo::exists(target(0) + QStringLiteral("/kvxde.exe")));
    EXPECT_FALSE(QFileInfo::exists(target(0) + QStringLiteral("/KVX.INI")));
    EXPECT_FALSE(QFileInfo::exists(kvx::platform::xdgApplicationsDir() + QStringLiteral("/kelvaro-kvxde.desktop")));
}

TEST_F(Install, DamagedProgramFileKeepsTheOldProgram)
{
    struct Case {
        const char* name;
        QByteArray diskette;
        const char* error;
    };
    const QByteArray& good = szddProgram[0];
    QByteArray badLength = good;
    // Byte 10 is the lowest byte of the length in the SZDD header. The program has 6000 bytes,
    // 0x1770, so 0x70 becomes 0x71 and the header says 6001 without a carry into the next byte.
    badLength[10] = static_cast<char>(badLength[10] + 1); // the header promises one byte more
    // All three kinds of damage must give the same code, added directly behind the colon. The ten
    // bytes of the second case still carry the signature but end just before the length.
    const Case cases[] = {
        {"cut in half", good.left(good.size() / 2), "KELVARO kann nicht installiert werden.\rFehler:-3"},
        {"header only", good.left(10), "KELVARO kann nicht installiert werden.\rFehler:-3"},
        {"wrong length", badLength, "KELVARO kann nicht installiert werden.\rFehler:-3"},
    };
    const QByteArray old("the program of an earlier installation");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        const QString t = base(QStringLiteral("damaged%1").arg(n++)) + QStringLiteral("/KELVARO");
        QDir().mkpath(t);
        writeAll(t + QStringLiteral("/kvxde.exe"), old);
        const QString source = d.dir + QStringLiteral("/kvxde.ex_");
        writeAll(source, c.diskette);
        boxes.shown.clear();
        exitCodes.clear();
        // Yes allows the old program to be overwritten, so it is the failed expansion that keeps
        // it and not the user's answer.
        boxes.answers = {MsgAnswer::Yes};
        install(0, t);
        EXPECT_EQ(boxes.texts(), (QStringList{U("Bestehende KELVARO Version gefunden.\rÜberschreiben ?"), U(c.error)}));
        EXPECT_EQ(boxes.shown.back().icon, kvx::platform::MsgIcon::Information);
        EXPECT_EQ(exitCodes, std::vector<int>{0});
        // The label still names the source file, as the installer stops in the middle of that step
        // and never gets to a closing message.
        EXPECT_EQ(form->StatusLabel->text(), source);
        EXPECT_EQ(readAll(t + QStringLiteral("/kvxde.exe")), old);
        // The old program is the only entry: no half-expanded file, no help file and no settings.
        EXPECT_EQ(entries(t), QStringList{U("kvxde.exe")});
    }
}

// The expansion copies a file without the compression header as it is, so an uncompressed
// program or help file on the diskette installs like a compressed one.
TEST_F(Install, UncompressedDisketteFilesAreCopiedAsTheyAre)
{
    struct Case {
        const char* name;
        bool plainProgram;
        bool plainHelp;
    };
    const Case cases[] = {
        {"program", true, false},
        {"help", false, true},
        {"both", true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        boxes.shown.clear();
        exitCodes.clear();
        // Both files are written in every round, because the round before may have left a plain
        // file where this one needs a packed one.
        writeAll(d.dir + QStringLiteral("/kvxen.ex_"), c.plainProgram ? d.program[1] : szddProgram[1]);
        writeAll(d.dir + QStringLiteral("/kvxen.hl_"), c.plainHelp ? d.helpEn : szddHelpEn);
        boxes.answers = {MsgAnswer::No};
        const QString t = base(QStringLiteral("plain%1").arg(n++)) + QStringLiteral("/KELVARO");
        install(1, t);
        EXPECT_EQ(boxes.texts(), QStringList{U(kEditions[1].registration)});
        EXPECT_TRUE(exitCodes.empty());
        EXPECT_EQ(form->StatusLabel->text(), U("OK"));
        // The same bytes are expected whether the source was plain or packed, and the right to
        // execute has to be set on both paths.
        EXPECT_EQ(readAll(t + QStringLiteral("/kvxen.exe")), d.program[1]);
        EXPECT_TRUE(QFileInfo(t + QStringLiteral("/kvxen.exe")).permissions() & QFileDevice::ExeOwner);
        EXPECT_EQ(readAll(t + QStringLiteral("/kvxen.hlp")), d.helpEn);
        EXPECT_EQ(readAll(t + QStringLiteral("/KVX.INI")), kIniBytes);
    }
}

TEST_F(Install, ExistingVersionIsReplacedOnlyAfterYes)
{
    const QByteArray old("old");
    QDir().mkpath(target(1));
    writeAll(target(1) + QStringLiteral("/kvxen.exe"), old);

    // This No refuses the overwriting. The question about registering does not follow, so one
    // answer is enough.
    boxes.answers = {MsgAnswer::No};
    install(1, target(1));
    EXPECT_EQ(boxes.texts(), QStringList{U("Existing KELVARO version found.\rOverwrite ?")});
    EXPECT_EQ(form->StatusLabel->text(), U("Installation cancelled !"));
    EXPECT_EQ(form->knExit->text(), U("End"));
    EXPECT_EQ(readAll(target(1) + QStringLiteral("/kvxen.exe")), old);
    EXPECT_FALSE(QFileInfo::exists(target(1) + QStringLiteral("/KVX.INI")));
    // A refusal neither exits nor terminates: the wizard stays open with its End button, and the
    // user closes it.
    EXPECT_TRUE(exitCodes.empty());
    EXPECT_EQ(terminations, 0);

    restart();
    boxes.shown.clear();
    // Yes replaces the old program and No declines the registration, which makes the two boxes
    // counted below.
    boxes.answers = {MsgAnswer::Yes, MsgAnswer::No};
    install(1, target(1));
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(readAll(target(1) + QStringLiteral("/kvxen.exe")), d.program[1]);
    EXPECT_EQ(form->StatusLabel->text(), U("OK"));
}

TEST_F(Install, OldProgramNamedInCapitalsIsTheOneReplaced)
{
    QDir().mkpath(target(0));
    // The name differs from kvxde.exe only in case. On a file system that tells case apart, a
    // plain lookup would miss it, ask nothing and put a second program beside it.
    writeAll(target(0) + QStringLiteral("/KVXDE.EXE"), "old");
    boxes.answers = {MsgAnswer::Yes, MsgAnswer::No};
    install(0, target(0));
    // The new program takes over the old spelling, so the folder still has one program and not
    // two.
    EXPECT_EQ(readAll(target(0) + QStringLiteral("/KVXDE.EXE")), d.program[0]);
    EXPECT_FALSE(QFileInfo::exists(target(0) + QStringLiteral("/kvxde.exe")));
}

TEST_F(Install, DamagedHelpFileLeavesTheProgramButNoGroupOrSettings)
{
    // Only the end is cut off, so the header is intact and the expansion comes up short of the
    // length it promises.
    writeAll(d.dir + QStringLiteral("/kvxen.hl_"), szddHelpEn.left(szddHelpEn.size() - 7));
    const QByteArray oldHelp("old help");
    QDir().mkpath(target(6));
    writeAll(target(6) + QStringLiteral("/kvxen.hlp"), oldHelp);
    // No answer is scripted. An existing help file raises no question, and the error box has only
    // an OK button, so any question would fail the test.
    install(6, target(6));
    EXPECT_EQ(boxes.texts(), QStringList{U("HELPFUNCTIE kan niet geïnstalleerd worden.\rFout:-3")});
    EXPECT_EQ(form->StatusLabel->text(), U("Installatie niet correct !"));
    EXPECT_EQ(form->knExit->text(), U("Einde"));
    // Unlike a damaged program file, which exits, a damaged help file leaves the wizard open with
    // an error in the status label.
    EXPECT_TRUE(exitCodes.empty());
    EXPECT_EQ(terminations, 0);
    EXPECT_EQ(readAll(target(6) + QStringLiteral("/kvxnl.exe")), d.program[6]);
    // The old help file must survive the failed expansion just as an old program does.
    EXPECT_EQ(readAll(target(6) + QStringLiteral("/kvxen.hlp")), oldHelp);
    EXPECT_FALSE(QFileInfo::exists(target(6) + QStringLiteral("/KVX.INI")));
    EXPECT_FALSE(QFileInfo::exists(kvx::platform::xdgApplicationsDir() + QStringLiteral("/kelvaro-kvxnl.desktop")));
}

TEST_F(Install, OnlyOneFolderLevelIsCreated)
{
    // The parent MISSING is absent, so two levels would have to be made. The path can serve all
    // seven rounds because none of them creates it.
    const QString t = base(QStringLiteral("levels")) + QStringLiteral("/MISSING/KELVARO");
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(kEditions[i].name);
        restart();
        boxes.shown.clear();
        // The script is left empty: creating the folder fails before the installer has anything to
        // ask.
        install(i, t);
        EXPECT_EQ(boxes.texts(), QStringList{U(kEditions[i].cannotCreate)});
        EXPECT_EQ(boxes.shown[0].icon, kvx::platform::MsgIcon::Information);
        EXPECT_FALSE(QFileInfo::exists(t));
        EXPECT_EQ(form->knExit->text(), U(kEditions[i].endWord));
        EXPECT_TRUE(exitCodes.empty());
    }
}

TEST_F(Install, TargetEndingInASlashAndWithBlanksStarts)
{
    // Blanks, the dollar sign, the backquote and the percent sign all have a meaning in an Exec
    // line and need quoting there. The closing slash tests how folder and file name are joined.
    const QString t = base(QStringLiteral("My Programs, $HOME & `more` 100%")) + QStringLiteral("/KELVARO/");
    boxes.answers = {MsgAnswer::No};
    install(0, t);
    ASSERT_EQ(form->StatusLabel->text(), U("OK"));
    const QString program = t + QStringLiteral("kvxde.exe");
    EXPECT_EQ(readAll(program), d.program[0]);
    const QString desktop = kvx::platform::xdgApplicationsDir() + QStringLiteral("/kelvaro-kvxde.desktop");
    const QString exec = execProgram(desktopValue(desktop, QStringLiteral("Exec")));
    // Equal only if the writer applied both layers of escaping that desktopValue() and
    // execProgram() undo. For instance, the percent sign in the folder name has to be doubled in
    // the file.
    EXPECT_EQ(exec, program);
    EXPECT_FALSE(exec.contains(QStringLiteral("//")));
    QString out;
    EXPECT_EQ(validate(desktop, out), 0) << out.toStdString();
}

TEST_F(Install, DistributionAndTargetFoldersWithNonAsciiNames)
{
    // The last character lies beyond the basic plane and takes two units in a QString, which
    // catches code that handles names one unit at a time.
    const QString source = base(U("Disketten Ä € \U0001F50A"));
    for (const QString& name : QDir(d.dir).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(d.dir + QLatin1Char('/') + name, source + QLatin1Char('/') + name));
    restart();
    zbsetup::QuellVerzeichnis = source;
    const QString t = base(U("Zielördner 日本")) + U("/Kelväro");
    boxes.answers = {MsgAnswer::No};
    install(3, t);
    ASSERT_EQ(form->StatusLabel->text(), U("OK"));
    EXPECT_TRUE(boxes.texts().size() == 1) << boxes.texts().join(U(" | ")).toStdString();
    const QString program = t + U("/kvxit.exe");
    EXPECT_EQ(readAll(program), d.program[3]);
    EXPECT_EQ(readAll(t + U("/kvxen.hlp")), d.helpEn);
    // The settings hold only the personal data and dates, so they are the same bytes as for a
    // plain folder. The letters of the path must not change how the file is encoded.
    EXPECT_EQ(readAll(t + U("/KVX.INI")), kIniBytes);
    const QString desktop = kvx::platform::xdgApplicationsDir() + U("/kelvaro-kvxit.desktop");
    EXPECT_EQ(execProgram(desktopValue(desktop, U("Exec"))), program);
    EXPECT_EQ(desktopValue(desktop, U("Path")), t);
    QString out;
    EXPECT_EQ(validate(desktop, out), 0) << out.toStdString();
}

TEST_F(Install, MessageTextsAreCutAt255Characters)
{
    struct Row {
        const char* name;
        QString text;
        QString shown;
    };
    // 254 letters and a two-unit character make 256 units, 257 with the z. A cut at 255 would keep
    // only the first half of that character, so the text has to end at 254.
    const QString a254(254, QLatin1Char('a'));
    const Row rows[] = {
        {"short", U("Kurz"), U("Kurz")},
        {"exactly 255", QString(255, QLatin1Char('b')), QString(255, QLatin1Char('b'))},
        {"longer", QString(300, QLatin1Char('c')), QString(255, QLatin1Char('c'))},
        // The 255th unit would be the first half of a letter beyond the basic plane.
        {"no half letter", a254 + U("\U0001F50A") + U("z"), a254},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        boxes.shown.clear();
        // The second argument selects the icon and the third the buttons: 2 and 4 give an
        // information box with OK. The result follows the Windows numbering, with 1 for OK.
        EXPECT_EQ(zbsetup::InstMeldung(r.text, 2, 4), 1);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, r.shown);
        EXPECT_EQ(boxes.shown[0].icon, kvx::platform::MsgIcon::Information);
        EXPECT_EQ(boxes.shown[0].buttons, kvx::platform::MsgButtons::Ok);
    }
    boxes.shown.clear();
    EXPECT_EQ(zbsetup::InstMeldung(U("Fehler"), 1, 4), 1);
    EXPECT_EQ(boxes.shown.at(0).icon, kvx::platform::MsgIcon::Error);
    boxes.answers = {MsgAnswer::Yes, MsgAnswer::No};
    // Buttons 3 ask yes or no. The scripted answers come back as 6 for Yes and 7 for No, and
    // callers compare with these numbers.
    EXPECT_EQ(zbsetup::InstMeldung(U("Frage"), 0, 3), 6);
    EXPECT_EQ(zbsetup::InstMeldung(U("Frage"), 0, 3), 7);
    EXPECT_EQ(boxes.shown.back().icon, kvx::platform::MsgIcon::Question);
    EXPECT_EQ(boxes.shown.back().buttons, kvx::platform::MsgButtons::YesNo);
}

TEST_F(Install, TargetThatIsAFileIsLeftAlone)
{
    const QString t = base(U("file-target")) + U("/KELVARO");
    // The file has the very name of the target folder, so the folder can be neither created nor
    // entered.
    ASSERT_TRUE(writeAll(t, "a file, not a folder"));
    install(0, t);
    EXPECT_EQ(boxes.texts(), QStringList{U("Verzeichnis kann nicht erzeugt werden")});
    // The label keeps the text of the step that failed, creating the folder.
    EXPECT_EQ(form->StatusLabel->text(), U("Verzeichnis erstellen"));
    EXPECT_EQ(readAll(t), QByteArray("a file, not a folder"));
    EXPECT_TRUE(exitCodes.empty());
    EXPECT_EQ(terminations, 0);
    EXPECT_FALSE(QFileInfo::exists(kvx::platform::xdgApplicationsDir() + U("/kelvaro-kvxde.desktop")));
}

TEST_F(Install, RegistrationWindowShowsTheDataAndEndsTheInstaller)
{
    boxes.answers = {MsgAnswer::Yes};
    QStringList shown;
    // Armed before install(), which returns only when the registration window has closed. The
    // click on the exit button inside is what closes it.
    whenShown(reg.get(), [&] {
        shown = {reg->Z1->text(), reg->z2->text(), reg->z3->text(), reg->z4->text(), reg->z5->text(), reg->z6->text()};
        reg->wknexit->click();
    });
    install(0, target(0));
    // The window has an order of its own: company, name, department, street, town, country.
    // Telling the fields apart this way also shows that none was swapped on the way from the
    // edits.
    EXPECT_EQ(shown, (QStringList{U("Müller & Söhne"), U("Erika Muster"), U("Entwicklung"), U("Hauptstraße 5"),
                                  U("12345 Beispielstadt"), U("Deutschland")}));
    EXPECT_FALSE(reg->isVisible());
    // Only a lower limit, since what matters is that the end was requested and not how often.
    EXPECT_GE(terminations, 1);
    EXPECT_EQ(form->knExit->text(), U("Ende"));
}

TEST_F(Install, SettingsFileKeepsOneFieldPerLine)
{
    QDir().mkpath(target(0));
    // CR and LF each become one blank, which gives the two blanks expected between the names. The
    // first letter does not exist in the single-byte encoding of the file and turns into a
    // question mark.
    form->NaEdit->setText(U("Łukasz\r\nNowak"));
    form->faEdit->setText(U("Firma\nZweite Zeile"));
    form->TelEdit->setText(U("030\t123"));
    form->EmailEdit->setText(U("a@b.example ☎"));
    // Called directly, without going through the pages. It reads the edits of the wizard and
    // writes into a folder that must already exist.
    zbsetup::IniAnlegen(target(0));
    EXPECT_TRUE(boxes.shown.empty());
    const QByteArray ini = readAll(target(0) + QStringLiteral("/KVX.INI"));
    const QList<QByteArray> lines = ini.split('\n');
    // A line break kept inside a field would raise this count and push every later field into the
    // wrong line for a reader that goes by line number.
    ASSERT_EQ(lines.size(), 14); // 13 lines and what follows the last line end
    EXPECT_EQ(ini.count('\r'), 13);
    EXPECT_EQ(lines[0], QByteArray("Firma Zweite Zeile\r"));
    EXPECT_EQ(lines[2], QByteArray("?ukasz  Nowak\r"));
    EXPECT_EQ(lines[11], QByteArray("030 123\r"));
    EXPECT_EQ(lines[12], QByteArray("a@b.example ?\r"));
}

TEST_F(Install, SettingsFileErrorsAreReported)
{
    // KVX.INI taken by a folder: the file cannot be created.
    const QString blocked = base(QStringLiteral("blocked"));
    // A folder of that name blocks the creation whatever rights the user has, which a
    // write-protected file would not do for root.
    QDir().mkpath(blocked + QStringLiteral("/KVX.INI"));
    zbsetup::IniAnlegen(blocked);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, U("Open Error Write5 : KVX.INI"));
    EXPECT_EQ(boxes.shown[0].icon, kvx::platform::MsgIcon::Error);

    // A write that fails (the file size limit stands in for a full disk): reported, and
    // the old file stays as it was.
    boxes.shown.clear();
    const QString full = base(QStringLiteral("full"));
    const QByteArray old("old settings\r\n");
    writeAll(full + QStringLiteral("/KVX.INI"), old);
    form->NaEdit->setText(U("A name long enough to pass the limit"));
    // The limit applies only while the function passed in runs, so the checks afterwards can use
    // files normally. The settings are longer than 16 bytes, so they cannot be written in full.
    kvx::test::MitDateigrenze(16, [&] {
        zbsetup::IniAnlegen(full);
        return 0;
    });
    ASSERT_EQ(boxes.shown.size(), 1u);
    // With buffered output the failure can show at the write or only at the close, so either
    // message is accepted, but the number and the file name must be right.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(Write Error |Close Error Write )101 : KVX\\.INI$"))
                    .match(boxes.shown[0].text)
                    .hasMatch())
        << boxes.shown[0].text.toStdString();
    EXPECT_EQ(boxes.shown[0].icon, kvx::platform::MsgIcon::Error);
    EXPECT_EQ(readAll(full + QStringLiteral("/KVX.INI")), old);
    // The unfinished new settings must not stay behind under another name either.
    EXPECT_EQ(entries(full), QStringList{U("KVX.INI")});
}

TEST_F(Install, MenuFailuresAreReportedAndTheInstallationGoesOn)
{
    struct Case {
        const char* name;
        QString blocker;
        const char* message;
    };
    // Each blocker stops one of the two steps: the first the file of the group, the second the
    // entry of the program.
    const Case cases[] = {
        {"no group", kvx::platform::xdgDesktopDirectoriesDir(), "Group create has failed !!"},
        {"no item", kvx::platform::xdgApplicationsDir(), "Icon create has failed !!"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        boxes.shown.clear();
        QDir(c.blocker).removeRecursively();
        // The parent may not exist yet, and without it the blocking file could not be written and
        // the case would test nothing.
        QDir().mkpath(QFileInfo(c.blocker).absolutePath());
        writeAll(c.blocker, "a file where the folder belongs");
        boxes.answers = {MsgAnswer::No};
        const QString t = base(QStringLiteral("menu%1").arg(n++)) + QStringLiteral("/KELVARO");
        install(0, t);
        // Must go before the next round, or both steps would fail there. It would also outlast the
        // test, because removeRecursively() in SetUp() removes folders and leaves a plain file of
        // that name in place.
        QFile::remove(c.blocker);
        // Only the blocked step reports an error. The message is followed by the registration
        // question, which shows that the installation ran on to its end.
        EXPECT_EQ(boxes.texts(), (QStringList{U(c.message), U(kEditions[0].registration)}));
        EXPECT_EQ(readAll(t + QStringLiteral("/KVX.INI")), kIniBytes);
        EXPECT_EQ(form->StatusLabel->text(), U("OK"));
    }
}

} // namespace
