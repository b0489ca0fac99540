/*
 * Runs weston as a child process and reports when clients can connect to it. start() prepares the
 * runtime folder, launches weston with its output going to a log there, then waitForXDisplay()
 * polls that log for the display that xDisplay() later returns. Failures travel back as text, and
 * an empty string means success. The folder holds both the socket and the log, so it has to
 * outlive the process: the destructor ends weston before the members go.
 */
#include "support/HeadlessWayland.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <signal.h>
#include <sys/stat.h>

namespace {

const QString kSocketName = QStringLiteral("wayland-test");

} // namespace

HeadlessWayland::~HeadlessWayland()
{
    if (mCompositor.state() == QProcess::NotRunning)
        return;
    // Weston ends its X server and its own clients on the way out.
    ::kill(static_cast<pid_t>(mCompositor.processId()), SIGTERM);
    // SIGTERM gets ten seconds to work. After kill() the second wait lets the process really end
    // before QProcess and the folder are destroyed.
    if (!mCompositor.waitForFinished(10000)) {
        mCompositor.kill();
        mCompositor.waitForFinished();
    }
}

QString HeadlessWayland::missingPiece()
{
    for (const char* program : {"weston", "Xwayland"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(program));
    }
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
    if (!QFile::exists(plugin))
        return QStringLiteral("Qt's Wayland platform (qt6-wayland) is not installed");
    return {};
}

QString HeadlessWayland::start()
{
    if (!mRuntime.isValid())
        return QStringLiteral("no runtime folder for the compositor");
    // The XDG rules want a runtime folder that only its owner can enter.
    QFile::setPermissions(mRuntime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Xwayland's socket goes where every X server's does; an X server makes the folder so when it lacks.
    if (!QDir(QStringLiteral("/tmp/.X11-unix")).exists()) {
        ::mkdir("/tmp/.X11-unix", 01777);
        ::chmod("/tmp/.X11-unix", 01777);
    }
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("XDG_RUNTIME_DIR", mRuntime.path());
    // Without these two, weston and its children cannot pick up the displays of the session the
    // test runs in.
    variables.remove("WAYLAND_DISPLAY");
    variables.remove("DISPLAY");
    mCompositor.setProcessEnvironment(variables);
    // Into a file: a pipe nobody reads would stop the compositor once full.
    mCompositor.setProcessChannelMode(QProcess::MergedChannels);
    mCompositor.setStandardOutputFile(logFile());
    mCompositor.start("weston", {"--backend=headless-backend.so", "--xwayland", "--socket=" + kSocketName,
                                 "--idle-time=0", "--width=1280", "--height=800"});
    if (!mCompositor.waitForStarted(10000))
        return QStringLiteral("weston did not start");
    return waitForXDisplay();
}

QString HeadlessWayland::socket() const { return mRuntime.path() + "/" + kSocketName; }
QString HeadlessWayland::logFile() const { return mRuntime.path() + "/weston.log"; }

// Weston says its X display once it listens for X clients; Xwayland itself starts with the first.
QString HeadlessWayland::waitForXDisplay()
{
    // A log line ending in "display :1" gives the capture ":1", colon included, which is the form
    // DISPLAY takes.
    static const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
    QByteArray output;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        QThread::msleep(50);
        QFile log(logFile());
        // The whole log is read again each round, so a line caught half written is matched on a
        // later one.
        output = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        const QRegularExpressionMatch match = listening.match(QString::fromLocal8Bit(output));
        // The announcement alone is not enough: Wayland clients need the socket file too.
        if (match.hasMatch() && QFile::exists(socket())) {
            mXDisplay = match.captured(1);
            return {};
        }
        if (mCompositor.state() == QProcess::NotRunning)
            break;
    }
    return "weston gave no X display: " + QString::fromLocal8Bit(output);
}
