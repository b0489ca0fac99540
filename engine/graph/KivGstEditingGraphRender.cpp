#include "graph/KivGstEditingGraph.h"

#include "core/GraphHelper.h"
#include "core/KivGstLog.h"
#include "core/param/KivGstRecordParam.h"
#include "output/encoder/H264EncodingProfile.h"
#include "output/encoder/KivGstEncodingProfile.h"

#include <gst/pbutils/encoding-profile.h>

#define KIV_LOG_MODULE "EditingGraph"

using ZuririVEV::Encoder::AudioEncodingProfile;
using ZuririVEV::Encoder::VideoEncodingProfile;

namespace {

constexpr const char* kPresetName = "encoder_preset";
constexpr guint kSelectedRank = 256;

struct ContainerRow {
    FILE_FORMAT format;
    const char* name;
    const char* description;
    const char* caps;
};

const ContainerRow kContainers[] = {
    {FILE_FORMAT_MKV, "mkv", "mkv mux", "video/x-matroska"},
    {FILE_FORMAT_MP4, "mp4", "mp4 mux", "video/quicktime, variant=iso"},
    {FILE_FORMAT_FLV, "flv", "flv mux", "video/x-flv"},
    {FILE_FORMAT_TS, "ts", "ts mux", "video/mpegts, systemstream=true, packetsize=188"},
    {FILE_FORMAT_AVI, "avi", "avi mux", "video/x-msvideo"},
    {FILE_FORMAT_MOV, "mov", "mov mux", "video/quicktime"},
};

// How an encoder's settings are stored in its preset.
enum class VideoPreset { Software, VideoToolbox, Vaapi };

struct VideoEncoderRow {
    VIDEO_ENCODER encoder;
    const char* factory;
    VideoPreset preset;
};

const VideoEncoderRow kVideoEncoders[] = {
    {VIDEO_ENCODER_SOFTWARE_H264, "ztk58enc", VideoPreset::Software},
    {VIDEO_ENCODER_VTENC_HARDWARE_H264, "vtenc_h264_hw", VideoPreset::VideoToolbox},
    {VIDEO_ENCODER_VTENC_H265, "vtenc_h265_hw", VideoPreset::VideoToolbox},
    {VIDEO_ENCODER_VAAPI_H264, "vaapih264enc", VideoPreset::Vaapi},
    {VIDEO_ENCODER_VTENC_SOFTWARE_H264, "vtenc_h264", VideoPreset::VideoToolbox},
};

struct AudioEncoderRow {
    AUDIO_ENCODER encoder;
    const char* factory;
    bool lame; // "target", "cbr" and a bit rate in kbit/s
};

const AudioEncoderRow kAudioEncoders[] = {
    {AUDIO_ENCODER_SOFTWARE_AAC, "voaacenc", false},
    {AUDIO_ENCODER_ATENC_AAC, "ataacenc", false},
    {AUDIO_ENCODER_OPUS, "opusenc", false},
    {AUDIO_ENCODER_MP3, "lamemp3enc", true},
};

// The factories whose rank picks the render's video encoder; -1 is never chosen.
struct RankRow {
    const char* factory;
    int chosenBy;
};

const RankRow kRanks[] = {
    {"ztk58enc", VIDEO_ENCODER_SOFTWARE_H264},  {"vaapih264enc", VIDEO_ENCODER_VAAPI_H264},
    {"vtenc_h264", VIDEO_ENCODER_VTENC_SOFTWARE_H264}, {"vtenc_h265", -1},
    {"vtenc_h264_hw", VIDEO_ENCODER_VTENC_HARDWARE_H264}, {"vtenc_h265_hw", VIDEO_ENCODER_VTENC_H265},
};

const ContainerRow* findContainer(FILE_FORMAT format)
{
    for (const auto& row : kContainers) {
        if (row.format == format)
            return &row;
    }
    return nullptr;
}

void setRank(const char* factoryName, guint rank)
{
    GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), factoryName);
    if (!feature)
        return;
    gst_plugin_feature_set_rank(feature, rank);
    gst_object_unref(feature);
}

void setVideoPresetProperties(GstElement* encoder, VideoPreset preset, const VideoEncodingProfile* profile)
{
    const guint bitrate = profile->getBitrate();
    const guint interval = profile->getKeyFrameInterval();
    switch (preset) {
    case VideoPreset::Software: {
        const auto* h264 = dynamic_cast<const ZuririVEV::Encoder::H264EncodingProfile*>(profile);
        if (h264 && h264->getProfile() == ZuririVEV::Encoder::H264_PROFILE_HIGH)
            g_object_set(encoder, "dct8x8", TRUE, nullptr);
        g_object_set(encoder, "bitrate", bitrate, "quality", 2, "max-keyframe-interval", interval, nullptr);
        break;
    }
    case VideoPreset::VideoToolbox:
        g_object_set(encoder, "bitrate", bitrate, "max-keyframe-interval", interval,
                     "allow-frame-reordering", FALSE, nullptr);
        break;
    case VideoPreset::Vaapi:
        g_object_set(encoder, "bitrate", bitrate, "keyframe-period", interval, nullptr);
        break;
    }
}

// Makes the factory's element, lets configure set it up and stores it as the shared preset.
template <typename Configure>
bool savePreset(const char* factory, Configure configure)
{
    GstElement* encoder = gst_element_factory_make(factory, nullptr);
    if (!encoder) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create %s", factory);
        return false;
    }
    gst_object_ref_sink(encoder);
    configure(encoder);
    const bool saved = GST_IS_PRESET(encoder) && gst_preset_save_preset(GST_PRESET(encoder), kPresetName);
    if (!saved)
        KIVLOG(LOG_LEVEL_ERROR, "Failed to save preset of %s", factory);
    gst_object_unref(encoder);
    return saved;
}

// The composed picture gets the output's size before any film is placed, so that the films'
// sizes and positions are output pixels and are not rescaled by a later size change.
void setOutputSize(GESTimeline* timeline, const QSize& size)
{
    for (GList* item = ges_timeline_get_tracks(timeline); item; item = g_list_delete_link(item, item)) {
        GESTrack* track = GES_TRACK(item->data);
        if (GES_IS_VIDEO_TRACK(track)) {
            g_autoptr(GstCaps) restriction = gst_caps_new_simple(
                "video/x-raw", "width", G_TYPE_INT, size.width(), "height", G_TYPE_INT, size.height(), nullptr);
            ges_track_update_restriction_caps(track, restriction);
        }
        gst_object_unref(track);
    }
}

} // namespace

void KivGstEditingGraph::setVideoEncoder(VIDEO_ENCODER encoder)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    for (const auto& row : kRanks)
        setRank(row.factory, row.chosenBy == int(encoder) ? kSelectedRank : guint(GST_RANK_NONE));
}

void KivGstEditingGraph::enableEncoder(const char* factoryName, bool enable)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    if (factoryName)
        setRank(factoryName, enable ? kSelectedRank : guint(GST_RANK_NONE));
}

bool KivGstEditingGraph::createVideoEncodingProfile(GstEncodingContainerProfile* container,
                                                    VideoEncodingProfile* profile)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const VIDEO_ENCODER encoder = profile->getEncoder();
    setVideoEncoder(encoder);
    const VideoEncoderRow* row = nullptr;
    for (const auto& candidate : kVideoEncoders) {
        if (candidate.encoder == encoder)
            row = &candidate;
    }
    if (!row) {
        KIVLOG(LOG_LEVEL_WARNING, "Encoder %d is not supported", int(encoder));
        return false;
    }
    if (!savePreset(row->factory, [&](GstElement* element) { setVideoPresetProperties(element, row->preset, profile); }))
        return false;
    GstCaps* caps = GraphHelper::getVideoCaps(profile);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get video caps");
        return false;
    }
    GstEncodingVideoProfile* video = gst_encoding_video_profile_new(caps, kPresetName, nullptr, 0);
    gst_caps_unref(caps);
    return gst_encoding_container_profile_add_profile(container, GST_ENCODING_PROFILE(video));
}

bool KivGstEditingGraph::createAudioEncodingProfile(GstEncodingContainerProfile* container,
                                                    AudioEncodingProfile* profile)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    for (const auto& row : kAudioEncoders) {
        if (row.encoder != profile->getEncoder())
            continue;
        const int bitrate = profile->getBitrate();
        const bool saved = savePreset(row.factory, [&](GstElement* element) {
            if (row.lame)
                g_object_set(element, "target", 1, "cbr", TRUE, "bitrate", bitrate / 1000, nullptr);
            else
                g_object_set(element, "bitrate", bitrate, nullptr);
        });
        if (!saved)
            return false;
    }
    GstCaps* caps = GraphHelper::getAudioCaps(profile);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get audio caps");
        return false;
    }
    GstEncodingAudioProfile* audio = gst_encoding_audio_profile_new(caps, kPresetName, nullptr, 0);
    gst_caps_unref(caps);
    return gst_encoding_container_profile_add_profile(container, GST_ENCODING_PROFILE(audio));
}

bool KivGstEditingGraph::save(KivGstEncodingProfile& profile, KivGstRecordParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    if (pipelineExists()) {
        KIVLOG(LOG_LEVEL_ERROR, "Wait for the graph to stop before performing the operation");
        return false;
    }
    if (!GraphHelper::checkEncodeParam(profile, param.getRecordType())) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid encoding parameters");
        return false;
    }
    mProgress = 0;
    const ContainerRow* row = findContainer(param.getRecordType());
    if (!row) {
        KIVLOG(LOG_LEVEL_ERROR, "Does not support recording format %d", int(param.getRecordType()));
        return false;
    }
    g_autoptr(GstCaps) containerCaps = gst_caps_from_string(row->caps);
    g_autoptr(GstEncodingContainerProfile) container =
        gst_encoding_container_profile_new(row->name, row->description, containerCaps, nullptr);
    // A stream without a profile, or with the encoder -1, is left out of the file.
    VideoEncodingProfile* video = profile.getVideoProfile(0);
    if (video && int(video->getEncoder()) != -1 && !createVideoEncodingProfile(container, video)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create video profile");
        return false;
    }
    AudioEncodingProfile* audio = profile.getAudioProfile(0);
    if (audio && int(audio->getEncoder()) != -1 && !createAudioEncodingProfile(container, audio)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create audio profile");
        return false;
    }
    const QSize size = video ? video->getResolution() : QSize(1280, 720);
    return startRender(container, param.getOutputPath(), size);
}

bool KivGstEditingGraph::startRender(GstEncodingContainerProfile* container, const QString& path,
                                     const QSize& size)
{
    {
        QMutexLocker locker(&mMutex);
        const bool created = createPipelinePair();
        if (created)
            setOutputSize(mPipelinePair.timeline, size);
        locker.unlock();
        if (!created) {
            stopPlaybackPipeline();
            return false;
        }
    }
    if (!commitTimeline(&size))
        return false;
    QMutexLocker locker(&mMutex);
    g_autofree gchar* uri = gst_filename_to_uri(path.toUtf8().constData(), nullptr);
    if (!uri || !ges_pipeline_set_render_settings(mPipelinePair.pipeline, uri, GST_ENCODING_PROFILE(container))
        || !ges_pipeline_set_mode(mPipelinePair.pipeline, GES_PIPELINE_MODE_RENDER)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to set render settings [%s]", qUtf8Printable(path));
        locker.unlock();
        stopPlaybackPipeline();
        return false;
    }
    gst_element_set_state(GST_ELEMENT(mPipelinePair.pipeline), GST_STATE_PLAYING);
    mState = STATE_RENDERING;
    addBusWatch();
    return true;
}
