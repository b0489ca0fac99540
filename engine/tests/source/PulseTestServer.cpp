/*
 * Runs PulseAudio's command line tools as child processes and turns their text output into answers
 * for the audio tests. Queries and module changes go through pactl(), which reaches the server
 * that this process's PULSE_SERVER names. A PrivateServer sets that variable in its constructor
 * and puts the old state back in its destructor, so the same helpers serve the machine's server
 * and a private one. A sink or microphone loaded into a private server therefore has to be
 * destroyed before that server object.
 */
#include "PulseTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

#include <sched.h>
#include <sys/prctl.h>

namespace PulseTestServer {

// Blocks for up to 5 seconds. Commands that print nothing on success give the same empty text as a
// failure, so only commands with output can be checked by it.
QString pactl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    // The exit code means something only after a normal exit, so it is tested last.
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool available()
{
    return !pactl({QStringLiteral("info")}).isEmpty();
}

QString defaultSink()
{
    return pactl({QStringLiteral("get-default-sink")});
}

QString defaultSource()
{
    return pactl({QStringLiteral("get-default-source")});
}

namespace {
// Each line is tab separated with the index first and the name second: "3", "kiv_out" gives 3 for
// kiv_out. Empty output splits into one empty line with a single field, which the size check
// passes over.
int indexIn(const QString& kind, const QString& name)
{
    const QString list = pactl({QStringLiteral("list"), QStringLiteral("short"), kind});
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() > 1 && fields[1] == name)
            return fields[0].toInt();
    }
    return -1;
}
} // namespace

int sinkIndex(const QString& name)
{
    return indexIn(QStringLiteral("sinks"), name);
}

int sourceIndex(const QString& name)
{
    return indexIn(QStringLiteral("sources"), name);
}

// The defaults are read in the initialiser list, before the body loads the sink, because a new
// sink may become the default.
NullSink::NullSink(const QString& name)
    : mName(name), mDefaultSink(defaultSink()), mDefaultSource(defaultSource())
{
    // On success pactl prints the index of the new module, which is what unload-module takes
    // later.
    mModule = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                     QStringLiteral("sink_name=") + name});
}

bool onPipeWire()
{
    return pactl({QStringLiteral("info")}).contains(QLatin1String("on PipeWire"));
}

Microphone::Microphone(const QString& name, const QString& description)
{
    const QString properties = QStringLiteral("device.description=") + description;
    if (onPipeWire()) {
        // With this media class the null sink module makes a source node, so sink_name is the name
        // of the source here.
        mModule = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                         QStringLiteral("media.class=Audio/Source"), QStringLiteral("sink_name=") + name,
                         QStringLiteral("channel_map=mono"),
                         QStringLiteral("sink_properties=node.description=") + description});
        return;
    }
    mModule = pactl({QStringLiteral("load-module"), QStringLiteral("module-sine-source"),
                     QStringLiteral("source_name=") + name, QStringLiteral("source_properties=") + properties});
}

Microphone::~Microphone()
{
    if (!mModule.isEmpty())
        pactl({QStringLiteral("unload-module"), mModule});
}

NullSink::~NullSink()
{
    // The defaults go back while the sink still exists, so its removal does not leave the server
    // to choose a new default.
    if (!mDefaultSink.isEmpty())
        pactl({QStringLiteral("set-default-sink"), mDefaultSink});
    if (!mDefaultSource.isEmpty())
        pactl({QStringLiteral("set-default-source"), mDefaultSource});
    if (!mModule.isEmpty())
        pactl({QStringLiteral("unload-module"), mModule});
}

// A socket path must stay short (108 bytes): the folder is made right under /tmp, privately.
PrivateServer::PrivateServer(QList<Sine> sines)
    : mDir(QStringLiteral("/tmp/kiv-pulse-XXXXXX")), mSines(std::move(sines)), mOldServer(qgetenv("PULSE_SERVER")), mHadServer(qEnvironmentVariableIsSet("PULSE_SERVER"))
{
    mServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Set before any start, so until start() succeeds, pactl() finds no server at this socket.
    qputenv("PULSE_SERVER", QByteArray("unix:") + mDir.filePath(QStringLiteral("native")).toUtf8());
}

PrivateServer::~PrivateServer()
{
    // The server has to end first: the folder with its socket and state is removed when mDir is
    // destroyed after this body.
    stop();
    if (mHadServer)
        qputenv("PULSE_SERVER", mOldServer);
    else
        qunsetenv("PULSE_SERVER");
}

bool PrivateServer::canRun()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty();
}

bool PrivateServer::start()
{
    if (!mDir.isValid())
        return false;
    // With -n the default script is skipped, so just the modules named by -L are loaded. Without
    // daemonizing, the server stays the direct child whose process id stop(), kill() and pause()
    // signal.
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                          QStringLiteral("--system=false"), QStringLiteral("--disallow-exit"),
                          QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                          QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                          QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=")
                              + mDir.filePath(QStringLiteral("native")),
                          QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=") + sink()};
    // The default input becomes "module-sine-source source_name=kiv_tone frequency=440".
    // Properties go in single quotes, so that several of them stay one module argument.
    for (const Sine& sine : mSines) {
        QString module = QStringLiteral("module-sine-source source_name=%1 frequency=%2").arg(sine.name).arg(sine.frequency);
        if (!sine.properties.isEmpty())
            module += QStringLiteral(" source_properties='%1'").arg(sine.properties);
        arguments << QStringLiteral("-L") << module;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its state, cookie and runtime files stay in the test's folder.
    for (const char* key : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "XDG_CONFIG_HOME"})
        environment.insert(QString::fromLatin1(key), mDir.path());
    // The copied environment holds the address set by the constructor, which is for clients of
    // this server and not for the server itself.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    mServer.setProcessEnvironment(environment);
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (int core : mCores)
        CPU_SET(core, &cores);
    const bool ownCores = !mCores.isEmpty();
    // A test that ends without its destructors (a crash, a timeout) takes its server with it.
    mServer.setChildProcessModifier([cores, ownCores] {
        // Runs in the child between fork and exec, so the core set is prepared before and captured
        // by value. Linux sends this signal when the thread that forked the child ends, so the
        // thread calling start() has to outlive the server.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (ownCores)
            sched_setaffinity(0, sizeof(cores), &cores);
    });
    mServer.start(QStringLiteral("pulseaudio"), arguments);
    if (!mServer.waitForStarted(5000))
        return false;
    // A started process does not listen on its socket at once, so it is asked until it answers:
    // 100 rounds with 100 ms pauses.
    for (int wait = 0; wait < 100; ++wait) {
        if (available())
            return true;
        if (mServer.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(100);
    }
    // A server that runs without answering is left running; stop() or the destructor ends it.
    return false;
}

void PrivateServer::stop()
{
    if (mServer.state() == QProcess::NotRunning)
        return;
    mServer.terminate();
    // Waiting also lets QProcess note the exit, without which a later start() on the same object
    // would be refused.
    if (!mServer.waitForFinished(5000)) {
        mServer.kill();
        mServer.waitForFinished(5000);
    }
}

void PrivateServer::kill()
{
    if (mServer.state() == QProcess::NotRunning)
        return;
    mServer.kill();
    mServer.waitForFinished(5000);
}

bool PrivateServer::isRunning() const
{
    return mServer.state() == QProcess::Running;
}

bool PrivateServer::pause(int ms)
{
    const qint64 pid = mServer.processId();
    // The process id is 0 when nothing runs, and signalling 0 would stop the whole process group
    // of the test. The leading colons choose the system call over the member kill().
    if (mServer.state() != QProcess::Running || pid <= 0 || ::kill(pid_t(pid), SIGSTOP) != 0)
        return false;
    QThread::msleep(ulong(ms));
    return ::kill(pid_t(pid), SIGCONT) == 0;
}

QByteArray record(const QString& source, int rate, int seconds)
{
    QProcess parec;
    parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), source, QStringLiteral("--format=s16le"),
                                          QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(rate),
                                          QStringLiteral("--latency-msec=20")});
    if (!parec.waitForStarted(5000))
        return {};
    QByteArray samples;
    // Two bytes per mono sample: 2 seconds at 48000 Hz are 192000 bytes.
    const qsizetype wanted = qsizetype(rate) * 2 * seconds;
    QDeadlineTimer deadline((seconds + 20) * 1000);
    // parec records without end, so the loop stops at the wanted size, at the deadline or when
    // parec exits. In the last two cases the result may be shorter than asked for.
    while (samples.size() < wanted && !deadline.hasExpired() && parec.state() == QProcess::Running) {
        parec.waitForReadyRead(100);
        samples += parec.readAllStandardOutput();
    }
    parec.kill();
    parec.waitForFinished(5000);
    return samples.left(wanted);
}

} // namespace PulseTestServer
