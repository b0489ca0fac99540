#include "media/CaptureUsageReports.h"

#include "devices/KivDeviceManager.h"
#include "media/EncoderTexts.h"

#include "accounts/store/CdnStreamingManager.h"
#include "media/RecordSettingManager.h"
#include "models/SourceKind.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/profiles/H265EncodingProfile.h"
#include "telemetry/UserExperienceCollection.h"

#include <QTime>

using namespace ZuririVEV::Encoder;

namespace {

constexpr int kSinglePreviewMode = 2;
// The report reads what a recording records with; the recording itself was named by its plan.
const QDateTime kNoRecording;

// The H.264 or H.265 profile number of the first video profile; -1 for other encoders.
QString profileText(const VideoEncodingProfile* video)
{
    const VIDEO_ENCODER encoder = video->getEncoder();
    if (encoder == VIDEO_ENCODER_VTENC_HARDWARE_H264 || encoder == VIDEO_ENCODER_VTENC_SOFTWARE_H264)
        return QString::number(int(static_cast<const H264EncodingProfile*>(video)->getProfile()));
    if (encoder == VIDEO_ENCODER_VTENC_H265)
        return QString::number(int(static_cast<const H265EncodingProfile*>(video)->getProfile()));
    return QString::number(-1);
}

} // namespace

CaptureUsageReports::CaptureUsageReports(KivDeviceManager& devices, MediaDeviceHost& host,
                                         std::function<double()> displayFps)
    : m_devices(devices)
    , m_host(host)
    , m_displayFps(std::move(displayFps))
{
}

QString CaptureUsageReports::usageDeviceName(const QString& deviceId)
{
    const KivGstVideoDevice device = m_devices.getVideoDeviceById(deviceId);
    const QString model = m_host.deviceProductType(device.product);
    return model.isEmpty() ? device.name : model;
}

// A source adds one to the tally its kind counts for; a device also names itself.
void CaptureUsageReports::countUsage(UsageFacts& facts, const AVSource& source)
{
    switch (usageTallyOf(source.type)) {
    case UsageTally::Device:
        ++facts.deviceCount;
        facts.devices.append(usageDeviceName(source.deviceId));
        break;
    case UsageTally::Video:
        ++facts.videos;
        break;
    case UsageTally::Image:
        ++facts.images;
        break;
    case UsageTally::Text:
        ++facts.texts;
        break;
    case UsageTally::None:
        break;
    }
}

CaptureUsageReports::UsageFacts CaptureUsageReports::usageFacts(int previewMode, const QString& deviceId,
                                                              const QList<AVSource>& sources)
{
    UsageFacts facts;
    if (previewMode == kSinglePreviewMode) {
        facts.devices.append(usageDeviceName(deviceId));
        return facts;
    }
    for (const AVSource& source : sources)
        countUsage(facts, source);
    return facts;
}

void CaptureUsageReports::addStream(UserExperienceCollection* collector, int previewMode, const QString& deviceId,
                                    const QList<AVSource>& sources)
{
    CdnStreamingManager* account = CdnStreamingManager::getInstance();
    const int type = account->getCurrentCdnType();
    const CdnStreamingQualityParam quality = account->getCurrentCdnSQParam();
    const CdnStreamingQualityInfo profile = account->getCurrentCdnSQInfo();
    if (!collector)
        return;
    const bool single = previewMode == kSinglePreviewMode;
    const int encoderIndex = account->getCurrentVideoEncordIndex();
    const bool withRecord = account->getStreamingWithRecordStatus();
    const bool sameAsStream = account->getCurrentStreamingBackupIndex() == 0;
    const UsageFacts facts = usageFacts(previewMode, deviceId, sources);
    if (!single)
        collector->streamPipeElemenets(false, facts.deviceCount, facts.videos, facts.images, facts.texts);
    const bool opus = type == CdnStreamingManager::CDN_TYPE_MIXER && account->getMixerFtlMode();
    collector->streamParameter(single, EncoderTexts::offered(false).value(encoderIndex), profile.h264Profile,
                               unsigned(quality.resolution.width()), unsigned(quality.resolution.height()),
                               quality.frameRate.getFrameRate(), unsigned(quality.videoBitrate),
                               unsigned(quality.keyFrameInterval), opus ? QStringLiteral("opus") : QStringLiteral("aac"),
                               unsigned(quality.audioBitrate), facts.devices);
    collector->streamStartTime(single, unsigned(QTime::currentTime().hour()));
    if (withRecord)
        collector->streamBackup(single, sameAsStream);
}

void CaptureUsageReports::addRecord(UserExperienceCollection* collector, int previewMode, const QString& deviceId,
                                    const RecordQualityRd4xInfo& rd4xQuality, const RecordQualityRm22Info& rm22Quality,
                                    const QList<AVSource>& sources, const QString& tag)
{
    CdnStreamingManager* account = CdnStreamingManager::getInstance();
    const bool followsStream = account->getStreamingWithRecordStatus() && account->getCurrentStreamingBackupIndex() == 0;
    if (!collector)
        return;
    const bool single = previewMode == kSinglePreviewMode;
    const RecordUsage usage = followsStream ? streamRecordUsage() : deviceRecordUsage(deviceId, rd4xQuality, rm22Quality);
    const UsageFacts facts = usageFacts(previewMode, deviceId, sources);
    if (!single)
        collector->recordPipeElemenets(false, facts.deviceCount, facts.videos, facts.images, facts.texts);
    collector->recordParameter(single, usage.format, usage.encoder, usage.profile, usage.width, usage.height,
                               usage.frameRate, usage.videoBitrate, usage.keyFrameInterval, QStringLiteral("aac"),
                               usage.audioBitrate, facts.devices);
    collector->recordStratTime(single, unsigned(QTime::currentTime().hour()));
    collector->recordTag(single, tag);
}

CaptureUsageReports::RecordUsage CaptureUsageReports::streamRecordUsage()
{
    CdnStreamingManager* account = CdnStreamingManager::getInstance();
    const CdnStreamingQualityParam quality = account->getCurrentCdnSQParam(kNoRecording);
    const CdnStreamingQualityInfo profile = account->getCurrentCdnSQInfo();
    RecordUsage usage;
    usage.format = profile.fileFormat;
    usage.encoder = EncoderTexts::offered(true).value(account->getCurrentVideoEncordIndex());
    usage.profile = profile.h264Profile;
    usage.width = unsigned(quality.resolution.width());
    usage.height = unsigned(quality.resolution.height());
    usage.frameRate = profile.fps;
    usage.videoBitrate = quality.videoBitrate;
    usage.keyFrameInterval = quality.keyFrameInterval;
    usage.audioBitrate = quality.audioBitrate;
    return usage;
}

CaptureUsageReports::RecordUsage CaptureUsageReports::deviceRecordUsage(const QString& deviceId,
                                                                      const RecordQualityRd4xInfo& rd4x,
                                                                      const RecordQualityRm22Info& rm22)
{
    RecordSettingManager* store = RecordSettingManager::getInstance();
    const KivGstVideoDevice device = m_devices.getVideoDeviceById(deviceId);
    RecordQualityParam quality;
    RecordUsage usage;
    if (device.product == KivGstDevice::PRODUCT_RD48 || device.product == KivGstDevice::PRODUCT_RD47) {
        quality = store->getRecordQualityRd4xParam(rd4x, kNoRecording);
        usage.format = rd4x.fileFormat;
    } else if (device.product == KivGstDevice::PRODUCT_RM22) {
        quality = store->getRecordQualityRm22Param(rm22, kNoRecording);
        usage.format = rm22.fileFormat;
    } else {
        quality = store->getRecordQualityParam(m_displayFps(), kNoRecording);
        usage.format = store->selectedPreset().fileFormat;
    }
    const VideoEncodingProfile* video = quality.profile.getVideoProfile(0);
    const AudioEncodingProfile* audio = quality.profile.getAudioProfile(0);
    if (!video || !audio)
        return usage;
    usage.encoder = EncoderTexts::textOf(video->getEncoder());
    usage.profile = profileText(video);
    usage.width = unsigned(video->getResolution().width());
    usage.height = unsigned(video->getResolution().height());
    usage.frameRate = video->getFrameRate().getFrameRate();
    usage.videoBitrate = int(video->getBitrate());
    usage.keyFrameInterval = video->getKeyFrameInterval();
    usage.audioBitrate = audio->getBitrate();
    return usage;
}
