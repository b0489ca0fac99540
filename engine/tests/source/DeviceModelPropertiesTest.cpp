/*
 * Checks property reads and writes of each card model against fake transports. For the RM22, RT61
 * and LB24 a Model table lists the blocks the fake camera holds, the properties to read or write
 * and the requests expected on the wire; the tests walk these tables through one DeviceSource or
 * one per row. The WC07 goes through a fake grabber with V4L2 controls and the RT62 through a fake
 * driver, whose recorded writes and calls are compared instead. The fakes must be in place before
 * a source creates its controller.
 */
#include "ControllerFixture.h"
#include "FakeAnalogDevice.h"
#include "FakeKivoDriver.h"

#include "LendingSource.h"

#include "core/system/OperatingSystemVersion.h"
#include "device/analog/KivAnalogDevice.h"
#include "device/controllers/KivGstRT62DeviceController.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <vector>

using ZuririVEV::AppleUtility::OperatingSystemVersion;

// Each model's device properties read and written through a capture source, over the fake
// transports: the request each property sends and what its reply decodes to.
namespace {
// A source of a card that is not captured through kivuvcsrc: its controller opens the device's path.
class ModelSource : public VideoCaptureSource {
public:
    // Path and format are set before the controller is created, as both describe the card it is
    // made for.
    explicit ModelSource(const char* path) : VideoCaptureSource(7, false, true, false)
    {
        setDevicePath(QString::fromUtf8(path));
        setProperty(QSize(1920, 1080), VIDEO_FORMAT_NV12, KivGstFrameRate(60, 1));
        createDeviceController();
    }
};

// A block the fake camera returns when this unit and selector are read.
struct Held {
    int unit;
    int selector;
    QByteArray value;
};

// An empty sent list means that the value must come without a request, from a block already read.
// The rows of a table are therefore tied to their order.
struct Read {
    DEVICE_PROPERTY property;
    QString text;
    QList<WireRequest> sent;
};

// The requests of one write, including the read of the block that it changes.
struct Write {
    DEVICE_PROPERTY property;
    int value;
    QList<WireRequest> sent;
};

struct Model {
    const char* name;
    const char* path;
    // The capture format decides whether the card is captured through kivuvcsrc.
    VIDEO_FORMAT format;
    std::vector<Held> held;
    std::vector<Read> reads;
    std::vector<Write> writes;
    // Properties of another model, or a write the model does not take: refused without a request.
    std::vector<DEVICE_PROPERTY> refusedReads;
    std::vector<DEVICE_PROPERTY> refusedWrites;
    // Part of a log line that the refusals must leave; null where no table test uses the model.
    const char* refusalLine;
};

class ModelPropertiesTest : public testing::Test {
protected:
    // Must be set before a source is made. The old value is saved when the fixture is constructed,
    // which comes before SetUp, and TearDown restores it even after a failed ASSERT.
    void SetUp() override { OperatingSystemVersion::mMajor = 11; }
    void TearDown() override { OperatingSystemVersion::mMajor = mSavedMajor; }

    void holdAll(const Model& model)
    {
        for (const Held& h : model.held)
            camera.device->hold(h.unit, h.selector, h.value);
    }

    // A source lending the camera's handle, opened by a first picture-control read.
    std::unique_ptr<DeviceSource> opened(const Model& model)
    {
        // The handle is lent before the controller is created, so that the controller finds it.
        // The brightness value itself does not matter, and the requests of the opening are thrown
        // away so that a test sees only its own.
        auto source = std::make_unique<DeviceSource>(model.path, model.format);
        source->lend(camera.handle());
        source->createDeviceController();
        int brightness = 0;
        source->getVideoProcAmpProperty(PROP_BRIGHTNESS, brightness);
        camera.takeRequests();
        return source;
    }

    FakeCamera camera{{3, 4}};
    int mSavedMajor = OperatingSystemVersion::mMajor;
};

const QList<WireRequest> kNone;

QList<WireRequest> getCur(int unit, int selector, int length)
{
    return {WireRequest::getCur(unit, selector, length)};
}

// Versions block of the RM22: fx3 1.0.12.255, mcu 2.3.4.5, firmware 6.7.8.9, splitter 10.11.12.13.
const QByteArray kRM22Versions = block(30, {{14, 1}, {15, 0}, {16, 12}, {17, 255}, {18, 2}, {19, 3}, {20, 4},
                                            {21, 5}, {22, 6}, {23, 7}, {24, 8}, {25, 9}, {26, 10}, {27, 11},
                                            {28, 12}, {29, 13}});
// Settings block of the RM22: clock 24-12-31 23:59:58, quality 2 in the high nibble, HDCP on.
const QByteArray kRM22Settings =
    block(16, {{2, 24}, {3, 12}, {4, 31}, {5, 23}, {6, 59}, {7, 58}, {8, 0x21}, {9, 1}});
// Laid out like the RM22's block up to byte 25: fx3 from 14, mcu from 18, firmware from 22. Bytes
// 26 and 27 are the two parts of the FPGA version, here 1.7.
const QByteArray kRT61Versions = block(28, {{14, 3}, {18, 4}, {22, 5}, {26, 1}, {27, 7}});
// Both switches read by the table are on, and byte 1, the one an LED write replaces, starts at 5.
const QByteArray kRT61Settings = block(18, {{1, 5}, {9, 1}, {17, 1}});

// The firmware row comes first since it fetches the 30-byte versions block, and the next three
// versions are cut from it without a request. The settings block is read again for each property.
// In a write, byte 0 varies with the target, 0x01 for the LED, 0x02 for the clock and 0x10 for
// HDCP, and the other bytes go back as read: HDCP off clears byte 9, and hour 7 replaces the 23 in
// byte 5. PROP_RM22_LED is refused as a read though it can be written.
const Model kRM22{
    "RM22",
    "2&&0&&3419&&1&&5",
    VIDEO_FORMAT_NV12,
    {{3, 12, kRM22Versions}, {3, 11, kRM22Settings}, {3, 16, bytes({2})}},
    {
        {PROP_FIRMWARE_VERSION, QStringLiteral("6.7.8.9"), getCur(3, 12, 30)},
        {PROP_RM22_FX3_VERSION, QStringLiteral("1.0.12.255"), kNone},
        {PROP_RM22_MCU_VERSION, QStringLiteral("2.3.4.5"), kNone},
        {PROP_RM22_HDMI_SPLITTER_VERSION, QStringLiteral("10.11.12.13"), kNone},
        {PROP_RM22_HDCP_MODE, QStringLiteral("true"), getCur(3, 11, 16)},
        {PROP_RM22_H264_ENCODE_QUALITY, QStringLiteral("2"), getCur(3, 11, 16)},
        {PROP_RM22_RTC_YEAR, QStringLiteral("24"), getCur(3, 11, 16)},
        {PROP_RM22_RTC_DAY, QStringLiteral("31"), getCur(3, 11, 16)},
        {PROP_RM22_RTC_SECOND, QStringLiteral("58"), getCur(3, 11, 16)},
        {PROP_RM22_COLOR_RANGE, QStringLiteral("2"), getCur(3, 16, 1)},
    },
    {
        {PROP_RM22_HDCP_MODE, 0, readThenWrite(3, 11, block(16, {{0, 0x10}, {2, 24}, {3, 12}, {4, 31}, {5, 23},
                                                                 {6, 59}, {7, 58}, {8, 0x21}}))},
        {PROP_RM22_LED, 3, readThenWrite(3, 11, block(16, {{0, 0x01}, {1, 3}, {2, 24}, {3, 12}, {4, 31}, {5, 23},
                                                            {6, 59}, {7, 58}, {8, 0x21}, {9, 1}}))},
        // One clock field is written with the other five as read.
        {PROP_RM22_RTC_HOUR, 7,
         getCur(3, 11, 16) + readThenWrite(3, 11, block(16, {{0, 0x02}, {2, 24}, {3, 12}, {4, 31}, {5, 7}, {6, 59},
                                                             {7, 58}, {8, 0x21}, {9, 1}}))},
        {PROP_RM22_COLOR_RANGE, 1, readThenWrite(3, 16, bytes({1}))},
    },
    {PROP_RT61_HDCP_MODE, PROP_RD4X_LED, PROP_RM22_LED},
    {PROP_RM22_FX3_VERSION, PROP_RM22_H264_ENCODE_QUALITY, PROP_RT61_LED},
    "failed to set RM22 property",
};

// The write of PROP_RT61_HDCP_MODE sends only a read: the mode is already on, so nothing needs to
// be set. The LED write shows the normal case, where byte 1 goes from 5 to 2 and the flags in
// bytes 9 and 17 are kept.
const Model kRT61{
    "RT61",
    "3&&0&&3419&&19751&&5",
    VIDEO_FORMAT_P010_10LE,
    {{3, 12, kRT61Versions}, {3, 11, kRT61Settings}, {3, 16, bytes({1})}},
    {
        {PROP_FIRMWARE_VERSION, QStringLiteral("5.0.0.0"), getCur(3, 12, 28)},
        {PROP_RT61_FX3_VERSION, QStringLiteral("3.0.0.0"), kNone},
        {PROP_RT61_MCU_VERSION, QStringLiteral("4.0.0.0"), kNone},
        {PROP_RT61_FPGA_VERSION, QStringLiteral("1.7"), kNone},
        {PROP_RT61_HDCP_MODE, QStringLiteral("true"), getCur(3, 11, 18)},
        {PROP_RT61_HDR_TO_SDR_HW_CONVERSION, QStringLiteral("true"), getCur(3, 11, 18)},
        {PROP_RT61_COLOR_RANGE, QStringLiteral("1"), getCur(3, 16, 1)},
    },
    {
        {PROP_RT61_LED, 2, readThenWrite(3, 11, block(18, {{0, 0x01}, {1, 2}, {9, 1}, {17, 1}}))},
        {PROP_RT61_HDCP_MODE, 1, getCur(3, 11, 18)},
        {PROP_RT61_COLOR_RANGE, 2, readThenWrite(3, 16, bytes({2}))},
    },
    {PROP_RM22_HDCP_MODE, PROP_RT61_LED},
    {PROP_RT61_FPGA_VERSION, PROP_RT61_HDR_TO_SDR_HW_CONVERSION},
    "failed to set RT61 property",
};

// The LB24 is captured by the system's camera element, which lends no handle: its one row, the
// firmware version, cannot reach the card.
const Model kLB24{
    "LB24",
    "7&&0&&3419&&1&&5",
    VIDEO_FORMAT_NV12,
    {{4, 12, block(26, {{22, 1}, {23, 20}, {24, 3}, {25, 40}})}},
    {},
    {},
    {PROP_FIRMWARE_VERSION, PROP_RD4X_HDCP_MODE, PROP_WC16_HDCP_MODE},
    {PROP_FIRMWARE_VERSION},
    "signal detection not supported for this device",
};
} // namespace

TEST_F(ModelPropertiesTest, EachModelsReadsSendItsRequestAndDecodeTheReply)
{
    // One source serves all reads of a model, so a block kept from an earlier row can answer a
    // later one. The LB24 has no read rows and is only opened here.
    for (const Model* model : {&kRM22, &kRT61, &kLB24}) {
        holdAll(*model);
        auto source = opened(*model);
        for (const Read& r : model->reads) {
            QString text;
            EXPECT_TRUE(source->getDeviceProperty(r.property, text)) << model->name << " " << r.property;
            EXPECT_EQ(text, r.text) << model->name << " " << r.property;
            EXPECT_EQ(camera.takeRequests(), r.sent) << model->name << " " << r.property;
        }
    }
}

TEST_F(ModelPropertiesTest, EachModelsWritesSendTheirSetCur)
{
    for (const Model* model : {&kRM22, &kRT61}) {
        for (const Write& w : model->writes) {
            // The blocks are laid out anew and a fresh source is opened for each row, so that no
            // write depends on the one before it.
            holdAll(*model);
            auto source = opened(*model);
            EXPECT_TRUE(source->setDeviceProperty(w.property, w.value)) << model->name << " " << w.property;
            EXPECT_EQ(camera.takeRequests(), w.sent) << model->name << " " << w.property;
        }
    }
}

TEST_F(ModelPropertiesTest, PropertiesOutsideAModelsTableAreRefusedWithoutARequest)
{
    for (const Model* model : {&kRM22, &kRT61, &kLB24}) {
        holdAll(*model);
        auto source = opened(*model);
        for (DEVICE_PROPERTY property : model->refusedReads) {
            QString text;
            EXPECT_FALSE(source->getDeviceProperty(property, text)) << model->name << " " << property;
        }
        for (DEVICE_PROPERTY property : model->refusedWrites)
            EXPECT_FALSE(source->setDeviceProperty(property, 1)) << model->name << " " << property;
        // One check covers all refusals above, since a single request from any of them would still
        // be recorded.
        EXPECT_TRUE(camera.takeRequests().isEmpty()) << model->name;
        EXPECT_TRUE(logHas(model->refusalLine)) << model->name;
    }
}

TEST_F(ModelPropertiesTest, TheWC16AnswersNoneOfItsProperties)
{
    // No block is held and no table is filled; only the path and the format matter here.
    Model wc16{"WC16", "13&&0&&3419&&1&&5", VIDEO_FORMAT_NV12, {}, {}, {}, {}, {}, nullptr};
    auto source = opened(wc16);
    for (DEVICE_PROPERTY property :
         {PROP_FIRMWARE_VERSION, PROP_WC16_HDCP_MODE, PROP_WC16_ENCODE_VIDEO_BITRATE, PROP_WC16_SAMPLE_RATE}) {
        QString text = QStringLiteral("kept");
        EXPECT_FALSE(source->getDeviceProperty(property, text)) << property;
    }
    // The log names the property by its number in DEVICE_PROPERTY, so renumbering that enum
    // changes this text.
    EXPECT_TRUE(logHas("failed to get WC16 property 50"));
    EXPECT_FALSE(source->setDeviceProperty(PROP_WC16_ENCODE_VIDEO_BITRATE, 100));
    EXPECT_TRUE(camera.takeRequests().isEmpty());
}

namespace {
class WC07PropertiesTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        // Each control has a range and a present value: sharpness 5 in 0 to 10, mute 1, volume 87
        // in 0 to 127.
        grabber->controls = {
            {V4L2_CID_SHARPNESS, {{0, 10, 1, 5}, 5}},
            {V4L2_CID_AUDIO_MUTE, {{0, 1, 1, 0}, 1}},
            {V4L2_CID_AUDIO_VOLUME, {{0, 127, 1, 127}, 87}},
        };
        // Input 1 is selected and carries the Macrovision status flag, so both the input and the
        // copy protection can be read from it.
        grabber->inputs = {{QStringLiteral("Composite"), 0}, {QStringLiteral("S-Video"), V4L2_IN_ST_MACROVISION}};
        grabber->current = 1;
        // Each device found shares the one grabber, so the test sees what the source wrote. The
        // finder holds this fixture's address, which is why TearDown removes it.
        KivAnalogDevice::setFinder([this]() { return std::make_unique<FakeAnalogDevice>(grabber); });
    }
    void TearDown() override { KivAnalogDevice::setFinder(nullptr); }

    std::shared_ptr<FakeGrabber> grabber = std::make_shared<FakeGrabber>();
};
} // namespace

TEST_F(WC07PropertiesTest, ReadsAndWritesReachTheGrabbersControls)
{
    ModelSource source("15&&0&&3419&&1&&5");
    // Sharpness is scaled to percent, 5 of 10 giving 50, and volume is counted down from the
    // maximum, 87 - 127 = -40. The request lists stay empty, as this card is reached through the
    // grabber.
    const Read reads[] = {
        {PROP_WC07_SHARPNESS, QStringLiteral("50"), kNone},
        {PROP_WC07_MUTE, QStringLiteral("true"), kNone},
        {PROP_WC07_VOLUME, QStringLiteral("-40"), kNone},
        {PROP_WC07_MACROVISION, QStringLiteral("true"), kNone},
        {PROP_WC07_INPUT_SOURCE, QString::number(KivGstDevice::INPUT_SOURCE_SVIDEO), kNone},
    };
    for (const Read& r : reads) {
        QString text;
        EXPECT_TRUE(source.getDeviceProperty(r.property, text)) << r.property;
        EXPECT_EQ(text, r.text) << r.property;
    }
    // Drops whatever was written up to here, so the list holds just the three writes that follow.
    grabber->writes.clear();
    EXPECT_TRUE(source.setDeviceProperty(PROP_WC07_SHARPNESS, 30));
    EXPECT_TRUE(source.setDeviceProperty(PROP_WC07_MUTE, 0));
    EXPECT_TRUE(source.setDeviceProperty(PROP_WC07_VOLUME, -127));
    // The same scaling backwards: 30 percent of 10 is 3, and -127 + 127 is 0.
    EXPECT_EQ(grabber->writes, (QList<std::pair<unsigned int, int>>{
                                   {V4L2_CID_SHARPNESS, 3}, {V4L2_CID_AUDIO_MUTE, 0}, {V4L2_CID_AUDIO_VOLUME, 0}}));
    // The input is chosen on the device's own dialog, not through a property.
    EXPECT_FALSE(source.setDeviceProperty(PROP_WC07_INPUT_SOURCE, 0));
    EXPECT_FALSE(source.setDeviceProperty(PROP_WC07_MACROVISION, 1));
    EXPECT_TRUE(logHas("failed to set WC07 property"));
    EXPECT_EQ(grabber->current, 1);
}

namespace {
// Packs values as the driver's 32-bit words, in the byte order of the machine.
QByteArray words(std::initializer_list<uint32_t> values)
{
    QByteArray out;
    for (uint32_t v : values)
        out.append(reinterpret_cast<const char*>(&v), sizeof(v));
    return out;
}
} // namespace

// The RT62 is reached through its kernel driver's client: each row is one driver property.
TEST(RT62PropertiesTest, RowsReachTheDriversProperties)
{
    KivTestEngine::start();
    QTemporaryDir config;
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // Settings kept under the config directory go to a temporary one, so the user's own are
    // neither read nor changed. This has to precede the source.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    FakeKivoTransportFactory factory;
    QByteArray versions(512, '\0');
    // Block 21 starts with the driver version as text and has the firmware version as digits from
    // byte 256: "01020304" is shown as 0102.03.04.
    versions.replace(0, 6, "1.2.3\0");
    versions.replace(256, 8, "01020304");
    factory.driver->blocks.insert(21, versions);
    factory.driver->blocks.insert(34, words({0}));
    {
        // The inner scope destroys the source before the config directory is put back.
        DeviceSource source("1&&4&&3419&&1&&5", VIDEO_FORMAT_NV12);
        source.createDeviceController();
        const std::pair<DEVICE_PROPERTY, QString> reads[] = {
            {PROP_FIRMWARE_VERSION, QStringLiteral("0102.03.04")},
            {PROP_RT62_DRIVER_VERSION, QStringLiteral("1.2.3")},
            {PROP_RT62_COLOR_RANGE, QString::number(KivGstRT62DeviceController::COLOR_RANGE_FORMULA_1)},
        };
        for (const auto& [property, expected] : reads) {
            QString text;
            EXPECT_TRUE(source.getDeviceProperty(property, text)) << property;
            EXPECT_EQ(text, expected) << property;
        }
        factory.driver->calls.clear();
        EXPECT_TRUE(source.setDeviceProperty(PROP_RT62_COLOR_RANGE, KivGstRT62DeviceController::COLOR_RANGE_FORMULA_0));
        EXPECT_TRUE(source.setDeviceProperty(PROP_RT62_HDCP_MODE, 1));
        EXPECT_EQ(factory.driver->calls, (QList<KivoCall>{{35, {}, words({1}), 0}, {24, {}, words({1}), 0}}));

        factory.driver->calls.clear();
        EXPECT_FALSE(source.setDeviceProperty(PROP_RT62_DRIVER_VERSION, 1));
        // Here too the log gives the property's number in DEVICE_PROPERTY.
        EXPECT_TRUE(logHas("Failed to set the RT62 property 43."));
        EXPECT_TRUE(factory.driver->calls.isEmpty());
    }
    qputenv("XDG_CONFIG_HOME", savedConfig);
}
