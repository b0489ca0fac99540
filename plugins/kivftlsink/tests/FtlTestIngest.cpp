#include "FtlTestIngest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

// The address keeps port 0, so the kernel picks a free port and getsockname reads it back. On
// failure the socket is closed, -1 is returned and port stays unchanged.
int bindLoopback(int type, int& port)
{
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

bool readable(int fd, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeoutMs) > 0;
}

// One control message, ended by an empty line; empty on time-out or a closed connection.
std::string readMessage(int fd)
{
    std::string text;
    // Bytes are taken one at a time so that nothing of the next message is consumed. The 3-second
    // limit applies to each byte, and 4096 bytes without the end mark count as a failure.
    while (text.size() < 4096) {
        if (!readable(fd, 3000))
            return {};
        char c = 0;
        if (::recv(fd, &c, 1, 0) != 1)
            return {};
        text += c;
        if (text.size() >= 4 && text.compare(text.size() - 4, 4, "\r\n\r\n") == 0)
            return text.substr(0, text.size() - 4);
    }
    return {};
}

void reply(int fd, const std::string& text)
{
    ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

std::string hex(const unsigned char* bytes, size_t length)
{
    std::string text;
    char pair[3];
    for (size_t i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof(pair), "%02x", bytes[i]);
        text += pair;
    }
    return text;
}

} // namespace

FtlTestIngest::FtlTestIngest(std::string streamKey) : mKey(std::move(streamKey)) {}

FtlTestIngest::~FtlTestIngest()
{
    // The flag goes first so that both loops end; the sockets are closed after the joins because
    // the threads still use them. A handshake in progress can delay the join until its read times
    // out.
    mStop = true;
    if (mControlThread.joinable())
        mControlThread.join();
    if (mMediaThread.joinable())
        mMediaThread.join();
    if (mControlListener >= 0)
        ::close(mControlListener);
    if (mMediaSocket >= 0)
        ::close(mMediaSocket);
}

bool FtlTestIngest::start()
{
    mControlListener = bindLoopback(SOCK_STREAM, mControlPort);
    mMediaSocket = bindLoopback(SOCK_DGRAM, mMediaPort);
    if (mControlListener < 0 || mMediaSocket < 0 || ::listen(mControlListener, 4) != 0)
        return false;
    // Sockets and ports are set before the threads start, so the threads read them without a lock.
    mControlThread = std::thread(&FtlTestIngest::acceptLoop, this);
    mMediaThread = std::thread(&FtlTestIngest::mediaLoop, this);
    return true;
}

std::string FtlTestIngest::server() const
{
    return "127.0.0.1:" + std::to_string(mControlPort);
}

std::vector<FtlTestIngest::VideoUnit> FtlTestIngest::videoUnits() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mVideo;
}

std::vector<std::string> FtlTestIngest::attributes() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mAttributes;
}

void FtlTestIngest::dropConnection()
{
    mDrop = true;
}

bool FtlTestIngest::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Tested before the clock, so the condition runs at least once even with a timeout of 0.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void FtlTestIngest::acceptLoop()
{
    while (!mStop) {
        if (!readable(mControlListener, 100))
            continue;
        const int fd = ::accept4(mControlListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        serve(fd);
        ::close(fd);
    }
}

void FtlTestIngest::serve(int fd)
{
    if (!authenticate(fd))
        return;
    // Clears a drop requested before this connection was up, which would otherwise end it at once.
    mDrop = false;
    while (!mStop && !mDrop) {
        if (!readable(fd, 50))
            continue;
        const std::string message = readMessage(fd);
        if (message.empty())
            return;
        if (message.rfind("PING", 0) == 0)
            reply(fd, "201\n");
    }
}

// The exchange before media: nonce, signed CONNECT, attributes, then the media port.
bool FtlTestIngest::authenticate(int fd)
{
    if (readMessage(fd) != "HMAC")
        return false;
    unsigned char nonce[64];
    RAND_bytes(nonce, sizeof(nonce));
    reply(fd, "200 " + hex(nonce, sizeof(nonce)) + "\n");
    const std::string connect = readMessage(fd);
    // A key "12-ab" gives the id 12 and the secret ab. The signature covers the 64 raw nonce
    // bytes, not their hex text, and comes to 128 hex digits.
    const size_t dash = mKey.find('-');
    const std::string secret = mKey.substr(dash + 1);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha512(), secret.data(), int(secret.size()), nonce, sizeof(nonce), digest, &length);
    const std::string expected = "CONNECT " + mKey.substr(0, dash) + " $" + hex(digest, length);
    if (connect != expected) {
        ++mRefused;
        reply(fd, "401\n");
        return false;
    }
    reply(fd, "200\n");
    for (std::string line = readMessage(fd); line != "."; line = readMessage(fd)) {
        if (line.empty())
            return false;
        std::lock_guard<std::mutex> lock(mMutex);
        mAttributes.push_back(line);
    }
    ++mAccepted;
    reply(fd, "200 hi. Use UDP port " + std::to_string(mMediaPort) + "\n");
    return true;
}

void FtlTestIngest::mediaLoop()
{
    uint8_t packet[2048];
    while (!mStop) {
        if (!readable(mMediaSocket, 100))
            continue;
        const ssize_t size = ::recv(mMediaSocket, packet, sizeof(packet), 0);
        // The 12-byte RTP header must be followed by at least one byte, which takeVideo reads
        // unchecked. A failed recv gives -1 and is dropped here too.
        if (size < 13 || (packet[0] >> 6) != 2)
            continue;
        const bool marker = packet[1] & 0x80;
        const int payloadType = packet[1] & 0x7F;
        if (payloadType == 97)
            ++mAudioPackets;
        else if (payloadType == 96)
            takeVideo(packet + 12, size_t(size) - 12, marker);
    }
}

void FtlTestIngest::takeVideo(const uint8_t* payload, size_t size, bool marker)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const int type = payload[0] & 0x1F;
    if (type != 28) {
        mVideo.push_back({type, marker, size});
        return;
    }
    if (size < 2)
        return;
    const bool start = payload[1] & 0x80;
    if (start)
        mVideo.push_back({payload[1] & 0x1F, false, 1});
    if (mVideo.empty())
        return;
    // The two FU bytes of each fragment don't count; the unit started at 1 for the NAL header they
    // replace. Fragments of 1002 and 502 bytes give 1 + 1000 + 500 = 1501.
    mVideo.back().size += size - 2;
    mVideo.back().endOfFrame = marker;
}
