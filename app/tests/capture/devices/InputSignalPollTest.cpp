/*
 * Checks the poll that watches capture cards for a changed input signal. A recording port replaces
 * the page and the device facade: the test sets what the poll may read, runs one tick on a worker
 * thread, and compares the ordered list of calls the poll made. The last test uses a real page
 * instead, with one thread copying its state while the GUI thread edits the scene, and counts
 * copies that mix two states.
 */
#include "capture/devices/InputSignalPoll.h"
#include "capture/MainPageTestAccess.h"
#include "KivTestEngine.h"
#include "support/AppTestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QMutexLocker>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// The page and the facade as the poll sees them: inputs per device, and the hand-overs and
// inputs in the order the poll made them.
class RecordingPollPort : public InputSignalPollPort {
public:
    // The poll gets this mutex through deviceStateMutex. A test that holds it plays the GUI thread
    // being busy with the page.
    QMutex pageMutex;
    InputSignalPageState page;
    QList<KivGstVideoDevice> devices;
    // Keyed by device id. A device without an entry still has its query recorded, but the read
    // fails.
    QMap<QString, InputSignalFacts> inputs;
    // Keyed by size in the form sizeKey makes, such as 1280x720. The device id plays no part in
    // the lookup.
    QMap<QString, QList<KivGstFrameRate>> offeredRates;
    bool graph = true;
    // Decides whether getHdrInfo succeeds; the range it reports is SDR either way.
    bool hdrReadable = false;
    bool conversionOn = true;
    // Written on the worker and read by the test after the worker has been waited for, so it needs
    // no lock.
    int pageReads = 0;

    // Returns a copy taken under the lock, so the caller can compare it while another thread could
    // still record.
    QStringList calls()
    {
        QMutexLocker locker(&m_callsMutex);
        return m_calls;
    }

    bool hasGraph() override { return graph; }
    QMutex& deviceStateMutex() override { return pageMutex; }
    bool readPageState(InputSignalPageState& state) override
    {
        ++pageReads;
        state = page;
        return true;
    }
    QList<KivGstVideoDevice> signalDevices() override { return devices; }
    QList<KivGstAudioDevice> audioDevicesOfMaster(const QString&) override { return {}; }
    bool isSupportGettingInputSignal(const KivGstVideoDevice& device) override
    {
        return device.product != KivGstDevice::PRODUCT_NONE;
    }
    bool getInputSignal(const KivGstVideoDevice& device, InputSignalFacts& facts) override
    {
        record("query " + device.id);
        if (!inputs.contains(device.id))
            return false;
        facts = inputs.value(device.id);
        return true;
    }
    bool getHdrInfo(const KivGstVideoDevice&, KivGstDeviceStates::DYNAMIC_RANGE& range) override
    {
        range = KivGstDeviceStates::DYNAMIC_RANGE_SDR;
        return hdrReadable;
    }
    bool getHdrToSdrHwConvertionMode(const KivGstVideoDevice&, bool& on) override
    {
        on = conversionOn;
        return true;
    }
    bool setHdrToSdrHwConvertionMode(const KivGstVideoDevice&, bool on) override
    {
        record(QStringLiteral("conversion %1").arg(on));
        return true;
    }
    // The device's rate within 0.01 fps of the input at that size, 0/0 when none.
    KivGstFrameRate convertFrameRate(const QString&, VIDEO_FORMAT, QSize size, int hundredths) override
    {
        // The first rate that fits wins. For an input of 5994, 60000/1001 gives about 5994.006 and
        // fits, while 60/1 gives 6000 and is 6 away. For 2500 neither fits, and the caller gets
        // 0/0.
        for (const KivGstFrameRate& rate : offeredRates.value(sizeKey(size))) {
            if (qAbs(rate.getFrameRate().toDouble() * 100 - hundredths) < 1.0)
                return rate;
        }
        return KivGstFrameRate(0, 0);
    }
    CaptureModes captureModes(const QString&) override { return {}; }
    bool isUsingVrrRecord() override { return false; }
    void closeStaleDialog() override { record("close dialog"); }
    void stopDetection() override { record("stop detection"); }
    void stopRecordingAndStreaming() override { record("stop outputs"); }
    void writeSingleModeSource(const AVSource&) override { record("write single source"); }
    void writeAudioFormat(int, AUDIO_FORMAT) override { record("write audio format"); }
    void restartSinglePreview(const QString&, int, int, int, int, VIDEO_FORMAT) override { record("restart"); }
    void inputStatesChanged(const QString& id, int sourceId, bool, int width, int height, bool, int frameRate,
                            int format) override
    {
        record(QStringLiteral("changed %1 %2 %3x%4@%5 %6").arg(id).arg(sourceId).arg(width).arg(height).arg(frameRate).arg(format));
    }
    void inputStatesUpdated(int sourceId, int product, const InputSignalFacts& facts) override
    {
        // The text holds source id, product number and lock state: "updated 3 2 1" is source 3,
        // product 2, locked.
        record(QStringLiteral("updated %1 %2 %3").arg(sourceId).arg(product).arg(facts.locked));
    }
    void removeAndAddAudioSourceBySourceId(int, int, int) override { record("re-add audio"); }
    void removeAndAddRT62VideoSource(const QString&, int, int, int, int, int) override { record("rebuild rt62"); }

    static QString sizeKey(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

private:
    // Uses a mutex of its own, separate from pageMutex, so that recording a call cannot block
    // while the poll or a test holds the page.
    void record(const QString& call)
    {
        QMutexLocker locker(&m_callsMutex);
        m_calls << call;
    }
    QMutex m_callsMutex;
    QStringList m_calls;
};

KivGstVideoDevice device(const QString& id, KivGstDevice::PRODUCT product)
{
    KivGstVideoDevice result;
    result.id = id;
    result.product = product;
    result.path = "/dev/" + id;
    result.masterId = id + "-master";
    return result;
}

AVSource videoSource(const QString& id, int srcId, int width, int height, int fpsN, int fpsD)
{
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
    source.deviceId = id;
    source.srcId = srcId;
    source.deviceSourceWidth = width;
    source.deviceSourceHeight = height;
    source.deviceSourceFpsN = fpsN;
    source.deviceSourceFpsD = fpsD;
    source.deviceSourceFormat = VIDEO_FORMAT_NV12;
    return source;
}

// The rate is in hundredths of a frame per second: 6000 is 60 fps and 5994 is 59.94 fps.
InputSignalFacts facts(int width, int height, int rate, bool locked = true)
{
    InputSignalFacts result;
    result.locked = locked;
    result.width = width;
    result.height = height;
    result.progressive = true;
    result.frameRate = rate;
    return result;
}

// One tick on a thread of its own, as the detection thread runs it.
void tickOnWorker(InputSignalPoll& poll)
{
    // The tick must run on another thread for the lock test, where the test's own thread holds the
    // mutex. The wait limit turns a tick that blocks into a failure.
    std::unique_ptr<QThread> worker(QThread::create([&poll] { poll.tick(); }));
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
}

class InputSignalPollTest : public testing::Test {
protected:
    RecordingPollPort port;
    // Declared after port because it is built with a reference to it.
    InputSignalPoll poll{port};

    void SetUp() override
    {
        port.devices = {device("rm22", KivGstDevice::PRODUCT_RM22)};
        port.page.mode = PREVIEW_MODE_SINGLE;
        // The source matches the 1080p input at 60 fps, so a test gets a change only by supplying
        // a different signal.
        port.page.singleModeSource = videoSource("rm22", 3, 1920, 1080, 60, 1);
        port.page.sources = {port.page.singleModeSource};
        port.offeredRates = {{"1920x1080", {KivGstFrameRate(60, 1)}},
                             {"1280x720", {KivGstFrameRate(60000, 1001), KivGstFrameRate(60, 1)}}};
    }
};

TEST_F(InputSignalPollTest, AnRm22InSingleModeClosesTheDialogStopsDetectionThenAsksForTheNewCapture)
{
    // The input equals what the source captures, so the tick reports the state and asks for
    // nothing more.
    port.inputs["rm22"] = facts(1920, 1080, 6000);
    tickOnWorker(poll);
    EXPECT_EQ(port.calls(), (QStringList{"query rm22", "updated 3 2 1"}));

    port.inputs["rm22"] = facts(1280, 720, 5994);
    tickOnWorker(poll);
    // mid(2) drops the two calls of the first tick. The change carries -1 and not source id 3,
    // because in single mode the preview is addressed by its device.
    EXPECT_EQ(port.calls().mid(2), (QStringList{"query rm22", "updated 3 2 1", "close dialog", "stop detection",
                                                "changed rm22 -1 1280x720@5994 4"}));
}

TEST_F(InputSignalPollTest, ALockHeldByTheGuiThreadSkipsTheTickUnread)
{
    // This signal would lead to a change if it were read, so an empty call list shows that the
    // tick gave up. With pageReads at 0, the lock is tried before the page is copied.
    port.inputs["rm22"] = facts(1280, 720, 5994);
    port.pageMutex.lock();
    tickOnWorker(poll);
    port.pageMutex.unlock();
    EXPECT_TRUE(port.calls().isEmpty());
    EXPECT_EQ(port.pageReads, 0);
}

TEST_F(InputSignalPollTest, ReportsWhatItMayAndRebuildsOnlyWhatItMust)
{
    struct Case {
        const char* name;
        PREVIEW_MODE mode;
        bool graph;
        InputSignalFacts signal;
        QStringList expected;
    };
    // An unlocked input and a rate the device lacks are reported but change nothing. Multiple mode
    // names source 3 and, unlike single mode, does not stop detection. Without a graph or a
    // preview the card is not even queried.
    const QList<Case> cases = {
        {"no graph", PREVIEW_MODE_SINGLE, false, facts(1280, 720, 5994), {}},
        {"unlocked input", PREVIEW_MODE_SINGLE, true, facts(1280, 720, 5994, false), {"query rm22", "updated 3 2 0"}},
        {"single mode, rate the device lacks", PREVIEW_MODE_SINGLE, true, facts(1280, 720, 2500),
         {"query rm22", "updated 3 2 1"}},
        {"multiple mode, changed input", PREVIEW_MODE_MULTIPLE, true, facts(1280, 720, 5994),
         {"query rm22", "updated 3 2 1", "close dialog", "changed rm22 3 1280x720@5994 4"}},
        {"no preview", PREVIEW_MODE_NONE, true, facts(1280, 720, 5994), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own port and poll, filled from the fixture's values, so neither calls
        // nor any state inside the poll pass from one case to the next.
        RecordingPollPort each;
        each.devices = port.devices;
        each.page = port.page;
        each.page.mode = c.mode;
        each.offeredRates = port.offeredRates;
        each.graph = c.graph;
        each.inputs["rm22"] = c.signal;
        InputSignalPoll eachPoll(each);
        tickOnWorker(eachPoll);
        EXPECT_EQ(each.calls(), c.expected);
    }
}

TEST_F(InputSignalPollTest, AnRt62InMultipleModeGetsItsConversionBackOnWithoutStoppingOutputs)
{
    port.devices = {device("rt62", KivGstDevice::PRODUCT_RT62)};
    port.page.mode = PREVIEW_MODE_MULTIPLE;
    port.page.sources = {videoSource("rt62", 5, 1920, 1080, 60, 1)};
    // The signal equals the source's size and rate, so the rebuild comes from the conversion being
    // off and not from a changed input. The expected list has no "stop outputs".
    port.inputs["rt62"] = facts(1920, 1080, 6000);
    port.hdrReadable = true;
    port.conversionOn = false;
    tickOnWorker(poll);
    EXPECT_EQ(port.calls(), (QStringList{"query rt62", "updated 5 1 1", "conversion 1", "rebuild rt62"}));
}

} // namespace

// The detection thread reads the page while the GUI thread edits its scene: each copy it gets is
// the page as it was between two of the GUI thread's events, never half of an edit.
TEST(InputSignalPageStateTest, TheDetectionThreadGetsWholeCopiesWhileTheGuiThreadEditsTheScene)
{
    AppTestEnvironment environment;
    KivTestEngine::start();
    MainPage page;
    MainPageTestAccess access(page);
    InputSignalPollPort& port = access.signalPollPort();
    // These three are shared between the two threads, so they are atomic.
    std::atomic_bool done{false};
    std::atomic_int taken{0};
    std::atomic_int torn{0};
    std::unique_ptr<QThread> detection(QThread::create([&] {
        // A refused read uses up one of the 2000 rounds without being counted, so taken can end
        // below 2000.
        for (int i = 0; i < 2000; ++i) {
            InputSignalPageState state;
            if (!port.readPageState(state))
                continue;
            ++taken;
            // The GUI thread keeps the current source's width equal to the scene's size.
            if (state.singleModeSource.deviceSourceWidth != state.sources.size())
                ++torn;
        }
        done = true;
    }));
    detection->start();
    // Ends the editing loop even if the reader never finishes; the wait after the loop then fails
    // the test.
    QDeadlineTimer bound(60000);
    while (!done && !bound.hasExpired()) {
        QList<AVSource>& scene = access.sources();
        // Emptying the scene at 40 entries makes the size jump down as well as grow. The width is
        // still 40 at that moment and becomes 1 with the next source.
        if (scene.size() >= 40)
            scene.clear();
        AVSource source;
        source.type = AVSource::VIDEO_DEVICE;
        source.title = QStringLiteral("source %1").arg(scene.size());
        scene.append(source);
        // Between the append and this line the two values disagree, for example 5 sources with a
        // width of 4. A copy taken in that gap would be counted as torn.
        access.currentSource().deviceSourceWidth = scene.size();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(detection->wait(10000));
    // Without at least one copy, a torn count of 0 would prove nothing.
    EXPECT_GT(taken.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    page.destroyDeviceMonitor();
}
