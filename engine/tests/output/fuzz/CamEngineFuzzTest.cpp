/*
 * Plays both client and camera service in one test program, over a local socket in a temporary
 * folder. Requests are built byte by byte, damaged at random or left whole, and sent to a
 * KivCamEngineTransport, which hands them to MessagesAndNotifications. The test itself serves the
 * transport, so serveOnce has to run between sending a request and waiting for its reply. Where
 * limits per process are tested, forked children are the other processes and the parent keeps
 * serving while they wait. The bridge from fuzzAssistant is shared, so devices and client places
 * carry over from one test to the next.
 */
#include "output/camengine/KIVVideoAssistantServer.h"
#include "output/camengine/KivCamEngineTransport.h"

#include "CamEngineFuzzRoutines.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

// Mutated requests from a seed of well-formed ones, thrown at the camera service's transport and
// request handler, and a frame ring whose header a reader keeps scribbling on. Built with the
// address and undefined-behaviour sanitizers: any stray read, write or free ends the run.

using namespace KivVideoInterface;
using CMIO::DPA::KIVVideo::KivDeviceFormat;
using CMIO::DPA::KIVVideo::KivVideoFrameRing;

namespace {

constexpr int kRounds = 20000;

// A request as raw bytes: flags at 0, size at 4 and id at 20, then the descriptor count at 24 when
// there are descriptors. Bytes that no call sets stay zero. The size field covers the fixed part
// only: request 3423 states 100 but travels as 104 bytes, with its four-byte region behind it.
class Request {
public:
    Request(int32_t id, uint32_t size, uint32_t descriptors = 0) : mBytes(size, 0)
    {
        put<uint32_t>(0, descriptors ? kComplex : 0u);
        put<uint32_t>(4, size);
        put<int32_t>(20, id);
        if (descriptors)
            put<uint32_t>(24, descriptors);
    }
    // T decides how many bytes are written: put(48, 1.5) fills 48 to 55. The caller must keep
    // offset plus sizeof(T) within the size given to the constructor. The copy goes through memcpy
    // because fields need not be aligned, such as the eight-byte guid at 68 in request 3423.
    template <typename T>
    Request& put(size_t offset, T value)
    {
        std::memcpy(mBytes.data() + offset, &value, sizeof(T));
        return *this;
    }
    Request& port(size_t offset, uint8_t disposition)
    {
        return put(offset, KivMachPortDescriptor{7, 0, 0, disposition, kPortDescriptor});
    }
    // Adds the descriptor and its region together. Regions travel in the order of the calls, and
    // one of size 0 adds a descriptor but no bytes to the packet.
    Request& ool(size_t offset, uint32_t size)
    {
        mRegions.append(QByteArray(static_cast<int>(size), '\x05'));
        return put(offset, KivMachOolDescriptor{0, 0, 1, 0, kOolDescriptor, size});
    }
    // The packet as it travels: the fixed part, then the out-of-line regions.
    QByteArray packet() const
    {
        QByteArray bytes(reinterpret_cast<const char*>(mBytes.data()), static_cast<int>(mBytes.size()));
        for (const QByteArray& region : mRegions)
            bytes += region;
        return bytes;
    }

private:
    std::vector<unsigned char> mBytes;
    QList<QByteArray> mRegions;
};

// One well-formed request of every routine, aimed at device 1.
std::vector<QByteArray> seedRequests()
{
    const uint64_t guid = 1;
    const uint32_t format = 0x70667420;
    std::vector<QByteArray> seeds;
    // Other tests pick seeds by position: the first must stay the Connect and the second the bare
    // 24-byte request.
    seeds.push_back(Request(3419, 36).put<int32_t>(32, 1).packet());
    seeds.push_back(Request(3420, 24).packet());
    seeds.push_back(Request(3421, 40, 1).port(28, kMoveSendOnce).packet());
    seeds.push_back(Request(3422, 76, 1).port(28, kMoveSendOnce).put(48, guid).put(64, format).packet());
    seeds.push_back(Request(3423, 100, 2).ool(28, 0).ool(44, 4).put(68, guid).put(80, format)
                        .put<uint32_t>(92, 0).put<uint32_t>(96, 4).packet());
    seeds.push_back(Request(3424, 76, 1).ool(28, 0).put(52, guid).put(60, format).packet());
    seeds.push_back(Request(3425, 64, 1).port(28, kMoveSendOnce).put(48, guid).packet());
    seeds.push_back(Request(3426, 48).put(32, guid).packet());
    seeds.push_back(Request(3427, 56).put(32, guid).put<uint32_t>(40, 5).put<uint32_t>(52, 16).packet());
    seeds.push_back(Request(3428, 64, 1).port(28, kMoveSend).put(48, guid).packet());
    seeds.push_back(Request(3429, 48).put(32, guid).packet());
    seeds.push_back(Request(3430, 40).put(32, guid).packet());
    for (int32_t id = 3431; id <= 3434; ++id)
        seeds.push_back(Request(id, 48).put(32, guid).packet());
    seeds.push_back(Request(3435, 52).put(32, guid).packet());
    seeds.push_back(Request(3436, 60).put(32, guid).put(48, 1.5).packet());
    return seeds;
}

// Works on its own copy, so the seed stays whole for later rounds. Makes one to four edits, each
// on the result of the one before. A truncation at 0 empties the packet and ends the loop, which
// also keeps the remainder by packet.size() from dividing by zero.
QByteArray mutate(QByteArray packet, std::mt19937& random)
{
    static constexpr unsigned char kInteresting[] = {0, 1, 0x7f, 0x80, 0xff};
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits && !packet.isEmpty(); ++i) {
        const int at = static_cast<int>(random() % packet.size());
        switch (random() % 6) {
        case 0: packet[at] = static_cast<char>(packet[at] ^ (1 << (random() % 8))); break;
        case 1: packet[at] = static_cast<char>(kInteresting[random() % sizeof(kInteresting)]); break;
        case 2: packet.truncate(at); break;
        case 3: packet.append(QByteArray(static_cast<int>(random() % 64), static_cast<char>(random()))); break;
        // The first descriptor starts at 28 with its type byte at 39; a second one 16 bytes later
        // has its own at 55. The remainder keeps the index inside shorter packets: with 45 bytes,
        // 16 % 6 is 4, so byte 43 is written.
        case 4: // a descriptor type byte
            if (packet.size() > 39)
                packet[39 + 16 * static_cast<int>(random() % 2) % (packet.size() - 39)] = static_cast<char>(random() % 3);
            break;
        // Half the values are below 200, close to the seeds' real sizes of 24 to 100, and half are
        // drawn from the full 32 bits. The length check skips a field that an earlier truncation
        // has cut off.
        default: { // the size or the descriptor count
            const uint32_t value = static_cast<uint32_t>(random() % 2 ? random() % 200 : random());
            const int field = random() % 2 ? 4 : 24;
            if (packet.size() >= field + 4)
                std::memcpy(packet.data() + field, &value, sizeof(value));
        }
        }
    }
    return packet;
}

// A non-blocking client connection. SOCK_SEQPACKET keeps message boundaries, so one send is one
// packet and one recv takes at most one.
class ServiceSocket {
public:
    explicit ServiceSocket(const QString& path) : mPath(QFile::encodeName(path)) { reconnect(); }
    ~ServiceSocket() { ::close(mFd); }
    void reconnect()
    {
        // The constructor arrives here with mFd at -1 and has nothing to close. Later calls must
        // close the old connection, or descriptors would pile up over the rounds.
        if (mFd >= 0)
            ::close(mFd);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path has to be shorter than sun_path; the zeroed address then supplies its
        // terminator.
        std::memcpy(address.sun_path, mPath.constData(), mPath.size());
        mFd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0);
        ::connect(mFd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    }
    bool send(const QByteArray& packet)
    {
        // Without MSG_NOSIGNAL, writing to a connection the service has closed would raise SIGPIPE
        // and end the test program instead of returning an error.
        return ::send(mFd, packet.constData(), static_cast<size_t>(packet.size()), MSG_NOSIGNAL) >= 0;
    }
    // False once the service has hung up on this connection.
    bool drain()
    {
        char reply[64 * 1024];
        const ssize_t received = ::recv(mFd, reply, sizeof(reply), MSG_DONTWAIT);
        // Zero means the other end closed, and errors other than "nothing waiting" count as closed
        // too. An idle connection therefore gives true, as does one with a reply.
        return received != 0 && !(received < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    bool answered()
    {
        // A hang-up wakes poll as well, so only a recv of more than zero bytes counts as an
        // answer.
        pollfd entry{mFd, POLLIN, 0};
        char reply[512];
        return ::poll(&entry, 1, 1000) == 1 && ::recv(mFd, reply, sizeof(reply), 0) > 0;
    }
    // True when the reply to a Connect names a client port (an error reply carries no port).
    bool granted(int timeoutMs)
    {
        pollfd entry{mFd, POLLIN, 0};
        uint32_t reply[128] = {};
        // 40 bytes is the least that holds the 24-byte header, the count and a 12-byte port
        // descriptor at 28.
        return ::poll(&entry, 1, timeoutMs) == 1 && ::recv(mFd, reply, sizeof(reply), 0) >= 40 &&
               (reply[0] & kComplex) != 0;
    }

private:
    QByteArray mPath;
    int mFd = -1;
};

} // namespace

TEST(CamEngineFuzzTest, MutatedRequestsNeverHurtTheService)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/service");
    KivCamEngineTransport transport;
    ASSERT_TRUE(transport.listen(path));
    KivDeviceFormat format;
    format.formatIndex = 5;
    format.frameRateNumerator = 30;
    format.frameRateDenominator = 1;
    char id[] = "fuzz";
    char name[] = "Fuzz Cam";
    unsigned long long guid = 0;
    ASSERT_TRUE(fuzzAssistant().CreateDevice(id, name, &format, 1, guid));

    const std::vector<QByteArray> seeds = seedRequests();
    // The fixed seed makes a failing run repeatable with the same build.
    std::mt19937 random(20261217);
    ServiceSocket client(path);
    transport.serveOnce(50, MessagesAndNotifications);
    int hungUp = 0;
    for (int round = 0; round < kRounds; ++round) {
        const QByteArray& seed = seeds[random() % seeds.size()];
        // One round in eight, about 2500 in all, sends its seed unchanged, so whole requests are
        // mixed in with damaged ones.
        if (!client.send(random() % 8 ? mutate(seed, random) : seed)) {
            client.reconnect();
            ++hungUp;
        }
        // Client and service share this thread: no reply can be waiting for drain until the
        // service has had its turn.
        transport.serveOnce(0, MessagesAndNotifications);
        if (!client.drain()) {
            client.reconnect();
            ++hungUp;
        }
    }
    // Well-formed requests are still answered after all that.
    ServiceSocket last(path);
    transport.serveOnce(50, MessagesAndNotifications);
    ASSERT_TRUE(last.send(seeds.front()));
    transport.serveOnce(50, MessagesAndNotifications);
    EXPECT_TRUE(last.answered());
    // Hanging up on a damaged packet is an accepted outcome, so the count is reported and not
    // checked.
    RecordProperty("hung_up", hungUp);
}

TEST(CamEngineFuzzTest, AReaderScribblingOnTheRingHeaderNeverMovesTheWriter)
{
    KivVideoFrameRing ring;
    ASSERT_TRUE(ring.open(424242));
    // Without O_CREAT this opens only an object that already exists, so it succeeds only if the
    // ring has made one under that name.
    const int fd = shm_open(ring.name().toUtf8().constData(), O_RDWR, 0);
    ASSERT_GE(fd, 0);
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        const size_t size = 1 + random() % 8192;
        const QByteArray frame(static_cast<int>(size), static_cast<char>(round));
        ASSERT_TRUE(ring.push(frame.constData(), size));
        // The size is asked for again in each round, so the mapping covers the object as it is
        // after this push.
        struct stat info{};
        ASSERT_EQ(fstat(fd, &info), 0);
        void* memory = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ | PROT_WRITE,
                            MAP_SHARED, fd, 0);
        ASSERT_NE(memory, MAP_FAILED);
        auto* header = static_cast<KivVideoFrameRing::Header*>(memory);
        // The header was overwritten with noise in the round before, so the number can only be
        // right if the writer keeps its own count: after round 0 it is 1, noise replaces it, and
        // round 1 must still show 2.
        EXPECT_EQ(header->sequence, static_cast<uint64_t>(round + 1));
        std::vector<unsigned char> noise(sizeof(KivVideoFrameRing::Header));
        for (unsigned char& byte : noise)
            byte = static_cast<unsigned char>(random());
        std::memcpy(memory, noise.data(), noise.size());
        munmap(memory, static_cast<size_t>(info.st_size));
    }
    ::close(fd);
}

// Request ids at the top of their range give a reply id that wraps instead of overflowing.
TEST(CamEngineFuzzTest, ReplyIdsOfExtremeRequestIdsDoNotOverflow)
{
    for (const int32_t id : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max() - 99,
                             std::numeric_limits<int32_t>::min()}) {
        Request request(id, 24);
        QByteArray packet = request.packet();
        std::vector<unsigned char> reply(1024, 0);
        auto* in = reinterpret_cast<mach_msg_header_t*>(packet.data());
        auto* out = reinterpret_cast<mach_msg_header_t*>(reply.data());
        // The handler is called directly, without a transport. It must report these ids as not
        // handled, yet still fill in the reply's id.
        EXPECT_FALSE(MessagesAndNotifications(in, out)) << id;
        // The sum is made in 64 bits and then cut to 32, so the expected value wraps without
        // signed overflow: one past the maximum becomes the minimum.
        EXPECT_EQ(out->id, static_cast<int32_t>(static_cast<int64_t>(id) + kReplyIdOffset)) << id;
    }
}

// Eight connections of one process are served; its ninth is closed at once, while another
// process's connection still finds a place.
TEST(CamEngineFuzzTest, OneProcessHoldsAtMostEightConnections)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/service");
    KivCamEngineTransport transport;
    ASSERT_TRUE(transport.listen(path));
    std::vector<std::unique_ptr<ServiceSocket>> clients;
    for (int i = 0; i < KivCamEngineTransport::kMaxConnectionsPerProcess + 1; ++i) {
        clients.push_back(std::make_unique<ServiceSocket>(path));
        // Serving after each connection lets the service take them one at a time, so the last one
        // made is the one over the limit.
        transport.serveOnce(50, MessagesAndNotifications);
    }
    const QByteArray hello = seedRequests()[1];
    for (int i = 0; i < KivCamEngineTransport::kMaxConnectionsPerProcess; ++i) {
        ASSERT_TRUE(clients[size_t(i)]->send(hello)) << i;
        transport.serveOnce(50, MessagesAndNotifications);
        EXPECT_TRUE(clients[size_t(i)]->answered()) << i;
    }
    ServiceSocket& ninth = *clients.back();
    // The result is not checked because the service may already have closed this connection. A
    // missing answer alone could be a timeout; the failing drain below shows the hang-up.
    ninth.send(hello);
    transport.serveOnce(50, MessagesAndNotifications);
    EXPECT_FALSE(ninth.answered());
    EXPECT_FALSE(ninth.drain());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ServiceSocket other(path);
        other.send(hello);
        // _exit skips destructors and the rest of the test run, so the child does not remove the
        // temporary folder its parent still uses.
        _exit(other.answered() ? 0 : 1);
    }
    int status = 0;
    // A blocking waitpid would stop the parent from serving the very request the child is waiting
    // on.
    for (int i = 0; i < 100 && waitpid(child, &status, WNOHANG) == 0; ++i)
        transport.serveOnce(50, MessagesAndNotifications);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A forked client process: asks for `wanted` client places on connections of its own, writes how
// many it got and holds them until the test ends it.
class PlaceHolder {
public:
    PlaceHolder(const QString& path, int wanted)
    {
        // If the pipe or the fork fails, mPid stays below 1 and granted returns -1.
        int report[2];
        if (::pipe(report) != 0)
            return;
        mPid = fork();
        if (mPid == 0) {
            ::close(report[0]);
            // Never returns, so the child does not go on into the test body.
            holdPlaces(path, wanted, report[1]);
        }
        ::close(report[1]);
        mReport = report[0];
    }
    ~PlaceHolder()
    {
        // The check matters: kill with -1 would signal every process this user may signal. The
        // child is ended and reaped before its places are released, so it cannot ask for more
        // afterwards.
        if (mPid > 0) {
            ::kill(mPid, SIGTERM);
            ::waitpid(mPid, nullptr, 0);
            releasePlaces(mPid);
        }
        ::close(mReport);
    }
    PlaceHolder(const PlaceHolder&) = delete;
    PlaceHolder& operator=(const PlaceHolder&) = delete;

    // Serves the transport until the process reports; -1 when it never does.
    int granted(KivCamEngineTransport& transport)
    {
        // Polls the pipe without waiting, since the child can only report once its requests have
        // been served. A child that exits without writing closes the pipe, and the empty read
        // gives -1.
        for (int round = 0; mPid > 0 && round < 1200; ++round) {
            transport.serveOnce(20, MessagesAndNotifications);
            pollfd entry{mReport, POLLIN, 0};
            unsigned char count = 0;
            if (::poll(&entry, 1, 0) == 1)
                return ::read(mReport, &count, 1) == 1 ? count : -1;
        }
        return -1;
    }

private:
    // The bridge outlives the test: a later process given the same number must start with none.
    static void releasePlaces(pid_t pid)
    {
        auto& assistant = fuzzAssistant();
        std::vector<unsigned int> clients;
        assistant.GetClients(clients);
        for (unsigned int port : clients) {
            int owner = 0;
            if (assistant.GetProcessId(port, owner) && owner == pid)
                assistant.Disconnect(port);
        }
    }

    [[noreturn]] static void holdPlaces(const QString& path, int wanted, int report)
    {
        const QByteArray connect = seedRequests()[0];
        std::vector<std::unique_ptr<ServiceSocket>> places;
        // Sends every request before waiting for any reply, each on its own connection. The count
        // is reported as one byte, so wanted must not exceed 255.
        for (int i = 0; i < wanted; ++i) {
            places.push_back(std::make_unique<ServiceSocket>(path));
            places.back()->send(connect);
        }
        unsigned char count = 0;
        for (const auto& place : places)
            count += place->granted(10000) ? 1 : 0;
        // Stays alive with its connections open until SIGTERM, so the places remain taken while
        // other processes ask for theirs.
        if (::write(report, &count, 1) == 1)
            ::pause();
        _exit(0);
    }

    pid_t mPid = -1;
    int mReport = -1;
};

// Nine processes of one user holding all their places still leave one for a tenth, and that one,
// too, gets no more than its own.
TEST(CamEngineFuzzTest, ProcessesHoldingTheirPlacesLeaveOneForAnother)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/service");
    KivCamEngineTransport transport;
    ASSERT_TRUE(transport.listen(path));
    const int perProcess = KivCamEngineTransport::kMaxConnectionsPerProcess;
    std::vector<std::unique_ptr<PlaceHolder>> holders;
    for (int i = 0; i < 9; ++i) {
        holders.push_back(std::make_unique<PlaceHolder>(path, perProcess));
        // Waiting for each report before the next fork means all nine hold their places when the
        // tenth asks. At eight each that is 72 taken, and the tenth asks for nine and gets eight.
        EXPECT_EQ(holders.back()->granted(transport), perProcess) << "process " << i;
    }
    PlaceHolder tenth(path, perProcess + 1);
    EXPECT_EQ(tenth.granted(transport), perProcess);
}

// The bridge's client places are shared out the same way.
TEST(CamEngineFuzzTest, OneProcessTakesAtMostEightClientPlaces)
{
    auto& assistant = fuzzAssistant();
    std::vector<unsigned int> ports;
    // The bridge is called directly with made-up process numbers, so no processes or sockets are
    // needed.
    for (size_t i = 0; i < CMIO::DPA::KIVVideo::Server::Assistant::kMaxClientsPerProcess; ++i) {
        unsigned int port = 0;
        ASSERT_EQ(assistant.Connect(4242, &port), 0) << i;
        ports.push_back(port);
    }
    unsigned int refused = 0;
    EXPECT_NE(assistant.Connect(4242, &refused), 0);
    unsigned int other = 0;
    EXPECT_EQ(assistant.Connect(4343, &other), 0);
    // Giving back one place must let the same process connect again, so the limit counts places
    // held and not connects made.
    EXPECT_EQ(assistant.Disconnect(ports.front()), 0);
    EXPECT_EQ(assistant.Connect(4242, &refused), 0);
}
