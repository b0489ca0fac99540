/*
 * Parses device descriptor paths, looks devices up in the device monitor and decides which cameras
 * use the engine's own UVC element. Parsers split a path into fields, check the count before
 * writing any output, and then convert by position. The lookups walk the monitor's current list
 * and take the first match; only updateDevicePath rescans beforehand. That function compares
 * parsed fields rather than text, because the index inside a path may change between scans.
 */
#include "device/GraphHelperDevice.h"

#include "core/helpers/GraphHelper.h"
#include "device/KivGstDeviceMonitor.h"

#include <QStringList>

#include <functional>

namespace {

constexpr int kMakerVendor = 0x0D5B;
constexpr int kLogitechVendor = 0x046D;
constexpr int kRazerVendor = 0x1532;
constexpr int kRazerUvcProduct = 0x0E03;
constexpr int kVirtualCameraProduct = 2;

// The maker's products that the platform's capture element reads, except for 10-bit capture.
constexpr int kPlatformCaptureProducts[] = {0x2A46, 0x2A47, 0x4E27, 0xD27E};

QStringList fieldsOf(const QString& path)
{
    // Empty parts are kept so that later fields hold their positions: "0&&&&5" gives "0", "" and
    // "5", and the empty one reads as 0.
    return path.split(QStringLiteral("&&"), Qt::KeepEmptyParts);
}

int intField(const QString& field)
{
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    return ok ? value : 0;
}

// Location ids need the full unsigned range: 3000000000 is read correctly here, while intField
// would overflow and return 0.
unsigned int unsignedField(const QString& field)
{
    bool ok = false;
    const unsigned int value = field.toUInt(&ok, 10);
    return ok ? value : 0;
}

bool isPlatformCaptureProduct(int productId)
{
    for (int product : kPlatformCaptureProducts) {
        if (product == productId)
            return true;
    }
    return false;
}

template <typename Record>
bool descriptorOfPath(int size, const std::function<Record(int)>& recordAt, QString& path)
{
    for (int i = 0; i < size; ++i) {
        const Record record = recordAt(i);
        if (record.path == path) {
            // This overwrites the very text being searched for, so the search must stop here.
            path = record.descriptorPath;
            return true;
        }
    }
    return false;
}

} // namespace

bool GraphHelper::getVideoDevicePath(const QString& path, KivGstDevice::PRODUCT& product, int& index,
                                     int& vendorId, int& productId, unsigned int& locationId)
{
    const QStringList fields = fieldsOf(path);
    if (fields.size() != 5)
        return false;
    product = static_cast<KivGstDevice::PRODUCT>(intField(fields[0]));
    index = intField(fields[1]);
    vendorId = intField(fields[2]);
    productId = intField(fields[3]);
    locationId = unsignedField(fields[4]);
    return true;
}

bool GraphHelper::getDeviceInfoFromDevicePath(const QString& path, KivGstDevice::PRODUCT& product,
                                              int& vendorId, int& productId, unsigned int& locationId)
{
    const QStringList fields = fieldsOf(path);
    // Unlike getVideoDevicePath, this accepts extra trailing fields and ignores them.
    if (fields.size() < 5)
        return false;
    product = static_cast<KivGstDevice::PRODUCT>(intField(fields[0]));
    vendorId = intField(fields[2]);
    productId = intField(fields[3]);
    locationId = unsignedField(fields[4]);
    return true;
}

bool GraphHelper::getAvfVideoSrcDeviceIndexFromDevicePath(const QString& path, int& index)
{
    const QStringList fields = fieldsOf(path);
    // Two fields are enough, so a two-field audio path passes as well and yields its device
    // number.
    if (fields.size() < 2)
        return false;
    index = intField(fields[1]);
    return true;
}

bool GraphHelper::getAudioDevicePath(const QString& path, KivGstDevice::PRODUCT& product, int& device)
{
    const QStringList fields = fieldsOf(path);
    if (fields.size() != 2)
        return false;
    product = static_cast<KivGstDevice::PRODUCT>(intField(fields[0]));
    device = intField(fields[1]);
    return true;
}

KivGstDevice::PRODUCT GraphHelper::getProductFromDevicePath(const QString& path)
{
    // Splitting gives at least one field even for an empty path, so first() is valid and the
    // result is then the product with value 0.
    return static_cast<KivGstDevice::PRODUCT>(intField(fieldsOf(path).first()));
}

bool GraphHelper::getVideoDevicePath(KivGstDeviceMonitor* monitor, QString& path)
{
    // The text passed in is matched against each device's path, not its descriptorPath, so a path
    // that was already replaced is normally not found again.
    return descriptorOfPath<KivGstVideoDevice>(
        monitor->videoDeviceSize(), [monitor](int i) { return monitor->videoDevice(i); }, path);
}

bool GraphHelper::getAudioDevicePath(KivGstDeviceMonitor* monitor, QString& path)
{
    return descriptorOfPath<KivGstAudioDevice>(
        monitor->audioDeviceSize(), [monitor](int i) { return monitor->audioDevice(i); }, path);
}

bool GraphHelper::isVideoDeviceBuiltIn(KivGstDeviceMonitor* monitor, const QString& path)
{
    const int size = monitor->videoDeviceSize();
    for (int i = 0; i < size; ++i) {
        const KivGstVideoDevice device = monitor->videoDevice(i);
        if (device.path == path)
            return device.builtIn;
    }
    // An unknown path gives the same answer as a device that is not built in.
    return false;
}

bool GraphHelper::isFaceTime(KivGstDeviceMonitor* monitor, const QString& path)
{
    // Any built-in camera counts; neither its name nor its ids are looked at.
    return isVideoDeviceBuiltIn(monitor, path);
}

bool GraphHelper::updateDevicePath(QString& path)
{
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int index = 0;
    int vendorId = 0;
    int productId = 0;
    unsigned int locationId = 0;
    if (!getVideoDevicePath(path, product, index, vendorId, productId, locationId))
        return false;

    KivGstDeviceMonitor* monitor = KivGstDeviceMonitor::instance();
    // The rescan comes before the size is read, so that the loop sees the devices and indexes of
    // now.
    monitor->scanDevice(false);
    const int size = monitor->videoDeviceSize();
    for (int i = 0; i < size; ++i) {
        const QString candidate = monitor->videoDevice(i).descriptorPath;
        KivGstDevice::PRODUCT p = KivGstDevice::PRODUCT_NONE;
        int idx = 0;
        int vid = 0;
        int pid = 0;
        unsigned int location = 0;
        if (!getVideoDevicePath(candidate, p, idx, vid, pid, location))
            continue;
        // The index is left out on purpose: "1&&0&&1133&&5&&336" matches "1&&2&&1133&&5&&336" and
        // takes over its index 2. The location id tells two units of one model apart.
        if (p == product && vid == vendorId && pid == productId && location == locationId) {
            path = candidate;
            return true;
        }
    }
    return false;
}

bool GraphHelper::isKivUvcSrcSource(const int& vendorId, const int& productId, const VIDEO_FORMAT& format)
{
    if (vendorId == kLogitechVendor)
        return true;
    if (vendorId == kRazerVendor)
        return productId == kRazerUvcProduct;
    if (vendorId != kMakerVendor)
        return false;
    // For these products the format decides: P010_10LE goes through the engine's element, and any
    // other format gives false.
    if (productId == kVirtualCameraProduct || isPlatformCaptureProduct(productId))
        return format == VIDEO_FORMAT_P010_10LE;
    return true;
}

bool GraphHelper::isKivUvcSrcSource(const int& vendorId, const int& productId)
{
    if (vendorId == kMakerVendor) {
        // With no format to go by, these products are always refused, even though the overload
        // with a format accepts them for P010_10LE.
        if (isPlatformCaptureProduct(productId))
            return false;
        return !KivGstDeviceMonitor::isCamEngine(vendorId, productId);
    }
    if (vendorId == kLogitechVendor)
        return true;
    if (vendorId == kRazerVendor)
        return productId == kRazerUvcProduct;
    return false;
}
