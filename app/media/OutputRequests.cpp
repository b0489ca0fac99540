/*
 * Turns quality settings into encoding profiles and adds them to the media graph as record or
 * stream outputs. The overloads without a profile collect the settings and build the profile and
 * the output's parameters, then call the overloads that take a profile. Those add the encoder
 * first, because the sink is attached through the encoder's id. When the graph refuses, the inner
 * overload drops the new encoder, and the outer call deletes the sink and shows an error dialog.
 * The graph pointer can change between calls, so each public call that uses it tests it for null
 * first.
 */
#include "media/OutputRequests.h"

#include "media/StreamAccountAccess.h"
#include "core/param/KivGstStreamParam.h"

#include "accounts/store/CdnStreamingManager.h"
#include "core/param/KivGstFtlStreamParam.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "foundation/KivTestAnswers.h"
#include "foundation/SettingFiles.h"
#include "media/KivMediaGraph.h"
#include "media/MediaCallChecks.h"
#include "media/RecordSettingManager.h"
#include "media/StreamDestinationKind.h"
#include "models/PlaybackListManager.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/profiles/H265EncodingProfile.h"
#include "ui/KivMessageDialog.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>
#include <memory>

using namespace ZuririVEV::Encoder;

namespace {

constexpr int kStreamSampleRate = 48000;
constexpr int kStreamChannels = 2;

CdnStreamingManager* accounts()
{
    return CdnStreamingManager::getInstance();
}

// Logs settings only for the four encoders listed; a profile with another encoder is passed over
// in silence.
void describeVideoProfile(const char* function, const VideoEncodingProfile* video)
{
    const VIDEO_ENCODER encoder = video->getEncoder();
    if (encoder != VIDEO_ENCODER_PASS_THROUGH && encoder != VIDEO_ENCODER_VTENC_HARDWARE_H264 &&
        encoder != VIDEO_ENCODER_VTENC_SOFTWARE_H264 && encoder != VIDEO_ENCODER_VTENC_H265)
        return;
    // QDebug writes its text out when the object is destroyed, so keeping one named object joins
    // the common values and the codec's own values below into a single message.
    QDebug line = qDebug();
    line << function << "record param:\n"
         << "keep source aspect ratio:" << video->getKeepAspectRatio() << "\nvideo encoder:" << encoder
         << "\nvideo bitrate:" << video->getBitrate() << "\nresolution:" << video->getResolution()
         << "\nframe rate:" << video->getFrameRate().getFrameRate()
         << "\nkey frame interval:" << video->getKeyFrameInterval();
    if (auto* h264 = dynamic_cast<const H264EncodingProfile*>(video))
        line << "\nh264Profile:" << h264->getProfile() << "\nvideo rate control:" << h264->getRateControl()
             << "\ncqp:" << h264->getQp() << "\nhdr encode:" << h264->getHdr();
    else if (auto* h265 = dynamic_cast<const H265EncodingProfile*>(video))
        line << "\nh265Profile:" << h265->getProfile();
}

// title and text are translation keys looked up in the KivMediaController context, not finished
// text. A key without a translation there is shown as it stands. answerName identifies the dialog
// to KivTestAnswers.
void showOutputFailure(const char* title, const char* text, const char* answerName)
{
    KivMessageDialog dialog(KIV_MESSAGE_ERROR, QCoreApplication::translate("KivMediaController", title),
                            QCoreApplication::translate("KivMediaController", text),
                            QCoreApplication::translate("KivMediaController", "LAB_CLOSE"), QString(), nullptr);
    KivTestAnswers::exec(dialog, answerName);
}

} // namespace

// Nothing passed by reference is owned: the controller's pointer variable, the outputs and the
// account access must outlive this object. Because m_graph refers to the pointer itself, a graph
// created or cleared later is seen at the next call.
OutputRequests::OutputRequests(KivMediaGraph* const& graph, CaptureOutputs& outputs, StreamAccountAccess& accounts,
                               std::function<double()> displayFps)
    : m_graph(graph)
    , m_outputs(outputs)
    , m_accounts(accounts)
    , m_displayFps(std::move(displayFps))
{
}

KivGstFrameRate OutputRequests::streamFrameRate(const KivGstFrameRate& rate)
{
    // Only a positive rate over 100 is converted. A rate already in another form, such as 30/1 or
    // 30000/1001, comes back unchanged, so converting twice does no harm.
    const int hundredths = rate.getFrameRateN();
    if (rate.getFrameRateD() != 100 || hundredths <= 0)
        return rate;
    if (hundredths % 100 == 0)
        return KivGstFrameRate(hundredths / 100, 1);
    // Rounds to the nearest whole rate and tests whether the value is that rate times 1000/1001,
    // within one hundredth. 2997 gives whole 30 and 2997.003, so the result is 30000/1001. 2398
    // gives 24 and 2397.6, so 24000/1001. 2550 gives 26 and 2597.4, which is too far off, so it
    // stays 2550/100.
    const int whole = (hundredths + 50) / 100;
    if (std::abs(hundredths - whole * 100000.0 / 1001.0) < 1.0)
        return KivGstFrameRate(whole * 1000, 1001);
    return rate;
}

// The stream's video profile: the account's encoder and quality.
void OutputRequests::addStreamVideoProfile(KivGstEncodingProfile& profile, const CdnStreamingQualityParam& quality)
{
    std::unique_ptr<VideoEncodingProfile> video(
        RecordSettingManager::getInstance()->createVideoEncodingProfile(quality.videoEncoder));
    // When the manager has no profile for the encoder, nothing is added and the caller's profile
    // is left without video; the caller is not told.
    if (!video)
        return;
    video->setBitrate(unsigned(quality.videoBitrate));
    video->setFrameRate(streamFrameRate(quality.frameRate));
    video->setKeepAspectRatio(false);
    video->setKeyFrameInterval(unsigned(quality.keyFrameInterval));
    video->setResolution(quality.resolution);
    // The quality's h264Profile applies only if the manager made an H.264 profile. For another
    // codec the value is ignored.
    if (auto* h264 = dynamic_cast<H264EncodingProfile*>(video.get()))
        h264->setProfile(H264_PROFILE(quality.h264Profile));
    profile.addVideoProfile(video.get());
}

// Sample rate and channel count are the same for every stream; only encoder and bitrate vary. A
// recording that follows the stream's quality gets its audio here too.
void OutputRequests::addStreamAudioProfile(KivGstEncodingProfile& profile, AUDIO_ENCODER encoder, int bitrate)
{
    std::unique_ptr<AudioEncodingProfile> audio(RecordSettingManager::getInstance()->createAudioEncodingProfile(encoder));
    audio->setBitrate(bitrate);
    audio->setSampleRate(kStreamSampleRate);
    audio->setChannel(kStreamChannels);
    profile.addAudioProfile(audio.get());
}

// With reuseEncoder set, encoderId is an input that names an existing encoder and is left alone
// whatever happens. Otherwise it is an output, and ends as -1 if the graph refuses the record. A
// missing graph or a bad file name returns before either id is written.
bool OutputRequests::addRecord(KivGstEncodingProfile& profile, int& encoderId, KivGstRecordParam& param,
                                   int& sinkId, bool reuseEncoder)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return false;
    }
    if (!MediaCallChecks::fileName(Q_FUNC_INFO, param.getOutputPath()))
        return false;
    // The description reads the profile at once, so a set without video must not get there.
    if (profile.getVideoProfileCount() > 0)
        describeVideoProfile(Q_FUNC_INFO, profile.getVideoProfile(0));
    if (!reuseEncoder)
        encoderId = m_graph->addEncoder(profile);
    sinkId = m_graph->addRecord(param, encoderId);
    qDebug() << Q_FUNC_INFO << "encodeId" << encoderId << "sinkId" << sinkId;
    if (sinkId != -1)
        return true;
    qCritical() << Q_FUNC_INFO << "refused by the graph, record to" << param.getOutputPath();
    // A reused encoder was not added by this call and may still feed another output, so only a new
    // one is dropped.
    if (!reuseEncoder)
        dropUnusedEncoder(encoderId);
    return false;
}

// An output the graph refused leaves no encoder of its own behind.
void OutputRequests::dropUnusedEncoder(int& encoderId)
{
    // An id of -1 means that no encoder was added, so there is nothing to delete. The id is reset
    // even when the deletion fails, so that the caller does not go on using an encoder it was
    // refused.
    if (encoderId != -1 && !m_graph->deleteEncoder(encoderId))
        qWarning() << Q_FUNC_INFO << "encoder" << encoderId << "of a refused output stays";
    encoderId = -1;
}

// Both ids are overwritten with the graph's answers, and success needs both to be valid. On
// refusal encoderId becomes -1 but sinkId keeps the graph's answer, which the outer calls then
// hand to deleteSink.
bool OutputRequests::addStream(KivGstEncodingProfile& profile, int& encoderId, KivGstStreamParam& param,
                                   int& sinkId)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return false;
    }
    encoderId = m_graph->addEncoder(profile);
    sinkId = m_graph->addStream(param, encoderId);
    qDebug() << Q_FUNC_INFO << "stream encodeId" << encoderId << "stream sinkId" << sinkId;
    if (encoderId != -1 && sinkId != -1)
        return true;
    qCritical() << Q_FUNC_INFO << "refused by the graph, encoder" << encoderId << "sink" << sinkId;
    dropUnusedEncoder(encoderId);
    return false;
}

// Returns the key under which the outputs track the recording, or an empty string on failure.
// Failures after the graph check all end in the same dialog; a missing graph is only logged.
QString OutputRequests::addRecord(int& encoderId, int& sinkId, const RecordQualityRd4xInfo& rd4xQuality,
                                  const RecordQualityRm22Info& rm22Quality, const KivGstVideoDevice& currentDevice)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return QString();
    }
    // One stamp names the recording's file.
    const QDateTime stamp = QDateTime::currentDateTime();
    // The recording takes the stream's quality only when the account records along with streaming
    // and backup index 0 is current. In the other cases the device decides.
    const bool followsStream =
        accounts()->getStreamingWithRecordStatus() && accounts()->getCurrentStreamingBackupIndex() == 0;
    CaptureOutputs::RecordingPlan plan =
        followsStream ? streamQualityPlan(stamp) : deviceQualityPlan(rd4xQuality, rm22Quality, currentDevice, stamp);
    // The plan goes to the engine from here, once; the outputs only keep what its entry needs.
    if (!plan.path.isEmpty() && plan.writeEntry) {
        KivGstRecordParam param(plan.format, plan.path);
        if (addRecord(plan.profile, encoderId, param, sinkId, false)) {
            // An empty key counts as a failure although the graph accepted the record: control
            // falls through to the sink's deletion and the dialog. writeEntry is moved out, so the
            // plan must not be used for an entry after this.
            const QString key = m_outputs.track(sinkId, plan.path, std::move(plan.writeEntry));
            if (!key.isEmpty())
                return key;
        }
    } else {
        qCritical() << Q_FUNC_INFO << "a recording without a file path or an entry";
    }
    m_graph->deleteSink(sinkId);
    showOutputFailure("LAB_STOP_RECORD", "LAB_CANT_RECORD_AND_SNAPSHOT", "record-failed");
    return QString();
}

CaptureOutputs::RecordingPlan OutputRequests::streamQualityPlan(const QDateTime& stamp)
{
    const CdnStreamingQualityParam quality = accounts()->getCurrentCdnSQParam(stamp);
    CaptureOutputs::RecordingPlan plan;
    addStreamVideoProfile(plan.profile, quality);
    addStreamAudioProfile(plan.profile, AUDIO_ENCODER_ATENC_AAC, quality.audioBitrate);
    plan.format = quality.fileFormat;
    plan.path = quality.recordFilePath;
    // The account's info is read now and held by value, so the entry describes the settings the
    // recording was planned with, even if the account changes before the entry is written.
    plan.writeEntry = [info = accounts()->getCurrentCdnSQInfo()](const QString& path, const QString& key) {
        return PlaybackListManager::getInstance()->insertNewVideoInfo(info, path, key);
    };
    return plan;
}

// The device's model decides the quality.
CaptureOutputs::RecordingPlan OutputRequests::deviceQualityPlan(const RecordQualityRd4xInfo& rd4x,
                                                                    const RecordQualityRm22Info& rm22,
                                                                    const KivGstVideoDevice& device,
                                                                    const QDateTime& stamp)
{
    qDebug() << Q_FUNC_INFO << "currentDevice:" << device.name;
    RecordSettingManager* store = RecordSettingManager::getInstance();
    // These two flags pick the quality here and the list entry below, so the two stay in step. An
    // RD47 uses the Rd4x quality and the Rd4x entry. A device that is neither uses the default
    // quality at the display rate, and m_displayFps is called only in that case.
    const bool rd4xCard = device.product == KivGstDevice::PRODUCT_RD48 || device.product == KivGstDevice::PRODUCT_RD47;
    const bool rm22Card = device.product == KivGstDevice::PRODUCT_RM22;
    const RecordQualityParam quality = rd4xCard   ? store->getRecordQualityRd4xParam(rd4x, stamp)
                                       : rm22Card ? store->getRecordQualityRm22Param(rm22, stamp)
                                                  : store->getRecordQualityParam(m_displayFps(), stamp);
    CaptureOutputs::RecordingPlan plan;
    plan.profile = quality.profile;
    plan.format = quality.format;
    plan.path = quality.outputPath;
    // rd4x and rm22 are references to the caller's objects, so they are captured as copies: the
    // function may run after those objects are gone.
    plan.writeEntry = [rd4xCard, rm22Card, rd4x, rm22](const QString& path, const QString& key) {
        PlaybackListManager* list = PlaybackListManager::getInstance();
        if (rd4xCard)
            return list->insertNewVideoInfoForRd4x(rd4x, path, key);
        if (rm22Card)
            return list->insertNewVideoInfoForRm22(rm22, path, key);
        return list->insertNewVideoInfo(path, key);
    };
    return plan;
}

bool OutputRequests::addStream(int& encoderId, int& sinkId)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return false;
    }
    const int type = accounts()->getCurrentCdnType();
    const CdnStreamingQualityParam quality = accounts()->getCurrentCdnSQParam();
    QString server;
    QString key;
    // The address is settled before anything is added to the graph, so a failure here leaves
    // nothing to undo, and no dialog is shown from this method.
    if (!m_accounts.streamAddress(type, server, key))
        return false;
    const StreamDestinationKind& destination = StreamDestinationKind::of(type);
    // FTL needs both a destination that offers it and the account's setting. The resulting
    // protocol then decides the audio encoder and the kind of stream parameters, while the video
    // encoder comes from the account's quality.
    const bool ftlMode = destination.ftlWhenAsked && accounts()->getMixerFtlMode();
    const StreamProtocolKind& protocol = StreamProtocolKind::of(destination.protocolFor(ftlMode));
    KivGstEncodingProfile profile;
    addStreamVideoProfile(profile, quality);
    addStreamAudioProfile(profile, protocol.audio, quality.audioBitrate);
    const std::unique_ptr<KivGstStreamParam> param = protocol.makeParam(server, key);
    if (addStream(profile, encoderId, *param, sinkId))
        return true;
    m_graph->deleteSink(sinkId);
    showOutputFailure("LAB_STOP_STREAM", "LAB_UNABLE_START_STREAMING", "stream-failed");
    return false;
}

// Returns -1 without a graph; otherwise the graph's own status is passed on unchanged.
int OutputRequests::getStreamingStatus(int sinkId)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return -1;
    }
    return m_graph->getStreamingStatus(sinkId);
}

bool OutputRequests::addStreamForBandwidthMeasure(int& encoderId, int& sinkId)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return false;
    }
    const int type = accounts()->getCurrentCdnType();
    // The test uses fixed settings instead of the account's quality, so results can be compared
    // from one run to the next. The rate is already over 1, so streamFrameRate leaves it as 30/1.
    CdnStreamingQualityParam test;
    test.videoEncoder = VIDEO_ENCODER_VTENC_HARDWARE_H264;
    test.videoBitrate = 8000;
    test.frameRate = KivGstFrameRate(30, 1);
    test.keyFrameInterval = 120;
    test.resolution = QSize(1920, 1080);
    test.h264Profile = H264_PROFILE_MAIN;
    KivGstEncodingProfile profile;
    addStreamVideoProfile(profile, test);
    addStreamAudioProfile(profile, AUDIO_ENCODER_ATENC_AAC, 128000);
    QString server;
    QString key;
    if (type == CdnStreamingManager::CDN_TYPE_TWITCH) {
        server = accounts()->getCurrentCdnServerUrl();
        // Twitch treats a stream whose key carries this flag as a test and does not put the
        // channel live.
        key = accounts()->getCurrentCdnStreamKey() + QStringLiteral("?bandwidthtest=true");
    }
    KivGstRtmpStreamParam param;
    param.setRtmpStream(server, key);
    const bool added = addStream(profile, encoderId, param, sinkId);
    if (!added) {
        m_graph->deleteSink(sinkId);
        showOutputFailure("LAB_STOP_STREAM", "LAB_UNABLE_START_STREAMING", "stream-failed");
    }
    return added;
}
