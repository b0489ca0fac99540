#include "output/camengine/DeviceManager.h"
#include "output/camengine/MacDevice.h"
#include "output/camengine/MacDeviceManager.h"
#include "KivTestEngine.h"
#include "PrivateRuntimeFolder.h"

#include <gtest/gtest.h>

using ZuririVEV::Device;
using ZuririVEV::VideoProperty;
using ZuririVEV::CamEngine::DeviceManager;
using ZuririVEV::CamEngine::MacDevice;
using ZuririVEV::CamEngine::MacDeviceManager;
using CMIO::DPA::KIVVideo::KivDeviceFormat;

namespace {

MacDeviceManager* platformManager()
{
    usePrivateRuntimeFolder();
    KivTestEngine::start();
    return dynamic_cast<MacDeviceManager*>(DeviceManager::getInstance());
}

} // namespace

TEST(VideoPropertyTest, KeepsFirstAddedOrderWithoutDuplicates)
{
    VideoProperty property;
    property.addSupportedProperty(VIDEO_FORMAT_BGRA, QSize(1280, 720), KivGstFrameRate(30, 1));
    property.addSupportedProperty(VIDEO_FORMAT_BGRA, QSize(1280, 720), KivGstFrameRate(60, 1));
    property.addSupportedProperty(VIDEO_FORMAT_BGRA, QSize(1280, 720), KivGstFrameRate(30, 1));
    property.addSupportedProperty(VIDEO_FORMAT_BGRA, QSize(640, 480), KivGstFrameRate(30, 1));
    property.addSupportedProperty(VIDEO_FORMAT_YUY2, QSize(640, 480), KivGstFrameRate(30, 1));

    EXPECT_EQ(property.getSupportedFormat(), (QList<VIDEO_FORMAT>{VIDEO_FORMAT_YUY2, VIDEO_FORMAT_BGRA}));
    EXPECT_EQ(property.getSupportedResolution(VIDEO_FORMAT_BGRA),
              (QList<QSize>{QSize(1280, 720), QSize(640, 480)}));
    EXPECT_EQ(property.getSupportedFrameRate(VIDEO_FORMAT_BGRA, QSize(1280, 720)),
              (QList<KivGstFrameRate>{KivGstFrameRate(30, 1), KivGstFrameRate(60, 1)}));
    EXPECT_TRUE(property.getSupportedFrameRate(VIDEO_FORMAT_NV12, QSize(1280, 720)).isEmpty());
    EXPECT_TRUE(VideoProperty().getSupportedFormat().isEmpty());
}

TEST(VideoPropertyTest, CopiesShareUntilChanged)
{
    VideoProperty first;
    first.addSupportedProperty(VIDEO_FORMAT_UYVY, QSize(320, 180), KivGstFrameRate(30, 1));
    VideoProperty second = first;
    second.addSupportedProperty(VIDEO_FORMAT_UYVY, QSize(320, 240), KivGstFrameRate(30, 1));
    EXPECT_EQ(first.getSupportedResolution(VIDEO_FORMAT_UYVY).size(), 1);
    EXPECT_EQ(second.getSupportedResolution(VIDEO_FORMAT_UYVY).size(), 2);
}

TEST(CamDeviceTest, DevicesCompareByIdOnly)
{
    Device a(QStringLiteral("cam"));
    Device b(QStringLiteral("cam"));
    a.setName(QStringLiteral("One"));
    b.setName(QStringLiteral("Two"));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, Device(QStringLiteral("Cam")));

    MacDevice device(QStringLiteral("0xabc0d5b0002"), 7);
    VideoProperty property;
    property.addSupportedProperty(VIDEO_FORMAT_BGRA, QSize(640, 480), KivGstFrameRate(30, 1));
    device.addProperty(property);
    device.setName(QStringLiteral("Virtual"));
    const MacDevice copy(device);
    EXPECT_EQ(copy.getGuid(), 7u);
    EXPECT_EQ(copy.getName(), QStringLiteral("Virtual"));
    EXPECT_EQ(copy.getProperty().getSupportedFormat(), QList<VIDEO_FORMAT>{VIDEO_FORMAT_BGRA});
}

TEST(CamFormatTableTest, ConvertsPropertiesInFormatOrder)
{
    MacDeviceManager* manager = platformManager();
    VideoProperty property;
    property.addSupportedProperty(VIDEO_FORMAT_BGRA, QSize(1920, 1080), KivGstFrameRate(60, 1));
    property.addSupportedProperty(VIDEO_FORMAT_BGRA, QSize(1920, 1080), KivGstFrameRate(30, 1));
    property.addSupportedProperty(VIDEO_FORMAT_YUY2, QSize(1280, 720), KivGstFrameRate(30, 1));
    property.addSupportedProperty(VIDEO_FORMAT_UYVY, QSize(1920, 1088), KivGstFrameRate(30, 1));

    KivDeviceFormat* records = nullptr;
    unsigned int count = 0;
    ASSERT_TRUE(manager->getConvertedVideoProperty(property, &records, count));
    std::unique_ptr<KivDeviceFormat[]> owner(records);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(records[0].formatIndex, 65u);
    EXPECT_EQ(records[0].pixelFormat, 0x79757673u);
    EXPECT_EQ(records[1].formatIndex, 109u);
    EXPECT_EQ(records[1].frameRateNumerator, 60u);
    EXPECT_EQ(records[2].formatIndex, 109u);
    EXPECT_EQ(records[2].frameRateNumerator, 30u);
    EXPECT_TRUE(KivTestEngine::logText().contains("Unsupported format 1 or resolution 1920x1088."));
}

TEST(CamFormatTableTest, OnlyNv12ConvertsToNothingSilently)
{
    MacDeviceManager* manager = platformManager();
    VideoProperty property;
    property.addSupportedProperty(VIDEO_FORMAT_NV12, QSize(1280, 720), KivGstFrameRate(30, 1));
    KivDeviceFormat* records = nullptr;
    unsigned int count = 0;
    // What earlier tests of the process logged is not this conversion's.
    const qsizetype logMark = KivTestEngine::logText().size();
    EXPECT_FALSE(manager->getConvertedVideoProperty(property, &records, count));
    EXPECT_EQ(records, nullptr);
    EXPECT_FALSE(KivTestEngine::logText().mid(logMark).contains("Unsupported format"));
}

TEST(CamFormatTableTest, FormatIndicesMapBackToFormatAndSize)
{
    MacDeviceManager* manager = platformManager();
    struct Case {
        int index;
        bool known;
        VIDEO_FORMAT format;
        QSize size;
    };
    const Case cases[] = {
        {0, true, VIDEO_FORMAT_UYVY, QSize(320, 180)},
        {37, true, VIDEO_FORMAT_UYVY, QSize(1088, 1934)},
        {45, false, VIDEO_FORMAT_UNKNOWN, QSize()},
        {52, true, VIDEO_FORMAT_YUY2, QSize(320, 180)},
        {112, true, VIDEO_FORMAT_BGRA, QSize(3840, 2160)},
        {133, true, VIDEO_FORMAT_BGRA, QSize(2160, 3840)},
        {134, false, VIDEO_FORMAT_UNKNOWN, QSize()},
        {-1, false, VIDEO_FORMAT_UNKNOWN, QSize()},
    };
    for (const Case& c : cases) {
        VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
        QSize size;
        EXPECT_EQ(manager->getFormatResolution(c.index, format, size), c.known) << c.index;
        EXPECT_EQ(format, c.format) << c.index;
        EXPECT_EQ(size, c.size) << c.index;
    }
}

TEST(CamFormatTableTest, RecordsConvertBackAndRatesBecomeFractions)
{
    MacDeviceManager* manager = platformManager();
    KivDeviceFormat record{5, 0x32767579, 640, 480, 30000, 1001};
    VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
    QSize size;
    KivGstFrameRate rate;
    ASSERT_TRUE(manager->getVideoProperty(record, format, size, rate));
    EXPECT_EQ(format, VIDEO_FORMAT_UYVY);
    EXPECT_EQ(size, QSize(640, 480));
    EXPECT_EQ(rate, KivGstFrameRate(30000, 1001));

    record.pixelFormat = 0x31323334;
    EXPECT_FALSE(manager->getVideoProperty(record, format, size, rate));
    EXPECT_EQ(format, VIDEO_FORMAT_UNKNOWN);

    ASSERT_TRUE(manager->getFrameRate(30.0, rate));
    EXPECT_EQ(rate, KivGstFrameRate(30, 1));
}
