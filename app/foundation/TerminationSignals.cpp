/*
 * Turns a Unix signal into an event of the Qt loop. Little is allowed inside a signal handler, so
 * it only sends the signal's number through a socket pair; the notifier then calls onSignalWritten
 * in ordinary code, which may log, emit and leave the loops. The descriptors and flags are
 * file-wide because a handler gets no object, so an instance made while the pair is open does not
 * watch.
 */
#include "foundation/TerminationSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Index 0 is read by the notifier, index 1 written by the handler; -1 means that no pair is open.
int gPipe[2] = {-1, -1};
// Which signals got our handler: one that the starting shell ignores (nohup) stays ignored.
bool gHandled[std::size(kSignals)] = {};

void writeSignal(int number)
{
    // The handler can run between a failed call and that caller's look at errno, so write must not
    // leave its own error there.
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
    errno = saved;
}

bool installHandlers()
{
    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction current {};
        if (::sigaction(kSignals[i], nullptr, &current) != 0)
            return false;
        if (current.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(kSignals[i], &action, nullptr) != 0)
            return false;
        gHandled[i] = true;
    }
    return true;
}

// Touches only the signals flagged as handled, so it also undoes an installation that stopped
// halfway.
void restoreDefaults()
{
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (gHandled[i])
            ::signal(kSignals[i], SIG_DFL);
        gHandled[i] = false;
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // The pair comes before the handlers, which write into it from the moment they are installed.
    if (gPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gPipe) != 0) {
        qWarning() << Q_FUNC_INFO << "cannot watch termination signals";
        return;
    }
    if (!installHandlers()) {
        qWarning() << Q_FUNC_INFO << "cannot install the termination signal handlers";
        restoreDefaults();
        return;
    }
    mNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &TerminationSignals::onSignalWritten);
}

TerminationSignals::~TerminationSignals()
{
    if (gPipe[0] < 0)
        return;
    // Handlers go first: a signal arriving after the close would write to a dead or reused
    // descriptor.
    restoreDefaults();
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

int TerminationSignals::runEventLoop()
{
    if (mReceived) {
        qInfo() << Q_FUNC_INFO << "the run ended before its event loop started";
        // Through the loop all the same: its end runs the deferred deletions and aboutToQuit.
        QMetaObject::invokeMethod(this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    return QCoreApplication::exec();
}

void TerminationSignals::onSignalWritten()
{
    char number = 0;
    // Drains all that is waiting: SIGTERM and SIGINT in quick succession log 15 and 2 but cause
    // one shutdown. The non-blocking socket makes the last read fail instead of stalling the loop.
    while (::read(gPipe[0], &number, 1) == 1) {
        qInfo() << Q_FUNC_INFO << "signal" << int(number) << "received, shutting down";
        mReceived = true;
    }
    Q_EMIT terminationRequested();
    // Every loop ends, a modal dialog's too, so that main runs its shut-down.
    QCoreApplication::exit(0);
}
