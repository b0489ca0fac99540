/*
 * Checks the LED, volume, record button and audio input calls of KivDeviceController by the
 * requests that reach a fake card and the values that come back. For most models a ListedCamera
 * plays the card: hold() gives it the bytes of a control, refuse() makes a request fail and
 * takeRequests() hands over what was sent. Setters there read a block, change a few bytes and
 * write the whole block back. The RT62 goes through a driver transport instead, so its calls are
 * compared with those of a KivGstRT62DeviceController used directly.
 */
#include "QtLogCapture.h"

#include "devices/KivDeviceController.h"

#include "FakeKivoDriver.h"
#include "PathDeviceFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
constexpr int kMaker = 0x0D5B;
// Seven bytes, the length that the getCur(3, 13, 7) requests below ask for.
const QByteArray kVolumes = bytes({0xA0, 10, 11, 2, 0xA4, 12, 0xA6});
} // namespace

TEST(DeviceLedTest, EachModelShowsAStateByItsColumnOfTheTable)
{
    // The RD4X, RM22 and RT61 conversions have the same codes and share one column; RT60B and RT62
    // have their own.
    struct Row {
        int state;
        int shared;
        int rt60b;
        int rt62;
    };
    // State 6 shows how the columns differ: it is code 1 in the shared one, 4 on the RT60B and 6
    // on the RT62.
    const Row rows[] = {
        {0, 2, 2, 12}, {1, 2, 2, 5}, {6, 1, 4, 6}, {7, 9, 9, 1}, {9, 5, 5, 7},
        // Out of range, negative included: the last row.
        {10, 1, 4, 6}, {-1, 1, 4, 6},
    };
    for (const Row& r : rows) {
        const auto led = KIV_DEVICE_LED(r.state);
        EXPECT_EQ(KivDeviceController::convertRD4XDeviceLed(led), r.shared) << r.state;
        EXPECT_EQ(KivDeviceController::convertRM22DeviceLed(led), r.shared) << r.state;
        EXPECT_EQ(KivDeviceController::convertRT61DeviceLed(led), r.shared) << r.state;
        EXPECT_EQ(KivDeviceController::convertRT60BDeviceLed(led), r.rt60b) << r.state;
        EXPECT_EQ(KivDeviceController::convertRT62DeviceLed(led), r.rt62) << r.state;
    }
}

TEST(DeviceLedTest, SettingAStateWritesTheModelsCodeIntoTheSettingsBlock)
{
    // length is the size of the model's settings block, which differs from model to model; code is
    // the byte expected for the state.
    struct Case {
        const char* name;
        int productId;
        KivGstDevice::PRODUCT product;
        int length;
        int state;
        int code;
    };
    const Case cases[] = {
        {"RD48", 0x68C9, KivGstDevice::PRODUCT_RD48, 13, 6, 1},
        {"RM22", 0x7B2E, KivGstDevice::PRODUCT_RM22, 16, 6, 1},
        {"RT61 out of range", 0x4E27, KivGstDevice::PRODUCT_RT61, 18, -1, 1},
    };
    for (const Case& c : cases) {
        ListedCamera card(kMaker, c.productId);
        card.device->hold(3, 13, kVolumes);
        card.device->hold(3, 11, block(c.length));
        KivDeviceController facade(nullptr);
        // Drops whatever was sent while the facade was being built, so that the list below holds
        // the requests of setDeviceLed() alone.
        card.takeRequests();
        EXPECT_TRUE(facade.setDeviceLed(card.path, c.product, KIV_DEVICE_LED(c.state))) << c.name;
        QList<WireRequest> sent = card.takeRequests();
        // Reads of the volume block are no part of setting the LED, so they are left out of the
        // comparison, however many there are.
        sent.removeAll(WireRequest::getCur(3, 13, 7));
        // The block is read first so that its other settings survive the write. For the RD48,
        // bytes 0 and 1 both become 1 and the other 11 of the 13 go back as they were read.
        EXPECT_EQ(sent, readThenWrite(3, 11, block(c.length, {{0, 1}, {1, c.code}}))) << c.name;
    }
}

TEST(DeviceLedTest, AWebcamHasNoLedAndIsNotOpened)
{
    ListedCamera camera(kMaker, 0x6E40);
    KivDeviceController facade(nullptr);
    QtLogCapture log;
    // Counted after the facade exists, so that only an opening by setDeviceLed() itself could
    // change it.
    const int opened = camera.factory.opened;
    EXPECT_FALSE(facade.setDeviceLed(camera.path, KivGstDevice::PRODUCT_SC54, KIV_DEVICE_LED_RECORDING));
    EXPECT_EQ(camera.factory.opened, opened);
    // 9 is the number of PRODUCT_SC54: the model is turned down by its product before the path is
    // used.
    EXPECT_TRUE(log.has(QtWarningMsg, QStringLiteral("not support product: 9")));
}

TEST(DeviceLedTest, BrightnessIsTheColoursHsvValue)
{
    // HSV value is the largest of the three channels, and hue and saturation are kept: pure red at
    // 128 becomes (128, 0, 0), which converts back to 128 below.
    EXPECT_EQ(KivDeviceController::convertBrightnessToColor(QColor(255, 0, 0), 128).rgba(), QColor(128, 0, 0).rgba());
    int brightness = -1;
    EXPECT_TRUE(KivDeviceController::convertColorToBrightness(QColor(128, 0, 0), brightness));
    EXPECT_EQ(brightness, 128);
    // Grey stays grey, and the result is opaque whatever the colour's alpha.
    const QColor grey = KivDeviceController::convertBrightnessToColor(QColor(200, 200, 200, 10), 50);
    // rgba() includes alpha, so this also fails if the 10 of the input colour is carried over.
    EXPECT_EQ(grey.rgba(), QColor(50, 50, 50).rgba());
}

TEST(DeviceVolumeTest, AVolumeSetThroughTheFacadeReachesTheCardBeforeTheCallReturns)
{
    ListedCamera card(kMaker, 0x68C9);
    card.device->hold(3, 13, kVolumes);
    KivDeviceController facade(nullptr);
    card.takeRequests();
    EXPECT_TRUE(facade.setHdmiVolume(card.path, KivGstDevice::PRODUCT_RD48, 12));
    // A volume has no request of its own: the whole block is read and sent back with byte 1
    // changed from 10 to 12. The other six bytes must match what was read, or setting one volume
    // would disturb the rest.
    QByteArray written = kVolumes;
    written[1] = 12;
    EXPECT_EQ(card.takeRequests(),
              (QList<WireRequest>{WireRequest::getCur(3, 13, 7), WireRequest::setCur(3, 13, written)}));

    int volume = -1;
    EXPECT_TRUE(facade.getHdmiVolume(card.path, KivGstDevice::PRODUCT_RD48, volume));
    EXPECT_EQ(volume, 12);

    // Two controls one after the other both reach the card.
    EXPECT_TRUE(facade.setHeadphoneVolume(card.path, KivGstDevice::PRODUCT_RD48, 3));
    // This has to start from the block as the headphone call left it. Working from an older copy
    // would put the former headphone volume back, and the check for 3 below would fail.
    EXPECT_TRUE(facade.setLineInVolume(card.path, KivGstDevice::PRODUCT_RD48, 4));
    int headphone = -1;
    int lineIn = -1;
    EXPECT_TRUE(facade.getHeadphoneVolume(card.path, KivGstDevice::PRODUCT_RD48, headphone));
    EXPECT_TRUE(facade.getLineInVolume(card.path, KivGstDevice::PRODUCT_RD48, lineIn));
    EXPECT_EQ(headphone, 3);
    EXPECT_EQ(lineIn, 4);
}

TEST(DeviceVolumeTest, RangesAreTheCardsFixedOnesAndOtherModelsHaveNone)
{
    ListedCamera card(kMaker, 0x68C2);
    card.device->hold(3, 13, kVolumes);
    KivDeviceController facade(nullptr);
    // No expected range contains -1, so a value that the call leaves unset shows up in the
    // comparison.
    int range[3] = {-1, -1, -1};
    EXPECT_TRUE(facade.getMicrophoneVolumeSetting(card.path, KivGstDevice::PRODUCT_RD47, range[0], range[1], range[2]));
    EXPECT_EQ((std::vector<int>(range, range + 3)), (std::vector<int>{0, 4, 1}));
    EXPECT_TRUE(facade.getLineInVolumeSetting(card.path, KivGstDevice::PRODUCT_RD47, range[0], range[1], range[2]));
    EXPECT_EQ((std::vector<int>(range, range + 3)), (std::vector<int>{0, 20, 1}));
    // The product argument decides, not the card behind the path: the same path has ranges as an
    // RD47 and none as an RT62.
    EXPECT_FALSE(facade.getHdmiVolumeSetting(card.path, KivGstDevice::PRODUCT_RT62, range[0], range[1], range[2]));
    EXPECT_FALSE(facade.isSupportAudioInputState(card.path, KivGstDevice::PRODUCT_RT62));
}

TEST(DeviceRecordButtonTest, AnUnreadableStateGivesFalseAndBothFlagsFalse)
{
    ListedCamera card(kMaker, 0x68C2);
    card.device->hold(3, 13, kVolumes);
    KivDeviceController facade(nullptr);
    bool clicked = false;
    bool pressed = false;
    // This one block answers both the button call and the audio input call, which is why refusing
    // it later makes both fail.
    card.device->hold(3, 10, bytes({0xC5, 0x3C, 0, 9}));
    EXPECT_TRUE(facade.getRecordButtonState(card.path, KivGstDevice::PRODUCT_RD47, clicked, pressed));
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(pressed);

    bool lineIn = false;
    bool microphone = false;
    EXPECT_TRUE(facade.getAudioInputState(card.path, KivGstDevice::PRODUCT_RD47, lineIn, microphone));
    EXPECT_TRUE(lineIn);
    EXPECT_TRUE(microphone);

    card.device->refuse(0x81, 3, 10);
    QtLogCapture log;
    // All four flags are still true from the successful reads, so finding them false shows that a
    // failing call clears them and does not leave the last state standing.
    EXPECT_FALSE(facade.getRecordButtonState(card.path, KivGstDevice::PRODUCT_RD47, clicked, pressed));
    EXPECT_FALSE(clicked);
    EXPECT_FALSE(pressed);
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("get device button state failed!")));
    EXPECT_FALSE(facade.getAudioInputState(card.path, KivGstDevice::PRODUCT_RD47, lineIn, microphone));
    EXPECT_FALSE(lineIn);
    EXPECT_FALSE(microphone);
}

TEST(DeviceLedTest, TheRT62ShowsItsEffectAndReadsItsStartUpSetting)
{
    KivTestEngine::start();
    QTemporaryDir config;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // The start-up setting is looked up below this directory. An empty one makes sure that nothing
    // stored by the user running the test is found, which the defaults checked at the end depend
    // on.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    FakeKivoTransportFactory drivers;
    KivDeviceController facade(nullptr);

    // State 6 goes to the card as the effect the RT62 column names.
    EXPECT_TRUE(facade.setDeviceLed(QStringLiteral("rt62"), KivGstDevice::PRODUCT_RT62,
                                    KIV_DEVICE_LED_STREAMING_RECORDING));
    const QList<KivoCall> byFacade = drivers.driver->calls;
    drivers.driver->calls.clear();
    KivGstRT62DeviceController direct;
    ASSERT_TRUE(direct.open(QStringLiteral("rt62")));
    // Forgets the calls made by open(), so that byController holds only those of setLed().
    drivers.driver->calls.clear();
    EXPECT_TRUE(direct.setLed(KivGstRT62DeviceController::LED_6));
    const QList<KivoCall> byController = drivers.driver->calls;
    direct.close();
    // Without this, two empty lists would compare equal and the test would pass with nothing sent.
    ASSERT_FALSE(byController.isEmpty());
    ASSERT_GE(byFacade.size(), byController.size());
    // The facade may have made other calls, such as opening the card, before setting the effect,
    // so only the end of its list is compared. With 5 calls against 2, mid(3) leaves the last two.
    EXPECT_EQ(byFacade.mid(byFacade.size() - byController.size()), byController);

    // Without a stored setting: effect 12, grey 127 and speed 4.
    KivGstRT62DeviceController::LED led{};
    int colour[4] = {};
    EXPECT_TRUE(facade.getDeviceLedStartUpStatus(QStringLiteral("rt62"), KivGstDevice::PRODUCT_RT62, led, colour[0],
                                                 colour[1], colour[2], colour[3]));
    EXPECT_EQ(led, KivGstRT62DeviceController::LED_12);
    EXPECT_EQ((std::vector<int>(colour, colour + 4)), (std::vector<int>{127, 127, 127, 4}));
    qputenv("XDG_CONFIG_HOME", previous);
}
