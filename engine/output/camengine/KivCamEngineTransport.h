#pragma once

#include "output/camengine/KIVVideoAssistantServer.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// Carries the camera interface's messages over a Unix-domain socket: one packet per message,
// the fixed part first, then each out-of-line region in descriptor order. A connection counts
// as the service port until its Connect reply names a client port of its own.
class KivCamEngineTransport {
public:
    static constexpr unsigned int kServicePort = 1;
    static constexpr unsigned int kPortSet = 2;
    static constexpr int kReceiveBufferSize = 8192;

    using Demultiplexer = bool (*)(mach_msg_header_t*, mach_msg_header_t*);

    KivCamEngineTransport() = default;
    ~KivCamEngineTransport();
    KivCamEngineTransport(const KivCamEngineTransport&) = delete;
    KivCamEngineTransport& operator=(const KivCamEngineTransport&) = delete;

    // True when a server answers at that path.
    static bool isServed(const QString& socketPath);
    // Binds the socket exclusively; false with errno set when that fails.
    bool listen(const QString& socketPath);
    // Waits up to timeoutMs for requests and answers each; false once closed.
    bool serveOnce(int timeoutMs, Demultiplexer demultiplexer);
    void close();

    // Packs a message and its out-of-line regions into one packet (also used by clients).
    static QByteArray pack(const mach_msg_header_t* message);
    // Unpacks a packet: the out-of-line regions become malloc'd blocks the descriptors point to.
    static bool unpack(const QByteArray& packet, QByteArray& message);
    // Frees the out-of-line regions a message still points to.
    static void releaseOutOfLine(mach_msg_header_t* message);

private:
    void acceptClient();
    void serveClient(int fd, Demultiplexer demultiplexer);

    int mListenFd = -1;
    QString mSocketPath;
    QMap<int, unsigned int> mConnections; // socket -> the port its requests arrive on
};
