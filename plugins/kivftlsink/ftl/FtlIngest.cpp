/*
 * Runs one publishing session: connect() opens the TCP control connection, performs the text
 * handshake and opens a UDP socket to the port the ingest named. From then on send() writes RTP
 * packets while a control thread pings, notices a lost connection and posts statistics. Sockets,
 * packetizers and counters are shared under mSendMutex; status messages queue under mStatusMutex
 * until nextStatus() takes them. Where the locks nest, the order is mConnectMutex, mSendMutex,
 * mStatusMutex.
 */
#include "FtlIngest.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kConnectTimeoutMs = 2000;
constexpr int kReplyTimeoutMs = 3000;
constexpr auto kPingInterval = std::chrono::seconds(5);
constexpr auto kStatsInterval = std::chrono::seconds(1);

// Resetting the descriptor to -1 makes a second call do nothing instead of closing a number the
// system may have given out again.
void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool writeAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        // send() may accept only part of the text, hence the offset. MSG_NOSIGNAL turns a
        // connection closed by the peer into an error return; without it SIGPIPE could end the
        // process.
        const ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// One reply line without its line end; empty when the ingest said nothing in time.
std::string readLine(int fd)
{
    // One deadline covers the whole line, so a peer that trickles single characters cannot stretch
    // the wait beyond kReplyTimeoutMs.
    const auto deadline = Clock::now() + std::chrono::milliseconds(kReplyTimeoutMs);
    std::string line;
    while (line.size() < 1024) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0)
            return {};
        // Reading one byte at a time leaves everything after the line end in the socket for the
        // next call.
        char c = 0;
        if (::recv(fd, &c, 1, 0) != 1)
            return {};
        if (c == '\n')
            break;
        if (c != '\r')
            line += c;
    }
    return line;
}

bool waitConnected(int fd)
{
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, kConnectTimeoutMs) <= 0)
        return false;
    // A socket also polls as writable when its connection attempt failed; SO_ERROR tells the two
    // outcomes apart.
    int error = 0;
    socklen_t length = sizeof(error);
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

// A TCP connection to one address within the connect timeout, -1 on failure.
int connectTo(const addrinfo* ai)
{
    int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
    if (fd < 0)
        return -1;
    // The socket is non-blocking only while connecting, so that kConnectTimeoutMs applies. The old
    // flags come back afterwards because writeAll() treats EAGAIN as a failure.
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const int result = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
    if ((result != 0 && errno != EINPROGRESS) || (result != 0 && !waitConnected(fd))) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, flags);
    return fd;
}

} // namespace

// The SSRCs must match those announced by attributeLines(): channel 1234 sends audio as 1234 and
// video as 1235. The initialisers read mKey, so it has to stay declared before the packetizers.
FtlIngest::FtlIngest(FtlProtocol::HostPort host, FtlProtocol::StreamKey key,
                     FtlProtocol::Attributes attributes)
    : mHost(std::move(host)), mKey(std::move(key)), mAttributes(std::move(attributes)),
      mVideo(FtlProtocol::kVideoPayloadType, mKey.channelId + 1, 90000),
      mAudio(FtlProtocol::kAudioPayloadType, mKey.channelId, 48000)
{
}

FtlIngest::~FtlIngest()
{
    // Joins the control thread, which uses this object; destroying a std::thread that is still
    // joinable would terminate the program.
    disconnect();
}

ftl_status_t FtlIngest::openControl(int& fd, int& family, std::vector<uint8_t>& address)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(mHost.port);
    if (::getaddrinfo(mHost.host.c_str(), port.c_str(), &hints, &found) != 0 || !found)
        return FTL_DNS_FAILURE;
    // Addresses are tried in resolver order until one connects. The connect timeout applies to
    // each of them, so several dead addresses add up. The address that worked is kept for the
    // media socket.
    for (const addrinfo* ai = found; ai && fd < 0; ai = ai->ai_next) {
        fd = connectTo(ai);
        if (fd >= 0) {
            family = ai->ai_family;
            const auto* bytes = reinterpret_cast<const uint8_t*>(ai->ai_addr);
            address.assign(bytes, bytes + ai->ai_addrlen);
        }
    }
    ::freeaddrinfo(found);
    return fd >= 0 ? FTL_SUCCESS : FTL_CONNECT_ERROR;
}

// The dialogue is strictly ordered: request a nonce, return it signed, wait for 200, send the
// attributes, read the media port. mediaPort is written only on success.
ftl_status_t FtlIngest::handshake(int fd, int& mediaPort)
{
    if (!writeAll(fd, "HMAC\r\n\r\n"))
        return FTL_SOCKET_ERROR;
    // A timeout gives an empty line, which fails to parse just like a malformed reply, so both end
    // as FTL_INGEST_NO_RESPONSE.
    const auto nonce = FtlProtocol::nonceOf(readLine(fd));
    if (!nonce)
        return FTL_INGEST_NO_RESPONSE;
    const std::string connect = "CONNECT " + std::to_string(mKey.channelId) + " $"
                                + FtlProtocol::signNonce(mKey.secret, *nonce) + "\r\n\r\n";
    if (!writeAll(fd, connect))
        return FTL_SOCKET_ERROR;
    const auto accepted = FtlProtocol::replyCode(readLine(fd));
    if (!accepted)
        return FTL_INGEST_NO_RESPONSE;
    if (*accepted != 200)
        return *accepted == 401 ? FTL_UNAUTHORIZED : FTL_HANDSHAKE_REFUSED;
    for (const std::string& line : FtlProtocol::attributeLines(mAttributes)) {
        if (!writeAll(fd, line + "\r\n\r\n"))
            return FTL_SOCKET_ERROR;
    }
    const auto port = FtlProtocol::mediaPortOf(readLine(fd));
    if (!port)
        return FTL_HANDSHAKE_REFUSED;
    mediaPort = *port;
    return FTL_SUCCESS;
}

ftl_status_t FtlIngest::openMedia(int family, const std::vector<uint8_t>& address, int port, int& fd)
{
    sockaddr_storage peer{};
    // Media goes to the very address the control connection reached; only the port is replaced, in
    // network byte order.
    std::memcpy(&peer, address.data(), std::min(address.size(), sizeof(peer)));
    if (family == AF_INET)
        reinterpret_cast<sockaddr_in*>(&peer)->sin_port = htons(uint16_t(port));
    else
        reinterpret_cast<sockaddr_in6*>(&peer)->sin6_port = htons(uint16_t(port));
    fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Connecting a UDP socket sends nothing; it fixes the peer so that send() needs no address.
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&peer), socklen_t(address.size())) != 0) {
        closeFd(fd);
        return FTL_SOCKET_ERROR;
    }
    return FTL_SUCCESS;
}

ftl_status_t FtlIngest::connect()
{
    // The slow network steps run under this lock alone. A send() in the meantime returns at once
    // with FTL_NOT_CONNECTED, while a disconnect() waits for the attempt to finish.
    std::lock_guard<std::mutex> connectLock(mConnectMutex);
    {
        std::lock_guard<std::mutex> lock(mSendMutex);
        if (mConnected)
            return FTL_ALREADY_CONNECTED;
    }
    // Assigning a new thread over a joinable one would terminate the program. The join happens
    // outside mSendMutex, since the ending thread may still hold or need it.
    if (mControlThread.joinable())
        mControlThread.join(); // ended by a lost connection
    int control = -1;
    int media = -1;
    int family = AF_INET;
    int mediaPort = 0;
    std::vector<uint8_t> address;
    ftl_status_t result = openControl(control, family, address);
    if (result == FTL_SUCCESS)
        result = handshake(control, mediaPort);
    if (result == FTL_SUCCESS)
        result = openMedia(family, address, mediaPort, media);
    // Only the control socket can be open here, because openMedia() closes its own on failure.
    if (result != FTL_SUCCESS) {
        closeFd(control);
        return result;
    }
    {
        std::lock_guard<std::mutex> lock(mSendMutex);
        mControlFd = control;
        mMediaFd = media;
        mConnected = true;
        mVideoBytes = 0;
        mVideoFrames = 0;
    }
    // Must be cleared before the thread starts: after an earlier disconnect() the flag is still
    // true and the loop would end at once.
    mStopControl = false;
    mControlThread = std::thread(&FtlIngest::controlLoop, this);
    return FTL_SUCCESS;
}

ftl_status_t FtlIngest::disconnect()
{
    std::lock_guard<std::mutex> connectLock(mConnectMutex);
    mStopControl = true;
    // Join before taking mSendMutex, which the loop also locks; the other order could deadlock.
    if (mControlThread.joinable())
        mControlThread.join();
    std::lock_guard<std::mutex> lock(mSendMutex);
    // After a lost connection the control thread has already closed the sockets and posted its
    // event, so no second event follows.
    if (!mConnected)
        return FTL_NOT_CONNECTED;
    closeSockets();
    postEvent(FTL_STATUS_EVENT_TYPE_DISCONNECTED, FTL_STATUS_EVENT_REASON_API_REQUEST);
    return FTL_SUCCESS;
}

// Called with the send mutex held.
void FtlIngest::closeSockets()
{
    closeFd(mControlFd);
    closeFd(mMediaFd);
    mConnected = false;
}

void FtlIngest::controlLoop()
{
    // One copy of the descriptor is enough: while this loop runs, only the loop itself closes the
    // socket, as disconnect() joins the thread first.
    int fd = -1;
    {
        std::lock_guard<std::mutex> lock(mSendMutex);
        fd = mControlFd;
    }
    auto lastPing = Clock::now();
    auto lastStats = Clock::now();
    const std::string ping = "PING " + std::to_string(mKey.channelId) + "\r\n\r\n";
    while (!mStopControl) {
        pollfd p{fd, POLLIN, 0};
        bool lost = false;
        // The short wait lets the loop notice mStopControl and the timers even when the ingest is
        // silent.
        if (::poll(&p, 1, 100) > 0) {
            char reply[256];
            // Zero means the peer closed the connection, a negative result is an error; both count
            // as lost.
            lost = ::recv(fd, reply, sizeof(reply), 0) <= 0; // replies to PING are not needed
        }
        const auto now = Clock::now();
        if (!lost && now - lastPing >= kPingInterval) {
            lost = !writeAll(fd, ping);
            lastPing = now;
        }
        if (lost) {
            std::lock_guard<std::mutex> lock(mSendMutex);
            closeSockets();
            postEvent(FTL_STATUS_EVENT_TYPE_DISCONNECTED, FTL_STATUS_EVENT_REASON_CONNECTION_LOST);
            return;
        }
        if (now - lastStats >= kStatsInterval) {
            // The measured time is passed on, not the nominal second, so a round that comes at
            // 1080 ms still gives a correct rate.
            postStats(std::chrono::duration_cast<std::chrono::milliseconds>(now - lastStats).count());
            lastStats = now;
        }
    }
}

void FtlIngest::postStats(int64_t periodMs)
{
    ftl_status_msg_t message{};
    message.type = FTL_STATUS_VIDEO_FRAMES;
    {
        // Counters are read and reset under one lock, so a concurrent send() is counted in exactly
        // one period. Nothing is posted while no frame has been completed.
        std::lock_guard<std::mutex> lock(mSendMutex);
        if (mVideoFrames == 0)
            return;
        message.msg.video_stats.bytes_sent = mVideoBytes;
        message.msg.video_stats.frames_sent = mVideoFrames;
        mVideoBytes = 0;
        mVideoFrames = 0;
    }
    message.msg.video_stats.period = periodMs;
    message.msg.video_stats.queue_fullness = 0; // packets go straight to the socket
    std::lock_guard<std::mutex> lock(mStatusMutex);
    mStatus.push_back(message);
    mStatusCond.notify_all();
}

void FtlIngest::postEvent(int type, int reason)
{
    ftl_status_msg_t message{};
    message.type = FTL_STATUS_EVENT;
    message.msg.event.type = type;
    message.msg.event.reason = reason;
    std::lock_guard<std::mutex> lock(mStatusMutex);
    mStatus.push_back(message);
    mStatusCond.notify_all();
}

ftl_status_t FtlIngest::nextStatus(ftl_status_msg_t* message, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mStatusMutex);
    // The predicate guards against spurious wake-ups and returns at once if a message is already
    // queued. On a timeout *message is left untouched.
    if (!mStatusCond.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return !mStatus.empty(); }))
        return FTL_STATUS_TIMEOUT;
    *message = mStatus.front();
    mStatus.pop_front();
    return FTL_SUCCESS;
}

int FtlIngest::send(ftl_media_type_t type, int64_t timeUs, const uint8_t* data, size_t length,
                    bool endOfFrame)
{
    // Held for the whole call, so the sockets cannot be closed between two fragments and sequence
    // numbers go out in order.
    std::lock_guard<std::mutex> lock(mSendMutex);
    if (!mConnected)
        return -FTL_NOT_CONNECTED;
    int sent = 0;
    // The count includes RTP headers: a 100-byte NAL unit yields 112. Packets that could not be
    // sent add nothing, so a result of 0 is possible without an error code.
    const auto emit = [this, &sent](const std::vector<uint8_t>& packet) {
        // A refused datagram (no listener yet) is lost like any other on UDP.
        if (::send(mMediaFd, packet.data(), packet.size(), MSG_NOSIGNAL) > 0)
            sent += int(packet.size());
    };
    if (type == FTL_VIDEO_DATA) {
        mVideo.packNal(timeUs, data, length, endOfFrame, emit);
        mVideoBytes += sent;
        mVideoFrames += endOfFrame ? 1 : 0;
    } else {
        // Each audio packet is a frame of its own, so the marker is always set and endOfFrame is
        // ignored. Audio does not enter the statistics.
        mAudio.packWhole(timeUs, data, length, true, emit);
    }
    return sent;
}
