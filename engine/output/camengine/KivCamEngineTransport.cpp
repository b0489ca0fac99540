#include "output/camengine/KivCamEngineTransport.h"

#include <QFile>
#include <QVector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace KivVideoInterface;

namespace {

constexpr size_t kDescriptorStart = 28;

bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.size() >= static_cast<int>(sizeof(address.sun_path)))
        return false;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), native.size());
    return true;
}

KivMachOolDescriptor readOol(const unsigned char* at)
{
    KivMachOolDescriptor ool;
    std::memcpy(&ool, at, sizeof(ool));
    return ool;
}

void writeOol(unsigned char* at, const KivMachOolDescriptor& ool)
{
    std::memcpy(at, &ool, sizeof(ool));
}

// Walks the descriptors of a complex message: port descriptors are 12 bytes, out-of-line 16.
// Descriptors are copied in and out, since they sit at offsets that are not 8-byte aligned; a
// descriptor of any other type ends the walk as malformed.
template <typename Visit>
bool forEachOutOfLine(mach_msg_header_t* message, size_t messageSize, Visit visit)
{
    if (!(message->bits & kComplex) || messageSize < kDescriptorStart)
        return true;
    auto* base = reinterpret_cast<unsigned char*>(message);
    uint32_t count = 0;
    std::memcpy(&count, base + 24, sizeof(count));
    size_t offset = kDescriptorStart;
    for (uint32_t i = 0; i < count; ++i) {
        if (offset + sizeof(KivMachPortDescriptor) > messageSize)
            return false;
        const uint8_t type = base[offset + 11];
        if (type == kPortDescriptor) {
            offset += sizeof(KivMachPortDescriptor);
            continue;
        }
        if (type != kOolDescriptor || offset + sizeof(KivMachOolDescriptor) > messageSize)
            return false;
        KivMachOolDescriptor ool = readOol(base + offset);
        const bool keepGoing = visit(ool);
        writeOol(base + offset, ool);
        if (!keepGoing)
            return false;
        offset += sizeof(KivMachOolDescriptor);
    }
    return true;
}

} // namespace

KivCamEngineTransport::~KivCamEngineTransport()
{
    close();
}

bool KivCamEngineTransport::isServed(const QString& socketPath)
{
    sockaddr_un address{};
    if (!socketAddress(socketPath, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool served = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return served;
}

bool KivCamEngineTransport::listen(const QString& socketPath)
{
    sockaddr_un address{};
    if (!socketAddress(socketPath, address))
        return false;
    // Nobody answers there (checked by the caller): a left-over socket file of a dead server.
    ::unlink(address.sun_path);
    mListenFd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (mListenFd < 0)
        return false;
    if (::bind(mListenFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(mListenFd, 16) != 0) {
        ::close(mListenFd);
        mListenFd = -1;
        return false;
    }
    mSocketPath = socketPath;
    return true;
}

void KivCamEngineTransport::close()
{
    for (auto it = mConnections.cbegin(); it != mConnections.cend(); ++it)
        ::close(it.key());
    mConnections.clear();
    mPeerProcesses.clear();
    if (mListenFd >= 0) {
        ::close(mListenFd);
        ::unlink(QFile::encodeName(mSocketPath).constData());
    }
    mListenFd = -1;
}

bool KivCamEngineTransport::serveOnce(int timeoutMs, Demultiplexer demultiplexer)
{
    if (mListenFd < 0)
        return false;
    QVector<pollfd> fds;
    fds.append(pollfd{mListenFd, POLLIN, 0});
    for (auto it = mConnections.cbegin(); it != mConnections.cend(); ++it)
        fds.append(pollfd{it.key(), POLLIN, 0});
    if (::poll(fds.data(), static_cast<nfds_t>(fds.size()), timeoutMs) <= 0)
        return true;
    for (const pollfd& entry : fds) {
        if (!(entry.revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        if (entry.fd == mListenFd)
            acceptClient();
        else
            serveClient(entry.fd, demultiplexer);
    }
    return true;
}

void KivCamEngineTransport::acceptClient()
{
    const int fd = ::accept4(mListenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    if (mConnections.size() >= kMaxConnections) {
        ::close(fd);
        return;
    }
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    const int peer = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 ? credentials.pid : 0;
    if (peer <= 0 || std::count(mPeerProcesses.cbegin(), mPeerProcesses.cend(), peer) >= kMaxConnectionsPerProcess) {
        ::close(fd);
        return;
    }
    mConnections.insert(fd, kServicePort);
    mPeerProcesses.insert(fd, peer);
}

// A Connect names the client's process for the liveness watch: the kernel's word for who is at
// the other end counts, not the number the client writes.
void KivCamEngineTransport::stampPeerProcess(int fd, mach_msg_header_t* request)
{
    if (request->id != kFirstId || request->size < kConnectPidOffset + sizeof(int32_t))
        return;
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        credentials.pid = 0;
    const int32_t pid = credentials.pid;
    std::memcpy(reinterpret_cast<unsigned char*>(request) + kConnectPidOffset, &pid, sizeof(pid));
}

void KivCamEngineTransport::serveClient(int fd, Demultiplexer demultiplexer)
{
    QByteArray packet(kReceiveBufferSize + 64 * 1024, Qt::Uninitialized);
    const ssize_t received = ::recv(fd, packet.data(), packet.size(), 0);
    if (received <= 0) {
        ::close(fd);
        mConnections.remove(fd);
        mPeerProcesses.remove(fd);
        return;
    }
    packet.truncate(static_cast<int>(received));
    QByteArray request;
    // Only the regions unpacked here are ever freed, whatever the stubs make of the descriptors.
    OutOfLineBlocks regions;
    if (!unpack(packet, request, regions)) {
        // A packet that does not hold what it announces: the peer does not speak our protocol.
        ::close(fd);
        mConnections.remove(fd);
        mPeerProcesses.remove(fd);
        return;
    }
    auto* in = reinterpret_cast<mach_msg_header_t*>(request.data());
    in->localPort = mConnections.value(fd);
    stampPeerProcess(fd, in);
    QByteArray replyBuffer(kReceiveBufferSize, '\0');
    auto* out = reinterpret_cast<mach_msg_header_t*>(replyBuffer.data());
    demultiplexer(in, out);
    // A successful Connect gives this connection its client port.
    if (out->id == kFirstId + kReplyIdOffset && (out->bits & kComplex)) {
        KivMachPortDescriptor port;
        std::memcpy(&port, replyBuffer.constData() + kDescriptorStart, sizeof(port));
        mConnections[fd] = port.name;
    }
    const QByteArray reply = pack(out);
    releaseOutOfLine(out);
    ::send(fd, reply.constData(), reply.size(), MSG_NOSIGNAL);
}

QByteArray KivCamEngineTransport::pack(const mach_msg_header_t* message)
{
    QByteArray packet(reinterpret_cast<const char*>(message), static_cast<int>(message->size));
    auto* copy = reinterpret_cast<mach_msg_header_t*>(packet.data());
    QByteArray regions;
    forEachOutOfLine(copy, packet.size(), [&regions](KivMachOolDescriptor& ool) {
        const void* data = reinterpret_cast<const void*>(static_cast<uintptr_t>(ool.address));
        if (data && ool.size)
            regions.append(static_cast<const char*>(data), static_cast<int>(ool.size));
        else
            ool.size = 0;
        ool.address = 0;
        return true;
    });
    return packet + regions;
}

bool KivCamEngineTransport::unpack(const QByteArray& packet, QByteArray& message,
                                   OutOfLineBlocks& blocks)
{
    if (packet.size() < static_cast<int>(sizeof(mach_msg_header_t)))
        return false;
    uint32_t size = 0;
    std::memcpy(&size, packet.constData() + 4, sizeof(size));
    // The size field is checked by the stubs; here it only has to fit the packet.
    if (size < sizeof(mach_msg_header_t) || size > static_cast<uint32_t>(packet.size()))
        return false;
    message = packet.left(static_cast<int>(size));
    message.reserve(kReceiveBufferSize);
    size_t offset = size;
    auto* header = reinterpret_cast<mach_msg_header_t*>(message.data());
    // Addresses on the wire mean nothing here: clear every slot before any is filled in, so that
    // a walk that stops early leaves no peer-chosen address behind.
    const bool wellFormed = forEachOutOfLine(header, size, [](KivMachOolDescriptor& ool) {
        ool.address = 0;
        return true;
    });
    if (!wellFormed)
        return false;
    return forEachOutOfLine(header, size, [&](KivMachOolDescriptor& ool) {
        if (offset + ool.size > static_cast<size_t>(packet.size())) {
            ool.size = 0;
            return false;
        }
        void* copy = ool.size ? std::malloc(ool.size) : nullptr;
        if (copy) {
            std::memcpy(copy, packet.constData() + offset, ool.size);
            blocks.adopt(copy);
        }
        ool.address = reinterpret_cast<uintptr_t>(copy);
        offset += ool.size;
        return true;
    });
}

void KivCamEngineTransport::releaseOutOfLine(mach_msg_header_t* message)
{
    forEachOutOfLine(message, message->size, [](KivMachOolDescriptor& ool) {
        std::free(reinterpret_cast<void*>(static_cast<uintptr_t>(ool.address)));
        ool.address = 0;
        return true;
    });
}

KivCamEngineTransport::OutOfLineBlocks::~OutOfLineBlocks()
{
    for (void* block : mBlocks)
        std::free(block);
}
