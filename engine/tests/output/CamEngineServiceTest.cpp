#include "output/camengine/KIVVideoAssistantServer.h"
#include "output/camengine/KivCamEngineTransport.h"
#include "output/camengine/MacDevice.h"
#include "output/camengine/MacDeviceManager.h"
#include "KivTestEngine.h"
#include "PrivateRuntimeFolder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

using ZuririVEV::VideoProperty;
using ZuririVEV::CamEngine::DeviceManager;
using ZuririVEV::CamEngine::MacDeviceManager;
using ZuririVEV::VideoDevice;
using namespace KivVideoInterface;

namespace {

// The camera service and its devices go with the test process, as they go when the engine
// stops, so that no frame ring is left in shared memory.
class ReleaseCameraService : public testing::Environment {
public:
    void TearDown() override { DeviceManager::destroyInstance(); }
};
testing::Environment* const kReleaseCameraService =
    testing::AddGlobalTestEnvironment(new ReleaseCameraService);

// One request or reply laid out byte by byte.
class Message {
public:
    Message(int32_t id, uint32_t size, bool complex = false, uint32_t descriptors = 0)
        : mBytes(static_cast<int>(size), '\0')
    {
        put<uint32_t>(0, complex ? kComplex : 0u);
        put<uint32_t>(4, size);
        put<int32_t>(20, id);
        if (complex)
            put<uint32_t>(24, descriptors);
    }
    explicit Message(QByteArray bytes) : mBytes(std::move(bytes)) {}

    template <typename T>
    void put(size_t offset, T value) { std::memcpy(mBytes.data() + offset, &value, sizeof(T)); }
    template <typename T>
    T get(size_t offset) const
    {
        T value{};
        std::memcpy(&value, mBytes.constData() + offset, sizeof(T));
        return value;
    }
    void port(size_t offset, uint32_t name, uint8_t disposition)
    {
        put(offset, KivMachPortDescriptor{name, 0, 0, disposition, kPortDescriptor});
    }
    void ool(size_t offset, void* data, uint32_t size)
    {
        put(offset, KivMachOolDescriptor{reinterpret_cast<uintptr_t>(data), 0, 1, 0,
                                         kOolDescriptor, size});
    }
    mach_msg_header_t* header() { return reinterpret_cast<mach_msg_header_t*>(mBytes.data()); }
    int32_t returnCode() const { return get<int32_t>(32); }
    uint32_t size() const { return get<uint32_t>(4); }
    int32_t id() const { return get<int32_t>(20); }

    QByteArray mBytes;
};

// Runs a request through the server without a transport.
Message serve(Message& request)
{
    Message reply(QByteArray(KivCamEngineTransport::kReceiveBufferSize, '\0'));
    CMIODPAKIVVideoServer(request.header(), reply.header());
    return reply;
}

// A camera client on the service socket.
class CamClient {
public:
    ~CamClient()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    bool open()
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(MacDeviceManager::serviceSocketPath());
        std::memcpy(address.sun_path, path.constData(), path.size());
        mFd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        return ::connect(mFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    // Sends one request; the reply with its out-of-line data copied into `data`.
    Message call(Message& request, QByteArray* data = nullptr)
    {
        const QByteArray packet = KivCamEngineTransport::pack(request.header());
        ::send(mFd, packet.constData(), packet.size(), 0);
        QByteArray buffer(64 * 1024, '\0');
        const ssize_t received = ::recv(mFd, buffer.data(), buffer.size(), 0);
        buffer.truncate(received > 0 ? static_cast<int>(received) : 0);
        Message reply(buffer);
        if (data && buffer.size() > static_cast<int>(reply.size()))
            *data = buffer.mid(static_cast<int>(reply.size()));
        return reply;
    }
    uint32_t connect(int processId)
    {
        Message request(3419, 36);
        request.put<int32_t>(32, processId);
        Message reply = call(request);
        return reply.get<KivMachPortDescriptor>(28).name;
    }
    int32_t startStream(unsigned long long guid)
    {
        Message request(3428, 64, true, 1);
        request.port(28, 99, kMoveSend);
        request.put<uint64_t>(48, guid);
        return call(request).returnCode();
    }
    int32_t stopStream(unsigned long long guid)
    {
        Message request(3429, 48);
        request.put<uint64_t>(32, guid);
        return call(request).returnCode();
    }

private:
    int mFd = -1;
};

// The process's one manager with its service started anew, without the devices and the client
// places an earlier test of the process left.
MacDeviceManager* startedManager()
{
    usePrivateRuntimeFolder();
    KivTestEngine::start();
    auto* manager = dynamic_cast<MacDeviceManager*>(DeviceManager::getInstance());
    for (const VideoDevice& device : manager->getDevices()) {
        EXPECT_TRUE(manager->destroyDevice(device.getId())) << device.getId().toStdString();
    }
    manager->stopService();
    EXPECT_TRUE(manager->startService());
    return manager;
}

QString createDevice(MacDeviceManager* manager, const QString& uniqueId)
{
    VideoProperty property;
    property.addSupportedProperty(VIDEO_FORMAT_YUY2, QSize(1280, 720), KivGstFrameRate(30, 1));
    property.addSupportedProperty(VIDEO_FORMAT_BGRA, QSize(640, 480), KivGstFrameRate(30, 1));
    property.addSupportedProperty(VIDEO_FORMAT_BGRA, QSize(1920, 1080), KivGstFrameRate(60, 1));
    QString deviceId;
    EXPECT_TRUE(manager->createDevice(uniqueId, QStringLiteral("Nova Camera"), property, deviceId));
    return deviceId;
}

unsigned long long guidOf(MacDeviceManager* manager, const QString& deviceId)
{
    return dynamic_cast<ZuririVEV::CamEngine::MacDevice*>(manager->getDeviceDetails(deviceId))
        ->getGuid();
}

// Collects the manager's signals, which arrive on its server and watch threads, while it lives:
// the manager outlives the test.
struct SignalLog {
    std::mutex lock;
    QStringList events;
    std::vector<QMetaObject::Connection> connections;
    ~SignalLog()
    {
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
    }
    void add(const QString& event)
    {
        std::lock_guard guard(lock);
        events.append(event);
    }
    QStringList take()
    {
        std::lock_guard guard(lock);
        return events;
    }
    void attach(MacDeviceManager* manager)
    {
        connections.push_back(QObject::connect(manager, &DeviceManager::streamStart, manager,
                         [this](QString id) { add("start " + id); }, Qt::DirectConnection));
        connections.push_back(QObject::connect(manager, &DeviceManager::streamStop, manager,
                         [this](QString id) { add("stop " + id); }, Qt::DirectConnection));
        connections.push_back(QObject::connect(manager, &DeviceManager::formatChange, manager,
                         [this](QString, VIDEO_FORMAT format, QSize size, KivGstFrameRate rate) {
                             add(QStringLiteral("format %1 %2x%3 %4/%5")
                                     .arg(format).arg(size.width()).arg(size.height())
                                     .arg(rate.getFrameRateN()).arg(rate.getFrameRateD()));
                         }, Qt::DirectConnection));
    }
};

// Files another user (nobody) made in the shared-memory folder; they go with the fixture.
class PlantedByAnotherUser {
public:
    static constexpr uid_t kNobody = 65534;
    explicit PlantedByAnotherUser(std::vector<std::string> names) : mNames(std::move(names)) {}
    ~PlantedByAnotherUser()
    {
        for (const std::string& name : mNames)
            shm_unlink(name.c_str());
    }
    // False when this process may not act as another user (the tests do not run as root).
    bool plant() const
    {
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
                _exit(2);
            for (const std::string& name : mNames) {
                const int fd = shm_open(name.c_str(), O_CREAT | O_EXCL | O_RDWR, 0644);
                if (fd < 0)
                    _exit(1);
                ::close(fd);
            }
            _exit(0);
        }
        int status = -1;
        return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    std::vector<std::string> mNames;
};

// Gives this thread the file identity of a plain user of the machine while it lives, so that the
// tests, which run as root (the owner of the shared-memory folder), meet another user's files there
// as the user of the program would. The thread's file powers come back with root's identity.
class AsAPlainUser {
public:
    static constexpr uid_t kUser = 65533;
    AsAPlainUser()
    {
        syscall(SYS_setfsgid, kUser);
        syscall(SYS_setfsuid, kUser);
    }
    ~AsAPlainUser()
    {
        syscall(SYS_setfsuid, 0);
        syscall(SYS_setfsgid, 0);
    }
    AsAPlainUser(const AsAPlainUser&) = delete;
    AsAPlainUser& operator=(const AsAPlainUser&) = delete;
};

} // namespace

TEST(CamEngineServiceTest, DevicesNeedTheRunningService)
{
    usePrivateRuntimeFolder();
    KivTestEngine::start();
    DeviceManager* manager = DeviceManager::getInstance();
    // An earlier test of the process may have started it.
    manager->stopService();
    VideoProperty property;
    property.addSupportedProperty(VIDEO_FORMAT_BGRA, QSize(640, 480), KivGstFrameRate(30, 1));
    QString deviceId;
    const qsizetype logMark = KivTestEngine::logText().size();
    EXPECT_FALSE(manager->createDevice(QStringLiteral("abc"), QStringLiteral("Cam"), property, deviceId));
    EXPECT_TRUE(KivTestEngine::logText().mid(logMark).contains("The virtual video device service does not start yet."));
}

TEST(CamEngineServiceTest, CreatesDevicesOnceWithTheLastRecordAsCurrentFormat)
{
    MacDeviceManager* manager = startedManager();
    const QString deviceId = createDevice(manager, QStringLiteral("1a2b"));
    EXPECT_EQ(deviceId, QStringLiteral("0x1a2b0d5b0002"));

    VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
    QSize size;
    KivGstFrameRate rate;
    ASSERT_TRUE(manager->getCurrentFormat(deviceId, format, size, rate));
    EXPECT_EQ(format, VIDEO_FORMAT_BGRA);
    EXPECT_EQ(size, QSize(1920, 1080));
    EXPECT_EQ(rate, KivGstFrameRate(60, 1));

    QString again;
    EXPECT_FALSE(manager->createDevice(QStringLiteral("1a2b"), QStringLiteral("Cam"), VideoProperty(), again));
    EXPECT_TRUE(KivTestEngine::logText().contains("The input unique 1a2b existed."));
    EXPECT_TRUE(manager->destroyDevice(deviceId));
    EXPECT_FALSE(manager->getCurrentFormat(deviceId, format, size, rate));
    EXPECT_FALSE(manager->destroyDevice(deviceId));
}

TEST(CamEngineServiceTest, SecondServiceOnTheSameNameIsRefused)
{
    MacDeviceManager* manager = startedManager();
    MacDeviceManager second;
    EXPECT_FALSE(second.initialize());
    EXPECT_TRUE(KivTestEngine::logText().contains("The service name \"com.kivora.zuririvev.camengine\" existed."));
    manager->stopService();
    EXPECT_FALSE(QFile::exists(MacDeviceManager::serviceSocketPath()));
}

TEST(CamEngineInterfaceTest, RefusesMessagesOutsideTheSubsystemOrOfTheWrongShape)
{
    startedManager();
    Message unknown(3437, 24);
    Message reply = serve(unknown);
    EXPECT_EQ(reply.size(), 36u);
    EXPECT_EQ(reply.id(), 3537);
    EXPECT_EQ(reply.returnCode(), -303);
    Message below(3418, 24);
    EXPECT_EQ(serve(below).returnCode(), -303);

    Message disconnect(3420, 28);
    EXPECT_EQ(serve(disconnect).returnCode(), -304);

    Message states(3421, 40, true, 1);
    states.port(28, 5, kMoveSend);
    EXPECT_EQ(serve(states).returnCode(), -300);
}

TEST(CamEngineInterfaceTest, Rs422CommandSizeMustMatchItsLength)
{
    startedManager();
    for (uint32_t size : {53u, 54u, 56u}) {
        Message command(3427, size);
        command.put<uint32_t>(40, 5);
        const int32_t code = serve(command).returnCode();
        if (size == 56)
            EXPECT_NE(code, -304) << size;
        else
            EXPECT_EQ(code, -304) << size;
    }
    Message tooLong(3427, 48 + 516);
    tooLong.put<uint32_t>(40, 513);
    EXPECT_EQ(serve(tooLong).returnCode(), -304);
}

TEST(CamEngineInterfaceTest, PropertyDataSizeMustMatchItsDescriptor)
{
    MacDeviceManager* manager = startedManager();
    const QString deviceId = createDevice(manager, QStringLiteral("51"));
    SignalLog log;
    log.attach(manager);
    auto* index = static_cast<uint32_t*>(std::malloc(4));
    *index = 52 + 5; // YUY2 640x480
    Message request(3423, 100, true, 2);
    request.ool(28, nullptr, 0);
    request.ool(44, index, 4);
    request.put<uint64_t>(68, guidOf(manager, deviceId));
    request.put<uint32_t>(80, 0x70667420);
    request.put<uint32_t>(96, 8);
    EXPECT_EQ(serve(request).returnCode(), -300);
    EXPECT_TRUE(log.take().isEmpty());
    std::free(index);
}

TEST(CamEngineInterfaceTest, ClientsConnectAndListDevicesOverTheSocket)
{
    MacDeviceManager* manager = startedManager();
    const QString deviceId = createDevice(manager, QStringLiteral("c0de"));
    CamClient client;
    ASSERT_TRUE(client.open());

    Message connect(3419, 36);
    connect.put<int32_t>(32, getpid());
    Message reply = client.call(connect);
    EXPECT_EQ(reply.size(), 40u);
    EXPECT_EQ(reply.id(), 3519);
    EXPECT_TRUE(reply.get<uint32_t>(0) & kComplex);
    EXPECT_EQ(reply.get<KivMachPortDescriptor>(28).disposition, kMakeSend);

    Message states(3421, 40, true, 1);
    states.port(28, 7, kMoveSendOnce);
    QByteArray data;
    reply = client.call(states, &data);
    ASSERT_EQ(reply.size(), 56u);
    EXPECT_EQ(reply.get<uint32_t>(52), 1u);
    ASSERT_EQ(data.size(), 520);
    EXPECT_EQ(QString::fromUtf8(data.constData() + 8), deviceId);
    EXPECT_EQ(QString::fromUtf8(data.constData() + 8 + 256), QStringLiteral("Nova Camera"));

    Message disconnect(3420, 24);
    EXPECT_EQ(client.call(disconnect).returnCode(), 0);
}

TEST(CamEngineInterfaceTest, FormatAndFrameRateChangesAreAnnouncedOnce)
{
    MacDeviceManager* manager = startedManager();
    const QString deviceId = createDevice(manager, QStringLiteral("f0"));
    const unsigned long long guid = guidOf(manager, deviceId);
    SignalLog log;
    log.attach(manager);
    CamClient client;
    ASSERT_TRUE(client.open());
    client.connect(getpid());

    auto setProperty = [&](uint32_t selector, const void* value, uint32_t size) {
        QByteArray bytes(static_cast<const char*>(value), static_cast<int>(size));
        Message request(3423, 100, true, 2);
        request.ool(28, nullptr, 0);
        request.ool(44, bytes.data(), size);
        request.put<uint64_t>(68, guid);
        request.put<uint32_t>(80, selector);
        request.put<uint32_t>(96, size);
        return client.call(request).returnCode();
    };
    const uint32_t sameFormat = 93 + 16; // BGRA 1920x1080, already current
    const uint32_t smaller = 93 + 13;    // BGRA 1280x720
    const double thirty = 30.0;
    EXPECT_EQ(setProperty(0x70667420, &sameFormat, 4), 0);
    EXPECT_EQ(setProperty(0x70667420, &smaller, 4), 0);
    EXPECT_EQ(setProperty(0x6e667274, &thirty, 8), 0);
    EXPECT_EQ(setProperty(0x6e667274, &thirty, 8), 0);
    EXPECT_EQ(log.take(), (QStringList{"format 14 1280x720 60/1", "format 14 1280x720 30/1"}));
}

TEST(CamEngineInterfaceTest, StreamsOfTwoClientsStartAndStopTheDeviceOnce)
{
    MacDeviceManager* manager = startedManager();
    const QString deviceId = createDevice(manager, QStringLiteral("55"));
    const unsigned long long guid = guidOf(manager, deviceId);
    SignalLog log;
    log.attach(manager);
    CamClient first;
    CamClient second;
    ASSERT_TRUE(first.open() && second.open());
    first.connect(getpid());
    second.connect(getpid());

    EXPECT_EQ(first.startStream(guid), 0);
    EXPECT_EQ(second.startStream(guid), 0);
    EXPECT_EQ(first.stopStream(guid), 0);
    EXPECT_EQ(log.take(), QStringList{"start " + deviceId});
    EXPECT_EQ(second.stopStream(guid), 0);
    EXPECT_EQ(log.take(), (QStringList{"start " + deviceId, "stop " + deviceId}));
}

// A viewer in a process of its own: connects, starts the device's stream and waits to be killed.
// Everything it sends is packed before the fork, so the child makes system calls only.
pid_t startViewerProcess(unsigned long long guid)
{
    Message connect(3419, 36);
    connect.put<int32_t>(32, 1); // a number the kernel's peer credentials replace
    Message start(3428, 64, true, 1);
    start.port(28, 99, kMoveSend);
    start.put<uint64_t>(48, guid);
    const QByteArray packets[] = {KivCamEngineTransport::pack(connect.header()),
                                  KivCamEngineTransport::pack(start.header())};
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(MacDeviceManager::serviceSocketPath());
    std::memcpy(address.sun_path, path.constData(), path.size());
    const pid_t child = fork();
    if (child != 0)
        return child;
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        _exit(1);
    char reply[512];
    for (const QByteArray& packet : packets) {
        ::send(fd, packet.constData(), static_cast<size_t>(packet.size()), 0);
        ::recv(fd, reply, sizeof(reply), 0);
    }
    for (;;)
        ::pause();
}

TEST(CamEngineInterfaceTest, StreamOfAVanishedClientStopsWithinOneWatchPeriod)
{
    MacDeviceManager* manager = startedManager();
    const QString deviceId = createDevice(manager, QStringLiteral("de"));
    SignalLog log;
    log.attach(manager);
    const pid_t viewer = startViewerProcess(guidOf(manager, deviceId));
    ASSERT_GT(viewer, 0);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return log.take().contains("start " + deviceId); }, 3000));

    ::kill(viewer, SIGKILL);
    ::waitpid(viewer, nullptr, 0);
    EXPECT_TRUE(KivTestEngine::waitFor([&] { return log.take().contains("stop " + deviceId); }, 3000));
}

TEST(CamEngineInterfaceTest, ClientsAreKnownByTheirPeerCredentialsAndTheirNumberIsCapped)
{
    MacDeviceManager* manager = startedManager();
    CamClient client;
    ASSERT_TRUE(client.open());
    unsigned int port = client.connect(1);
    int processId = 0;
    ASSERT_TRUE(manager->getInternalManager()->GetProcessId(port, processId));
    EXPECT_EQ(processId, getpid());

    // One process holds at most eight client places, so that it cannot lock the others out.
    Message connect(3419, 36);
    for (size_t i = 1; i < 8; ++i)
        ASSERT_EQ(client.call(connect).returnCode(), 0) << i;
    Message refused = client.call(connect);
    EXPECT_EQ(refused.size(), 36u);
    EXPECT_NE(refused.returnCode(), 0);
}

TEST(CamEngineInterfaceTest, ADescriptorOfAnotherTypeIsRefusedAndTheServiceGoesOn)
{
    startedManager();
    CamClient client;
    ASSERT_TRUE(client.open());
    // A property read whose out-of-line slot is a port descriptor: the bytes where an address
    // would stand are the sender's, and must never reach free().
    Message request(3424, 76, true, 1);
    request.put(28, KivMachPortDescriptor{0x41414141, 0x41414141, 0, kMoveSend, kPortDescriptor});
    request.put<uint32_t>(72, 4);
    EXPECT_EQ(client.call(request).returnCode(), kBadArguments);

    Message connect(3419, 36);
    EXPECT_EQ(client.call(connect).size(), 40u);
}

TEST(CamEngineInterfaceTest, FrameRatesOutsideTheDeviceFormatsAreRefused)
{
    MacDeviceManager* manager = startedManager();
    const QString deviceId = createDevice(manager, QStringLiteral("fa"));
    const unsigned long long guid = guidOf(manager, deviceId);
    SignalLog log;
    log.attach(manager);
    CamClient client;
    ASSERT_TRUE(client.open());
    client.connect(0);
    for (double rate : {std::numeric_limits<double>::quiet_NaN(), -1.0, 1e300, 0.0, 25.0,
                        std::numeric_limits<double>::infinity()}) {
        Message request(3423, 100, true, 2);
        request.ool(28, nullptr, 0);
        request.ool(44, &rate, 8);
        request.put<uint64_t>(68, guid);
        request.put<uint32_t>(80, 0x6e667274);
        request.put<uint32_t>(96, 8);
        EXPECT_NE(client.call(request).returnCode(), 0) << rate;
    }
    EXPECT_TRUE(log.take().isEmpty());
}

TEST(CamEngineServiceTest, RingsOfEndedProcessesAreRemovedAtServiceStart)
{
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string stale = QStringLiteral("/kivcamera-%1-%2-7").arg(getuid()).arg(ended).toStdString();
    const std::string ours = QStringLiteral("/kivcamera-%1-%2-7").arg(getuid()).arg(getpid()).toStdString();
    for (const std::string& name : {stale, ours}) {
        const int fd = shm_open(name.c_str(), O_CREAT | O_RDWR, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    startedManager();
    EXPECT_LT(shm_open(stale.c_str(), O_RDONLY, 0), 0);
    const int kept = shm_open(ours.c_str(), O_RDONLY, 0);
    EXPECT_GE(kept, 0);
    ::close(kept);
    shm_unlink(ours.c_str());
}

TEST(CamEngineInterfaceTest, PushedFramesLandInTheDeviceRing)
{
    MacDeviceManager* manager = startedManager();
    const unsigned long long guid = guidOf(manager, createDevice(manager, QStringLiteral("aa")));
    auto* assistant = manager->getInternalManager();
    const QByteArray frame(640 * 480 * 4, '\x7f');
    ASSERT_TRUE(assistant->PushDataToDeviceInputStream(guid, frame.constData(), frame.size()));
    EXPECT_FALSE(assistant->PushDataToDeviceInputStream(guid + 100, frame.constData(), frame.size()));

    const std::string name = assistant->GetFrameRingName(guid);
    const int fd = shm_open(name.c_str(), O_RDONLY, 0);
    ASSERT_GE(fd, 0);
    using Ring = CMIO::DPA::KIVVideo::KivVideoFrameRing;
    const size_t total = sizeof(Ring::Header) + frame.size() * Ring::kSlotCount;
    void* memory = mmap(nullptr, total, PROT_READ, MAP_SHARED, fd, 0);
    ASSERT_NE(memory, MAP_FAILED);
    const auto* header = static_cast<const Ring::Header*>(memory);
    EXPECT_EQ(header->magic, Ring::kMagic);
    EXPECT_EQ(header->sequence, 1u);
    EXPECT_EQ(header->frameSize[0], static_cast<uint64_t>(frame.size()));
    EXPECT_EQ(static_cast<const char*>(memory)[sizeof(Ring::Header) + 10], '\x7f');
    munmap(memory, total);
    ::close(fd);
}

// Another user who lays files in the shared-memory folder under the names this process's rings
// would once have had (user, process and device number) keeps neither the camera from being made
// nor its frames from the client.
TEST(CamEngineInterfaceTest, RingNamesPlantedByAnotherUserDoNotStopTheCamera)
{
    MacDeviceManager* manager = startedManager();
    std::vector<std::string> names;
    for (int guid = 1; guid <= 256; ++guid)
        names.push_back(QStringLiteral("/kivcamera-%1-%2-%3").arg(getuid()).arg(getpid()).arg(guid).toStdString());
    const PlantedByAnotherUser planted(names);
    if (!planted.plant())
        GTEST_SKIP() << "this process cannot act as another user";

    QString deviceId;
    {
        const AsAPlainUser asTheUser;
        deviceId = createDevice(manager, QStringLiteral("planted"));
    }
    ASSERT_FALSE(deviceId.isEmpty());
    const unsigned long long guid = guidOf(manager, deviceId);
    auto* assistant = manager->getInternalManager();
    const QByteArray frame(320 * 240 * 4, '\x5a');
    ASSERT_TRUE(assistant->PushDataToDeviceInputStream(guid, frame.constData(), frame.size()));

    const std::string name = assistant->GetFrameRingName(guid);
    const int fd = shm_open(name.c_str(), O_RDONLY, 0);
    ASSERT_GE(fd, 0) << name;
    using Ring = CMIO::DPA::KIVVideo::KivVideoFrameRing;
    const size_t total = sizeof(Ring::Header) + frame.size() * Ring::kSlotCount;
    void* memory = mmap(nullptr, total, PROT_READ, MAP_SHARED, fd, 0);
    ASSERT_NE(memory, MAP_FAILED);
    const auto* header = static_cast<const Ring::Header*>(memory);
    EXPECT_EQ(header->magic, Ring::kMagic);
    EXPECT_EQ(header->sequence, 1u);
    EXPECT_EQ(header->frameSize[0], static_cast<uint64_t>(frame.size()));
    EXPECT_EQ(QByteArray(static_cast<const char*>(memory) + sizeof(Ring::Header), frame.size()), frame);
    munmap(memory, total);
    ::close(fd);
}

// A ring that cannot be made says why, in the system's words: here no descriptor is left.
TEST(CamEngineInterfaceTest, ARingThatCannotBeMadeSaysWhy)
{
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_NOFILE, &none);
        CMIO::DPA::KIVVideo::KivVideoFrameRing ring;
        const QByteArray said = ring.open(7) ? QByteArray("made") : ring.error().toUtf8();
        (void)!write(answer[1], said.constData(), size_t(said.size()));
        _exit(0);
    }
    ::close(answer[1]);
    QByteArray said(1024, '\0');
    const ssize_t length = read(answer[0], said.data(), size_t(said.size()));
    said.truncate(length > 0 ? int(length) : 0);
    ::close(answer[0]);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_TRUE(said.contains(std::strerror(EMFILE))) << said.constData();
}

TEST(CamEngineInterfaceTest, AReaderWritingTheRingHeaderCannotSteerTheWriter)
{
    MacDeviceManager* manager = startedManager();
    const unsigned long long guid = guidOf(manager, createDevice(manager, QStringLiteral("ab")));
    auto* assistant = manager->getInternalManager();
    const QByteArray first(64 * 64 * 4, '\x11');
    ASSERT_TRUE(assistant->PushDataToDeviceInputStream(guid, first.constData(), first.size()));

    using Ring = CMIO::DPA::KIVVideo::KivVideoFrameRing;
    const int fd = shm_open(assistant->GetFrameRingName(guid).c_str(), O_RDWR, 0);
    ASSERT_GE(fd, 0);
    const size_t total = sizeof(Ring::Header) + first.size() * Ring::kSlotCount;
    void* memory = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto* header = static_cast<Ring::Header*>(memory);
    header->slotSize = uint64_t(1) << 40;
    header->sequence = 12345;

    const QByteArray second(first.size(), '\x22');
    ASSERT_TRUE(assistant->PushDataToDeviceInputStream(guid, second.constData(), second.size()));
    EXPECT_EQ(header->sequence, 2u);
    EXPECT_EQ(header->slotSize, static_cast<uint64_t>(first.size()));
    EXPECT_EQ(static_cast<const char*>(memory)[sizeof(Ring::Header) + first.size() + 5], '\x22');
    munmap(memory, total);
    ::close(fd);
}

// A reader that cuts the shared ring short loses its ring; the engine writes on, into a fresh ring
// under the same name that the next reader opens.
TEST(CamEngineInterfaceTest, AReaderTruncatingTheRingEndsOnlyThatReader)
{
    MacDeviceManager* manager = startedManager();
    const unsigned long long guid = guidOf(manager, createDevice(manager, QStringLiteral("trunc")));
    auto* assistant = manager->getInternalManager();
    const QByteArray first(64 * 64 * 4, '\x11');
    ASSERT_TRUE(assistant->PushDataToDeviceInputStream(guid, first.constData(), first.size()));

    using Ring = CMIO::DPA::KIVVideo::KivVideoFrameRing;
    const std::string name = assistant->GetFrameRingName(guid);
    const int cut = shm_open(name.c_str(), O_RDWR, 0);
    ASSERT_GE(cut, 0);
    ASSERT_EQ(ftruncate(cut, 0), 0);

    const QByteArray second(first.size(), '\x22');
    EXPECT_TRUE(assistant->PushDataToDeviceInputStream(guid, second.constData(), second.size()));
    struct stat info {};
    ASSERT_EQ(fstat(cut, &info), 0);
    EXPECT_EQ(info.st_size, 0);
    ::close(cut);

    const int fd = shm_open(name.c_str(), O_RDONLY, 0);
    ASSERT_GE(fd, 0);
    const size_t total = sizeof(Ring::Header) + first.size() * Ring::kSlotCount;
    ASSERT_EQ(fstat(fd, &info), 0);
    ASSERT_GE(static_cast<size_t>(info.st_size), total);
    void* memory = mmap(nullptr, total, PROT_READ, MAP_SHARED, fd, 0);
    ASSERT_NE(memory, MAP_FAILED);
    const auto* header = static_cast<const Ring::Header*>(memory);
    EXPECT_EQ(header->magic, Ring::kMagic);
    EXPECT_EQ(header->sequence, 2u);
    EXPECT_EQ(static_cast<const char*>(memory)[sizeof(Ring::Header) + first.size() + 5], '\x22');
    munmap(memory, total);
    ::close(fd);
}

// A reader of the same user that cuts the ring short over and over, from a process of its own,
// while frames of every size are written: the writer lives on and every push lands.
TEST(CamEngineInterfaceTest, AReaderTruncatingInALoopNeverStopsTheWriter)
{
    using Ring = CMIO::DPA::KIVVideo::KivVideoFrameRing;
    Ring ring;
    ASSERT_TRUE(ring.open(515151));
    const std::string name = ring.name().toStdString();
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        // The reader ends with the writer, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int fd = shm_open(name.c_str(), O_RDWR, 0);
        const char ready = fd >= 0 ? 'y' : 'n';
        (void)!write(started[1], &ready, 1);
        for (;;) {
            const int current = shm_open(name.c_str(), O_RDWR, 0);
            if (current >= 0) {
                (void)!ftruncate(current, 0);
                ::close(current);
            }
            (void)!ftruncate(fd, 0);
        }
    }
    char ready = 0;
    ASSERT_EQ(read(started[0], &ready, 1), 1);
    EXPECT_EQ(ready, 'y');
    ::close(started[0]);
    ::close(started[1]);

    int landed = 0;
    for (int round = 0; round < 3000; ++round) {
        const size_t size = 4096 + size_t(round % 7) * 65536;
        const std::vector<char> frame(size, static_cast<char>(round));
        landed += ring.push(frame.data(), size) ? 1 : 0;
    }
    ::kill(reader, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(reader, &status, 0), reader);
    EXPECT_EQ(landed, 3000);
    EXPECT_EQ(ring.sequence(), 3000u);
}
