/*
 * Checks which capture device the controller picks for a requested picture format, size and rate,
 * and whether a given device can deliver such a request. Each test describes its cameras by their
 * capability strings, passes them to start(), finds their ids by name and sends a Request through
 * check() or choose(). The controller receives the request's fields by reference and may rewrite
 * them, so the tests compare the Request afterwards as well as the result. The input signal of a
 * card comes from fields of the controller subclass, which also counts how often it is asked for.
 */
#include "media/KivMediaController.h"

#include "devices/QtLogCapture.h"
#include "support/AppTestEnvironment.h"
#include "support/TestCaptureDevices.h"

#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kMaker = 0x0D5B;

GstDevice* makerCamera(const QString& name, int productId, int index, const QString& caps)
{
    return TestCaptureDevices::camera(name, kMaker, productId, index, caps);
}

// 4K is offered in MJPEG alone, and YUY2 at 1920x1080 with 30/1 alone. A 4K request of unknown
// format can therefore only end as MJPEG.
const QString kYuy2Then4K60Mjpeg = QStringLiteral(
    "video/x-raw, format=YUY2, width=1920, height=1080, framerate=30/1; "
    "image/jpeg, width=3840, height=2160, framerate={ 60/1, 30/1 }; "
    "image/jpeg, width=1920, height=1080, framerate={ 60/1, 30/1 }");
const QString kFullHd30Only = QStringLiteral("video/x-raw, format=YUY2, width=1920, height=1080, framerate=30/1");
// Set up for near misses: there is no 848 wide mode, only 720x480, and full HD runs at 30000/1001,
// about 29.97, but not at 30/1.
const QString kNtscRates = QStringLiteral(
    "video/x-raw, format=YUY2, width=720, height=480, framerate={ 30000/1001, 60/1 }; "
    "video/x-raw, format=YUY2, width=1920, height=1080, framerate=30000/1001");

// The controller over the test devices, with the capture cards' input signal given by the test.
class MeasuringController : public KivMediaController {
public:
    // Unlocked by default, so a test that sets nothing gets a card without signal.
    bool signalLocked = false;
    int signalWidth = 0;
    int signalHeight = 0;
    // In hundredths of a frame per second: 6000 is 60 fps and 2400 is 24 fps.
    int signalRate = 0;
    int signalQueries = 0;

    // The first match wins, so the names within one test have to differ. With no match the id is
    // empty, which is why the tests check it before going on.
    QString idOf(const QString& name)
    {
        for (const QString& id : getVideoDeviceIdList()) {
            if (getVideoDeviceById(id).name == name)
                return id;
        }
        return {};
    }

protected:
    // Answers for whichever device is asked about, with the same signal. It returns true even when
    // unlocked: a missing signal is told through locked, not through the result.
    bool deviceInputSignal(const QString&, KivGstDevice::PRODUCT, bool& locked, int& width, int& height,
                           int& framerate) override
    {
        ++signalQueries;
        locked = signalLocked;
        width = signalWidth;
        height = signalHeight;
        framerate = signalRate;
        return true;
    }
};

// Holds what is asked before a call and what the controller made of it afterwards.
struct Request {
    VIDEO_FORMAT format;
    int width;
    int height;
    int fpsN;
    int fpsD;
    // The rate is compared as two numbers and not as a quotient, so 2997/100 and 30000/1001 are
    // different requests. That lets a test see which fraction was written back.
    bool operator==(const Request& o) const
    {
        return format == o.format && width == o.width && height == o.height && fpsN == o.fpsN && fpsD == o.fpsD;
    }
};

// Lets GoogleTest print both requests in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Request& r)
{
    return out << r.format << " " << r.width << "x" << r.height << " @" << r.fpsN << "/" << r.fpsD;
}

class MeasurementDeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
    }
    // The order matters: the cameras are added before the provider starts, and the shared monitor
    // is destroyed before the controller is made, so that the controller does not work with a
    // monitor instance left by an earlier test.
    void start(const QList<GstDevice*>& devices)
    {
        for (GstDevice* device : devices)
            KivTestDeviceProvider::add(device);
        KivTestDeviceProvider::start();
        KivGstDeviceMonitor::destroyInstance();
        controller = std::make_unique<MeasuringController>();
    }
    void TearDown() override
    {
        // Null when a test ended before it called start().
        if (controller)
            controller->destroyDeviceMonitor();
    }

    QString choose(Request& r)
    {
        return controller->getMeasurementDeviceId(r.format, r.width, r.height, r.fpsN, r.fpsD);
    }
    bool check(const QString& id, Request& r)
    {
        return controller->isSupportDeviceSetting(id, r.format, r.width, r.height, r.fpsN, r.fpsD);
    }

    // Declared before the controller, so it is built first and destroyed last.
    AppTestEnvironment environment;
    std::unique_ptr<MeasuringController> controller;
};

} // namespace

TEST_F(MeasurementDeviceTest, TheGeneralRuleTrustsTheCapabilityLists)
{
    start({makerCamera(QStringLiteral("LB25 box"), 0x2A47, 1, kNtscRates)});
    const QString box = controller->idOf(QStringLiteral("LB25 box"));
    ASSERT_FALSE(box.isEmpty());
    // 848x480 is not listed and becomes 720x480; the width stays changed even if the rate then
    // fails, as with 25/1. 2997/100 and 30000/1001 both read 29.97 at two decimals, so the request
    // is accepted and takes the device's fraction, while 30/1 reads 30 and is refused.
    const struct {
        const char* name;
        Request request;
        bool supported;
        Request after;
        const char* line;
    } cases[] = {
        {"an unknown id changes nothing", {VIDEO_FORMAT_YUY2, 848, 480, 60, 1}, false,
         {VIDEO_FORMAT_YUY2, 848, 480, 60, 1}, "device not found by device id"},
        {"848 falls back to 720 and takes the device's rate", {VIDEO_FORMAT_YUY2, 848, 480, 60, 1}, true,
         {VIDEO_FORMAT_YUY2, 720, 480, 60, 1}, "not support resolution"},
        {"the 720 stays when the rate then fails", {VIDEO_FORMAT_YUY2, 848, 480, 25, 1}, false,
         {VIDEO_FORMAT_YUY2, 720, 480, 25, 1}, "not support frame rate:"},
        {"30/1 is not 29.97", {VIDEO_FORMAT_YUY2, 1920, 1080, 30, 1}, false, {VIDEO_FORMAT_YUY2, 1920, 1080, 30, 1},
         "not support frame rate:"},
        {"29.97 matches by its text", {VIDEO_FORMAT_YUY2, 1920, 1080, 2997, 100}, true,
         {VIDEO_FORMAT_YUY2, 1920, 1080, 30000, 1001}, "available frame rate:"},
        {"a format the device lacks fails at the size", {VIDEO_FORMAT_MJPG, 1920, 1080, 30, 1}, false,
         {VIDEO_FORMAT_MJPG, 1920, 1080, 30, 1}, "resolution not found by device id"},
    };
    for (const auto& c : cases) {
        QtLogCapture log;
        Request r = c.request;
        // The first row is recognised by its address and is the one checked with an unknown id, so
        // it has to stay first in the table.
        EXPECT_EQ(check(&c == &cases[0] ? QStringLiteral("gone") : box, r), c.supported) << c.name;
        EXPECT_EQ(r, c.after) << c.name;
        EXPECT_GE(log.count(QString::fromLatin1(c.line)), 1) << c.name;
    }
}

TEST_F(MeasurementDeviceTest, TheRT61NeedsALockedSignalAndSizesByItsClass)
{
    start({makerCamera(QStringLiteral("RT61 card"), 0x4E27, 1,
                       QStringLiteral("video/x-raw, format=YUY2, width=1920, height=1080, framerate={ 60/1, 24/1 }; "
                                      "video/x-raw, format=NV12, width=1920, height=1080, framerate=60000/1001; "
                                      "video/x-raw, format=NV12, width=3840, height=2160, framerate=60/1"))});
    const QString card = controller->idOf(QStringLiteral("RT61 card"));
    ASSERT_FALSE(card.isEmpty());
    ASSERT_EQ(controller->getVideoDeviceById(card).product, KivGstDevice::PRODUCT_RT61);
    // The signal limits what the capability list allows: NV12 at 3840x2160 is listed, yet a
    // 1920x1080 signal refuses it. YUY2 at 24/1 passes with a 4K signal and fails with a full-HD
    // signal of 24 fps. Full-HD NV12 is listed at 60000/1001 only, whose integer quotient is 59,
    // so a request for 60/1 does not match.
    const struct {
        const char* name;
        int signalWidth;
        int signalHeight;
        int signalRate;
        Request request;
        bool supported;
        Request after;
        const char* line;
    } cases[] = {
        {"a full-HD signal passes its own size", 1920, 1080, 6000, {VIDEO_FORMAT_YUY2, 1920, 1080, 60, 1}, true,
         {VIDEO_FORMAT_YUY2, 1920, 1080, 60, 1}, "available frame rate:"},
        {"a full-HD signal refuses 4K", 1920, 1080, 6000, {VIDEO_FORMAT_NV12, 3840, 2160, 60, 1}, false,
         {VIDEO_FORMAT_NV12, 3840, 2160, 60, 1}, "leave, not support resolution!"},
        {"a 4K signal passes a listed smaller size", 3840, 2160, 6000, {VIDEO_FORMAT_YUY2, 1920, 1080, 24, 1}, true,
         {VIDEO_FORMAT_YUY2, 1920, 1080, 24, 1}, "available frame rate:"},
        {"60/1 is not 59 by integer quotient", 1920, 1080, 6000, {VIDEO_FORMAT_NV12, 1920, 1080, 60, 1}, false,
         {VIDEO_FORMAT_NV12, 1920, 1080, 60, 1}, "not support frame rate:"},
        {"YUY2 is refused at a 24 fps full-HD signal", 1920, 1080, 2400, {VIDEO_FORMAT_YUY2, 1920, 1080, 24, 1},
         false, {VIDEO_FORMAT_YUY2, 1920, 1080, 24, 1}, "leave, not support video format"},
        {"P010 is always refused", 3840, 2160, 6000, {VIDEO_FORMAT_P010_10LE, 3840, 2160, 60, 1}, false,
         {VIDEO_FORMAT_P010_10LE, 3840, 2160, 60, 1}, "leave, not support video format"},
    };
    for (const auto& c : cases) {
        QtLogCapture log;
        // Without a locked signal each row would go through the no-signal retry and never reach
        // the size, format and rate checks.
        controller->signalLocked = true;
        controller->signalWidth = c.signalWidth;
        controller->signalHeight = c.signalHeight;
        controller->signalRate = c.signalRate;
        Request r = c.request;
        EXPECT_EQ(check(card, r), c.supported) << c.name;
        EXPECT_EQ(r, c.after) << c.name;
        EXPECT_GE(log.count(QString::fromLatin1(c.line)), 1) << c.name;
    }
}

TEST_F(MeasurementDeviceTest, AnRT61WithoutSignalIsAskedTwiceTwoSecondsApart)
{
    start({makerCamera(QStringLiteral("RT61 card"), 0x4E27, 1, kFullHd30Only)});
    const QString card = controller->idOf(QStringLiteral("RT61 card"));
    QtLogCapture log;
    Request r{VIDEO_FORMAT_YUY2, 1920, 1080, 30, 1};
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(check(card, r));
    // Slightly below the two seconds of the pause, to leave room for timer inaccuracy. Together
    // with the count of two queries it shows a single wait between them.
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_EQ(controller->signalQueries, 2);
    EXPECT_TRUE(log.has(QtWarningMsg, QStringLiteral("RT61 is no signal, try again!")));
    EXPECT_TRUE(log.has(QtWarningMsg, QStringLiteral("leave, RT61 is no signal!")));

    // A changed copy of the device, passed straight to the RT61 check, to reach its refusal of
    // another product; the null pointer reaches the other early exit.
    KivGstVideoDevice other = controller->getVideoDeviceById(card);
    other.product = KivGstDevice::PRODUCT_RT62;
    EXPECT_FALSE(controller->isSupportRT61DeviceSetting(&other, r.format, r.width, r.height, r.fpsN, r.fpsD));
    EXPECT_FALSE(controller->isSupportRT61DeviceSetting(nullptr, r.format, r.width, r.height, r.fpsN, r.fpsD));
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("leave, video device is not RT61!")));
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("leave, video device is null!")));
}

TEST_F(MeasurementDeviceTest, ASupportingDeviceOfALowerPositionWinsAndTheFormatIsChosen)
{
    // The SC76 (position 7) lacks 4K60; the LB24 (position 14) offers it in MJPEG only.
    start({makerCamera(QStringLiteral("SC76 cam"), 0x6B73, 1, kFullHd30Only),
           makerCamera(QStringLiteral("LB24 box"), 0x2A46, 2, kYuy2Then4K60Mjpeg)});
    // An unknown format leaves the choice to the controller. The SC76 stops at 1080p30, so the
    // request moves on to the LB24 and comes back with the one format that reaches 4K60.
    Request r{VIDEO_FORMAT_UNKNOWN, 3840, 2160, 60, 1};
    EXPECT_EQ(choose(r), controller->idOf(QStringLiteral("LB24 box")));
    EXPECT_EQ(r, (Request{VIDEO_FORMAT_MJPG, 3840, 2160, 60, 1}));

    // A given format that the first listed device delivers keeps its value.
    Request given{VIDEO_FORMAT_YUY2, 1920, 1080, 30, 1};
    EXPECT_EQ(choose(given), controller->idOf(QStringLiteral("SC76 cam")));
    EXPECT_EQ(given, (Request{VIDEO_FORMAT_YUY2, 1920, 1080, 30, 1}));
}

TEST_F(MeasurementDeviceTest, WithoutSupportTheFirstListedDeviceIsTakenWithItsDefaults)
{
    start({makerCamera(QStringLiteral("SC72 cam"), 0x9183, 1, kYuy2Then4K60Mjpeg),
           makerCamera(QStringLiteral("SC74 one"), 0x6B70, 2, kFullHd30Only),
           makerCamera(QStringLiteral("SC74 two"), 0x6B71, 3, kFullHd30Only)});
    const QString first = controller->idOf(QStringLiteral("SC74 one"));
    // No camera here lists 1280x720, so none supports the request. The SC72 was added first but is
    // not among the models considered, which leaves "SC74 one" as the first.
    Request r{VIDEO_FORMAT_UNKNOWN, 1280, 720, 30, 1};
    EXPECT_EQ(choose(r), first);
    const AVSource defaults = controller->getDefaultParameterOfVideoDevice(first);
    EXPECT_EQ(r, (Request{VIDEO_FORMAT(defaults.deviceSourceFormat), defaults.deviceSourceWidth,
                          defaults.deviceSourceHeight, defaults.deviceSourceFpsN, defaults.deviceSourceFpsD}));
    // The comparison above uses the controller's own defaults on both sides; this one fixes the
    // actual values, so a wrong default shows up too.
    EXPECT_EQ(r, (Request{VIDEO_FORMAT_YUY2, 1920, 1080, 30, 1}));
}

TEST_F(MeasurementDeviceTest, OfTwoDevicesOfOneModelTheSupportingOneIsChosen)
{
    start({makerCamera(QStringLiteral("SC74 one"), 0x6B70, 1, kFullHd30Only),
           makerCamera(QStringLiteral("SC74 two"), 0x6B71, 2, kYuy2Then4K60Mjpeg)});
    // "SC74 one" comes first but offers only 1080p30, so capability decides between devices of the
    // same model.
    Request r{VIDEO_FORMAT_UNKNOWN, 3840, 2160, 30, 1};
    EXPECT_EQ(choose(r), controller->idOf(QStringLiteral("SC74 two")));
    EXPECT_EQ(r, (Request{VIDEO_FORMAT_MJPG, 3840, 2160, 30, 1}));
}

TEST_F(MeasurementDeviceTest, OnlyUnlistedModelsGiveNoDeviceAndLeaveTheRequest)
{
    start({makerCamera(QStringLiteral("SC72 cam"), 0x9183, 1, kYuy2Then4K60Mjpeg)});
    // The camera could deliver exactly this in MJPEG, yet it is not chosen: an unlisted model is
    // left out whatever its capabilities. The format also stays unknown, since nothing is written
    // back without a device.
    Request r{VIDEO_FORMAT_UNKNOWN, 3840, 2160, 60, 1};
    EXPECT_TRUE(choose(r).isEmpty());
    EXPECT_EQ(r, (Request{VIDEO_FORMAT_UNKNOWN, 3840, 2160, 60, 1}));
}
