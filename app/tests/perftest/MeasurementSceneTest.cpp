/*
 * Checks the parts that prepare a page measurement: the scene built around the measured device,
 * the conditions for starting, and the encoding profile for each size. A test adds its devices
 * first and then calls start(), which makes the page over them. The scene is built for a 1920x1080
 * canvas and scaled in place, so the expected rectangles follow from the ratio of the canvas
 * sizes.
 */
#include "capture/page/MainPage.h"
#include "capture/MainPageTestAccess.h"
#include "perftest/MeasurementScene.h"
#include "perftest/PageMeasurement.h"

#include "devices/QtLogCapture.h"
#include "support/AppTestEnvironment.h"
#include "support/TestCaptureDevices.h"

#include "KivTestDeviceProvider.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kCaps = QStringLiteral("video/x-raw, format=YUY2, width=1920, height=1080, framerate=60/1");

class MeasurementSceneTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestDeviceProvider::prepare();
        KivTestDeviceProvider::clear();
    }
    // Call it after the test has added its devices. The shared monitor is destroyed before the
    // page is made, so the page does not take over one from an earlier test.
    void start()
    {
        KivTestDeviceProvider::start();
        KivGstDeviceMonitor::destroyInstance();
        page = std::make_unique<MainPage>();
    }
    void TearDown() override
    {
        if (page)
            page->destroyDeviceMonitor();
    }
    // Empty when no device has the name; the first match wins.
    QString videoId(const QString& name)
    {
        for (const QString& id : page->getVideoDeviceIdList()) {
            if (page->getVideoDeviceById(id).name == name)
                return id;
        }
        return {};
    }

    AppTestEnvironment environment;
    std::unique_ptr<MainPage> page;
};

struct Row {
    int type;
    QString title;
    int z, x, y, w, h;
};

TEST_F(MeasurementSceneTest, TheSceneFramesTheMeasuredDeviceAndScalesWithTheCanvas)
{
    KivTestDeviceProvider::add(
        TestCaptureDevices::camera(QStringLiteral("RT62 card"), 0x2B6E, 0x00A6, 1, kCaps, QStringLiteral("CARD")));
    KivTestDeviceProvider::add(
        TestCaptureDevices::microphone(QStringLiteral("RT62 audio"), 1, 0x2B6E, 0x00A6, QStringLiteral("CARD")));
    // Three microphones are offered but only two audio sources are expected in the scene, so the
    // headset has to be left out.
    KivTestDeviceProvider::add(TestCaptureDevices::microphone(QStringLiteral("Built-in mic"), 2, 0x8086, 0x0001,
                                                              QStringLiteral("MIC"), true));
    KivTestDeviceProvider::add(TestCaptureDevices::microphone(QStringLiteral("USB headset"), 3, 0x1234, 0x0001,
                                                              QStringLiteral("HEADSET")));
    start();
    MeasuredDevice measured;
    measured.id = videoId(QStringLiteral("RT62 card"));
    ASSERT_FALSE(measured.id.isEmpty());
    measured.format = VIDEO_FORMAT_YUY2;
    measured.width = 1920;
    measured.height = 1080;
    measured.fpsN = 60;
    measured.fpsD = 1;

    QList<AVSource> scene = MeasurementScene::build(*page, measured, QStringLiteral("/run/temp.png"));
    QList<Row> rows;
    for (const AVSource& s : scene)
        rows.append({s.type, s.title, s.zOrder, s.x, s.y, s.width, s.height});
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].title, "KIV Video Device");
    EXPECT_EQ(scene[0].deviceId, measured.id);
    EXPECT_EQ(scene[0].deviceSourceFpsN, 60);
    EXPECT_EQ(rows[1].type, AVSource::AUDIO_DEVICE);
    EXPECT_EQ(rows[2].type, AVSource::AUDIO_DEVICE);
    // Compared as a set because the order of the two does not matter; a size of 2 shows that the
    // same microphone was not taken twice.
    EXPECT_EQ(QSet<QString>({rows[1].title, rows[2].title}).size(), 2) << "the card's audio and the built-in one";
    EXPECT_EQ(rows[3].title, "Device Source");
    EXPECT_EQ(scene[3].text, page->getDeviceProductName(page->getVideoDeviceById(measured.id)));
    EXPECT_EQ(scene[3].fontSize, 30u);
    EXPECT_EQ(rows[4].title, "Facetime Source");
    EXPECT_EQ(rows[5].title, "Image Source");
    EXPECT_EQ(scene[5].filePath, "/run/temp.png");

    CanvasSettings::scaleSources(&scene, QSize(1920, 1080), QSize(1280, 720));
    // Each value is the full-HD one times 2/3 with the fraction dropped. The device's frame is
    // 976, 406, 888x500 there, which gives 650.67, 270.67, 592 and 333.33, hence 650, 270,
    // 592x333.
    const int small[][4] = {{650, 270, 592, 333}, {660, 610, 562, 40}, {43, 456, 562, 40}, {0, 0, 1280, 720}};
    // The picture, text and image sources; rows 1 and 2 are audio and are not compared.
    const int at[] = {0, 3, 4, 5};
    for (int i = 0; i < 4; ++i) {
        const AVSource& s = scene[at[i]];
        EXPECT_EQ(QRect(s.x, s.y, s.width, s.height), QRect(small[i][0], small[i][1], small[i][2], small[i][3]))
            << s.title.toStdString();
    }
    // Built again because scaling changed the first list in place; scaling that one further would
    // carry its dropped fractions along.
    QList<AVSource> large = MeasurementScene::build(*page, measured, QStringLiteral("/run/temp.png"));
    CanvasSettings::scaleSources(&large, QSize(1920, 1080), QSize(3840, 2160));
    EXPECT_EQ(QRect(large[0].x, large[0].y, large[0].width, large[0].height), QRect(1952, 812, 1776, 1000));
}

TEST_F(MeasurementSceneTest, AMeasurementNeedsAnIdlePageAndAMakerDevice)
{
    start();
    MainPageTestAccess(*page).mode() = PREVIEW_MODE_MULTIPLE;
    {
        // The block ends this log capture before the next one begins, so each captures the
        // messages of its own call.
        QtLogCapture log;
        EXPECT_FALSE(page->measureRecordPerformance(PREVIEW_MODE_SINGLE, 1920, 1080, 60, 1));
        EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("current preview mode:")));
    }
    MainPageTestAccess(*page).mode() = PREVIEW_MODE_NONE;
    const QString folder = MainPage::applicationTempFolder();
    QDir().mkpath(folder);
    // A leftover recording that must be gone at the end, although the call fails for want of a
    // device.
    AppTestEnvironment::writeFile(folder + QStringLiteral("/temp.mp4"), "left over");
    QtLogCapture log;
    EXPECT_FALSE(page->measureRecordPerformance(PREVIEW_MODE_MULTIPLE, 1920, 1080, 60, 1));
    EXPECT_TRUE(log.has(QtDebugMsg, QStringLiteral("device not found by parameter!")));
    EXPECT_EQ(page->getPreviewMode(), PREVIEW_MODE_NONE);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/temp.mp4")));
}

TEST_F(MeasurementSceneTest, TheMeasurementEncodingFollowsTheRequestedSize)
{
    start();
    // 4K and full HD share one bitrate, and the smaller sizes step down. 1024x768 is not a known
    // size: the call returns false and the profile stays without a video part.
    const struct {
        int width, height;
        bool known;
        unsigned videoKbps;
    } cases[] = {{3840, 2160, true, 60000}, {1920, 1080, true, 60000}, {1280, 720, true, 30000},
                 {848, 480, true, 12000},   {1024, 768, false, 0}};
    for (const auto& c : cases) {
        KivGstEncodingProfile profile;
        EXPECT_EQ(PageMeasurement::getEncodeProfileForMeasureProformance(c.width, c.height, 60, 1, profile), c.known);
        if (!c.known) {
            EXPECT_EQ(profile.getVideoProfile(0), nullptr);
            continue;
        }
        ASSERT_NE(profile.getVideoProfile(0), nullptr);
        EXPECT_EQ(profile.getVideoProfile(0)->getBitrate(), c.videoKbps);
        EXPECT_EQ(profile.getVideoProfile(0)->getResolution(), QSize(c.width, c.height));
        // 120 frames are two seconds at the 60/1 passed in.
        EXPECT_EQ(profile.getVideoProfile(0)->getKeyFrameInterval(), 120u);
    }
}

} // namespace
