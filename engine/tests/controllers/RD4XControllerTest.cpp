/*
 * Runs the RD47 and RD48 controllers against a fake camera and compares the exact requests that
 * reach it. A volume setter changes a cached block at once and leaves the write to the engine's
 * main loop, so the volume tests stop that loop, make their calls and then look at the one merged
 * write. Settings, states and versions are instead read from the camera during the call. Taking
 * the requests also empties the log, so a check sees just what was sent since the previous one.
 */
#include "ControllerFixture.h"

#include "device/controllers/KivGstRD47DeviceController.h"
#include "device/controllers/KivGstRD48DeviceController.h"
#include "device/controllers/states/KivGstRD47States.h"

#include <QSemaphore>
#include <QThread>

#include <glib.h>

#include <memory>

namespace {
using RD4X = KivGstRD4XDeviceController;
// The volume block the camera holds at first: HDMI 10 at byte 1, line-in 11 at byte 2, microphone
// 2 at byte 3 and headphone 12 at byte 5. Bytes 0, 4 and 6 must come back unchanged in every
// expected write.
const QByteArray kVolumes = bytes({0xA0, 10, 11, 2, 0xA4, 12, 0xA6});

// Holds the engine's main loop busy until released, so that deferred writes wait for it. The
// semaphores live as long as the main loop's source: a test that ends while the loop is still
// leaving acquire() must not take them off its stack under it.
class MainLoopGate {
public:
    // Returns once the loop is inside hold(), so no deferred write can slip in before the test's
    // next call. The main loop must be running on another thread, or this wait would not end.
    MainLoopGate() : mState(std::make_shared<State>())
    {
        // The source owns a heap copy of the shared pointer; GLib calls the lambda to delete it
        // when the source is removed.
        g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, &MainLoopGate::hold, new std::shared_ptr<State>(mState),
                        [](gpointer data) { delete static_cast<std::shared_ptr<State>*>(data); });
        mState->entered.acquire();
    }
    ~MainLoopGate() { open(); }
    void open()
    {
        // A test may open the gate itself and the destructor then opens it again; exchange() lets
        // only the first call release the semaphore.
        if (!mState->opened.exchange(true))
            mState->release.release();
    }

private:
    struct State {
        QSemaphore entered;
        QSemaphore release;
        std::atomic<bool> opened{false};
    };

    static gboolean hold(gpointer data)
    {
        State& state = **static_cast<std::shared_ptr<State>*>(data);
        state.entered.release();
        state.release.acquire();
        // Removing the source makes the gate hold the loop just once, and it triggers the deletion
        // of data.
        return G_SOURCE_REMOVE;
    }
    std::shared_ptr<State> mState;
};

class RD4XControllerTest : public testing::Test {
protected:
    // Opening reads the seven-byte volume block, so the camera has to hold it beforehand. Taking
    // that read out of the log gives each test an empty one.
    void SetUp() override
    {
        camera.device->hold(3, 13, kVolumes);
        ASSERT_TRUE(controller->open(camera.handle(), KivGstDevice::PRODUCT_RD47));
        EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::getCur(3, 13, 7)});
    }

    FakeCamera camera;
    // Declared after the camera and so destroyed before it, because the destructor may still send
    // a waiting write. Being a pointer, it can also be destroyed in the middle of a test.
    std::unique_ptr<KivGstRD47DeviceController> controller = std::make_unique<KivGstRD47DeviceController>();
};
} // namespace

TEST_F(RD4XControllerTest, VolumeBurstsCoalesceIntoOneWrite)
{
    {
        MainLoopGate gate;
        EXPECT_TRUE(controller->setHeadphoneVolume(3));
        EXPECT_TRUE(controller->setHeadphoneVolume(9));
        EXPECT_TRUE(controller->setHeadphoneVolume(17));
        EXPECT_TRUE(controller->setMicrophoneVolume(3));
        // The new value is readable although nothing was sent yet: the getter answers from the
        // cache, not from the camera.
        int microphone = 0;
        EXPECT_TRUE(controller->getMicrophoneVolume(microphone));
        EXPECT_EQ(microphone, 3);
        EXPECT_TRUE(camera.device->requests.isEmpty());
    }
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return camera.device->count(0x01) == 1; }));
    // waitFor() ends at the first write; the pause gives a surplus second write time to show up in
    // the log.
    QThread::msleep(50);
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::setCur(3, 13, bytes({0xA0, 10, 11, 3, 0xA4, 17, 0xA6}))});
}

// The audio mix dialog's sliders as a user drags them: ten quick moves over the four volumes leave
// the card one volume-block write holding the last value of each, and a later move its own write.
TEST_F(RD4XControllerTest, TenQuickSliderMovesGiveOneMergedVolumeWrite)
{
    using Setter = bool (RD4X::*)(int);
    // The last value of each volume wins, whatever the order of the moves: HDMI 18, line-in 6,
    // microphone 1 and headphone 8, which gives the bytes 18, 6, 1 and 8 in the write below.
    const std::pair<Setter, int> moves[] = {
        {&RD4X::setHeadphoneVolume, 4}, {&RD4X::setHeadphoneVolume, 5},  {&RD4X::setHeadphoneVolume, 6},
        {&RD4X::setMicrophoneVolume, 0}, {&RD4X::setMicrophoneVolume, 1}, {&RD4X::setHdmiVolume, 19},
        {&RD4X::setHdmiVolume, 18},     {&RD4X::setLineInVolume, 7},     {&RD4X::setHeadphoneVolume, 8},
        {&RD4X::setLineInVolume, 6},
    };
    {
        MainLoopGate gate;
        for (const auto& [set, value] : moves)
            EXPECT_TRUE((controller.get()->*set)(value));
        EXPECT_TRUE(camera.device->requests.isEmpty()) << "nothing is sent while the moves come in";
    }
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return camera.device->count(0x01) == 1; }));
    QThread::msleep(100);
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::setCur(3, 13, bytes({0xA0, 18, 6, 1, 0xA4, 8, 0xA6}))});

    // With the loop free again, this move gets its own write. It starts from the merged values, so
    // only the headphone byte changes, from 8 to 9.
    EXPECT_TRUE(controller->setHeadphoneVolume(9));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return camera.device->count(0x01) == 1; }));
    QThread::msleep(50);
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::setCur(3, 13, bytes({0xA0, 18, 6, 1, 0xA4, 9, 0xA6}))});
}

TEST_F(RD4XControllerTest, VolumeRangesAreFixed)
{
    struct Case {
        bool (RD4X::*range)(int&, int&, int&);
        int maximum;
    };
    const Case cases[] = {{&RD4X::getHdmiVolumeSetting, 20}, {&RD4X::getLineInVolumeSetting, 20},
                          {&RD4X::getMicrophoneVolumeSetting, 4}, {&RD4X::getHeadphoneVolumeSetting, 20}};
    for (const Case& c : cases) {
        // Starting at -1 shows that all three outputs are really written, the minimum of 0
        // included.
        int minimum = -1, maximum = -1, step = -1;
        EXPECT_TRUE((controller.get()->*c.range)(minimum, maximum, step));
        EXPECT_EQ((std::vector<int>{minimum, maximum, step}), (std::vector<int>{0, c.maximum, 1}));
    }
    // These come from the block that SetUp() let the controller read.
    int hdmi = 0, lineIn = 0;
    EXPECT_TRUE(controller->getHdmiVolume(hdmi));
    EXPECT_TRUE(controller->getLineInVolume(lineIn));
    EXPECT_EQ(hdmi, 10);
    EXPECT_EQ(lineIn, 11);
}

// The gate stays shut while the controller goes, so the write can only come from the destructor
// itself, on this thread.
TEST_F(RD4XControllerTest, DestroyingSendsTheWaitingWriteWithoutTheMainLoop)
{
    MainLoopGate gate;
    EXPECT_TRUE(controller->setHdmiVolume(15));
    controller.reset();
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::setCur(3, 13, bytes({0xA0, 15, 11, 2, 0xA4, 12, 0xA6}))});
    // Once the loop runs again, the work queued for it must neither repeat the write nor use the
    // destroyed controller.
    gate.open();
    QThread::msleep(50);
    EXPECT_TRUE(camera.device->requests.isEmpty());
}

TEST_F(RD4XControllerTest, CloseSendsTheWaitingWriteAndKeepsTheCache)
{
    MainLoopGate gate;
    EXPECT_TRUE(controller->setLineInVolume(4));
    // The loop is still held, so close() has to send the waiting block itself before it lets go of
    // the camera.
    controller->close();
    EXPECT_EQ(camera.takeRequests(), QList<WireRequest>{WireRequest::setCur(3, 13, bytes({0xA0, 10, 4, 2, 0xA4, 12, 0xA6}))});
    int lineIn = 0;
    EXPECT_TRUE(controller->getLineInVolume(lineIn));
    EXPECT_EQ(lineIn, 4);
    // Opening again keeps the cache and reads nothing.
    ASSERT_TRUE(controller->open(camera.handle(), KivGstDevice::PRODUCT_RD47));
    EXPECT_TRUE(camera.takeRequests().isEmpty());
}

// Volume writes leave from the main loop's thread while this thread reads the HDCP setting. The
// fake device records how many requests overlap, and the controller has to keep that at one.
TEST_F(RD4XControllerTest, TheDeferredWriteAndTheCallerNeverShareTheDeviceAtOnce)
{
    camera.device->hold(3, 11, block(13));
    // Makes each request last long enough for an overlap to be noticed.
    camera.device->delayMs = 2;
    for (int i = 0; i < 40; ++i) {
        controller->setHdmiVolume(i % 20);
        bool hdcp = false;
        controller->getHdcpMode(hdcp);
    }
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return camera.device->inFlight == 0; }));
    // Destroying the controller flushes a write that may still wait, so the counts below are
    // final. How many writes were merged depends on timing, hence the check for at least one.
    controller.reset();
    EXPECT_GE(camera.device->count(0x01), 1);
    EXPECT_EQ(camera.device->maxInFlight, 1);
}

TEST(RD4XOpenTest, VolumesWithoutTheirBlockFail)
{
    FakeCamera camera;
    // Without the block there is no cache to change or to answer from, so both the getter and the
    // setter fail and the caller's 7 stays as it was.
    camera.device->refuse(0x81, 3, 13);
    KivGstRD48DeviceController controller;
    EXPECT_FALSE(controller.open(camera.handle(), KivGstDevice::PRODUCT_RD48));
    EXPECT_TRUE(logHas("failed to query volume data"));
    int volume = 7;
    EXPECT_FALSE(controller.getHeadphoneVolume(volume));
    EXPECT_FALSE(controller.setHeadphoneVolume(3));
    EXPECT_EQ(volume, 7);
    EXPECT_TRUE(logHas("failed to query index data"));

    // A null handle fails with a message of its own.
    EXPECT_FALSE(controller.open(nullptr, KivGstDevice::PRODUCT_RD48));
    EXPECT_TRUE(logHas("failed to open RD4X device"));
}

TEST_F(RD4XControllerTest, SettingsBlockChanges)
{
    const BlockChange<RD4X> cases[] = {
        {"h264 quality", block(13, {{8, 0x02}, {12, 0x33}}), [](RD4X& c) { return c.setH264EncodeQuality(RD4X::QUALITY(1)); },
         readThenWrite(3, 11, block(13, {{0, 0x04}, {8, 0x12}, {12, 0x33}}))},
        {"mjpeg quality", block(13, {{0, 0x10}, {8, 0x10}}), [](RD4X& c) { return c.setMjpegEncodeQuality(RD4X::QUALITY(2)); },
         readThenWrite(3, 11, block(13, {{0, 0x04}, {8, 0x12}}))},
        {"hdcp already off", block(13), [](RD4X& c) { return c.setHdcpMode(false); }, {WireRequest::getCur(3, 11, 13)}},
        {"hdcp on", block(13), [](RD4X& c) { return c.setHdcpMode(true); }, readThenWrite(3, 11, block(13, {{0, 0x10}, {9, 1}}))},
        {"led", block(13, {{1, 9}}), [](RD4X& c) { return c.setLed(RD4X::LED(9)); }, readThenWrite(3, 11, block(13, {{0, 0x01}, {1, 9}}))},
        {"clock", block(13), [](RD4X& c) { return c.setRtcDateTime(300, 1, 2, 3, 4, 5); },
         readThenWrite(3, 11, block(13, {{0, 0x02}, {2, 44}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}}))},
        {"colour range without reading", bytes({1}), [](RD4X& c) { return c.setColorRange(RD4X::COLOR_RANGE_FORMULA_1); },
         {WireRequest::setCur(3, 16, bytes({1}))}},
    };
    expectBlockChanges(camera, *controller, cases);
    // 16 does not fit into half a byte; the call is refused before it even reads the block.
    EXPECT_FALSE(controller->setMjpegEncodeQuality(RD4X::QUALITY(16)));
    EXPECT_TRUE(camera.takeRequests().isEmpty());

    RD4X::QUALITY h264{}, mjpeg{};
    // Read back, 0x12 splits into 1 for H.264 and 2 for MJPEG.
    camera.device->hold(3, 11, block(13, {{8, 0x12}}));
    EXPECT_TRUE(controller->getEncodeQuality(h264, mjpeg));
    EXPECT_EQ(h264, 1);
    EXPECT_EQ(mjpeg, 2);
}

TEST_F(RD4XControllerTest, StatesCarryButtonsPlugsAndColourSpace)
{
    camera.device->hold(3, 10, bytes({0xC5, 0x3C, 0, 9}));
    KivGstRD47States states;
    EXPECT_TRUE(controller->getDeviceStates(states));
    EXPECT_TRUE(states.isLocked());
    EXPECT_EQ(states.getWidth(), 720);
    EXPECT_EQ(states.getHeight(), 576);
    EXPECT_FALSE(states.isProgressive());
    EXPECT_TRUE(states.isRecordButtonClicked());
    EXPECT_TRUE(states.isRecordButtonKeepingPressed());
    EXPECT_TRUE(states.isLineInDetected());
    EXPECT_TRUE(states.isMicrophoneDetected());
    EXPECT_TRUE(states.isVolumeUpButtonClicked());
    EXPECT_TRUE(states.isVolumeDownButtonClicked());
    EXPECT_EQ(states.getInputColorSpace(), 9);

    // The same object is filled again, so flags of the first answer must be cleared. Without bit
    // 0x80 in the first byte the button counts as clicked but no longer as held; without 0x38 in
    // the second, just the line-in plug remains.
    camera.device->hold(3, 10, bytes({0x45, 0x04, 0, 0}));
    EXPECT_TRUE(controller->getDeviceStates(states));
    EXPECT_TRUE(states.isRecordButtonClicked());
    EXPECT_FALSE(states.isRecordButtonKeepingPressed());
    EXPECT_TRUE(states.isLineInDetected());
    EXPECT_FALSE(states.isMicrophoneDetected());
    EXPECT_FALSE(states.isVolumeUpButtonClicked());
}

TEST(RD48VersionTest, VersionsIncludeTheSplitter)
{
    FakeCamera camera;
    camera.device->hold(3, 13, kVolumes);
    camera.device->hold(3, 12, block(30, {{14, 1}, {18, 2}, {22, 3}, {23, 1}, {26, 4}, {29, 9}}));
    KivGstRD48DeviceController controller;
    ASSERT_TRUE(controller.open(camera.handle(), KivGstDevice::PRODUCT_RD48));
    QString firmware, fx3, mcu, splitter;
    EXPECT_TRUE(controller.getFirmwareVersion(firmware));
    EXPECT_TRUE(controller.getFx3Version(fx3));
    EXPECT_TRUE(controller.getMcuVersion(mcu));
    EXPECT_TRUE(controller.getHdmiSplitterVersion(splitter));
    EXPECT_EQ((QStringList{firmware, fx3, mcu, splitter}),
              (QStringList{QStringLiteral("3.1.0.0"), QStringLiteral("1.0.0.0"), QStringLiteral("2.0.0.0"), QStringLiteral("4.0.0.9")}));
    // One read for the volumes at opening and one for the version block, which all four getters
    // share.
    EXPECT_EQ(camera.device->count(0x81), 2);
}
