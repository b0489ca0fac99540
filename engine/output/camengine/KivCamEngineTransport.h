#pragma once

#include "output/camengine/KIVVideoAssistantServer.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <vector>

// Carries the camera interface's messages over a Unix-domain socket: one packet per message,
// the fixed part first, then each out-of-line region in descriptor order. A connection counts
// as the service port until its Connect reply names a client port of its own.
class KivCamEngineTransport {
public:
    static constexpr unsigned int kServicePort = 1;
    static constexpr unsigned int kPortSet = 2;
    static constexpr int kReceiveBufferSize = 8192;
    // Places are shared out per process; the bound on all of them only keeps the service within
    // its descriptor table (1024 by default), so another process of the user still gets its own.
    static constexpr int kMaxConnections = 512;
    static constexpr int kMaxConnectionsPerProcess = 8;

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
    // The out-of-line regions of one received message, owned by the transport and freed once.
    class OutOfLineBlocks {
    public:
        OutOfLineBlocks() = default;
        ~OutOfLineBlocks();
        OutOfLineBlocks(const OutOfLineBlocks&) = delete;
        OutOfLineBlocks& operator=(const OutOfLineBlocks&) = delete;
        void adopt(void* block) { mBlocks.push_back(block); }

    private:
        std::vector<void*> mBlocks;
    };

    // Unpacks a packet: the out-of-line regions become blocks the descriptors point to, owned by
    // `blocks`. False for a packet that does not hold what it announces.
    static bool unpack(const QByteArray& packet, QByteArray& message, OutOfLineBlocks& blocks);
    // Frees the out-of-line regions of a message this process built itself (a reply).
    static void releaseOutOfLine(mach_msg_header_t* message);

private:
    void acceptClient();
    void serveClient(int fd, Demultiplexer demultiplexer);
    static void stampPeerProcess(int fd, mach_msg_header_t* request);

    static constexpr size_t kConnectPidOffset = 32;

    int mListenFd = -1;
    QString mSocketPath;
    QMap<int, unsigned int> mConnections; // socket -> the port its requests arrive on
    QMap<int, int> mPeerProcesses;        // socket -> the process at its other end
};
