#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real receiver of the stream tests, started on loopback and stopped by its process id.
class OutputTestPeer {
public:
    ~OutputTestPeer();

    // nginx with the RTMP module, recording every stream of /live into recordDir().
    bool startRtmpServer(int port);
    // srt-live-transmit listening on the port, writing what it receives to the file.
    bool startSrtReceiver(int port, const QString& outputPath);
    void stop();
    // Ends the peer at once, as a crash would (SIGKILL).
    void kill();

    QString recordDir() const { return mDir.filePath("record"); }

private:
    bool start(const QString& program, const QStringList& arguments);

    QTemporaryDir mDir;
    QProcess mProcess;
};

// Waits until something accepts TCP connections on 127.0.0.1:port.
bool waitForTcpListener(int port, int timeoutMs = 5000);
