#include "PipeWireTestDesktop.h"

#include "PulseTestServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>

namespace {

constexpr const char* kDaemons[] = {"pipewire", "wireplumber", "pipewire-pulse"};

void endByPid(qint64 pid)
{
    if (pid > 0)
        ::kill(pid_t(pid), SIGTERM);
}

} // namespace

PipeWireTestDesktop::~PipeWireTestDesktop()
{
    stop();
}

QString PipeWireTestDesktop::missingPiece()
{
    for (const char* program : {"dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse", "pactl"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(program));
    }
    return {};
}

QString PipeWireTestDesktop::start()
{
    if (!mDir.isValid() || !QDir().mkpath(runtimeFolder()))
        return QStringLiteral("no temporary folder");
    QFile::setPermissions(runtimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const char* key : {"XDG_RUNTIME_DIR", "PIPEWIRE_RUNTIME_DIR"})
        qputenv(key, runtimeFolder().toUtf8());
    // Their state and configuration stay in the test's folder too.
    qputenv("XDG_STATE_HOME", (mDir.path() + "/state").toUtf8());
    qputenv("XDG_CONFIG_HOME", (mDir.path() + "/config").toUtf8());
    qunsetenv("PIPEWIRE_REMOTE");
    const QString busFailure = startBus();
    if (!busFailure.isEmpty())
        return busFailure;
    qputenv("PULSE_SERVER", ("unix:" + runtimeFolder() + "/pulse/native").toUtf8());
    for (size_t i = 0; i < mDaemons.size(); ++i) {
        if (!startDaemon(mDaemons[i], kDaemons[i]))
            return QStringLiteral("%1 did not start").arg(QLatin1String(kDaemons[i]));
        if (i == 0)
            QThread::msleep(300); // the session manager connects to a running pipewire
    }
    QDeadlineTimer deadline(20000);
    while (!PulseTestServer::available()) {
        if (deadline.hasExpired())
            return QStringLiteral("pipewire-pulse does not answer");
        QThread::msleep(100);
    }
    // The null sink and its monitor, as the tests' own PulseAudio servers have them.
    if (PulseTestServer::pactl({"load-module", "module-null-sink", "sink_name=kiv_test_sink"}).isEmpty())
        return QStringLiteral("pipewire-pulse made no null sink");
    QDeadlineTimer sinkDeadline(10000);
    while (PulseTestServer::sinkIndex(QStringLiteral("kiv_test_sink")) < 0 && !sinkDeadline.hasExpired())
        QThread::msleep(100);
    PulseTestServer::pactl({"set-default-sink", "kiv_test_sink"});
    return {};
}

QString PipeWireTestDesktop::startBus()
{
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"), {"--session", "--fork", "--print-address=1", "--print-pid=1"});
    if (!bus.waitForFinished(10000) || bus.exitCode() != 0)
        return QStringLiteral("no private session bus");
    const QStringList lines = QString::fromUtf8(bus.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    if (lines.size() < 2)
        return QStringLiteral("the private bus gave no address");
    mBusAddress = lines.at(0).trimmed();
    mBusPid = lines.at(1).trimmed().toLongLong();
    qputenv("DBUS_SESSION_BUS_ADDRESS", mBusAddress.toUtf8());
    return {};
}

bool PipeWireTestDesktop::startDaemon(QProcess& process, const char* program)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(mDir.path() + "/" + QLatin1String(program) + ".log");
    // A test that ends without its destructors takes its daemons with it.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(QLatin1String(program), {});
    return process.waitForStarted(5000);
}

void PipeWireTestDesktop::stop()
{
    // In the reverse order of their start: the sound service first, the bus last.
    for (auto it = mDaemons.rbegin(); it != mDaemons.rend(); ++it) {
        if (it->state() == QProcess::NotRunning)
            continue;
        endByPid(it->processId());
        if (!it->waitForFinished(5000)) {
            it->kill();
            it->waitForFinished(5000);
        }
    }
    endByPid(mBusPid);
    mBusPid = 0;
}
