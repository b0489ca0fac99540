/*
 * Writes a one-listener config into the temporary folder, runs the broker on it as a child process
 * and polls its TCP port, so that a true result means a client can connect at once.
 */
#include "MosquittoBroker.h"

#include "OutputTestSupport.h"

#include <QFile>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>

MosquittoBroker::~MosquittoBroker()
{
    stop();
}

bool MosquittoBroker::start()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("mosquitto"), {"/usr/sbin", "/usr/bin"});
    if (program.isEmpty() || !mFolder.isValid())
        return false;
    mPort = OutputTestSupport::freePort();
    const QString config = mFolder.filePath(QStringLiteral("mosquitto.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\n").arg(mPort).toUtf8());
    file.close();
    mProcess.start(program, {QStringLiteral("-c"), config});
    if (!mProcess.waitForStarted())
        return false;
    // A started process may not be listening yet. A refused connect fails quickly, so the sleep
    // spaces the tries: 50 times 50 ms, at least 2.5 seconds before giving up.
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(mPort));
        if (probe.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void MosquittoBroker::stop()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    mProcess.kill();
    mProcess.waitForFinished();
}
