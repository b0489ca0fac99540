/*
 * Checks a controller for an analog grabber, with a fake grabber in place of a V4L2 device. The
 * fixture installs a finder that hands out devices sharing one FakeGrabber, so tests can read what
 * was written to it and change its state during a test. open() must succeed before values flow;
 * otherwise calls fail, log a message and leave their outputs alone. The controller offers fixed
 * scales for picture values and volume and converts them to the range of each grabber control.
 */
#include "ControllerFixture.h"
#include "FakeAnalogDevice.h"
#include "FakeSysfs.h"

#include "device/KivSysfs.h"
#include "device/analog/KivAnalogDevice.h"
#include "device/controllers/KivGstWC07DeviceController.h"

#include <linux/videodev2.h>

namespace {
class WC07ControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        // Each entry is minimum, maximum, step and default, followed by the current value. Gamma
        // is left out so that a test can ask for a control the grabber lacks.
        grabber->controls = {
            {V4L2_CID_BRIGHTNESS, {{0, 100, 1, 50}, 50}},
            {V4L2_CID_CONTRAST, {{-128, 127, 1, 0}, 0}},
            {V4L2_CID_HUE, {{0, 100, 1, 50}, 50}},
            {V4L2_CID_SATURATION, {{0, 100, 1, 50}, 50}},
            {V4L2_CID_SHARPNESS, {{0, 10, 1, 5}, 5}},
            {V4L2_CID_AUDIO_MUTE, {{0, 1, 1, 0}, 0}},
            {V4L2_CID_AUDIO_VOLUME, {{0, 65535, 1, 65535}, 65535}},
        };
        // The position in this list is the input index: 0 composite, 1 S-Video, 2 tuner. Only
        // S-Video reports Macrovision protection in its status flags.
        grabber->inputs = {{QStringLiteral("Composite"), 0}, {QStringLiteral("S-Video"), V4L2_IN_ST_MACROVISION},
                           {QStringLiteral("Tuner"), 0}};
        // The finder reads attached when it is called, so a test can clear the flag before open()
        // to act as if no grabber were plugged in.
        KivAnalogDevice::setFinder([this]() -> std::unique_ptr<KivAnalogDevice> {
            if (!attached)
                return nullptr;
            return std::make_unique<FakeAnalogDevice>(grabber);
        });
    }
    // The finder holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override { KivAnalogDevice::setFinder(nullptr); }

    EngineRunning engine;
    std::shared_ptr<FakeGrabber> grabber = std::make_shared<FakeGrabber>();
    bool attached = true;
    // Declared last and so destroyed first, while the grabber it may still use exists.
    KivGstWC07DeviceController controller;
};
} // namespace

TEST_F(WC07ControllerTest, NothingAnswersBeforeOpen)
{
    // The starting values are nonzero so that an output cleared by a failed call would be noticed.
    int value = 3;
    bool mute = true;
    EXPECT_FALSE(controller.getBrightness(value));
    EXPECT_FALSE(controller.getMute(mute));
    EXPECT_FALSE(controller.setInputSource(KivGstDevice::INPUT_SOURCE_SVIDEO));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(logHas("the device doesn't open successfully"));
    EXPECT_TRUE(grabber->writes.isEmpty());
}

TEST_F(WC07ControllerTest, PictureValuesMapOntoTheControlRanges)
{
    ASSERT_TRUE(controller.open(QString()));
    int range[4] = {};
    EXPECT_TRUE(controller.getBrightnessSetting(range[0], range[1], range[2], range[3]));
    // A grabber range of 0 to 100 with default 50 is shown as 0 to 10000 with default 5000.
    // Sharpness uses a scale of 0 to 100 instead, so its 0 to 10 with default 5 becomes 0 to 100
    // with default 50.
    EXPECT_EQ((std::vector<int>(range, range + 4)), (std::vector<int>{0, 10000, 5000, 1}));
    EXPECT_TRUE(controller.getSharpnessSetting(range[0], range[1], range[2], range[3]));
    EXPECT_EQ((std::vector<int>(range, range + 4)), (std::vector<int>{0, 100, 50, 1}));
    KivGstDeviceController::CONTROL_FLAG flag{};
    EXPECT_FALSE(controller.getBrightnessSettingMode(flag));

    EXPECT_TRUE(controller.setBrightness(2500));
    EXPECT_TRUE(controller.setContrast(10000));
    EXPECT_TRUE(controller.setSharpness(30));
    // 2500 of 10000 is a quarter of 0 to 100, so 25. Contrast 10000 is the top of -128 to 127, so
    // 127. Sharpness 30 of 100 gives 3 on 0 to 10.
    EXPECT_EQ(grabber->writes, (QList<std::pair<unsigned int, int>>{{V4L2_CID_BRIGHTNESS, 25}, {V4L2_CID_CONTRAST, 127},
                                                                      {V4L2_CID_SHARPNESS, 3}}));
    int brightness = 0, contrast = 0, sharpness = 0;
    EXPECT_TRUE(controller.getBrightness(brightness));
    EXPECT_TRUE(controller.getContrast(contrast));
    EXPECT_TRUE(controller.getSharpness(sharpness));
    // Reading converts the stored values back, 25 to 2500 and 3 to 30, and these chosen points
    // lose nothing to rounding.
    EXPECT_EQ((std::vector<int>{brightness, contrast, sharpness}), (std::vector<int>{2500, 10000, 30}));
}

// Hue and saturation reach their own grabber controls; a control the grabber lacks is refused untouched.
TEST_F(WC07ControllerTest, EachPictureControlReachesItsGrabberControl)
{
    ASSERT_TRUE(controller.open(QString()));
    EXPECT_TRUE(controller.setHue(10000));
    EXPECT_TRUE(controller.setSaturation(0));
    EXPECT_EQ(grabber->writes, (QList<std::pair<unsigned int, int>>{{V4L2_CID_HUE, 100}, {V4L2_CID_SATURATION, 0}}));
    int range[4] = {};
    EXPECT_TRUE(controller.getHueSetting(range[0], range[1], range[2], range[3]));
    EXPECT_EQ((std::vector<int>(range, range + 4)), (std::vector<int>{0, 10000, 5000, 1}));

    // Clears the hue and saturation writes so that the empty check below speaks for gamma alone.
    grabber->writes.clear();
    int value = 4;
    EXPECT_FALSE(controller.getGammaSetting(range[0], range[1], range[2], range[3]));
    EXPECT_FALSE(controller.setGamma(1));
    EXPECT_FALSE(controller.getGamma(value));
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(grabber->writes.isEmpty());
}

// Without a grabber each picture operation logs what failed, by the control's name.
TEST_F(WC07ControllerTest, FailuresNameTheControl)
{
    // Must be cleared before open(), so that the finder returns null and the open fails.
    attached = false;
    EXPECT_FALSE(controller.open(QString()));
    int value = 0;
    EXPECT_FALSE(controller.getContrast(value));
    EXPECT_TRUE(logHas("failed to get contrast"));
    EXPECT_FALSE(controller.setSaturation(1));
    EXPECT_TRUE(logHas("failed to set saturation"));
    EXPECT_FALSE(controller.getSharpness(value));
    EXPECT_TRUE(logHas("failed to get sharpness"));
}

TEST_F(WC07ControllerTest, VolumeIsAnAttenuationAndMuteASwitch)
{
    ASSERT_TRUE(controller.open(QString()));
    int minimum = 0, maximum = 0, step = 0;
    EXPECT_TRUE(controller.getVolumeSetting(minimum, maximum, step));
    // Volume is given as attenuation: 0 is full volume and -127 the quietest, whatever range the
    // grabber has.
    EXPECT_EQ((std::vector<int>{minimum, maximum, step}), (std::vector<int>{-127, 0, 1}));
    int volume = 1;
    EXPECT_TRUE(controller.getVolume(volume));
    // The grabber stands at 65535, the top of its range, which reads as 0.
    EXPECT_EQ(volume, 0);
    // Changes the range after open(). With 0 to 127, -40 becomes 127 - 40 = 87; the range from
    // before would have given about 44894, so the current one has to be used.
    grabber->controls[V4L2_CID_AUDIO_VOLUME].range = {0, 127, 1, 127};
    EXPECT_TRUE(controller.setVolume(-40));
    EXPECT_EQ(grabber->writes.last(), (std::pair<unsigned int, int>{V4L2_CID_AUDIO_VOLUME, 87}));
    EXPECT_TRUE(controller.getVolume(volume));
    EXPECT_EQ(volume, -40);

    EXPECT_TRUE(controller.setMute(true));
    bool mute = false;
    EXPECT_TRUE(controller.getMute(mute));
    EXPECT_TRUE(mute);
    EXPECT_EQ(grabber->controls[V4L2_CID_AUDIO_MUTE].value, 1);
}

TEST_F(WC07ControllerTest, InputsAreChosenByName)
{
    ASSERT_TRUE(controller.open(QString()));
    // S-Video is the second entry in the grabber's list, so index 1 is selected.
    EXPECT_TRUE(controller.setInputSource(KivGstDevice::INPUT_SOURCE_SVIDEO));
    EXPECT_EQ(grabber->current, 1);
    KivGstDevice::INPUT_SOURCE source = KivGstDevice::INPUT_SOURCE_COMPOSITE;
    EXPECT_TRUE(controller.getInputSource(source));
    EXPECT_EQ(source, KivGstDevice::INPUT_SOURCE_SVIDEO);
    bool protectedInput = false;
    // The protection flag is taken from the status of the selected input.
    EXPECT_TRUE(controller.getMacrovision(protectedInput));
    EXPECT_TRUE(protectedInput);

    // The grabber does have an input 2, the tuner, but 2 is not a known source. The call is
    // refused and S-Video stays selected.
    EXPECT_FALSE(controller.setInputSource(static_cast<KivGstDevice::INPUT_SOURCE>(2)));
    EXPECT_TRUE(logHas("Unknown input source 2"));
    EXPECT_EQ(grabber->current, 1);

    // An input that is neither cannot be reported as either.
    grabber->current = 2;
    EXPECT_FALSE(controller.getInputSource(source));
    // The output keeps S-Video from the earlier successful read.
    EXPECT_EQ(source, KivGstDevice::INPUT_SOURCE_SVIDEO);
    EXPECT_TRUE(logHas("Failed to get input source"));
    EXPECT_TRUE(logHas("failed to get current input source type"));

    attached = false;
    EXPECT_FALSE(controller.getInputSource(source));
}

TEST_F(WC07ControllerTest, AMissingGrabberLeavesAClientThatFails)
{
    attached = false;
    EXPECT_FALSE(controller.open(QStringLiteral("/any/path")));
    EXPECT_TRUE(logHas("failed to initialize"));
    int value = 8;
    // The failed open() leaves a controller that can still be called. The call logs both the
    // missing handle and the name of the failed operation.
    EXPECT_FALSE(controller.getHue(value));
    EXPECT_EQ(value, 8);
    EXPECT_TRUE(logHas("the io control handle has not been initialized."));
    EXPECT_TRUE(logHas("failed to get hue"));

    // The firmware version is not available on this controller at all: the call fails and keeps
    // the caller's text.
    QString version = QStringLiteral("kept");
    EXPECT_FALSE(controller.getFirmwareVersion(version));
    EXPECT_EQ(version, QStringLiteral("kept"));
    EXPECT_TRUE(logHas("not impletment"));
}

TEST_F(WC07ControllerTest, DriverVersionsComeFromTheLoadedModules)
{
    FakeSysfs sysfs;
    // Only one module is listed, so the first version is found and the second has no module to
    // come from and must fail.
    sysfs.addModule(QStringLiteral("kivo_lodestar"), QStringLiteral("3.2.1"));
    ASSERT_TRUE(controller.open(QString()));
    QString version;
    EXPECT_TRUE(controller.getKivoLodestarVersion(version));
    EXPECT_EQ(version, QStringLiteral("3.2.1"));
    EXPECT_FALSE(controller.getKivoTunerKitVersion(version));
    EXPECT_TRUE(logHas("failed to get KivoTunerKit version"));
}
