/*
 * Holds fixed tables of capture modes, one class for each model. Constructing a class fills its
 * lists: the constructor calls the create methods, which pass rows to addRows, and that expands
 * every row into one video property per size. Some models build on another by constructing its
 * table and appending the result. The H.264 tables depend on the system release and stay empty
 * when it is too new or unknown. Calling a create method again appends the same modes a second
 * time.
 */
#include "device/ExtraDeviceProperty.h"

#include "core/system/OperatingSystemVersion.h"

using ZuririVEV::AppleUtility::OperatingSystemVersion;

namespace {

// These are built during static initialisation, so a table must not be constructed by another
// file's static initialiser, which may run earlier.
const KivGstFrameRate r60(60, 1);
const KivGstFrameRate r59(60000, 1001);
const KivGstFrameRate r50(50, 1);
const KivGstFrameRate r30(30, 1);
const KivGstFrameRate r29(30000, 1001);
const KivGstFrameRate r25(25, 1);
const KivGstFrameRate r24(24, 1);
const KivGstFrameRate r15(15, 1);

// The H.264 modes are offered only on releases known to be 11 or older.
bool offersH264Modes()
{
    // A negative major means an unknown release and counts as too new: 11 offers the modes, 12 and
    // -1 do not.
    const int major = OperatingSystemVersion::mMajor;
    return major >= 0 && major <= 11;
}

} // namespace

void ExtraDeviceProperty::addVideoProperty(VIDEO_FORMAT format, QSize size, QList<KivGstFrameRate>& frameRates)
{
    KivGstVideoProperty property;
    property.format = format;
    property.size = size;
    property.frameRates = frameRates;
    mVideoProperties.append(property);
}

void ExtraDeviceProperty::addAudioProperty(AUDIO_FORMAT format, int sampleRate, int channels)
{
    mAudioProperties.append(KivGstAudioProperty{format, sampleRate, {channels}});
}

void ExtraDeviceProperty::addRows(const QList<Row>& rows)
{
    for (const Row& row : rows) {
        for (const QSize& size : row.sizes) {
            // addVideoProperty takes a non-const reference, so the row's constant list needs a
            // modifiable copy.
            QList<KivGstFrameRate> rates = row.frameRates;
            addVideoProperty(row.format, size, rates);
        }
    }
}

void RD47DeviceProperty::createVideoProperties()
{
    if (!offersH264Modes())
        return;
    addRows({
        {VIDEO_FORMAT_H264, {{1920, 1080}}, {r60, r59, r50, r30, r29, r25}},
        {VIDEO_FORMAT_H264, {{1280, 720}}, {r60, r59, r50, r30, r29}},
        {VIDEO_FORMAT_H264, {{720, 576}}, {r50, r25}},
        {VIDEO_FORMAT_H264, {{720, 480}}, {r60, r59, r30}},
    });
}

void RD48DeviceProperty::createVideoProperties()
{
    if (!offersH264Modes())
        return;
    RD47DeviceProperty rd47;
    // The temporary has already filled itself in its constructor. Its four modes come first and
    // 640x480 follows as the fifth.
    getVideoProperty().append(rd47.getVideoProperty());
    addRows({{VIDEO_FORMAT_H264, {{640, 480}}, {r60}}});
}

void RM22DeviceProperty::createVideoProperties()
{
    // No release check is needed here, because the RD48 table is itself empty when the modes are
    // not offered.
    RD48DeviceProperty rd48;
    getVideoProperty().append(rd48.getVideoProperty());
}

void RT61DeviceProperty::createVideoProperties()
{
    addRows({
        {VIDEO_FORMAT_P010_10LE, {{2560, 1440}}, {r30}},
        {VIDEO_FORMAT_P010_10LE, {{2560, 1080}}, {r30}},
        {VIDEO_FORMAT_P010_10LE, {{1920, 1080}}, {r60, r59, r50, r30, r29, r25, r24}},
        {VIDEO_FORMAT_P010_10LE, {{1280, 720}}, {r60, r59, r50, r30, r29, r25}},
        {VIDEO_FORMAT_P010_10LE, {{720, 576}}, {r50, r25}},
        {VIDEO_FORMAT_P010_10LE, {{720, 480}}, {r60, r59, r30, r29}},
        {VIDEO_FORMAT_P010_10LE, {{640, 480}}, {r60, r30}},
    });
}

void WC15DeviceProperty::createVideoProperties()
{
    // The two rows expand to 6 + 4 = 10 properties. 640x480 is in both, so it appears twice, once
    // at 30000/1001 and once at 25.
    addRows({
        {VIDEO_FORMAT_YUY2, {{720, 480}, {640, 480}, {360, 240}, {320, 240}, {180, 120}, {160, 120}}, {r29}},
        {VIDEO_FORMAT_YUY2, {{720, 576}, {640, 480}, {360, 288}, {180, 144}}, {r25}},
    });
}

void WC15DeviceProperty::createAudioProperties()
{
    addAudioProperty(AUDIO_FORMAT_S16LE, 48000, 2);
}

void WC16DeviceProperty::createVideoProperties()
{
    const QList<KivGstFrameRate> all = {r60, r50, r30, r25, r24, r15};
    // The 726-line rows are the device's own figures.
    addRows({
        {VIDEO_FORMAT_YV12,
         {{1280, 1024}, {1440, 900}, {1360, 768}, {1280, 800}, {1024, 768}, {800, 600}, {720, 480}, {640, 480}},
         {r60}},
        {VIDEO_FORMAT_YV12, {{720, 576}}, {r50}},
        {VIDEO_FORMAT_YV12, {{1280, 726}}, {r60, r50}},
        {VIDEO_FORMAT_YV12, {{1920, 1080}, {1680, 1050}}, all},
        {VIDEO_FORMAT_MPEGTS,
         {{1920, 1080}, {1680, 1050}, {1280, 1024}, {1440, 900}, {1360, 768}, {1280, 800}, {1280, 726},
          {1024, 768}, {800, 600}, {720, 576}, {720, 480}, {640, 480}},
         all},
    });
}

void WC16DeviceProperty::createAudioProperties()
{
    addAudioProperty(AUDIO_FORMAT_S16LE, 48000, 2);
}
