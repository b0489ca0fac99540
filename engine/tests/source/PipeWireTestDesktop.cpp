/*
 * Runs a private PipeWire desktop out of child processes that share one temporary folder and one
 * environment, mEnvironment. start() brings up the session bus first, puts its address into that
 * environment, then starts the daemons in order, waits for the sound server and adds the null sink
 * and the sine inputs. A screen stream and a portal can be added afterwards; the portal is given
 * the node id that startScreen() returns. stop() ends everything, clients before daemons and the
 * bus last, and leaves the folder so that start() can run again.
 */
#include "PipeWireTestDesktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

// In the order of mDaemons: start() uses one index for both.
constexpr const char* kDaemons[] = {"pipewire", "wireplumber", "pipewire-pulse"};

// Asks with SIGTERM first, so the process can clean up, and kills it after five seconds without an
// exit. The check for a running process matters: the id of one that does not run is 0, and kill()
// with 0 signals this process's whole group.
void end(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// A test that ends without its destructors takes what it started with it.
void endWithTheTest(QProcess& process)
{
    // Runs in the child between fork and exec, and so has to be set before start(). Linux ties
    // this signal to the thread that started the child, so that thread has to live as long as the
    // child is needed.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace

// A short folder of its own: a socket's path has room for about a hundred characters only.
PipeWireTestDesktop::PipeWireTestDesktop(QList<Sine> sines)
    : mDir(QStringLiteral("/tmp/kiv-pipewire-XXXXXX")), mSines(std::move(sines))
{
}

PipeWireTestDesktop::~PipeWireTestDesktop()
{
    // Ends the processes before the members go, while their folder still exists.
    stop();
}

QString PipeWireTestDesktop::missingPiece()
{
    // Names the first program that is not found, in this order, and looks no further.
    for (const char* program : {"dbus-daemon", "dbus-send", "pipewire", "pw-dump", "wireplumber", "pipewire-pulse", "pactl", "gst-launch-1.0"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(program));
    }
    return {};
}

// Returns false so that a caller can record the reason and leave in one statement.
bool PipeWireTestDesktop::fail(const QString& why)
{
    mFailure = why;
    return false;
}

bool PipeWireTestDesktop::start()
{
    const QString runtime = mDir.path() + "/runtime";
    if (!mDir.isValid() || !QDir().mkpath(runtime))
        return fail(QStringLiteral("no temporary folder"));
    // For the owner alone, as a runtime folder has to be.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The daemons' runtime, state and configuration stay in the test's folder; this process keeps
    // its own, and finds them by their sockets.
    mEnvironment = QProcessEnvironment::systemEnvironment();
    for (const char* key : {"XDG_RUNTIME_DIR", "PIPEWIRE_RUNTIME_DIR"})
        mEnvironment.insert(QLatin1String(key), runtime);
    mEnvironment.insert(QStringLiteral("XDG_STATE_HOME"), mDir.path() + "/state");
    mEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), mDir.path() + "/config");
    // Would otherwise send the daemons and clients to a PipeWire named by the surrounding session.
    mEnvironment.remove(QStringLiteral("PIPEWIRE_REMOTE"));
    // Before any daemon, as each takes a copy of mEnvironment when it starts and needs the bus
    // address in it.
    if (!startBus())
        return false;
    // From here on this process is a client of the new desktop too; the calls to PulseTestServer
    // below depend on it.
    qputenv("PIPEWIRE_RUNTIME_DIR", runtime.toUtf8());
    qunsetenv("PIPEWIRE_REMOTE");
    qputenv("PULSE_SERVER", ("unix:" + runtime + "/pulse/native").toUtf8());
    for (size_t i = 0; i < mDaemons.size(); ++i) {
        if (!startDaemon(mDaemons[i], kDaemons[i]))
            return fail(QStringLiteral("%1 did not start").arg(QLatin1String(kDaemons[i])));
        if (i == 0)
            QThread::msleep(300); // the session manager connects to a running pipewire
    }
    QDeadlineTimer deadline(20000);
    // A started process need not be listening yet, so the server is asked every 100 ms, for up to
    // 20 seconds.
    while (!PulseTestServer::available()) {
        if (deadline.hasExpired())
            return fail(QStringLiteral("pipewire-pulse does not answer"));
        QThread::msleep(100);
    }
    // pactl prints the new module's index, so no output means that the module was not loaded.
    if (PulseTestServer::pactl({"load-module", "module-null-sink", "sink_name=kiv_test_sink"}).isEmpty())
        return fail(QStringLiteral("pipewire-pulse made no null sink"));
    QDeadlineTimer sinkDeadline(10000);
    // The sink may be listed a little after its module has loaded, and it is made the default by
    // name.
    while (PulseTestServer::sinkIndex(QStringLiteral("kiv_test_sink")) < 0 && !sinkDeadline.hasExpired())
        QThread::msleep(100);
    PulseTestServer::pactl({"set-default-sink", "kiv_test_sink"});
    for (const Sine& sine : mSines) {
        if (!addSine(sine))
            return false;
    }
    return true;
}

// A child of this process like the daemons, so that a test killed on its timeout ends it too.
bool PipeWireTestDesktop::startBus()
{
    // Keeps the bus's warnings out of the output that the address is read from.
    mBus.setProcessChannelMode(QProcess::SeparateChannels);
    endWithTheTest(mBus);
    // Its socket lies in the desktop's own folder, which goes with it even when the bus is killed.
    mBus.start(QStringLiteral("dbus-daemon"),
               {"--session", "--nofork", "--print-address=1", QStringLiteral("--address=unix:dir=") + mDir.path()});
    if (!mBus.waitForStarted(5000))
        return fail(QStringLiteral("no private session bus"));
    QDeadlineTimer deadline(10000);
    // The address comes as one line on standard output. The loop also ends when the bus exits or
    // ten seconds pass, and the line read is then empty.
    while (!mBus.canReadLine() && !deadline.hasExpired() && mBus.state() == QProcess::Running)
        mBus.waitForReadyRead(200);
    const QString address = QString::fromUtf8(mBus.readLine()).trimmed();
    if (address.isEmpty())
        return fail(QStringLiteral("the private bus gave no address"));
    mEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    return true;
}

bool PipeWireTestDesktop::startDaemon(QProcess& process, const char* program)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    // One log for each daemon, such as pipewire.log, begun anew at every start.
    process.setStandardOutputFile(mDir.path() + "/" + QLatin1String(program) + ".log");
    process.setProcessEnvironment(mEnvironment);
    endWithTheTest(process);
    process.start(QLatin1String(program), {});
    // True once the program runs, which does not yet mean that it serves.
    return process.waitForStarted(5000);
}

// PipeWire's PulseAudio service has no sine source: a pipe source of the same name and
// description, fed a sine of PulseAudio's level by a writer of its own.
bool PipeWireTestDesktop::addSine(const Sine& sine)
{
    const QString fifo = mDir.path() + "/" + sine.name + ".fifo";
    // The folder outlives stop(), so a second start finds the old pipe, and mkfifo fails on a path
    // that exists.
    QFile::remove(fifo);
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        return fail("no pipe for " + sine.name);
    // A sine of 440 Hz without properties is described as "Sine source at 440 Hz".
    const QString properties = sine.properties.isEmpty()
                                   ? QStringLiteral("device.description=\"Sine source at %1 Hz\"").arg(sine.frequency)
                                   : sine.properties;
    // The pipe carries bare samples with no header, so format, rate and channel count have to
    // match what the writer below sends. The inner quotes keep a description with spaces in one
    // piece.
    if (PulseTestServer::pactl({"load-module", "module-pipe-source", "source_name=" + sine.name, "file=" + fifo,
                                "format=float32le", "rate=44100", "channels=1", "channel_map=mono", "source_properties='" + properties + "'"})
            .isEmpty())
        return fail("pipewire-pulse made no input " + sine.name);
    // Built in place, since a QProcess can be neither copied nor moved. It is in the list before
    // it starts, so stop() ends it even if a later step fails.
    QProcess& tone = mTones.emplace_back();
    tone.setProcessChannelMode(QProcess::MergedChannels);
    tone.setStandardOutputFile(QProcess::nullDevice());
    endWithTheTest(tone);
    tone.start(QStringLiteral("gst-launch-1.0"),
               {"-q", "audiotestsrc", QStringLiteral("freq=%1").arg(sine.frequency), "volume=0.5", "!",
                "audio/x-raw,format=F32LE,rate=44100,channels=1", "!", "filesink", "location=" + fifo});
    if (!tone.waitForStarted(5000))
        return fail("no tone for " + sine.name);
    return true;
}

quint32 PipeWireTestDesktop::startScreen(int width, int height, int fps, const QStringList& pattern, Buffers buffers)
{
    // One screen at a time: mScreen is used again, and so is the node name that waitForNode()
    // looks for.
    stopScreen();
    const QString name = QStringLiteral("kiv_test_screen");
    mScreen.setProcessChannelMode(QProcess::MergedChannels);
    mScreen.setStandardOutputFile(mDir.path() + "/screen.log");
    mScreen.setProcessEnvironment(mEnvironment);
    endWithTheTest(mScreen);
    // A stream that offers itself to whoever connects, as a shared monitor's does.
    if (buffers == Buffers::OwnFiles)
        mScreen.start(QStringLiteral(KIV_SCREENCAST_TEST_MONITOR),
                      QStringList{name, QString::number(width), QString::number(height), QString::number(fps)} + pattern);
    else
        mScreen.start(QStringLiteral("gst-launch-1.0"),
                      QStringList{"-q", "videotestsrc", "is-live=true"} + pattern
                          + QStringList{"!", QStringLiteral("video/x-raw,format=BGRx,width=%1,height=%2,framerate=%3/1").arg(width).arg(height).arg(fps), "!",
                                        "pipewiresink", "mode=provide", "stream-properties=props,media.class=Video/Source,node.name=" + name});
    // Covers the program's launch only; its node appears later, which waitForNode() waits for.
    if (!mScreen.waitForStarted(5000)) {
        fail(QStringLiteral("the screen's stream did not start"));
        return 0;
    }
    return waitForNode(name);
}

// The node's id as pw-dump lists it, once it is there.
quint32 PipeWireTestDesktop::waitForNode(const QString& name)
{
    // Gives up early when the screen's process has ended, as its node cannot appear any more. The
    // time is checked between dumps, so a slow pw-dump can stretch the 15 seconds.
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && mScreen.state() == QProcess::Running) {
        QProcess dump;
        dump.setProcessEnvironment(mEnvironment);
        dump.start(QStringLiteral("pw-dump"), {});
        if (dump.waitForFinished(10000)) {
            const QJsonArray objects = QJsonDocument::fromJson(dump.readAllStandardOutput()).array();
            for (const QJsonValue& object : objects) {
                // Objects without info or props give an empty object here and simply do not match.
                const QJsonObject props = object["info"]["props"].toObject();
                // The type is checked as well as the name, because other objects can carry a
                // node.name of their own. A node's id is not 0, which PipeWire gives to its core,
                // so 0 is free to mean failure.
                if (object["type"].toString().endsWith("Node") && props["node.name"].toString() == name)
                    return quint32(object["id"].toInteger());
            }
        }
        QThread::msleep(200);
    }
    fail(QStringLiteral("the screen's node did not appear"));
    return 0;
}

void PipeWireTestDesktop::stopScreen()
{
    end(mScreen);
}

bool PipeWireTestDesktop::startPortal(quint32 node, int width, int height, const QStringList& switches)
{
    stopPortal();
    // A "ready" left from an earlier portal would end the wait below at once.
    mPortalLines.clear();
    // Errors go straight to the test's own error output, while standard output stays readable for
    // portalLines().
    mPortal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mPortal.setProcessEnvironment(mEnvironment);
    endWithTheTest(mPortal);
    mPortal.start(QStringLiteral(KIV_SCREENCAST_TEST_PORTAL),
                  QStringList{"--node", QString::number(node), "--size", QStringLiteral("%1x%2").arg(width).arg(height)} + switches);
    if (!mPortal.waitForStarted(5000))
        return fail(QStringLiteral("the test portal did not start"));
    QDeadlineTimer deadline(10000);
    // Each check first reads until the portal has been quiet for 100 ms, so "ready" is found even
    // among other lines.
    while (!portalLines().contains(QStringLiteral("ready"))) {
        if (deadline.hasExpired() || mPortal.state() != QProcess::Running)
            return fail(QStringLiteral("the test portal does not serve"));
        mPortal.waitForReadyRead(100);
    }
    return true;
}

QStringList PipeWireTestDesktop::portalLines()
{
    // What the portal wrote before its answer reached us may still be in the pipe.
    while (mPortal.state() == QProcess::Running && mPortal.waitForReadyRead(100)) {
    }
    // Takes complete lines only; a half-written one stays buffered for the next call. Lines of a
    // portal that has already ended are still read, and the list grows until the next
    // startPortal().
    while (mPortal.canReadLine())
        mPortalLines << QString::fromUtf8(mPortal.readLine()).trimmed();
    return mPortalLines;
}

void PipeWireTestDesktop::stopPortal()
{
    end(mPortal);
}

bool PipeWireTestDesktop::closeShares()
{
    // Asking for a reply makes dbus-send wait for the portal's answer and exit with an error when
    // the call fails. The environment leads it to the private bus.
    QProcess call;
    call.setProcessEnvironment(mEnvironment);
    call.start(QStringLiteral("dbus-send"), {"--session", "--print-reply", "--dest=org.freedesktop.portal.Desktop",
                                             "/com/brevant/nova/TestPortal", "com.brevant.nova.TestPortal.CloseSessions"});
    return call.waitForFinished(10000) && call.exitCode() == 0;
}

void PipeWireTestDesktop::stop()
{
    // The portal, the screen and the tones use the daemons, so they go first. Parts that do not
    // run are passed over, which lets this follow a start that failed halfway or an earlier stop.
    stopPortal();
    stopScreen();
    for (QProcess& tone : mTones)
        end(tone);
    // The next start adds writers for its own sines.
    mTones.clear();
    // In the reverse order of their start: the sound service first, the bus last.
    for (auto it = mDaemons.rbegin(); it != mDaemons.rend(); ++it)
        end(*it);
    end(mBus);
}
