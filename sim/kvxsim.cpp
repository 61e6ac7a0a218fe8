// kvxsim: the simulated interface box and sensor as a command-line tool, for running the
// program by hand without hardware. It prints the pseudo-terminal's path (to put into
// KVX_COM1) and serves until it is killed.
#include "SimSensor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// The parser gets this text as its application description, which --help prints ahead of the
// options, and the help of --fault points up to it. The kinds, the pair range and the places of
// ARG and COUNT have to match what parseFault accepts.
const char* const UsageText =
    "Plays a DUXO sensor behind its interface box on a pseudo-terminal.\n"
    "Prints the device path on stdout, then serves until killed, for example:\n"
    "  kvxsim --type BA8 --distance 2000 &\n"
    "  KVX_COM1=<the printed path> kvxde\n"
    "\n"
    "A fault is PAIR:KIND[:ARG[:COUNT]]: PAIR is 'any', a pair 0..24 or '9F'; KIND is\n"
    "check (wrong check byte), echo (wrong command echo), error (error answer 0xC0, ARG =\n"
    "its data 2, default 0x80), short (ARG bytes of the answer, default 3) or silence;\n"
    "COUNT is how many matching requests it hits (default: all).";

// Reads a decimal number, or a hexadecimal one after 0x: "0x80" gives 128, "080" gives 80. Text
// that is no number returns false and leaves 0 in value, not its earlier content. Negative numbers
// pass, so the callers check the range themselves.
bool parseNumber(const QString& text, int& value)
{
    bool ok = false;
    value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                      : text.toInt(&ok, 10);
    return ok;
}

// Works through PAIR:KIND[:ARG[:COUNT]] from the left: "9F:error:0x80:2" gives pair 0x9F,
// ErrorAnswer, data2 128 and count 2. Fields whose part is absent keep the value they came with.
// On false the rule may be half filled, so the caller must drop it, as main does.
bool parseFault(const QString& text, kvx::sim::FaultRule& rule)
{
    using kvx::sim::Fault;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 4)
        return false;
    const QString p = parts[0].toLower();
    // -1 stands for any pair. 9F lies outside the pairs 0 to 24, so it is matched by its spelling
    // before the range check; written as 159 it would be rejected.
    if (p == QLatin1String("any"))
        rule.pair = -1;
    else if (p == QLatin1String("9f") || p == QLatin1String("0x9f"))
        rule.pair = 0x9F;
    else if (!parseNumber(p, rule.pair) || rule.pair < 0 || rule.pair > 24)
        return false;
    const QString k = parts[1].toLower();
    if (k == QLatin1String("check"))
        rule.fault = Fault::WrongCheck;
    else if (k == QLatin1String("echo"))
        rule.fault = Fault::WrongEcho;
    else if (k == QLatin1String("error"))
        rule.fault = Fault::ErrorAnswer;
    else if (k == QLatin1String("short"))
        rule.fault = Fault::Short;
    else if (k == QLatin1String("silence"))
        rule.fault = Fault::Silence;
    else
        return false;
    int arg = 0;
    // split keeps empty parts, so an empty ARG leaves the default and still lets a COUNT follow,
    // as in "3:short::2". An empty COUNT, as in "3:short:2:", fails because it is no number.
    if (parts.size() >= 3 && !parts[2].isEmpty()) {
        if (!parseNumber(parts[2], arg))
            return false;
        if (rule.fault == Fault::ErrorAnswer)
            rule.data2 = std::uint8_t(arg);
        else if (rule.fault == Fault::Short)
            rule.shortBytes = arg;
    }
    if (parts.size() == 4 && !parseNumber(parts[3], rule.count))
        return false;
    return true;
}

QString frameText(const kvx::sim::Frame& f)
{
    // Two digits with a leading zero for each byte keep the columns of the log aligned: 9F 00 0A
    // FF.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(f[0], 2, 16, QLatin1Char('0'))
        .arg(f[1], 2, 16, QLatin1Char('0'))
        .arg(f[2], 2, 16, QLatin1Char('0'))
        .arg(f[3], 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

// The returns here are 0 after --list, 2 for a bad option value, 1 when the sensor cannot start,
// and otherwise the result of the event loop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvxsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(UsageText));
    parser.addHelpOption();
    const QCommandLineOption typeOpt(QStringLiteral("type"), QStringLiteral("Sensor type code (default CA8)."),
                                     QStringLiteral("code"), QStringLiteral("CA8"));
    const QCommandLineOption listOpt(QStringLiteral("list"), QStringLiteral("List the type codes and exit."));
    const QCommandLineOption distOpt(QStringLiteral("distance"), QStringLiteral("Distance register EZ (raw counts)."),
                                     QStringLiteral("n"));
    const QCommandLineOption moveOpt(QStringLiteral("move"),
                                     QStringLiteral("Move EZ between LOW and HIGH by STEP on every distance read."),
                                     QStringLiteral("low:high:step"));
    const QCommandLineOption faultOpt(QStringLiteral("fault"), QStringLiteral("Inject a fault (repeatable), see above."),
                                      QStringLiteral("pair:kind[:arg[:count]]"));
    const QCommandLineOption delayOpt(QStringLiteral("delay"), QStringLiteral("Answer after this many milliseconds."),
                                      QStringLiteral("ms"));
    const QCommandLineOption writesOpt(QStringLiteral("answer-writes"), QStringLiteral("Echo every write frame."));
    const QCommandLineOption verboseOpt(QStringLiteral("verbose"), QStringLiteral("Print every frame on stderr."));
    parser.addOptions({typeOpt, listOpt, distOpt, moveOpt, faultOpt, delayOpt, writesOpt, verboseOpt});
    // process ends the program itself on --help or an unknown option, so the code below sees known
    // options.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    kvx::sim::SimSensor sensor;
    // Comes before setType, so the list is printed whatever --type says.
    if (parser.isSet(listOpt)) {
        out << sensor.typeCodes().join(QLatin1Char(' ')) << Qt::endl;
        return 0;
    }
    if (!sensor.setType(parser.value(typeOpt))) {
        err << "kvxsim: unknown type code " << parser.value(typeOpt) << "; known: "
            << sensor.typeCodes().join(QLatin1Char(' ')) << Qt::endl;
        return 2;
    }
    int n = 0;
    if (parser.isSet(distOpt)) {
        // The range is checked on the int, before the cast: 65536 would otherwise turn into 0.
        if (!parseNumber(parser.value(distOpt), n) || n < 0 || n > 0xFFFF) {
            err << "kvxsim: bad distance " << parser.value(distOpt) << Qt::endl;
            return 2;
        }
        sensor.setDistance(std::uint16_t(n));
    }
    if (parser.isSet(moveOpt)) {
        const QStringList m = parser.value(moveOpt).split(QLatin1Char(':'));
        int lo = 0, hi = 0, step = 0;
        if (m.size() != 3 || !parseNumber(m[0], lo) || !parseNumber(m[1], hi) || !parseNumber(m[2], step)
            || lo < 0 || hi > 0xFFFF || step < 0 || step > 0xFFFF) {
            err << "kvxsim: bad motion " << parser.value(moveOpt) << Qt::endl;
            return 2;
        }
        sensor.setDistanceMotion(std::uint16_t(lo), std::uint16_t(hi), std::uint16_t(step));
    }
    for (const QString& text : parser.values(faultOpt)) {
        kvx::sim::FaultRule rule;
        if (!parseFault(text, rule)) {
            err << "kvxsim: bad fault " << text << Qt::endl;
            return 2;
        }
        sensor.addFault(rule);
    }
    if (parser.isSet(delayOpt)) {
        if (!parseNumber(parser.value(delayOpt), n) || n < 0) {
            err << "kvxsim: bad delay " << parser.value(delayOpt) << Qt::endl;
            return 2;
        }
        sensor.setAnswerDelayMs(n);
    }
    sensor.setAnswerWrites(parser.isSet(writesOpt));

    QString error;
    // Started after the settings above, so the first request already meets the chosen type, faults
    // and delay.
    if (!sensor.start(&error)) {
        err << "kvxsim: " << error << Qt::endl;
        return 1;
    }
    if (parser.isSet(verboseOpt)) {
        // The lambda holds a reference to err, which is declared before sensor and therefore
        // destroyed after it.
        QObject::connect(&sensor, &kvx::sim::SimSensor::frameReceived, &sensor,
                         [&err](const kvx::sim::Frame& f) { err << "<< " << frameText(f) << Qt::endl; });
    }
    // The path has to leave the buffers now, because the process goes on running and a script
    // reading it through a pipe would wait for it. Frames are logged on stderr, which keeps stdout
    // to the path alone.
    out << sensor.devicePath() << Qt::endl;
    std::fflush(stdout);
    return app.exec();
}
