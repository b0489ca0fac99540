#include "device/KivGstDeviceMonitor.h"

#include "core/helpers/CommonFrameRateList.h"
#include "core/helpers/FormatHelper.h"
#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "device/ExtraDeviceProperty.h"
#include "device/GraphHelperDevice.h"
#include "device/LB27DeviceProperty.h"
#include "device/audio/AudioDevice.h"

#include <QJsonObject>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <memory>

#define KIV_LOG_MODULE "DeviceMonitor"

using ZuririVEV::FormatHelper;

namespace {

using CapsPtr = KivGst::Handle<GstCaps>;

// What a capture node may list (the capture-node reader's bounds): a capture card lists tens of
// formats of a few rates each, and a description past them is cut rather than kept without end.
constexpr int kMaxDeviceFormats = 1024;
constexpr int kMaxDeviceFormatRates = 64;

KivGstFrameRate frameRateOf(const GValue* fraction)
{
    const int numerator = gst_value_get_fraction_numerator(fraction);
    const int denominator = gst_value_get_fraction_denominator(fraction);
    return denominator == 0 ? KivGstFrameRate(0, 1) : KivGstFrameRate(numerator, denominator);
}

double rateOf(const KivGstFrameRate& rate)
{
    return double(rate.getFrameRateN()) / double(rate.getFrameRateD());
}

void readFrameRates(const GValue* value, QList<KivGstFrameRate>& rates)
{
    if (GST_VALUE_HOLDS_FRACTION_RANGE(value)) {
        const GValue* low = gst_value_get_fraction_range_min(value);
        const GValue* high = gst_value_get_fraction_range_max(value);
        if (!low || !high)
            return;
        const double lowest = rateOf(frameRateOf(low));
        const double highest = rateOf(frameRateOf(high));
        for (const KivGstFrameRate& rate : ZuririVEV::CommonFrameRateList::mCommonFrameRateList) {
            const double r = rateOf(rate);
            if (r >= lowest && r <= highest)
                rates.append(rate);
        }
    } else if (GST_VALUE_HOLDS_LIST(value)) {
        for (guint i = 0; i < gst_value_list_get_size(value); ++i) {
            const GValue* item = gst_value_list_get_value(value, i);
            if (GST_VALUE_HOLDS_FRACTION(item))
                rates.append(frameRateOf(item));
        }
    } else if (GST_VALUE_HOLDS_FRACTION(value)) {
        rates.append(frameRateOf(value));
    }
}

// Models whose audio comes in one fixed set, whatever the device reports.
struct FixedAudioSet {
    QList<KivGstDevice::PRODUCT> products;
    QList<int> sampleRates;
    int channels;
};

const QList<FixedAudioSet>& fixedAudioSets()
{
    static const QList<FixedAudioSet> sets = {
        {{KivGstDevice::PRODUCT_RM22, KivGstDevice::PRODUCT_RT61, KivGstDevice::PRODUCT_RD48,
          KivGstDevice::PRODUCT_RD47, KivGstDevice::PRODUCT_LB25, KivGstDevice::PRODUCT_LB24,
          KivGstDevice::PRODUCT_WC16, KivGstDevice::PRODUCT_WC15, KivGstDevice::PRODUCT_WC07,
          KivGstDevice::PRODUCT_LB27, KivGstDevice::PRODUCT_RT60B},
         {48000},
         2},
        {{KivGstDevice::PRODUCT_SC54, KivGstDevice::PRODUCT_MK08}, {48000}, 1},
        {{KivGstDevice::PRODUCT_WN09}, {32000, 44100, 48000}, 2},
    };
    return sets;
}

} // namespace

int KivGstDeviceMonitor::getFrameRateMode(KivGstDevice::PRODUCT product, bool builtIn)
{
    if (builtIn)
        return 2;
    switch (product) {
    case KivGstDevice::PRODUCT_NONE:
        return 0;
    case KivGstDevice::PRODUCT_SC72:
    case KivGstDevice::PRODUCT_SC54:
    case KivGstDevice::PRODUCT_SC52:
    case KivGstDevice::PRODUCT_SC74:
    case KivGstDevice::PRODUCT_SC52E:
    case KivGstDevice::PRODUCT_SC56:
    case KivGstDevice::PRODUCT_SC54F_L:
    case KivGstDevice::PRODUCT_SC54F_R:
    case KivGstDevice::PRODUCT_SC76:
        return 2;
    default:
        return 1;
    }
}

void KivGstDeviceMonitor::addDevice(GstDevice* device, bool emit)
{
    QMutexLocker locker(&mLock);
    g_autofree gchar* deviceClass = gst_device_get_device_class(device);
    const QLatin1String name(deviceClass ? deviceClass : "");
    if (name == QLatin1String("Video/Source"))
        addVideoDevice(device, emit);
    else if (name == QLatin1String("Audio/Source"))
        addAudioDevice(device, DEVICE_IO_TYPE_INPUT, emit);
    else if (name == QLatin1String("Audio/Sink"))
        addAudioDevice(device, DEVICE_IO_TYPE_OUTPUT, emit);
}

void KivGstDeviceMonitor::addVideoDevice(GstDevice* device, bool emit)
{
    KivGstVideoDevice record;
    if (parseDevice(device, record) < 0)
        return;

    const CapsPtr caps(gst_device_get_caps(device));
    const bool capsIgnored = record.product == KivGstDevice::PRODUCT_WC16
        || record.product == KivGstDevice::PRODUCT_WC15;
    if (caps && !capsIgnored) {
        for (guint i = 0; i < gst_caps_get_size(caps.get()); ++i) {
            KivGstVideoProperty property;
            if (parseVideoProperty(gst_caps_get_structure(caps.get(), i), property) == 0)
                record.properties.append(property);
        }
    }
    appendCapabilityTable(record);
    record.frameRateMode = getFrameRateMode(record.product, record.builtIn);

    // Records are told apart by id, as the path is empty for most kinds of identification; a
    // device without an id names nothing that could replace it.
    for (KivGstVideoDevice& existing : mVideoDevices) {
        if (!record.id.isEmpty() && existing.id == record.id) {
            existing = record;
            return;
        }
    }
    mVideoDevices.append(record);
    if (emit)
        Q_EMIT deviceChanges(DEVICE_EVENT_ADDED, record.type, record.id);
}

void KivGstDeviceMonitor::appendCapabilityTable(KivGstVideoDevice& device)
{
    std::unique_ptr<ExtraDeviceProperty> table;
    switch (device.product) {
    case KivGstDevice::PRODUCT_RM22:
        table = std::make_unique<RM22DeviceProperty>();
        break;
    case KivGstDevice::PRODUCT_RT61:
        table = std::make_unique<RT61DeviceProperty>();
        break;
    case KivGstDevice::PRODUCT_RD48:
        table = std::make_unique<RD48DeviceProperty>();
        break;
    case KivGstDevice::PRODUCT_RD47:
        table = std::make_unique<RD47DeviceProperty>();
        break;
    case KivGstDevice::PRODUCT_WC16:
        table = std::make_unique<WC16DeviceProperty>();
        break;
    case KivGstDevice::PRODUCT_WC15:
        table = std::make_unique<WC15DeviceProperty>();
        break;
    case KivGstDevice::PRODUCT_LB27:
        table = std::make_unique<LB27DeviceProperty>(device.descriptorPath, device.properties);
        break;
    case KivGstDevice::PRODUCT_WC07:
        device.inputSources = {KivGstDevice::INPUT_SOURCE_COMPOSITE, KivGstDevice::INPUT_SOURCE_SVIDEO};
        return;
    default:
        return;
    }
    device.importProperties(table->getVideoProperty());
}

void KivGstDeviceMonitor::addAudioDevice(GstDevice* device, DEVICE_IO_TYPE direction, bool emit)
{
    KivGstAudioDevice record;
    if (parseDevice(device, record) < 0)
        return;

    const CapsPtr caps(gst_device_get_caps(device));
    if (caps) {
        for (guint i = 0; i < gst_caps_get_size(caps.get()); ++i) {
            KivGstAudioProperty property;
            if (parseAudioProperty(gst_caps_get_structure(caps.get(), i), property) == 0)
                record.properties.append(property);
        }
    }
    getAudioProperty(record);
    if (record.product == KivGstDevice::PRODUCT_RT62
        && record.name == QLatin1String("Grabix Flash (Digital Audio Interface)"))
        record.detectSourceSignal = true;

    QList<KivGstAudioDevice>& list = audioListFor(direction, record);
    const int index = findAudioDevice(list, record.id);
    if (index >= 0) {
        list[index] = record;
        return;
    }
    list.append(record);
    if (emit)
        Q_EMIT deviceChanges(DEVICE_EVENT_ADDED, record.type, record.id);
}

QList<KivGstAudioDevice>& KivGstDeviceMonitor::audioListFor(DEVICE_IO_TYPE direction, const KivGstAudioDevice& device)
{
    if (direction == DEVICE_IO_TYPE_OUTPUT)
        return mAudioOutputDevices;
    return device.desktopAudio ? mDesktopAudioDevices : mAudioDevices;
}

int KivGstDeviceMonitor::findAudioDevice(QList<KivGstAudioDevice>& list, QString id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].id == id)
            return i;
    }
    return -1;
}

void KivGstDeviceMonitor::removeDevice(GstDevice* device)
{
    QMutexLocker locker(&mLock);
    g_autofree gchar* deviceClass = gst_device_get_device_class(device);
    const QLatin1String name(deviceClass ? deviceClass : "");
    if (name == QLatin1String("Video/Source")) {
        KivGstVideoDevice record;
        if (parseDevice(device, record) < 0)
            return;
        for (int i = 0; i < mVideoDevices.size(); ++i) {
            if (mVideoDevices[i].id == record.id) {
                mVideoDevices.removeAt(i);
                Q_EMIT deviceChanges(DEVICE_EVENT_REMOVED, record.type, record.id);
                return;
            }
        }
        return;
    }
    const bool source = name == QLatin1String("Audio/Source");
    if (!source && name != QLatin1String("Audio/Sink"))
        return;
    KivGstAudioDevice record;
    if (parseDevice(device, record) < 0)
        return;
    QList<KivGstAudioDevice>& list = audioListFor(source ? DEVICE_IO_TYPE_INPUT : DEVICE_IO_TYPE_OUTPUT, record);
    const int index = findAudioDevice(list, record.id);
    if (index < 0)
        return;
    list.removeAt(index);
    Q_EMIT deviceChanges(DEVICE_EVENT_REMOVED, record.type, record.id);
}

int KivGstDeviceMonitor::parseVideoProperty(GstStructure* structure, KivGstVideoProperty& property)
{
    const QString name = QString::fromUtf8(gst_structure_get_name(structure));
    QString formatName = name;
    if (name == QLatin1String("video/x-raw"))
        formatName = QString::fromUtf8(gst_structure_get_string(structure, "format"));
    property.format = FormatHelper::getVideoFormat(formatName);
    if (property.format == VIDEO_FORMAT_UNKNOWN)
        return -1;

    int width = 0;
    int height = 0;
    if (gst_structure_get_int(structure, "width", &width) && gst_structure_get_int(structure, "height", &height)
        && width > 0 && height > 0)
        property.size = QSize(width, height);

    if (const GValue* rates = gst_structure_get_value(structure, "framerate"))
        readFrameRates(rates, property.frameRates);

    return property.size.width() > 0 && property.size.height() > 0 ? 0 : -1;
}

int KivGstDeviceMonitor::parseAudioProperty(GstStructure* structure, KivGstAudioProperty& property)
{
    g_autofree gchar* text = gst_structure_to_string(structure);
    QList<QString> fields = QString::fromUtf8(text).split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (fields.size() != 5 && fields.size() != 6)
        return -1;
    parseAudioFormat(fields, property);

    int rate = -1;
    if (!gst_structure_get_int(structure, "rate", &rate))
        rate = -1;
    property.sampleRate = rate;
    int channels = -1;
    if (!gst_structure_get_int(structure, "channels", &channels))
        channels = -1;
    property.channels.append(channels);

    const bool complete = property.format != AUDIO_FORMAT_UNKNOWN && property.sampleRate != -1
        && property.channels.first() != -1;
    return complete ? 0 : -1;
}

void KivGstDeviceMonitor::parseAudioFormat(QList<QString>& fields, KivGstAudioProperty& property)
{
    // The second field reads " format=(string)S16LE"; the name starts after 16 characters.
    constexpr int kFormatPrefix = 16;
    if (fields.size() < 2 || !fields[0].contains(QLatin1String("audio/x-raw"))) {
        property.format = AUDIO_FORMAT_UNKNOWN;
        return;
    }
    property.format = FormatHelper::getAudioFormat(fields[1].mid(kFormatPrefix));
}

void KivGstDeviceMonitor::getAudioProperty(KivGstAudioDevice& device)
{
    if (device.type != KivGstDevice::TYPE_AUDIO_SOURCE)
        return;
    if (device.product == KivGstDevice::PRODUCT_RT62) {
        device.properties = getRT62AudioProperty(device.descriptorPath);
        return;
    }
    for (const FixedAudioSet& set : fixedAudioSets()) {
        if (!set.products.contains(device.product))
            continue;
        device.properties.clear();
        for (int rate : set.sampleRates)
            device.properties.append(KivGstAudioProperty{AUDIO_FORMAT_S16LE, rate, {set.channels}});
        return;
    }
}

void KivGstDeviceMonitor::addAdditionalVideoProperties(KivGstVideoDevice& device, const int& vid, const int& pid)
{
    if (vid != 0x1532 || pid != 0x0E03)
        return;
    for (KivGstVideoProperty& property : device.properties) {
        if (property.format == VIDEO_FORMAT_MJPG && property.size == QSize(1280, 720))
            property.frameRates.removeOne(KivGstFrameRate(60, 1));
    }
}

// The description comes from outside: entries that are no objects, sizes that are not positive and
// rates outside (0, 1000] frames a second are left out with a log line, and formats past the
// capture node's bound with one line for them all.
bool KivGstDeviceMonitor::parseDevicesFormats(const QJsonArray& formats, KivGstVideoDevice& device)
{
    if (formats.isEmpty())
        return false;
    if (formats.size() > qsizetype(kMaxDeviceFormats))
        KIVLOG(LOG_LEVEL_WARNING, "a device lists %lld formats: only the first %d are kept", static_cast<long long>(formats.size()),
               kMaxDeviceFormats);
    const qsizetype kept = std::min(formats.size(), qsizetype(kMaxDeviceFormats));
    for (qsizetype index = 0; index < kept; ++index) {
        const QJsonValue element = formats.at(index);
        if (!element.isObject()) {
            KIVLOG(LOG_LEVEL_WARNING, "a device format that is no object is skipped");
            continue;
        }
        const QJsonObject format = element.toObject();
        KivGstVideoProperty property;
        parseDevicesFps(format.value(QStringLiteral("Fps")).toArray(), property);
        property.size = QSize(format.value(QStringLiteral("Width")).toString().toInt(),
                              format.value(QStringLiteral("Height")).toString().toInt());
        if (property.size.width() <= 0 || property.size.height() <= 0) {
            KIVLOG(LOG_LEVEL_WARNING, "a device format of %dx%d is skipped", property.size.width(),
                   property.size.height());
            continue;
        }
        const QString subtype = format.value(QStringLiteral("Subtype")).toString();
        if (subtype == QLatin1String("dmb1"))
            property.format = VIDEO_FORMAT_MJPG;
        else if (subtype == QLatin1String("yuvs"))
            property.format = VIDEO_FORMAT_YUY2;
        else if (subtype == QLatin1String("420v"))
            property.format = VIDEO_FORMAT_NV12;
        else
            property.format = VIDEO_FORMAT_UYVY;
        device.properties.prepend(property);
    }
    return true;
}

bool KivGstDeviceMonitor::parseDevicesFps(const QJsonArray& rates, KivGstVideoProperty& property)
{
    constexpr double kMaxFrameRate = 1000.0;
    if (rates.size() > qsizetype(kMaxDeviceFormatRates))
        KIVLOG(LOG_LEVEL_WARNING, "a device format lists %lld frame rates: only the first %d are kept",
               static_cast<long long>(rates.size()), kMaxDeviceFormatRates);
    const qsizetype kept = std::min(rates.size(), qsizetype(kMaxDeviceFormatRates));
    for (qsizetype index = 0; index < kept; ++index) {
        const QJsonValue element = rates.at(index);
        const double rate = element.toString().toDouble();
        // NaN fails both comparisons.
        if (!(rate > 0.0 && rate <= kMaxFrameRate)) {
            KIVLOG(LOG_LEVEL_WARNING, "a device frame rate of %s is skipped", qUtf8Printable(element.toString()));
            continue;
        }
        gint numerator = 0;
        gint denominator = 1;
        gst_util_double_to_fraction(rate, &numerator, &denominator);
        property.frameRates.append(KivGstFrameRate(numerator, denominator));
    }
    return true;
}

QList<KivGstAudioProperty> KivGstDeviceMonitor::getRT62AudioProperty(const QString& descriptorPath)
{
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int deviceId = 0;
    if (!GraphHelper::getAudioDevicePath(descriptorPath, product, deviceId)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get the device path.");
        return {};
    }
    const AudioDevice audioDevice(AudioDevice::DEVICE_TYPE_INPUT, unsigned(deviceId));
    AudioStreamRangedDescription* formats = nullptr;
    int count = 0;
    if (audioDevice.getAvailableStreamFormat(&formats, count) != 0) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get available stream format.");
        return {};
    }
    const std::unique_ptr<AudioStreamRangedDescription[]> owned(formats);
    QList<KivGstAudioProperty> list;
    for (int i = 0; i < count; ++i) {
        const AudioStreamBasicDescription& format = formats[i].mFormat;
        auto same = std::find_if(list.begin(), list.end(), [&format](const KivGstAudioProperty& p) {
            return double(p.sampleRate) == format.mSampleRate;
        });
        if (same != list.end())
            same->channels.append(int(format.mChannelsPerFrame));
        else
            list.append(KivGstAudioProperty{AUDIO_FORMAT_F32LE, int(format.mSampleRate), {int(format.mChannelsPerFrame)}});
    }
    return list;
}
