/*
 * Checks the text descriptors that stand for a device and the functions that read, create and
 * refresh them. Fields are joined by "&&": a video descriptor is product, index, vendor id,
 * product id and location, an audio one is product and device number. The first tests parse plain
 * strings; the later ones put cameras into the test provider, start the monitor and turn its
 * device paths into descriptors. Ids and locations are hexadecimal in the device properties but
 * decimal in descriptors.
 */
#include "KivTestDeviceProvider.h"
#include "KivTestEngine.h"
#include "core/helpers/GraphHelper.h"
#include "device/GraphHelperDevice.h"
#include "device/KivGstDeviceMonitor.h"

#include <gtest/gtest.h>

namespace {

// Makes a camera whose ids 0d5b and 2a46 appear in descriptors as 3419 and 10822, a pair that
// belongs to product 7, PRODUCT_LB24. Index, location and the built-in flag are what the tests
// vary. The location is hexadecimal text, so "01200000" becomes 18874368.
GstDevice* locatedCamera(const QString& name, int index, const QString& location, bool builtIn = false)
{
    return KivTestDeviceProvider::makeDevice(
        name, QStringLiteral("Video/Source"), QString(),
        QStringLiteral("p, device.vendor.id=(string)0d5b, device.product.id=(string)2a46, device.uid=(string)u, "
                       "device.device-index=(int)%1, device.locationId=(string)%2, device.built-in=(boolean)%3")
            .arg(index)
            .arg(location, builtIn ? QStringLiteral("true") : QStringLiteral("false")));
}

} // namespace

TEST(DevicePathTest, VideoDescriptorsHaveFiveFields)
{
    // The two parsers differ in strictness: six fields are refused by getVideoDevicePath() but
    // accepted by getDeviceInfoFromDevicePath(). An index that is no number reads as 0 without
    // failing the parse. The location fills an unsigned 32-bit value: 4294967295 still fits, and
    // one more reads as 0.
    const struct {
        const char* path;
        bool video;
        bool info;
        KivGstDevice::PRODUCT product;
        int index;
        int vendor;
        int productId;
        unsigned int location;
    } cases[] = {
        {"7&&0&&3419&&10822&&5", true, true, KivGstDevice::PRODUCT_LB24, 0, 3419, 10822, 5},
        {"7&&0&&3419&&10822&&5&&9", false, true, KivGstDevice::PRODUCT_LB24, -9, 3419, 10822, 5},
        {"7&&x&&3419&&10822&&1", true, true, KivGstDevice::PRODUCT_LB24, 0, 3419, 10822, 1},
        {"3&&0&&3419&&20007&&4294967295", true, true, KivGstDevice::PRODUCT_RT61, 0, 3419, 20007, 4294967295u},
        {"3&&0&&3419&&20007&&4294967296", true, true, KivGstDevice::PRODUCT_RT61, 0, 3419, 20007, 0},
        {"3&&71", false, false, KivGstDevice::PRODUCT_NONE, -9, -9, -9, 99},
        {"", false, false, KivGstDevice::PRODUCT_NONE, -9, -9, -9, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromLatin1(c.path);
        KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
        // Values that no row expects from a successful parse, so an output still holding one was
        // not written. A refused descriptor must leave them as they are.
        int index = -9;
        int vendor = -9;
        int productId = -9;
        unsigned int location = 99;
        EXPECT_EQ(GraphHelper::getVideoDevicePath(path, product, index, vendor, productId, location), c.video);
        EXPECT_EQ(index, c.index);
        // Reset so that the checks below see what the second parser writes, not what the first one
        // left. The index was checked before this because only the first parser reports it.
        vendor = productId = -9;
        location = 99;
        EXPECT_EQ(GraphHelper::getDeviceInfoFromDevicePath(path, product, vendor, productId, location), c.info);
        EXPECT_EQ(product, c.product);
        EXPECT_EQ(vendor, c.vendor);
        EXPECT_EQ(productId, c.productId);
        EXPECT_EQ(location, c.location);
    }
}

TEST(DevicePathTest, AudioDescriptorsHaveTwoFields)
{
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int device = -1;
    EXPECT_TRUE(GraphHelper::getAudioDevicePath(QStringLiteral("3&&71"), product, device));
    EXPECT_EQ(product, KivGstDevice::PRODUCT_RT61);
    EXPECT_EQ(device, 71);
    // Unlike the second video parser, the audio one wants exactly its two fields, so a third makes
    // it fail.
    EXPECT_FALSE(GraphHelper::getAudioDevicePath(QStringLiteral("3&&71&&1"), product, device));
    EXPECT_FALSE(GraphHelper::getAudioDevicePath(QString(), product, device));

    int index = -1;
    // Reads the second field and needs no more than that, so it takes an audio-like text here and
    // can also be given a five-field video descriptor.
    EXPECT_TRUE(GraphHelper::getAvfVideoSrcDeviceIndexFromDevicePath(QStringLiteral("3&&71"), index));
    EXPECT_EQ(index, 71);
    EXPECT_FALSE(GraphHelper::getAvfVideoSrcDeviceIndexFromDevicePath(QStringLiteral("3"), index));

    EXPECT_EQ(GraphHelper::getProductFromDevicePath(QString()), KivGstDevice::PRODUCT_NONE);
    // The first field is the numeric value of PRODUCT, 21 being PRODUCT_LB27. Renumbering the enum
    // would change the meaning of descriptors already stored as text.
    EXPECT_EQ(GraphHelper::getProductFromDevicePath(QStringLiteral("21&&0")), KivGstDevice::PRODUCT_LB27);
}

TEST(DevicePathTest, CaptureElementChoice)
{
    KivTestEngine::start();
    // The answer can hang on one product id, as 0E03 and 0E04 show, or on the format: 0D5B:4E27 is
    // accepted for P010_10LE but not for NV12. The overload without a format has to answer false
    // for that device, since it cannot tell the two cases apart.
    const struct {
        int vendor;
        int product;
        VIDEO_FORMAT format;
        bool withFormat;
        bool withoutFormat;
    } cases[] = {
        {0x046D, 0x0825, VIDEO_FORMAT_YUY2, true, true},
        {0x1532, 0x0E03, VIDEO_FORMAT_YUY2, true, true},
        {0x1532, 0x0E04, VIDEO_FORMAT_YUY2, false, false},
        {0x0D5B, 0x4E27, VIDEO_FORMAT_NV12, false, false},
        {0x0D5B, 0x4E27, VIDEO_FORMAT_P010_10LE, true, false},
        {0x0D5B, 0xD27E, VIDEO_FORMAT_YUY2, false, false},
        {0x0D5B, 0x0002, VIDEO_FORMAT_YUY2, false, false},
        {0x0D5B, 0x6D0C, VIDEO_FORMAT_YUY2, true, true},
        {0x05AC, 0x8600, VIDEO_FORMAT_YUY2, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GraphHelper::isKivUvcSrcSource(c.vendor, c.product, c.format), c.withFormat)
            << std::hex << c.vendor << ":" << c.product;
        EXPECT_EQ(GraphHelper::isKivUvcSrcSource(c.vendor, c.product), c.withoutFormat)
            << std::hex << c.vendor << ":" << c.product;
    }
}

TEST(DevicePathTest, LookupsThroughTheMonitor)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::add(locatedCamera(QStringLiteral("Camera"), 1, QStringLiteral("01200000"), true));
    KivTestDeviceProvider::add(KivTestDeviceProvider::makeDevice(
        QStringLiteral("Mic"), QStringLiteral("Audio/Source"), QString(),
        QStringLiteral("p, uid=(string)mic, device.class=(string)sound, alsa.card=(string)0, alsa.device=(string)0"),
        QStringLiteral("pulsesrc"), QStringLiteral("6")));
    KivTestDeviceProvider::start();
    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    const KivGstVideoDevice camera = monitor->videoDevice(0);

    QString path = camera.path;
    // The argument is both input and output: the monitor's path goes in and the descriptor
    // replaces it. When the lookup fails the text stays unchanged, which the second call shows.
    ASSERT_TRUE(GraphHelper::getVideoDevicePath(monitor, path));
    EXPECT_EQ(path, QStringLiteral("7&&1&&3419&&10822&&18874368"));
    EXPECT_FALSE(GraphHelper::getVideoDevicePath(monitor, path)); // a descriptor is no path
    EXPECT_EQ(path, QStringLiteral("7&&1&&3419&&10822&&18874368"));

    EXPECT_TRUE(GraphHelper::isVideoDeviceBuiltIn(monitor, camera.path));
    EXPECT_TRUE(GraphHelper::isFaceTime(monitor, camera.path));
    // These queries go by the device path; the descriptor of the same built-in camera is not
    // recognised.
    EXPECT_FALSE(GraphHelper::isVideoDeviceBuiltIn(monitor, camera.descriptorPath));

    QString audioPath = QStringLiteral("hw:0,0&&");
    ASSERT_TRUE(GraphHelper::getAudioDevicePath(monitor, audioPath));
    // The second field is the "6" the microphone was created with, not the card or device number
    // in the hw:0,0 path.
    EXPECT_EQ(audioPath, QStringLiteral("0&&6"));
}

TEST(DevicePathTest, UpdateFindsAMovedCameraOnItsPortOnly)
{
    KivTestDeviceProvider::prepare();
    KivTestDeviceProvider::add(locatedCamera(QStringLiteral("Camera"), 0, QStringLiteral("01200000")));
    KivTestDeviceProvider::start();

    // Re-enumerated at another index, same port.
    KivTestDeviceProvider::replaceSilently(QStringLiteral("Camera"),
                                           locatedCamera(QStringLiteral("Camera"), 2, QStringLiteral("01200000")));
    QString path = QStringLiteral("7&&0&&3419&&10822&&18874368");
    // Product, ids and location still match, so the camera counts as the same one and just the
    // index field changes from 0 to 2.
    ASSERT_TRUE(GraphHelper::updateDevicePath(path));
    EXPECT_EQ(path, QStringLiteral("7&&2&&3419&&10822&&18874368"));

    // Plugged into another port: not the same device any more.
    KivTestDeviceProvider::replaceSilently(QStringLiteral("Camera"),
                                           locatedCamera(QStringLiteral("Camera"), 0, QStringLiteral("01300000")));
    // 01300000 is 19922944 and no longer matches 18874368. The path keeps its last good value,
    // although a camera with the same ids is present.
    EXPECT_FALSE(GraphHelper::updateDevicePath(path));
    EXPECT_EQ(path, QStringLiteral("7&&2&&3419&&10822&&18874368"));

    // Two fields carry no location to search by, so the update refuses the text.
    QString notVideo = QStringLiteral("3&&71");
    EXPECT_FALSE(GraphHelper::updateDevicePath(notVideo));
}
