// How the German edition starts and runs, measured on the offscreen platform and printed
// with its goals: the time from process start to the shown start panel against a plain Qt
// main window with a menu bar, a tool bar, a label and four buttons in the same font,
// started in the same run (goal: at most 1.2 times); for reference also against a bare
// window that draws no text. Then the resident memory of the edition in demo mode with
// measuring on (goal: under 80 MB) and its CPU share over 10 s of measuring (goal: under
// 2 %). The edition measured is bench_kvxde, kvxde's program block with the benchmark's
// hooks. The programs run in a scratch folder of their own. `bench_start --bare` is the
// bare window, `--menu-window` the plain main window.
#include "ErsteMalung.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Uhr = std::chrono::steady_clock;

int NacktesFenster(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget fenster;
    ErsteMalung malung;
    fenster.installEventFilter(&malung);
    fenster.resize(360, 360);
    fenster.show();
    return app.exec();
}

// What a start panel of this kind needs from Qt at the least: a main window with a menu
// bar, a tool bar, a line of text and four labelled buttons, in the font the main form
// sets, so that both starts look the same font up.
int Grundfenster(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setFont(QFont(QStringLiteral("Arial"), 8));
    fenster.menuBar()->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Beenden"));
    QToolBar* leiste = fenster.addToolBar(QStringLiteral("Leiste"));
    leiste->addAction(QStringLiteral("Ein"));
    leiste->addAction(QStringLiteral("Aus"));
    auto* flaeche = new QWidget;
    fenster.setCentralWidget(flaeche);
    ErsteMalung malung;
    flaeche->installEventFilter(&malung);
    auto* zeile = new QLabel(QStringLiteral("Wählen Sie eine Schnittstelle"), flaeche);
    zeile->setGeometry(20, 140, 320, 60);
    const char* knoepfe[] = {"Automatische Erkennung", "Interface an COM1", "Interface an COM2",
                             "Kein Interface angeschlossen."};
    int oben = 200;
    for (const char* k : knoepfe) {
        auto* b = new QPushButton(QString::fromUtf8(k), flaeche);
        b->setGeometry(20, oben, 320, 30);
        oben += 40;
    }
    fenster.resize(360, 360);
    fenster.show();
    return app.exec();
}

// Starts a program with extra environment entries; its output goes to `ausgabe` (a file
// descriptor) or nowhere.
pid_t Starten(const std::vector<std::string>& argumente, const std::vector<std::string>& umgebung,
              int ausgabe = -1)
{
    std::vector<std::string> env(umgebung);
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args(argumente);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    if (ausgabe >= 0)
        posix_spawn_file_actions_adddup2(&aktionen, ausgabe, 1);
    else
        posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&aktionen);
    return pid;
}

// Milliseconds from the start of the process to its end, which comes at its first show.
double BisGezeigt(const std::vector<std::string>& argumente, const std::vector<std::string>& umgebung)
{
    const auto anfang = Uhr::now();
    const pid_t pid = Starten(argumente, umgebung);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count();
}

double Median(std::vector<double> w)
{
    std::sort(w.begin(), w.end());
    return w.empty() ? 0 : w[w.size() / 2];
}

long RssKb(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(f, zeile)) {
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::strtol(zeile.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// User and system CPU time of the process in clock ticks.
long CpuTicks(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string inhalt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto klammer = inhalt.rfind(')');
    if (klammer == std::string::npos)
        return -1;
    std::istringstream rest(inhalt.substr(klammer + 2));
    std::string feld;
    long utime = 0;
    long stime = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && rest >> feld; ++i) {
        if (i == 14)
            utime = std::atol(feld.c_str());
        if (i == 15)
            stime = std::atol(feld.c_str());
    }
    return utime + stime;
}

// Reads one line the child writes, waiting at most ms.
std::string ZeileLesen(int fd, int ms)
{
    std::string zeile;
    const auto ende = Uhr::now() + std::chrono::milliseconds(ms);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    while (Uhr::now() < ende) {
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n == 1) {
            if (c == '\n')
                return zeile;
            zeile += c;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return zeile;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--bare")
        return NacktesFenster(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--menu-window")
        return Grundfenster(argc, argv);

    const std::string selbst = argv[0][0] == '/' ? argv[0] : std::string(get_current_dir_name()) + "/" + argv[0];
    const std::string kvxde = KVX_BENCH_KVXDE;

    // A scratch folder as working directory and drive C: no settings file, no hint.
    char vorlage[] = "/tmp/kvx-bench-XXXXXX";
    const char* ordner = mkdtemp(vorlage);
    if (!ordner || chdir(ordner) != 0) {
        std::fprintf(stderr, "no scratch folder\n");
        return 1;
    }
    const std::string o(ordner);
    const std::vector<std::string> umgebung{"QT_QPA_PLATFORM=offscreen", "KVX_DRIVE_C=" + o,
                                            "XDG_STATE_HOME=" + o, "XDG_RUNTIME_DIR=" + o, "HOME=" + o};

    // Alternating runs, so that all three see the same caches.
    const int laeufe = 41;
    std::vector<double> kvx;
    std::vector<double> grund;
    std::vector<double> nackt;
    const std::vector<std::string> kvxStart{kvxde, "--exit-after-show"};
    const std::vector<std::string> grundStart{selbst, "--menu-window"};
    const std::vector<std::string> nacktStart{selbst, "--bare"};
    BisGezeigt(kvxStart, umgebung);
    BisGezeigt(grundStart, umgebung);
    BisGezeigt(nacktStart, umgebung);
    for (int i = 0; i < laeufe; ++i) {
        const double k = BisGezeigt(kvxStart, umgebung);
        const double g = BisGezeigt(grundStart, umgebung);
        const double n = BisGezeigt(nacktStart, umgebung);
        if (k < 0 || g < 0 || n < 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        kvx.push_back(k);
        grund.push_back(g);
        nackt.push_back(n);
    }
    const double mk = Median(kvx);
    const double mg = Median(grund);
    const double mn = Median(nackt);
    const double verhaeltnis = mk / mg;
    std::printf("start to shown start panel: kvxde %.1f ms, plain main window with menu bar, tool bar, label and "
                "four buttons %.1f ms (median of %d): %.2fx  (goal <= 1.20x) %s\n",
                mk, mg, laeufe, verhaeltnis, verhaeltnis <= 1.2 ? "ok" : "MISSED");
    std::printf("  for reference, a bare window that draws no text: %.1f ms; kvxde is %.2fx that, the plain main "
                "window %.2fx\n",
                mn, mk / mn, mg / mn);

    // Demo mode with measuring on: the memory it holds and the CPU it takes.
    int rohr[2];
    if (pipe(rohr) != 0)
        return 1;
    const pid_t pid = Starten({kvxde, "--demo", "DL8200"}, umgebung, rohr[1]);
    close(rohr[1]);
    if (pid < 0)
        return 1;
    const std::string bestaetigung = ZeileLesen(rohr[0], 10000);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long rss = RssKb(pid);
    const long vorher = CpuTicks(pid);
    const auto anfang = Uhr::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const long nachher = CpuTicks(pid);
    const double sekunden = std::chrono::duration<double>(Uhr::now() - anfang).count();
    const long rssEnde = RssKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    close(rohr[0]);

    const double anteil = 100.0 * double(nachher - vorher) / double(sysconf(_SC_CLK_TCK)) / sekunden;
    const double mb = double(std::max(rss, rssEnde)) / 1024.0;
    std::printf("demo DL8200 measuring (%s): resident %.1f MB (goal < 80 MB) %s\n",
                bestaetigung == "measuring" ? "confirmed" : "NOT CONFIRMED", mb, mb < 80 ? "ok" : "MISSED");
    std::printf("demo DL8200 measuring: CPU %.2f %% over %.1f s (goal < 2 %%) %s\n", anteil, sekunden,
                anteil < 2 ? "ok" : "MISSED");
    return 0;
}
