#include "device/KivGstDeviceMonitor.h"

#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "device/KivDeviceProperties.h"
#include "device/UsbMacIoInfo.h"

#include <QStringList>

#include <memory>

#define KIV_LOG_MODULE "DeviceMonitor"

const char* const KivGstDeviceMonitor::kVirtualAudioModelUid = "com.brevant.nova.audio.engine";

namespace {

constexpr int kMakerUsbVendor = 0x0D5B;
constexpr int kMakerPciVendor = 0x2B6E;
constexpr int kRT62ProductId = 0x00A6;
constexpr int kVirtualAudioProductId = 0x0001;
constexpr int kVirtualCameraProductId = 0x0002;
constexpr int kSC74ProductId = 0x6B70;

constexpr quint64 fourcc(char a, char b, char c, char d)
{
    return (quint64(quint8(a)) << 24) | (quint64(quint8(b)) << 16) | (quint64(quint8(c)) << 8)
        | quint64(quint8(d));
}
constexpr quint64 kTransportVirtual = fourcc('v', 'i', 'r', 't');
constexpr quint64 kTransportUsb = fourcc('u', 's', 'b', ' ');
constexpr quint64 kTransportThunderbolt = fourcc('t', 'h', 'u', 'n');

struct MakerProduct {
    int productId;
    KivGstDevice::PRODUCT product;
};

// The maker's USB product ids.
constexpr MakerProduct kMakerProducts[] = {
    {0x0001, KivGstDevice::PRODUCT_VIRTUAL_AUDIO}, {0x0002, KivGstDevice::PRODUCT_VIRTUAL_CAMERA},
    {0x2A46, KivGstDevice::PRODUCT_LB24},          {0x2A47, KivGstDevice::PRODUCT_LB25},
    {0x4E27, KivGstDevice::PRODUCT_RT61},          {0x6D0C, KivGstDevice::PRODUCT_LB27},
    {0x7B2E, KivGstDevice::PRODUCT_RM22},          {0x9B2E, KivGstDevice::PRODUCT_RM22},
    {0x68C2, KivGstDevice::PRODUCT_RD47},          {0x68C9, KivGstDevice::PRODUCT_RD48},
    {0x88C9, KivGstDevice::PRODUCT_RD48},          {0x9E34, KivGstDevice::PRODUCT_SC52},
    {0x62D4, KivGstDevice::PRODUCT_SC52E},         {0x74E9, KivGstDevice::PRODUCT_MK08},
    {0x2F68, KivGstDevice::PRODUCT_RT60B},         {0x9183, KivGstDevice::PRODUCT_SC72},
    {0x6B70, KivGstDevice::PRODUCT_SC74},          {0x6B71, KivGstDevice::PRODUCT_SC74},
    {0x6B73, KivGstDevice::PRODUCT_SC76},          {0x6E40, KivGstDevice::PRODUCT_SC54},
    {0x6E43, KivGstDevice::PRODUCT_SC54F_R},       {0x6E44, KivGstDevice::PRODUCT_SC54F_L},
    {0x6E60, KivGstDevice::PRODUCT_SC56},
};

// Models known by their name only; the names compare case-sensitively.
struct NamedProduct {
    const char* text;
    KivGstDevice::PRODUCT product;
    const char* newName; // null keeps the name
};

constexpr NamedProduct kNamedProducts[] = {
    {"Kivora WN09", KivGstDevice::PRODUCT_WN09, nullptr},
    {"WC16", KivGstDevice::PRODUCT_WC16, nullptr},
    {"TW6869", KivGstDevice::PRODUCT_WC15, "Kivora WC15"},
};

using StructurePtr = KivGst::Handle<GstStructure>;

QString base64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// A hexadecimal text as int; 0 when it is not a number or does not fit.
int hexToInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    return ok ? value : 0;
}

bool typeOfClass(const char* deviceClass, KivGstDevice::TYPE& type)
{
    const QLatin1String name(deviceClass ? deviceClass : "");
    if (name == QLatin1String("Video/Source"))
        type = KivGstDevice::TYPE_VIDEO_SOURCE;
    else if (name == QLatin1String("Audio/Source"))
        type = KivGstDevice::TYPE_AUDIO_SOURCE;
    else if (name == QLatin1String("Audio/Sink"))
        type = KivGstDevice::TYPE_AUDIO_SINK;
    else
        return false;
    return true;
}

} // namespace

bool KivGstDeviceMonitor::isCamEngine(int vid, int pid)
{
    return vid == kMakerUsbVendor && pid == kVirtualCameraProductId;
}

bool KivGstDeviceMonitor::isAudioEngine(int vid, int pid)
{
    return vid == kMakerUsbVendor && pid == kVirtualAudioProductId;
}

bool KivGstDeviceMonitor::isKivDevice(const KivGstDevice::PRODUCT& product)
{
    switch (product) {
    case KivGstDevice::PRODUCT_NONE:
    case KivGstDevice::PRODUCT_WN09:
    case KivGstDevice::PRODUCT_WC16:
    case KivGstDevice::PRODUCT_WC15:
    case KivGstDevice::PRODUCT_SC74:
    case KivGstDevice::PRODUCT_VIRTUAL_AUDIO:
    case KivGstDevice::PRODUCT_VIRTUAL_CAMERA:
        return false;
    default:
        return product >= KivGstDevice::PRODUCT_RT62 && product <= KivGstDevice::PRODUCT_RT60B;
    }
}

KivGstDevice::PRODUCT KivGstDeviceMonitor::getProduct(int vid, int pid, QString& name)
{
    if (vid == kMakerPciVendor)
        return pid == kRT62ProductId ? KivGstDevice::PRODUCT_RT62 : KivGstDevice::PRODUCT_NONE;
    if (vid == kMakerUsbVendor) {
        for (const MakerProduct& entry : kMakerProducts) {
            if (entry.productId == pid)
                return entry.product;
        }
        return KivGstDevice::PRODUCT_NONE;
    }
    for (const NamedProduct& entry : kNamedProducts) {
        if (!name.contains(QLatin1String(entry.text), Qt::CaseSensitive))
            continue;
        if (entry.newName)
            name = QString::fromLatin1(entry.newName);
        return entry.product;
    }
    return KivGstDevice::PRODUCT_NONE;
}

int KivGstDeviceMonitor::parseDevice(GstDevice* device, KivGstDevice& record)
{
    g_autofree gchar* displayName = gst_device_get_display_name(device);
    record.name = QString::fromUtf8(displayName);
    KIVLOG(LOG_LEVEL_DEBUG, "parsing %s", qUtf8Printable(record.name));
    if (record.name.contains(QLatin1String("airpo"), Qt::CaseInsensitive))
        return -1;

    g_autofree gchar* deviceClass = gst_device_get_device_class(device);
    if (!typeOfClass(deviceClass, record.type))
        return -1;

    const StructurePtr structure(gst_device_get_properties(device));
    const KivDeviceProperties properties(structure.get());
    if (properties.isValid())
        readUsbIds(properties, record);

    record.product = getProduct(record.vid, record.pid, record.name);

    if (properties.isValid()) {
        setIdentifiers(properties, record);
        if (!applyTypeRules(properties, record))
            return -1;
    }
    setElementDescriptor(device, record);
    return 0;
}

void KivGstDeviceMonitor::readUsbIds(const KivDeviceProperties& properties, KivGstDevice& record)
{
    const GstStructure* structure = properties.structure();
    if (properties.has("device.vendor.id") && properties.has("device.product.id")) {
        record.vid = hexToInt(properties.text("device.vendor.id"));
        record.pid = hexToInt(properties.text("device.product.id"));
        if (record.type != KivGstDevice::TYPE_VIDEO_SOURCE)
            return;
        getVideoDeviceVirtual(structure, record.isVirtual);
        if (isCamEngine(record.vid, record.pid))
            getCamEngineDeviceMappingId(structure, record.mappingId);
        return;
    }
    if (record.type == KivGstDevice::TYPE_VIDEO_SOURCE)
        return;
    getAudioDeviceSerialNumber(structure, record.serialNumber);
    getAudioDeviceVidPid(structure, record.vid, record.pid);
    getAudioDeviceBuiltIn(structure, record.builtIn);
    getAudioDeviceVirtual(structure, record.isVirtual);
    if (isAudioEngine(record.vid, record.pid))
        getAudioEngineDeviceMappingId(structure, record.mappingId);
}

void KivGstDeviceMonitor::getVideoDeviceVirtual(const GstStructure* structure, bool& isVirtual)
{
    const KivDeviceProperties properties(structure);
    quint64 transport = 0;
    if (!properties.unsignedNumber("device.transport", transport)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to query whether the device is virtual or physical.");
        return;
    }
    isVirtual = transport == kTransportVirtual;
}

void KivGstDeviceMonitor::getCamEngineDeviceMappingId(const GstStructure* structure, QString& mappingId)
{
    mappingId = KivDeviceProperties(structure).text("device.locationId");
}

void KivGstDeviceMonitor::getAudioDeviceBuiltIn(const GstStructure* structure, bool& builtIn)
{
    if (!KivDeviceProperties(structure).boolean("built-in", builtIn))
        KIVLOG(LOG_LEVEL_ERROR, "failed to query whether is built-in or not");
}

void KivGstDeviceMonitor::getAudioDeviceVirtual(const GstStructure* structure, bool& isVirtual)
{
    quint64 transport = 0;
    if (!KivDeviceProperties(structure).unsignedNumber("transport", transport)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to query whether is virtual or not");
        return;
    }
    isVirtual = transport == kTransportVirtual;
}

void KivGstDeviceMonitor::getAudioDeviceSerialNumber(const GstStructure* structure, QString& serialNumber)
{
    const QStringList fields = KivDeviceProperties(structure).text("uid").split(QLatin1Char(':'));
    if (fields.size() < 4)
        return;
    const bool usbEngine = fields[0].compare(QLatin1String("AppleUSBAudioEngine"), Qt::CaseInsensitive) == 0;
    if (usbEngine || fields[0] == QLatin1String("AudioEngine"))
        serialNumber = fields[3];
}

void KivGstDeviceMonitor::getAudioDeviceVidPid(const GstStructure* structure, int& vid, int& pid)
{
    const KivDeviceProperties properties(structure);
    quint64 transport = 0;
    if (!properties.unsignedNumber("transport", transport)) {
        KIVLOG(LOG_LEVEL_WARNING, "failed to query transport type");
        return;
    }
    const QString modelUid = properties.text("model-uid");
    if (transport == kTransportUsb || transport == kTransportThunderbolt) {
        const QStringList fields = modelUid.split(QLatin1Char(':'));
        if (fields.size() != 3) {
            KIVLOG(LOG_LEVEL_DEBUG, "Failed to parse VID and PID due to invalid Model UID. TransportType: %u",
                   unsigned(transport));
            return;
        }
        vid = hexToInt(fields[1]);
        pid = hexToInt(fields[2]);
        return;
    }
    if (modelUid == QLatin1String(kVirtualAudioModelUid)) {
        vid = kMakerUsbVendor;
        pid = kVirtualAudioProductId;
        return;
    }
    KIVLOG(LOG_LEVEL_DEBUG, "the transport type is %u", unsigned(transport));
}

void KivGstDeviceMonitor::getAudioEngineDeviceMappingId(const GstStructure* structure, QString& mappingId)
{
    const QStringList fields = KivDeviceProperties(structure).text("uid").split(QLatin1Char(':'));
    if (fields.size() != 5)
        return;
    mappingId = base64(QStringLiteral("%1-%2-%3-%4")
                           .arg(hexToInt(fields[2]))
                           .arg(hexToInt(fields[1]))
                           .arg(fields[3], fields[4]));
}

QString KivGstDeviceMonitor::getSerialNumber(const QString& locationId)
{
    QList<UsbDeviceInfo> list;
    UsbMacIoInfo info;
    if (!info.update(list))
        return {};
    const int location = hexToInt(locationId);
    for (const UsbDeviceInfo& device : list) {
        if (device.locationId == location)
            return device.serialNumber;
    }
    return {};
}

void KivGstDeviceMonitor::setIdentifiers(const KivDeviceProperties& properties, KivGstDevice& record)
{
    // Both product ids of the SC74 give one identity.
    const int identityPid = record.product == KivGstDevice::PRODUCT_SC74 ? kSC74ProductId : record.pid;
    const QString vendorText = properties.text("device.vendor.id");
    const QString productText = properties.text("device.product.id");

    if (properties.has("device.serial")) {
        record.id = base64(QStringLiteral("%1-%2-%3").arg(vendorText, productText, properties.text("device.serial")));
        record.masterId = record.id;
    } else if (properties.has("device.bus_path")) {
        const QString busPath = properties.text("device.bus_path");
        if (record.product == KivGstDevice::PRODUCT_WN09 || record.product == KivGstDevice::PRODUCT_WC16)
            record.id = base64(QStringLiteral("%1-%2").arg(record.name, busPath));
        else if (record.product == KivGstDevice::PRODUCT_WC15)
            record.id = base64(QStringLiteral("WC15-%1").arg(mScanCounter++));
        else
            record.id = base64(QStringLiteral("%1-%2-%3").arg(vendorText, productText, busPath));
        record.masterId = record.id;
    } else if (properties.has("device.locationId") && properties.has("device.device-index")
               && properties.has("device.uid")) {
        const QString location = properties.text("device.locationId");
        QString serial = getSerialNumber(location);
        if (serial.isEmpty())
            serial = location;
        record.id = base64(QStringLiteral("%1-%2-%3").arg(record.vid).arg(record.pid).arg(serial));
        record.path = record.id;
        record.descriptorPath = QStringLiteral("%1&&%2&&%3&&%4&&%5")
                                    .arg(int(record.product))
                                    .arg(properties.text("device.device-index"))
                                    .arg(record.vid)
                                    .arg(record.pid)
                                    .arg(unsigned(hexToInt(location)));
        if (auto* video = dynamic_cast<KivGstVideoDevice*>(&record))
            video->uid = properties.text("device.uid");
        record.masterId = record.id;
    } else if (record.type != KivGstDevice::TYPE_VIDEO_SOURCE) {
        // The platform's unique id tells apart devices of the same name that carry no serial.
        QString serial = record.serialNumber;
        if (serial.isEmpty())
            serial = properties.text("uid");
        if (serial.isEmpty())
            serial = record.name;
        record.id = base64(QStringLiteral("%1-%2-%3-%4").arg(record.vid).arg(record.pid).arg(serial, record.name));
        record.path = record.id;
        record.masterId = base64(QStringLiteral("%1-%2-%3").arg(record.vid).arg(identityPid).arg(serial));
    }

    if (properties.has("device.uniqueid")) {
        record.masterId = base64(
            QStringLiteral("%1-%2-%3").arg(record.vid).arg(identityPid).arg(properties.text("device.uniqueid")));
    }
}

bool KivGstDeviceMonitor::applyTypeRules(const KivDeviceProperties& properties, KivGstDevice& record)
{
    if (record.type == KivGstDevice::TYPE_VIDEO_SOURCE) {
        if (properties.has("device.built-in") && !properties.boolean("device.built-in", record.builtIn))
            KIVLOG(LOG_LEVEL_ERROR, "Failed to get device.built-in property");
        return true;
    }
    if (record.type != KivGstDevice::TYPE_AUDIO_SOURCE)
        return true;

    if (!properties.has("device.class")) {
        if (!record.path.isEmpty())
            return true;
        KIVLOG(LOG_LEVEL_INFO, "failed to find device class");
        return false;
    }
    if (properties.text("device.class") == QLatin1String("monitor")) {
        if (auto* audio = dynamic_cast<KivGstAudioDevice*>(&record))
            audio->desktopAudio = true;
        return true;
    }
    // An input that no sound card carries keeps the path of its identity.
    if (!properties.has("alsa.device"))
        return true;
    record.path = QStringLiteral("hw:%1,%2&&").arg(properties.text("alsa.card"), properties.text("alsa.device"));
    return true;
}

// Audio elements name their device by the platform's integer id; video elements name it by a
// node path that would hide the five-field descriptor, so video keeps the descriptor it has.
void KivGstDeviceMonitor::setElementDescriptor(GstDevice* device, KivGstDevice& record)
{
    if (record.type == KivGstDevice::TYPE_VIDEO_SOURCE)
        return;
    GstElement* made = gst_device_create_element(device, nullptr);
    if (!made)
        return;
    KivGst::Handle<GstElement> element = KivGst::adopt(GST_ELEMENT(gst_object_ref_sink(made)));
    GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(element.get()), "device");
    if (spec) {
        GValue value = G_VALUE_INIT;
        g_value_init(&value, spec->value_type);
        g_object_get_property(G_OBJECT(element.get()), "device", &value);
        g_autofree gchar* serialised = G_VALUE_HOLDS_STRING(&value) ? g_value_dup_string(&value)
                                                                    : gst_value_serialize(&value);
        record.descriptorPath = QStringLiteral("%1&&%2").arg(int(record.product)).arg(QString::fromUtf8(serialised));
        g_value_unset(&value);
    }
}
