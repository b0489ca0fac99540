/*
 * Runs an external streaming server as a child process on loopback, for the stream tests to send
 * to. A start method launches the program and returns true once the server is taken to be
 * reachable: by a TCP connection for RTMP, after a short pause for SRT. Each object has one
 * process, which stop() or kill() ends, and the destructor stops a peer that is still running.
 */
#include "OutputTestPeer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QThread>

#include <csignal>

OutputTestPeer::~OutputTestPeer()
{
    // The destructor body runs before the members go, so the server has ended before its temporary
    // directory is deleted.
    stop();
}

bool OutputTestPeer::start(const QString& program, const QStringList& arguments)
{
    mProcess.start(program, arguments);
    return mProcess.waitForStarted(5000);
}

bool OutputTestPeer::startRtmpServer(int port)
{
    QDir().mkpath(recordDir());
    // Without daemon and master process, nginx stays the very process that QProcess started, so
    // signals to that process id reach the server itself.
    const QString config =
        QString("load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;\n"
                "daemon off;\nmaster_process off;\nuser root;\n"
                "pid %1/nginx.pid;\nerror_log %1/error.log;\n"
                "events { worker_connections 64; }\n"
                "rtmp { server { listen 127.0.0.1:%2; application live {"
                " live on; record all; record_path %3; } } }\n")
            .arg(mDir.path()).arg(port).arg(recordDir());
    QFile file(mDir.filePath("nginx.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0)
        return false;
    file.close();
    return start("nginx", {"-p", mDir.path(), "-c", file.fileName()}) && waitForTcpListener(port);
}

bool OutputTestPeer::startSrtReceiver(int port, const QString& outputPath)
{
    mProcess.setStandardOutputFile(outputPath);
    mProcess.setStandardErrorFile(QProcess::nullDevice());
    if (!start("srt-live-transmit", {QString("srt://127.0.0.1:%1?mode=listener").arg(port), "file://con"}))
        return false;
    QThread::msleep(300); // the listener binds right after start
    // A listener that could not start has exited by now, and that gives false.
    return mProcess.state() == QProcess::Running;
}

void OutputTestPeer::stop()
{
    // Without a process the id is 0, and kill() with 0 would signal the whole process group of the
    // test.
    if (mProcess.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(mProcess.processId()), SIGTERM);
    if (!mProcess.waitForFinished(3000)) {
        ::kill(pid_t(mProcess.processId()), SIGKILL);
        mProcess.waitForFinished(3000);
    }
}

void OutputTestPeer::kill()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(mProcess.processId()), SIGKILL);
    mProcess.waitForFinished(3000);
}

bool waitForTcpListener(int port, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Each attempt uses a fresh socket, so a refused one leaves no state behind.
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", quint16(port));
        if (socket.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    return false;
}
