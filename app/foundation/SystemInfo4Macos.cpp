#include "foundation/SystemInfo4Macos.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <optional>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

QList<SystemInfo4Macos::CpuTicks> previousCpuSample;
std::optional<uint> screensaverCookie;
std::optional<bool> armResult;

constexpr int kDbusTimeoutMs = 2000;
constexpr int kPulseTimeoutMs = 2000;

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

QByteArray readProcFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QDBusMessage callScreenSaver(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath,
                                                       kScreenSaverService, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, kDbusTimeoutMs);
}

bool pulseAudioAnswers()
{
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Brevant Nova permission check");
    bool ready = false;
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        QDeadlineTimer deadline(kPulseTimeoutMs);
        while (!deadline.hasExpired()) {
            const pa_context_state_t state = pa_context_get_state(context);
            ready = state == PA_CONTEXT_READY;
            if (ready || !PA_CONTEXT_IS_GOOD(state))
                break;
            pa_mainloop_prepare(loop, 50 * 1000);
            pa_mainloop_poll(loop);
            pa_mainloop_dispatch(loop);
        }
        pa_context_disconnect(context);
    }
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return ready;
}

} // namespace

double getCpuUsage4Macos() { return SystemInfo4Macos::getCpuUsage(); }
double getAvailableMemory4Macos() { return SystemInfo4Macos::getAvailableMemory(); }
double getHeightOfMenubar4Macos() { return SystemInfo4Macos::getHeightOfMenubar(); }
bool isCheckAccessVideoDevicePermission() { return SystemInfo4Macos::isCheckAccessVideoDevicePermission(); }
int canAccessVideoDevice() { return SystemInfo4Macos::canAccessVideoDevice(); }
bool isCheckAccessAudioDevicePermission() { return SystemInfo4Macos::isCheckAccessAudioDevicePermission(); }
int canAccessAudioDevice() { return SystemInfo4Macos::canAccessAudioDevice(); }
bool isCheckCaptureScreenPermission() { return SystemInfo4Macos::isCheckCaptureScreenPermission(); }
bool canCaptureScreen() { return SystemInfo4Macos::canCaptureScreen(); }

void disableScreensaver()
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        qWarning() << "void disableScreensaver()" << "no session bus: the display may sleep during the run";
        return;
    }
    const QDBusMessage reply = callScreenSaver(
        QStringLiteral("Inhibit"),
        {QStringLiteral("Brevant Nova"), QStringLiteral("Capturing, recording or streaming video")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qWarning() << "void disableScreensaver()" << "screen saver not inhibited:" << reply.errorMessage();
        return;
    }
    screensaverCookie = reply.arguments().first().toUInt();
}

void releaseScreensaverLock()
{
    if (!screensaverCookie)
        return;
    const QDBusMessage reply = callScreenSaver(QStringLiteral("UnInhibit"), {*screensaverCookie});
    if (reply.type() != QDBusMessage::ReplyMessage)
        qWarning() << "void releaseScreensaverLock()" << "failed:" << reply.errorMessage();
    screensaverCookie.reset();
}

int getMacOSMajorVersion()
{
    qDebug() << "int getMacOSMajorVersion()" << "major number:" << -1;
    return -1;
}

bool isArmBasedCpu()
{
    if (armResult) {
        qDebug() << "1. is arm base CPU:" << *armResult;
        return *armResult;
    }
    struct utsname name {};
    if (uname(&name) != 0) {
        qWarning() << "bool isArmBasedCpu()" << "uname failed, errno" << errno;
        return false;
    }
    const QByteArray machine = QByteArray(name.machine).toLower();
    armResult = machine == "aarch64" || machine.startsWith("arm");
    qDebug() << "2. is ARM Base CPU:" << *armResult;
    return *armResult;
}

double SystemInfo4Macos::getCpuUsage()
{
    const QList<CpuTicks> current = parseProcStat(readProcFile("/proc/stat"));
    if (current.isEmpty()) {
        qWarning() << "Error!";
        return 0.0;
    }
    const long configured = sysconf(_SC_NPROCESSORS_CONF);
    const double usage = cpuUsage(previousCpuSample, current, configured > 0 ? int(configured) : 1);
    previousCpuSample = current;
    return usage;
}

double SystemInfo4Macos::getAvailableMemory()
{
    return memoryUsage(readProcFile("/proc/meminfo"));
}

double SystemInfo4Macos::getHeightOfMenubar()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0.0;
    return std::max(0, screen->availableGeometry().top() - screen->geometry().top());
}

bool SystemInfo4Macos::isCheckAccessVideoDevicePermission() { return true; }
bool SystemInfo4Macos::isCheckAccessAudioDevicePermission() { return true; }
bool SystemInfo4Macos::isCheckCaptureScreenPermission() { return true; }

int SystemInfo4Macos::canAccessVideoDevice()
{
    const QStringList nodes = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System);
    for (const QString& node : nodes) {
        const QByteArray path = "/dev/" + node.toLocal8Bit();
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0 && (errno == EACCES || errno == EPERM)) {
            qWarning() << "int canAccessVideoDevice()" << path << "cannot be opened";
            return DENIED;
        }
        if (fd >= 0)
            ::close(fd);
    }
    return AUTHORIZED;
}

int SystemInfo4Macos::canAccessAudioDevice()
{
    if (pulseAudioAnswers())
        return AUTHORIZED;
    qWarning() << "int canAccessAudioDevice()" << "PulseAudio does not answer";
    return DENIED;
}

bool SystemInfo4Macos::canCaptureScreen()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (!reachable)
        qDebug() << "bool canCaptureScreen()" << "no X display is reachable";
    return reachable;
}

QList<SystemInfo4Macos::CpuTicks> SystemInfo4Macos::parseProcStat(const QByteArray& text)
{
    QList<CpuTicks> processors;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // "cpuN user nice system idle ..."; the summary line "cpu" has no number.
        if (fields.size() < 5 || !fields[0].startsWith("cpu") || fields[0].size() == 3)
            continue;
        const quint64 user = fields[1].toULongLong();
        const quint64 nice = fields[2].toULongLong();
        const quint64 system = fields[3].toULongLong();
        processors.append({user + system + nice, fields[4].toULongLong()});
    }
    return processors;
}

double SystemInfo4Macos::cpuUsage(const QList<CpuTicks>& previous, const QList<CpuTicks>& current,
                                  int processorCount)
{
    double sum = 0.0;
    const int count = std::min<int>(processorCount, current.size());
    for (int i = 0; i < count; ++i) {
        quint64 busy = current[i].busy;
        quint64 idle = current[i].idle;
        if (i < previous.size()) {
            busy -= previous[i].busy;
            idle -= previous[i].idle;
        }
        // A processor without ticks since the last sample did no work.
        if (busy + idle > 0)
            sum += float(busy) / float(busy + idle);
    }
    return std::trunc(sum / std::max(processorCount, 1) * 10000.0) / 100.0;
}

double SystemInfo4Macos::memoryUsage(const QByteArray& meminfo)
{
    qint64 total = -1;
    qint64 available = -1;
    for (const QByteArray& line : meminfo.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "MemTotal:")
            total = fields[1].toLongLong();
        else if (fields[0] == "MemAvailable:")
            available = fields[1].toLongLong();
    }
    if (total <= 0 || available < 0)
        return -1.0;
    return std::trunc(double(total - available) / double(total) * 100.0);
}
