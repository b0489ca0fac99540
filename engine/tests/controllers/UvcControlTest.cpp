/*
 * Checks the path from named camera controls down to USB video class requests, against a fake
 * transport that records each request. The fixture describes a device through its video control
 * descriptors, opens it, and the descriptors then decide which entity each control is sent to. The
 * tests cover value widths and signs, ranges, support checks, failed reads, extension units, and
 * access from several threads. Others parse descriptors directly or find devices in a temporary
 * sysfs tree. The descriptors have to be in place before open(), which is why some tests replace
 * them first.
 */
#include "FakeUvcDevice.h"
#include "KivTestEngine.h"

#include "device/KivSysfs.h"
#include "device/uvc/KivUvcControl.h"
#include "device/uvc/UVCCameraControl.h"
#include "device/uvc/UvcDescriptors.h"
#include "device/uvc/UvcDeviceLocator.h"

#include <QDir>
#include <functional>
#include <thread>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The top byte is the bus and each following hex digit a port: 0x01230000 is bus 1, port 2, then
// port 3, the device sysfs calls 1-2.3.
constexpr unsigned int kLocation = 0x01230000;

// A webcam whose processing unit is entity 5, with every standard control offered.
class UvcControlTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        device = factory.addLocation(kLocation);
        device->videoControl = VideoControlBuilder()
                                   .cameraTerminal(1, bytes({0xFF, 0xFF, 0xFF}))
                                   .processingUnit(5, bytes({0xFF, 0xFF, 0xFF}))
                                   .build();
    }
    // Also runs for tests that never call open(), where the handle is still null.
    void TearDown() override { KivUvcControl::close(handle); }

    // ASSERT_TRUE returns from the function it stands in, so it needs a void helper and ends only
    // this helper, not the calling test.
    void open() { ASSERT_TRUE(KivUvcControl::open(kLocation, &handle)); }

    // Declared first and so destroyed last, after the device pointer that came from it.
    FakeUvcTransportFactory factory;
    std::shared_ptr<FakeUvcDevice> device;
    void* handle = nullptr;
};
} // namespace

TEST_F(UvcControlTest, RequestsGoToTheEntitiesTheDescriptorsName)
{
    // Brightness must go to processing unit 5 and zoom to camera terminal 1, as the fixture's
    // descriptors number them.
    open();
    device->hold(5, 0x02, bytes({0x10, 0x00}));
    device->hold(1, 0x0B, bytes({0x03, 0x00}));
    int brightness = 0;
    int zoom = 0;
    EXPECT_TRUE(KivUvcControl::getBrightness(handle, brightness));
    EXPECT_TRUE(KivUvcControl::getZoom(handle, zoom));
    EXPECT_EQ(brightness, 16);
    EXPECT_EQ(zoom, 3);
    // The whole log is compared, so this also requires that open() itself sends no control
    // requests.
    EXPECT_EQ(device->requests, (QList<WireRequest>{WireRequest::getCur(5, 0x02, 2), WireRequest::getCur(1, 0x0B, 2)}));
}

TEST_F(UvcControlTest, ValuesTravelLittleEndianWithTheirSign)
{
    open();
    struct Case {
        UVC_CONTROL control;
        int value;
        WireRequest sent;
    };
    // The width belongs to the control. -10 is 0xFFF6 and travels as F6 FF; 40000 is 0x9C40 and
    // travels as 40 9C; exposure takes four bytes. Switches are reduced to 0 or 1, so 7 is sent as
    // 1. Power line frequency has one byte, so 0x102 keeps just its low byte, 2.
    const Case cases[] = {
        {UVC_CONTROL_BRIGHTNESS, -10, WireRequest::setCur(5, 0x02, bytes({0xF6, 0xFF}))},
        {UVC_CONTROL_SATURATION, 40000, WireRequest::setCur(5, 0x07, bytes({0x40, 0x9C}))},
        {UVC_CONTROL_EXPOSURE, 0x01020304, WireRequest::setCur(1, 0x04, bytes({4, 3, 2, 1}))},
        {UVC_CONTROL_AUTO_WHITE_BALANCE, 7, WireRequest::setCur(5, 0x0B, bytes({1}))},
        {UVC_CONTROL_AUTO_HUE, 0, WireRequest::setCur(5, 0x10, bytes({0}))},
        {UVC_CONTROL_POWER_LINE_FREQUENCY, 0x102, WireRequest::setCur(5, 0x05, bytes({2}))},
    };
    for (const Case& c : cases) {
        device->requests.clear();
        EXPECT_TRUE(KivUvcControl::setValue(handle, c.control, c.value));
        ASSERT_EQ(device->requests.size(), 1);
        EXPECT_EQ(device->requests.first(), c.sent) << "control " << c.control;
    }
    // Both values are read back from two bytes, but brightness is signed and saturation is not.
    // Read as signed, 0x9C40 would come back as -25536 instead of 40000.
    int brightness = 0;
    int saturation = 0;
    EXPECT_TRUE(KivUvcControl::getBrightness(handle, brightness));
    EXPECT_TRUE(KivUvcControl::getSaturation(handle, saturation));
    EXPECT_EQ(brightness, -10);
    EXPECT_EQ(saturation, 40000);
}

TEST_F(UvcControlTest, RangesAreSignExtendedAndCompleteOrFailed)
{
    open();
    // The requests are minimum (0x82), maximum (0x83), default (0x87), step (0x84) and
    // capabilities (0x86). The minimum, C0 FF, is 0xFFC0 and must be widened with its sign to give
    // -64.
    device->answer(0x82, 5, 0x02, bytes({0xC0, 0xFF}));
    device->answer(0x83, 5, 0x02, bytes({0x40, 0x00}));
    device->answer(0x87, 5, 0x02, bytes({0x00, 0x00}));
    device->answer(0x84, 5, 0x02, bytes({0x01, 0x00}));
    device->answer(0x86, 5, 0x02, bytes({0x03}));
    int range[4] = {};
    ASSERT_TRUE(KivUvcControl::getSetting(handle, UVC_CONTROL_BRIGHTNESS, &range[0], &range[1], &range[2], &range[3]));
    // The outputs come in the order minimum, maximum, default, step.
    EXPECT_EQ((std::vector<int>{range[0], range[1], range[2], range[3]}), (std::vector<int>{-64, 64, 0, 1}));
    // The step is the last value requested. Refusing it below therefore fails the call after the
    // other values have already been read.
    EXPECT_EQ(device->requests.last(), WireRequest::get(0x84, 5, 0x02, 2));

    // A range that cannot be read whole is a failure, not -1 in the outputs.
    device->refuse(0x84, 5, 0x02);
    // The sevens show that nothing is stored until the whole range has been read.
    int untouched[4] = {7, 7, 7, 7};
    EXPECT_FALSE(KivUvcControl::getSetting(handle, UVC_CONTROL_BRIGHTNESS, &untouched[0], &untouched[1], &untouched[2], &untouched[3]));
    EXPECT_EQ((std::vector<int>{untouched[0], untouched[1], untouched[2], untouched[3]}), (std::vector<int>{7, 7, 7, 7}));
}

TEST_F(UvcControlTest, SupportFollowsTheControlBitmaps)
{
    // Terminal bit 11 (pan and tilt) clear; processing-unit bit 0 (brightness) clear.
    device->videoControl = VideoControlBuilder()
                               .cameraTerminal(1, bytes({0xFF, 0xF7, 0xFF}))
                               .processingUnit(5, bytes({0xFE, 0xFF}))
                               .build();
    open();
    device->answer(0x86, 5, 0x03, bytes({0x03}));
    // A clear bitmap bit settles the answer without asking the device, and so does a control
    // number outside the table, such as 20. The empty request log confirms both.
    EXPECT_FALSE(KivUvcControl::isSupported(handle, UVC_CONTROL_BRIGHTNESS));
    EXPECT_FALSE(KivUvcControl::isSupported(handle, UVC_CONTROL_PAN));
    EXPECT_FALSE(KivUvcControl::isSupported(handle, UVC_CONTROL_TILT));
    EXPECT_FALSE(KivUvcControl::isSupported(handle, static_cast<UVC_CONTROL>(20)));
    EXPECT_TRUE(device->requests.isEmpty());
    // Contrast is bit 1, still set in 0xFE, so now the device is asked for its capabilities; 0x03
    // means the control can be both read and set.
    EXPECT_TRUE(KivUvcControl::isSupported(handle, UVC_CONTROL_CONTRAST));
    EXPECT_EQ(device->requests, QList<WireRequest>{WireRequest::get(0x86, 5, 0x03, 2)});

    int untouched[4] = {7, 7, 7, 7};
    // Reading a range makes the same support check, so an unsupported control fails with its
    // outputs unchanged.
    EXPECT_FALSE(KivUvcControl::getSetting(handle, UVC_CONTROL_BRIGHTNESS, &untouched[0], &untouched[1], &untouched[2], &untouched[3]));
    EXPECT_EQ(untouched[0], 7);
}

TEST_F(UvcControlTest, AProcessingUnitWithoutControlsKeepsTheDefaultsAndAsksNothing)
{
    // A processing unit with an empty bitmap is not adopted. Its id 5 is ignored, requests go to
    // the default unit 2, and controls count as supported without a capability request.
    device->videoControl = VideoControlBuilder().processingUnit(5, QByteArray()).build();
    open();
    EXPECT_TRUE(KivUvcControl::isSupported(handle, UVC_CONTROL_GAMMA));
    EXPECT_TRUE(device->requests.isEmpty());
    int gamma = 0;
    device->hold(2, 0x09, bytes({100, 0}));
    EXPECT_TRUE(KivUvcControl::getGamma(handle, gamma));
    // The gamma read went to unit 2 although the descriptor names 5.
    EXPECT_EQ(device->requests.last().entity, 2);
}

TEST_F(UvcControlTest, PanAndTiltShareOneControl)
{
    // Pan and tilt are two signed 4-byte values in one 8-byte control, pan first. Setting one
    // means reading both, changing one half and writing all eight bytes back.
    open();
    // If the read fails, the other half is unknown, so nothing may be written. Otherwise setting
    // the tilt could move the pan.
    device->refuse(0x81, 1, 0x0D);
    EXPECT_FALSE(KivUvcControl::setTilt(handle, 5));
    EXPECT_EQ(device->count(0x01), 0);

    device->hold(1, 0x0D, bytes({0x10, 0, 0, 0, 0x20, 0, 0, 0}));
    EXPECT_TRUE(KivUvcControl::setTilt(handle, -1));
    // Pan keeps its 0x10 in the first four bytes, and tilt -1 fills the last four with 0xFF.
    EXPECT_EQ(device->requests.last(), WireRequest::setCur(1, 0x0D, bytes({0x10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})));
    int pan = 0;
    int tilt = 0;
    EXPECT_TRUE(KivUvcControl::getPan(handle, pan));
    EXPECT_TRUE(KivUvcControl::getTilt(handle, tilt));
    EXPECT_EQ(pan, 16);
    EXPECT_EQ(tilt, -1);
}

TEST_F(UvcControlTest, FailedReadsAreFailuresAndLeaveTheValue)
{
    open();
    // Refuses the current-value read of the auto exposure mode; 42 must survive the failed call.
    device->refuse(0x81, 1, 0x02);
    int mode = 42;
    EXPECT_FALSE(KivUvcControl::getAutoExposure(handle, mode));
    EXPECT_EQ(mode, 42);
}

TEST_F(UvcControlTest, ExtensionUnitDataAndSizes)
{
    open();
    // The size is a little-endian 16-bit number: 00 01 is 0x0100, or 256. Reading only the first
    // byte would give 0.
    device->answer(0x85, 3, 11, bytes({0x00, 0x01}));
    int size = 0;
    EXPECT_TRUE(KivUvcControl::getControlSize(handle, 3, 11, size));
    EXPECT_EQ(size, 256);
    device->refuse(0x85, 3, 12);
    EXPECT_FALSE(KivUvcControl::getControlSize(handle, 3, 12, size));
    // The refused query for selector 12 leaves the size found for selector 11.
    EXPECT_EQ(size, 256);

    unsigned char block[4] = {1, 2, 3, 4};
    // Extension unit data goes through as raw bytes, with the caller supplying the unit, selector
    // and length. No length request is made here.
    EXPECT_TRUE(KivUvcControl::setControl(handle, 6, 21, 4, block));
    unsigned char read[4] = {};
    EXPECT_TRUE(KivUvcControl::getControl(handle, 6, 21, 4, read));
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(read), 4), bytes({1, 2, 3, 4}));
    // mid(2) skips the two length requests made above.
    EXPECT_EQ(device->requests.mid(2), (QList<WireRequest>{WireRequest::setCur(6, 21, bytes({1, 2, 3, 4})), WireRequest::getCur(6, 21, 4)}));
}

TEST(UvcControlOpenTest, AMissingDeviceOrNullHandleFails)
{
    KivTestEngine::start();
    FakeUvcTransportFactory factory;
    // Starts as a non-null junk value to prove that a failed open() sets the handle to null.
    void* handle = reinterpret_cast<void*>(0x1);
    EXPECT_FALSE(KivUvcControl::open(0x05000000u, &handle));
    EXPECT_EQ(handle, nullptr);

    int value = 3;
    int range[4] = {};
    // A null handle is an ordinary failure for these calls: they return false and do not touch the
    // value.
    EXPECT_FALSE(KivUvcControl::getBrightness(nullptr, value));
    EXPECT_FALSE(KivUvcControl::setBrightness(nullptr, 1));
    EXPECT_FALSE(KivUvcControl::isSupported(nullptr, UVC_CONTROL_BRIGHTNESS));
    EXPECT_FALSE(KivUvcControl::getSetting(nullptr, UVC_CONTROL_BRIGHTNESS, &range[0], &range[1], &range[2], &range[3]));
    EXPECT_FALSE(KivUvcControl::getControlSize(nullptr, 3, 10, value));
    EXPECT_EQ(value, 3);
}

TEST(UvcControlOpenTest, OpeningByIdsTakesTheProductFirst)
{
    KivTestEngine::start();
    FakeUvcTransportFactory factory;
    // The factory takes vendor then product, while open() below takes product then vendor. The two
    // ids differ, so a swap would find no device.
    factory.addVendorProduct(0x5678, 0x1234);
    void* handle = nullptr;
    EXPECT_TRUE(KivUvcControl::open(0x1234L, 0x5678L, &handle));
    KivUvcControl::close(handle);
}

TEST(UvcDescriptorsTest, WalkFindsUnitsAndSurvivesMalformedInput)
{
    // The units carry ids 5, 3 and 6 so that the result must come from the descriptors and not
    // from a fixed number or from position.
    const QByteArray vc = VideoControlBuilder()
                              .cameraTerminal(1, bytes({0x0A, 0x00, 0x02}))
                              .processingUnit(5, bytes({0x7F, 0x15}))
                              .extensionUnit(3)
                              .extensionUnit(6)
                              .build();
    const UvcDescriptors d = UvcDescriptors::parse(vc);
    EXPECT_TRUE(d.hasHeader);
    EXPECT_EQ(d.processingUnitId, 5);
    EXPECT_EQ(d.processingUnitControls, bytes({0x7F, 0x15}));
    EXPECT_EQ(d.terminalControls, bytes({0x0A, 0x00, 0x02}));
    EXPECT_EQ(d.extensionUnitIds, (QList<int>{3, 6}));

    // Parses every shorter prefix, including an empty one and cuts inside a descriptor. No result
    // is checked; the parser just has to return without reading past the end.
    for (int cut = 0; cut < vc.size(); ++cut)
        UvcDescriptors::parse(vc.left(cut));
    QByteArray zeroLength = vc;
    // A zero length gives the walk no way to step to the next descriptor. It has to stop there, or
    // it would loop forever, so the extension units further on are not found.
    zeroLength[13] = 0;
    EXPECT_TRUE(UvcDescriptors::parse(zeroLength).extensionUnitIds.isEmpty());
    // This descriptor claims 9 bytes but has 3, and its subtype is not that of a header.
    EXPECT_FALSE(UvcDescriptors::parse(bytes({9, 0x24, 0x02})).hasHeader);
}

TEST(UvcDescriptorsTest, VideoControlIsCutFromTheDeviceDescriptors)
{
    const QByteArray vc = VideoControlBuilder().processingUnit(2, bytes({1, 0})).build();
    // Builds a complete descriptor set: 18 bytes of device, 9 of configuration and 9 of the video
    // control interface, then the video control block, then a streaming interface.
    const QByteArray device = bytes({18, 1, 0, 2, 0xEF, 2, 1, 64, 0x5B, 0x0D, 0x46, 0x2A, 0, 1, 1, 2, 3, 1})
        + bytes({9, 2, 0, 1, 2, 1, 0, 0x80, 250})
        + bytes({9, 4, 0, 0, 1, 0x0E, 0x01, 0x00, 0})
        + vc
        + bytes({9, 4, 1, 0, 0, 0x0E, 0x02, 0x00, 0});
    // Only the front of the result is compared, so bytes following the block are not pinned down.
    EXPECT_EQ(UvcDescriptors::videoControlFromDevice(device).left(vc.size()), vc);
    // 18 + 9 + 9 = 36 bytes ends right after the interface descriptor, so there is no
    // class-specific data to return.
    EXPECT_TRUE(UvcDescriptors::videoControlFromDevice(device.left(36)).isEmpty());
}

TEST(UvcDeviceLocatorTest, FindsDevicesByLocationInSysfs)
{
    KivTestEngine::start();

    QTemporaryDir sysfs;
    QDir root(sysfs.path());
    const QString device = QStringLiteral("bus/usb/devices/1-2.3");
    // Creates the directories first, because opening a QFile for writing does not create missing
    // parents. Two video nodes belong to one interface, and their index files decide between them.
    root.mkpath(device + QStringLiteral("/1-2.3:1.0/video4linux/video4"));
    root.mkpath(device + QStringLiteral("/1-2.3:1.0/video4linux/video5"));
    auto write = [&](const QString& path, const QByteArray& content) {
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // The files follow sysfs style: a trailing newline, and ids in hex without a prefix. Bus 1 and
    // path 2.3 together form location 0x01230000, and devnum becomes the address.
    write(device + QStringLiteral("/busnum"), "1\n");
    write(device + QStringLiteral("/devnum"), "7\n");
    write(device + QStringLiteral("/devpath"), "2.3\n");
    write(device + QStringLiteral("/idVendor"), "0d5b\n");
    write(device + QStringLiteral("/idProduct"), "2a46\n");
    write(device + QStringLiteral("/descriptors"), bytes({9, 4, 0, 0, 1, 0x0E, 0x01, 0x00, 0}) + VideoControlBuilder().build());
    write(device + QStringLiteral("/1-2.3:1.0/video4linux/video4/index"), "0\n");
    write(device + QStringLiteral("/1-2.3:1.0/video4linux/video5/index"), "1\n");
    KivSysfs::setRoot(sysfs.path());

    // The node with index 0 is chosen, so video4 is returned and video5 is passed over.
    const auto found = UvcDeviceLocator::findByLocation(0x01230000);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->videoNode, QStringLiteral("/dev/video4"));
    EXPECT_EQ(found->address, 7);
    EXPECT_TRUE(UvcDeviceLocator::findByVendorProduct(0x0D5B, 0x2A46).has_value());
    EXPECT_FALSE(UvcDeviceLocator::findByLocation(0x01240000).has_value());

    // The system's factory reports a device whose node cannot be opened as not there.
    UvcDeviceLocator::setDevRoot(sysfs.path());
    void* handle = nullptr;
    EXPECT_FALSE(KivUvcControl::open(0x01230000u, &handle));
    // Both roots are static settings that outlast this test, so they are put back for the tests
    // that follow.
    KivSysfs::setRoot(QStringLiteral("/sys"));
    UvcDeviceLocator::setDevRoot(QString());
}

TEST_F(UvcControlTest, NamedControlsSendWhatTheTableSends)
{
    // Goes through the object interface, which opens its own connection, so the fixture's handle
    // stays null.
    auto camera = UVCCameraControl::initWithLocationID(kLocation);
    ASSERT_TRUE(camera);
    // Pairs a control number with the setter and getter that bear its name, so one loop can
    // compare both routes.
    struct Named {
        UVC_CONTROL control;
        std::function<bool(UVCCameraControl&, int)> set;
        std::function<int(UVCCameraControl&)> get;
    };
// Pastes the name into set and get, which ties each row to its method names and avoids forty
// handwritten lambdas.
#define NAMED(Name, control) {control, [](UVCCameraControl& c, int v) { return c.set##Name(v); }, [](UVCCameraControl& c) { return c.get##Name(); }}
    const Named named[] = {
        NAMED(AutoExposure, UVC_CONTROL_AUTO_EXPOSURE), NAMED(Exposure, UVC_CONTROL_EXPOSURE),
        NAMED(AutoFocus, UVC_CONTROL_AUTO_FOCUS), NAMED(Focus, UVC_CONTROL_FOCUS), NAMED(Gain, UVC_CONTROL_GAIN),
        NAMED(Brightness, UVC_CONTROL_BRIGHTNESS), NAMED(Contrast, UVC_CONTROL_CONTRAST),
        NAMED(Saturation, UVC_CONTROL_SATURATION), NAMED(Sharpness, UVC_CONTROL_SHARPNESS),
        NAMED(AutoWhiteBalance, UVC_CONTROL_AUTO_WHITE_BALANCE), NAMED(WhiteBalance, UVC_CONTROL_WHITE_BALANCE),
        NAMED(Hue, UVC_CONTROL_HUE), NAMED(AutoHue, UVC_CONTROL_AUTO_HUE), NAMED(Gamma, UVC_CONTROL_GAMMA),
        NAMED(BacklightCompensation, UVC_CONTROL_BACKLIGHT_COMPENSATION),
        NAMED(PowerLineFrequency, UVC_CONTROL_POWER_LINE_FREQUENCY),
        NAMED(AutoExposurePriority, UVC_CONTROL_AUTO_EXPOSURE_PRIORITY), NAMED(Zoom, UVC_CONTROL_ZOOM),
        NAMED(Pan, UVC_CONTROL_PAN), NAMED(Tilt, UVC_CONTROL_TILT),
    };
#undef NAMED
    // Makes a row that is added or dropped show up here as a changed count.
    ASSERT_EQ(std::size(named), 20u);
    // Pan and tilt read their shared control before they write their half.
    device->hold(1, 0x0D, QByteArray(8, '\0'));
    for (const Named& n : named) {
        device->requests.clear();
        // The value 1 fits every width and is also a valid switch value, so it can be read back
        // unchanged from each control.
        EXPECT_TRUE(n.set(*camera, 1));
        const int read = n.get(*camera);
        // take() empties the log, so the second take() below holds only what the table route sent.
        const QList<WireRequest> byName = device->take();
        EXPECT_TRUE(camera->setValue(n.control, 1));
        int tableRead = -1;
        EXPECT_TRUE(camera->getValue(n.control, tableRead));
        EXPECT_EQ(byName, device->take()) << "control " << n.control;
        EXPECT_EQ(read, tableRead) << "control " << n.control;
        EXPECT_EQ(read, 1) << "control " << n.control;
    }

    // A getter whose request fails answers -1.
    device->refuse(0x81, 1, 0x02);
    // The getter returns a plain int, so -1 is its one way to report failure, unlike the bool and
    // output pair used elsewhere.
    EXPECT_EQ(camera->getAutoExposure(), -1);
}

TEST_F(UvcControlTest, ACallerGivesUpOnADeviceStuckInAnotherRequest)
{
    open();
    device->hold(5, 0x02, bytes({1, 0}));
    // The first request lasts 1.5 seconds longer than the request timeout, long enough for a
    // second caller to give up while it is still running.
    device->delayMs = UvcTransport::kRequestTimeoutMs + 1500;
    std::thread stuck([&] {
        int ignored = 0;
        KivUvcControl::getBrightness(handle, ignored);
    });
    // Waits until the first request is on the device. Without this the second call could get there
    // first and simply succeed.
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return device->inFlight == 1; }));
    int value = 7;
    EXPECT_FALSE(KivUvcControl::getBrightness(handle, value));
    // It returned while the stuck request was still on the device.
    EXPECT_EQ(device->inFlight, 1);
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("did not finish its previous request in time")));
    // The thread captures the handle by reference, so it must finish before TearDown closes that
    // handle.
    stuck.join();
}

TEST_F(UvcControlTest, TwoOpeningsOfOneDeviceTakeTurnsAndOtherDevicesDoNotWait)
{
    open();
    void* second = nullptr;
    ASSERT_TRUE(KivUvcControl::open(kLocation, &second));
    // The next location number makes a second, separate device with the same descriptors.
    std::shared_ptr<FakeUvcDevice> other = factory.addLocation(kLocation + 1);
    other->videoControl = device->videoControl;
    void* elsewhere = nullptr;
    ASSERT_TRUE(KivUvcControl::open(kLocation + 1, &elsewhere));
    device->hold(5, 0x02, bytes({1, 0}));
    other->hold(5, 0x02, bytes({1, 0}));
    // The second device takes 400 ms per request against 5 ms here, so its request is still
    // running when a quick one to this device returns.
    device->delayMs = 5;
    other->delayMs = 400;

    std::thread slow([&] {
        int ignored = 0;
        KivUvcControl::getBrightness(elsewhere, ignored);
    });
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return other->inFlight == 1; }));
    int value = 0;
    EXPECT_TRUE(KivUvcControl::getBrightness(second, value));
    EXPECT_EQ(other->inFlight, 1) << "a request to one device waited for another device";
    // Two handles to the same device now send requests from two threads, which works only if turns
    // are taken per device and not per handle.
    std::thread first([&] {
        int ignored = 0;
        for (int i = 0; i < 20; ++i)
            KivUvcControl::getBrightness(handle, ignored);
    });
    // With the single read above this makes 20 requests through the second handle, to match the 20
    // from the thread.
    for (int i = 0; i < 19; ++i)
        EXPECT_TRUE(KivUvcControl::getBrightness(second, value));
    // Both threads must end before the handles they use are closed. TearDown closes only the
    // fixture's own handle, so the other two are closed here.
    first.join();
    slow.join();
    KivUvcControl::close(second);
    KivUvcControl::close(elsewhere);
    // 20 + 1 + 19 = 40: each request reached the device, and none was dropped while waiting its
    // turn.
    EXPECT_EQ(device->count(0x81), 40);
    EXPECT_EQ(device->maxInFlight, 1) << "two openings of one device talked to it at once";
}
