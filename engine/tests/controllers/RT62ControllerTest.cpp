/*
 * Runs the RT62 controller against a fake driver that answers from prepared blocks and records
 * each call. The tests check how the controller's values turn into driver codes and back, and that
 * refused input reaches neither the driver nor the start-up LED file. That file lives below
 * XDG_CONFIG_HOME, which the fixture points at a temporary folder for the length of a test. The
 * last test opens its own controller to check which paths and drivers are turned down.
 */
#include "ControllerFixture.h"
#include "FakeKivoDriver.h"
#include "KivTestDeviceProvider.h"

#include "device/KivGstDeviceMonitor.h"
#include "device/controllers/KivGstRT62DeviceController.h"
#include "device/controllers/states/KivGstRT62States.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {
using RT62 = KivGstRT62DeviceController;

// Packs 32-bit values in the byte order of the machine, the form in which the driver blocks below
// are given and compared.
QByteArray words(std::initializer_list<uint32_t> values)
{
    QByteArray out;
    for (uint32_t v : values)
        out.append(reinterpret_cast<const char*>(&v), sizeof(v));
    return out;
}

class RT62ControllerTest : public testing::Test {
protected:
    // The old value of XDG_CONFIG_HOME has to be saved before it is replaced. The new one names
    // folders that do not exist, so the controller must create them. Calls made by opening are
    // dropped from the log, so tests see only their own.
    void SetUp() override
    {
        KivTestEngine::start();
        // qgetenv() gives an empty array for an unset variable as well as for an empty one; the
        // flag lets TearDown() tell them apart.
        mHadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        mConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.filePath(QStringLiteral("not/yet/made")).toUtf8());
        ASSERT_TRUE(controller.open(QStringLiteral("any path")));
        driver().calls.clear();
    }
    // The temporary folder goes with the test: later tests of the process see the caller's folder.
    void TearDown() override
    {
        if (mHadConfigHome)
            qputenv("XDG_CONFIG_HOME", mConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    FakeKivoDriver& driver() { return *factory.driver; }
    // An empty result also stands for a missing file.
    QByteArray startUpFile()
    {
        QFile file(RT62::startUpLedPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Creates the folder itself, since a test may call it before the controller has written
    // anything. A failed ASSERT leaves only this helper, not the calling test. The content is
    // flushed when the file object goes, before the controller reads it.
    void writeStartUpFile(const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(RT62::startUpLedPath()).path());
        QFile file(RT62::startUpLedPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    EngineRunning engine;
    QTemporaryDir config;
    FakeKivoTransportFactory factory;
    // Declared last and so destroyed first, while the factory and the engine still exist.
    RT62 controller;

private:
    bool mHadConfigHome = false;
    QByteArray mConfigHome;
};
} // namespace

TEST_F(RT62ControllerTest, LedEffectsTravelAsDriverCodes)
{
    struct Case {
        const char* name;
        std::function<bool(RT62&)> set;
        bool result;
        QList<KivoCall> sent;
    };
    // The effect's code is sent twice in one block, after the parameters if the effect has any.
    // Speed is turned round as 9 - speed, so 5 is sent as 4, and the default is sent as 5. LED_19
    // has a speed but no colour, so 300 is not checked and is merely cut to a byte, 300 - 256 =
    // 44; LED_18 does use its colour and refuses it.
    const Case cases[] = {
        {"plain effect: code only", [](RT62& c) { return c.setLed(RT62::LED_3); }, true, {{26, {}, words({22, 22}), 0}}},
        {"speed effect with an out-of-range colour", [](RT62& c) { return c.setLed(RT62::LED_19, 300, 0, 0, 5); }, true,
         {{30, {}, bytes({44, 0, 0, 4}), 0}, {26, {}, words({245, 245}), 0}}},
        {"colour effect refuses the colour", [](RT62& c) { return c.setLed(RT62::LED_18, 300, 0, 0, 5); }, false, {}},
        {"speed above 9", [](RT62& c) { return c.setLed(RT62::LED_20, 0, 0, 0, 10); }, false, {}},
        {"default parameters", [](RT62& c) { return c.setLed(RT62::LED_21); }, true,
         {{30, {}, bytes({127, 127, 127, 5}), 0}, {26, {}, words({242, 242}), 0}}},
        {"no such effect", [](RT62& c) { return c.setLed(static_cast<RT62::LED>(23)); }, false, {}},
    };
    for (const Case& c : cases) {
        // Each row is compared with its own calls only, and a refused row must leave the list
        // empty.
        driver().calls.clear();
        EXPECT_EQ(c.set(controller), c.result) << c.name;
        EXPECT_EQ(driver().calls, c.sent) << c.name;
    }
}

TEST_F(RT62ControllerTest, LedEffectsAreReadBackWithTheirParameters)
{
    // The code is taken from the second word. The stored speed is turned back as 9 - 2 = 7.
    driver().blocks.insert(25, words({0, 244}));
    driver().blocks.insert(29, bytes({10, 20, 30, 2}));
    RT62::LED led = RT62::LED_0;
    int red = 0, green = 0, blue = 0, speed = 0;
    EXPECT_TRUE(controller.getLed(led, red, green, blue, speed));
    EXPECT_EQ(led, RT62::LED_18);
    EXPECT_EQ((std::vector<int>{red, green, blue, speed}), (std::vector<int>{10, 20, 30, 7}));

    // The parameter block is unchanged, but this effect has no colour, so its three parts are
    // reported as -1 and only the speed is used.
    driver().blocks.insert(25, words({0, 245}));
    EXPECT_TRUE(controller.getLed(led, red, green, blue, speed));
    EXPECT_EQ(led, RT62::LED_19);
    EXPECT_EQ((std::vector<int>{red, green, blue, speed}), (std::vector<int>{-1, -1, -1, 7}));

    // An unknown code fails and leaves led at the effect read before.
    driver().blocks.insert(25, words({0, 99}));
    EXPECT_FALSE(controller.getLed(led));
    EXPECT_EQ(led, RT62::LED_19);
}

TEST_F(RT62ControllerTest, TheStartUpLedFileHoldsOneLine)
{
    RT62::LED led = RT62::LED_0;
    int red = 0, green = 0, blue = 0, speed = 0;
    // No file exists yet; that counts as success and gives the default effect, colour and speed.
    EXPECT_TRUE(controller.getStartUpLed(led, red, green, blue, speed));
    EXPECT_EQ(led, RT62::LED_12);
    EXPECT_EQ((std::vector<int>{red, green, blue, speed}), (std::vector<int>{127, 127, 127, 4}));

    // The folder path is made whole; the card is not touched.
    EXPECT_TRUE(controller.setStartUpLed(RT62::LED_21, 255, 128, 0, 9));
    // The line holds the effect's driver code, red, green, blue and the turned speed: 9 - 9 = 0.
    EXPECT_EQ(startUpFile(), QByteArray("242,255,128,0,0"));
    EXPECT_TRUE(driver().calls.isEmpty());
    // A colour part above 255 is refused before the file is opened for writing, so the earlier
    // line survives.
    EXPECT_FALSE(controller.setStartUpLed(RT62::LED_21, 256, 0, 0, 9));
    EXPECT_EQ(startUpFile(), QByteArray("242,255,128,0,0"));

    // An unknown code falls back to the default effect, yet the parameters of the line still
    // count: the stored 4 becomes speed 9 - 4 = 5.
    writeStartUpFile("999,1,2,3,4");
    EXPECT_TRUE(controller.getStartUpLed(led, red, green, blue, speed));
    EXPECT_EQ(led, RT62::LED_12);
    EXPECT_EQ((std::vector<int>{red, green, blue, speed}), (std::vector<int>{1, 2, 3, 5}));
    // Too few fields make the read fail, unlike a missing file.
    writeStartUpFile("1,2,3");
    EXPECT_FALSE(controller.getStartUpLed(led, red, green, blue, speed));
}

TEST_F(RT62ControllerTest, SignalStatesFromTheDriverProperties)
{
    // The words are the signal state, frame rate, width, height and an interlaced flag. For an
    // interlaced signal the driver counts fields, so height and rate are doubled: 540 becomes 1080
    // and 30 becomes 60.
    driver().blocks.insert(19, words({2, 30, 1920, 540, 1}));
    driver().blocks.insert(22, words({0, 2, 48000}));
    driver().blocks.insert(20, words({1}));
    driver().blocks.insert(44, words({1}));
    driver().blocks.insert(38, words({10}));
    KivGstRT62States states;
    EXPECT_TRUE(controller.getDeviceStates(states));
    EXPECT_TRUE(states.isLocked());
    EXPECT_FALSE(states.isProgressive());
    EXPECT_EQ(states.getWidth(), 1920);
    EXPECT_EQ(states.getHeight(), 1080);
    EXPECT_EQ(states.getFramerate(), 60);
    EXPECT_EQ(states.getChannels(), 2);
    EXPECT_EQ(states.getSampleRate(), 48000);
    EXPECT_TRUE(states.isHdcp());
    EXPECT_EQ(states.getDynamicRange(), KivGstDeviceStates::DYNAMIC_RANGE_HDR);
    EXPECT_EQ(states.getColorDepth(), KivGstDeviceStates::COLOR_DEPTH_10BIT);
    QList<unsigned int> order;
    for (const KivoCall& call : driver().calls)
        order.append(call.selector);
    // Each property is asked once, the video signal first.
    EXPECT_EQ(order, (QList<unsigned int>{19, 22, 20, 44, 38}));

    // Only the state changes from 2 to 1, which means no lock. The other blocks still hold their
    // values, but height, sample rate and colour depth must fall back to their defaults instead of
    // showing them or the earlier result.
    driver().blocks.insert(19, words({1, 30, 1920, 540, 1}));
    EXPECT_TRUE(controller.getDeviceStates(states));
    EXPECT_FALSE(states.isLocked());
    EXPECT_TRUE(states.isProgressive());
    EXPECT_EQ(states.getHeight(), 0);
    EXPECT_EQ(states.getSampleRate(), 0);
    EXPECT_EQ(states.getColorDepth(), KivGstDeviceStates::COLOR_DEPTH_8BIT);

    // One refused property makes the whole call fail. The signal block reports a lock again, but
    // states must not claim one after a failure.
    driver().refused.insert(44);
    driver().blocks.insert(19, words({2, 60, 1280, 720, 0}));
    EXPECT_FALSE(controller.getDeviceStates(states));
    EXPECT_FALSE(states.isLocked());
}

TEST_F(RT62ControllerTest, VersionsColourRangeProcAmpAndHdcp)
{
    QByteArray versions(512, '\0');
    // The driver's version stands at the start and ends at a zero byte. The firmware's eight
    // digits start at byte 256 and are split as four, two and two: "0102.03.04".
    versions.replace(0, 6, "1.2.3\0");
    versions.replace(256, 8, "01020304");
    driver().blocks.insert(21, versions);
    QString firmware, driverVersion;
    EXPECT_TRUE(controller.getFirmwareVersion(firmware));
    EXPECT_TRUE(controller.getDriverVersion(driverVersion));
    EXPECT_EQ(firmware, QStringLiteral("0102.03.04"));
    EXPECT_EQ(driverVersion, QStringLiteral("1.2.3"));

    // Driver values and formula numbers run in opposite order: the driver's 0 reads as formula 1,
    // and formula 0 is sent as 1. Values outside the known ones are refused in both directions.
    driver().blocks.insert(34, words({0}));
    RT62::COLOR_RANGE_FORMULA formula = RT62::COLOR_RANGE_FORMULA_0;
    EXPECT_TRUE(controller.getColorRange(formula));
    EXPECT_EQ(formula, RT62::COLOR_RANGE_FORMULA_1);
    driver().blocks.insert(34, words({5}));
    EXPECT_FALSE(controller.getColorRange(formula));
    driver().calls.clear();
    EXPECT_TRUE(controller.setColorRange(RT62::COLOR_RANGE_FORMULA_0));
    EXPECT_FALSE(controller.setColorRange(static_cast<RT62::COLOR_RANGE_FORMULA>(3)));
    EXPECT_EQ(driver().calls, (QList<KivoCall>{{35, {}, words({1}), 0}}));

    // The reply lists the current value, minimum, maximum and default. The getter returns the last
    // three and adds a step of 1 that the driver does not supply.
    driver().scalarReplies.insert({17, 3}, {40, 0, 100, 50});
    int range[4] = {};
    EXPECT_TRUE(controller.getContrastSetting(range[0], range[1], range[2], range[3]));
    EXPECT_EQ((std::vector<int>(range, range + 4)), (std::vector<int>{0, 100, 50, 1}));
    driver().calls.clear();
    EXPECT_TRUE(controller.setHue(7));
    EXPECT_TRUE(controller.setHdcpMode(true));
    // A picture control sends its number and value as two scalars, while HDCP sends a one-word
    // block.
    EXPECT_EQ(driver().calls, (QList<KivoCall>{{16, {1, 7}, {}, 0}, {24, {}, words({1}), 0}}));

    KivGstDeviceController::CONTROL_FLAG flag{};
    EXPECT_TRUE(controller.getExposureMode(flag));
    EXPECT_EQ(flag, KivGstDeviceController::CONTROL_FLAG_MANUAL);
    EXPECT_FALSE(controller.getGammaSetting(range[0], range[1], range[2], range[3]));

    // After closing, calls fail without reaching the driver, and the firmware version read earlier
    // is no longer given out.
    controller.close();
    driver().calls.clear();
    EXPECT_FALSE(controller.isOpened());
    EXPECT_FALSE(controller.setHue(7));
    EXPECT_FALSE(controller.getFirmwareVersion(firmware));
    EXPECT_TRUE(driver().calls.isEmpty());
}

// Each picture control reaches its own ProcAmp number in the driver, for its range, value and new value.
TEST_F(RT62ControllerTest, PictureControlsTravelAsTheirProcAmpNumbers)
{
    using Range = bool (KivGstDeviceController::*)(int&, int&, int&, int&);
    using Get = bool (KivGstDeviceController::*)(int&);
    using Set = bool (KivGstDeviceController::*)(int);
    using Mode = bool (KivGstDeviceController::*)(KivGstDeviceController::CONTROL_FLAG&);
    struct Row {
        const char* name;
        unsigned long long procAmp;
        Range range;
        Get get;
        Set set;
        Mode capability;
    };
    // The pointers have the base class's type, so this table compiles only as long as RT62 does
    // not redeclare these functions itself.
    const Row rows[] = {
        {"brightness", 0, &RT62::getBrightnessSetting, &RT62::getBrightness, &RT62::setBrightness, &RT62::getBrightnessSettingMode},
        {"hue", 1, &RT62::getHueSetting, &RT62::getHue, &RT62::setHue, &RT62::getHueSettingMode},
        {"saturation", 2, &RT62::getSaturationSetting, &RT62::getSaturation, &RT62::setSaturation, &RT62::getSaturationSettingMode},
        {"contrast", 3, &RT62::getContrastSetting, &RT62::getContrast, &RT62::setContrast, &RT62::getContrastSettingMode},
    };
    KivGstDeviceController& base = controller;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each control gets its own current value, 40 to 43, so a getter that asks for another
        // control's number would return the wrong one.
        driver().scalarReplies.insert({17, row.procAmp}, {40 + row.procAmp, 0, 100, 50});
        int range[4] = {};
        EXPECT_TRUE((base.*row.range)(range[0], range[1], range[2], range[3]));
        EXPECT_EQ((std::vector<int>(range, range + 4)), (std::vector<int>{0, 100, 50, 1}));
        int value = -1;
        EXPECT_TRUE((base.*row.get)(value));
        EXPECT_EQ(value, static_cast<int>(40 + row.procAmp));
        // Drops the range and value queries, so that the setter's call is compared alone.
        driver().calls.clear();
        EXPECT_TRUE((base.*row.set)(9));
        EXPECT_EQ(driver().calls, (QList<KivoCall>{{16, {row.procAmp, 9}, {}, 0}}));
        KivGstDeviceController::CONTROL_FLAG flag{};
        EXPECT_TRUE((base.*row.capability)(flag));
        EXPECT_EQ(flag, KivGstDeviceController::CONTROL_FLAG_MANUAL);
    }
}

// The other controls the card has only in manual mode: no range, and nothing asked of the driver.
TEST_F(RT62ControllerTest, TheOtherControlsAreManualOnlyWithoutARange)
{
    using Range = bool (KivGstDeviceController::*)(int&, int&, int&, int&);
    using Mode = bool (KivGstDeviceController::*)(KivGstDeviceController::CONTROL_FLAG&);
    struct Row {
        const char* name;
        Range range;
        Mode mode;
    };
    // Brightness and hue do have a range, which the test above covers; here they have a null
    // pointer and only their mode is checked.
    const Row rows[] = {
        {"gamma", &RT62::getGammaSetting, &RT62::getGammaMode},
        {"sharpness", &RT62::getSharpnessSetting, &RT62::getSharpnessMode},
        {"white balance", &RT62::getWhiteBalanceSetting, &RT62::getWhiteBalanceMode},
        {"backlight", &RT62::getBackLightCompensationSetting, &RT62::getBackLightCompensationMode},
        {"exposure", &RT62::getExposureSetting, &RT62::getExposureMode},
        {"power line", &RT62::getPowerLineFrequencySetting, &RT62::getPowerLineFrequencyMode},
        {"brightness", nullptr, &RT62::getBrightnessMode},
        {"hue", nullptr, &RT62::getHueMode},
    };
    KivGstDeviceController& base = controller;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int range[4] = {};
        if (row.range) {
            EXPECT_FALSE((base.*row.range)(range[0], range[1], range[2], range[3]));
        }
        KivGstDeviceController::CONTROL_FLAG flag{};
        EXPECT_TRUE((base.*row.mode)(flag));
        EXPECT_EQ(flag, KivGstDeviceController::CONTROL_FLAG_MANUAL);
    }
    // Checked after all rows: neither the failed ranges nor the modes may have asked the driver.
    EXPECT_TRUE(driver().calls.isEmpty());
}

// Finds a line-in device through the device monitor, as a user's choice would, and shows that its
// path is refused. A missing driver is a separate failure with its own message.
TEST(RT62OpenTest, TheCardsLineInIsNotOpenedAndAMissingDriverFails)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
        QStringLiteral("Grabix Flash (Line-in)"), QStringLiteral("Audio/Source"),
        QStringLiteral("audio/x-raw, format=S16LE, layout=interleaved, rate=48000, channels=2"),
        QStringLiteral("p, transport=(guint64)1970496032, model-uid=(string)m:0d5b:7b2f, device.class=(string)sound, "
                       "alsa.card=(string)2, alsa.device=(string)0, uid=(string)linein")));
    KivTestDeviceProvider::start();
    // A monitor made by an earlier test of the process never took the test provider.
    KivGstDeviceMonitor::destroyInstance();
    // The scan must come after the provider has been given the device and started, or the list
    // would lack it.
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    ASSERT_TRUE(monitor->scan());
    QString lineIn;
    for (int i = 0; i < monitor->audioDeviceSize(); ++i) {
        if (monitor->audioDevice(i).name == QStringLiteral("Grabix Flash (Line-in)"))
            lineIn = monitor->audioDevice(i).path;
    }
    // An empty path would make the refusal below prove nothing about line-in devices.
    ASSERT_FALSE(lineIn.isEmpty());

    FakeKivoTransportFactory factory;
    KivGstRT62DeviceController controller;
    // The fake driver is present here, so the refusal comes from the path alone.
    EXPECT_FALSE(controller.open(lineIn));
    EXPECT_TRUE(logHas("Open a RT62 Line-in device is unsupported."));
    EXPECT_FALSE(controller.isOpened());

    factory.driver->present = false;
    EXPECT_FALSE(controller.open(QStringLiteral("card")));
    EXPECT_TRUE(logHas("Failed to open the RT62 device."));
    // The failed attempts must leave the controller able to open once the driver is there.
    factory.driver->present = true;
    EXPECT_TRUE(controller.open(QStringLiteral("card")));
}
