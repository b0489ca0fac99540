/*
 * Renders the timeline to a file: save() checks the parameters, describes container and streams as
 * a GStreamer encoding profile, and startRender() builds the pipeline and sets it running. An
 * encoder is chosen in two steps that belong together: its factory's rank in the registry makes it
 * the one picked, and a preset stored under a fixed name carries its settings. Both are set before
 * the pipeline exists, and the ranks apply to the whole process. The end of a render is reported
 * through the bus watch, and the pipeline remains until stop().
 */
#include "graph/editing/KivGstEditingGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstRecordParam.h"
#include "graph/KivGesApi.h"
#include "output/FileFormatKind.h"
#include "output/GraphHelperOutputRules.h"
#include "output/encoder/AudioEncoderKind.h"
#include "output/encoder/profiles/H264EncodingProfile.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/VideoEncoderKind.h"
#include "platform/KivPlatformElements.h"

#include <gst/pbutils/encoding-profile.h>

#define KIV_LOG_MODULE "EditingGraph"

using ZuririVEV::Encoder::AudioEncodingProfile;
using ZuririVEV::Encoder::VideoEncodingProfile;

namespace {

// Each savePreset() stores under this name and both stream profiles refer to it; the two must
// match for the settings to reach the encoder.
constexpr const char* kPresetName = "encoder_preset";
constexpr guint kSelectedRank = 256;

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

// A factory that is not in the registry is skipped silently, so a table row for an encoder that is
// not installed does no harm. The registration has to come before the lookup, or an encoder
// waiting for its first use would not be found.
void setRank(const char* factoryName, guint rank)
{
    // An encoder waiting for its first use is registered only to be chosen: unchosen, it has no rank anyway.
    if (rank > GST_RANK_NONE)
        KivPlatformElements::ensureRegistered(factoryName);
    g_autoptr(GstPluginFeature) feature = gst_registry_lookup_feature(gst_registry_get(), factoryName);
    if (!feature)
        return;
    gst_plugin_feature_set_rank(feature, rank);
}

// How an encoder's settings are stored in its preset.
void setVideoPresetProperties(GstElement* encoder, VideoEncoderStyle preset, const VideoEncodingProfile* profile)
{
    const guint bitrate = profile->getBitrate();
    const guint interval = profile->getKeyFrameInterval();
    switch (preset) {
    case VideoEncoderStyle::Software: {
        // The 8x8 transform belongs to the High profile, so it is switched on only for that one. A
        // profile of another class gives a null cast and leaves the element's default.
        const auto* h264 = dynamic_cast<const ZuririVEV::Encoder::H264EncodingProfile*>(profile);
        if (h264 && h264->getProfile() == ZuririVEV::Encoder::H264_PROFILE_HIGH)
            g_object_set(encoder, "dct8x8", TRUE, nullptr);
        g_object_set(encoder, "bitrate", bitrate, "quality", 2, "max-keyframe-interval", interval, nullptr);
        break;
    }
    // Without frame reordering the encoder produces no B-frames, so pictures leave it in display
    // order.
    case VideoEncoderStyle::VideoToolbox:
        g_object_set(encoder, "bitrate", bitrate, "max-keyframe-interval", interval,
                     "allow-frame-reordering", FALSE, nullptr);
        break;
    case VideoEncoderStyle::Vaapi:
        g_object_set(encoder, "bitrate", bitrate, "keyframe-period", interval, nullptr);
        break;
    // Other styles set nothing, so the preset then stores the element's own defaults.
    default:
        break;
    }
}

// Makes the factory's element, lets configure set it up and stores it as the shared preset.
template <typename Configure>
bool savePreset(const char* factory, Configure configure)
{
    KivPlatformElements::ensureRegistered(factory);
    GstElement* made = gst_element_factory_make(factory, nullptr);
    if (!made) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create %s", factory);
        return false;
    }
    // The element serves only to carry the settings into the preset; the sunk reference lets it go
    // on return.
    g_autoptr(GstElement) encoder = GST_ELEMENT(gst_object_ref_sink(made));
    // Must come before the save, because a preset records the property values the element has at
    // that moment. A later save for the same encoder replaces the earlier one.
    configure(encoder);
    const bool saved = GST_IS_PRESET(encoder) && gst_preset_save_preset(GST_PRESET(encoder), kPresetName);
    if (!saved)
        KIVLOG(LOG_LEVEL_ERROR, "Failed to save preset of %s", factory);
    return saved;
}

// The composed picture gets the output's size before any film is placed, so that the films'
// sizes and positions are output pixels and are not rescaled by a later size change.
void setOutputSize(GESTimeline* timeline, const QSize& size)
{
    const KivGesApi& ges = KivGesRuntime::api();
    // The list and a reference to each track belong to the caller. Deleting the head link yields
    // the next one, so the loop frees the list while walking it, and the unref at its end frees
    // the track reference.
    for (GList* item = ges.timeline_get_tracks(timeline); item; item = g_list_delete_link(item, item)) {
        GESTrack* track = KivGes::track(item->data);
        if (KivGes::isVideoTrack(track)) {
            g_autoptr(GstCaps) restriction = gst_caps_new_simple(
                "video/x-raw", "width", G_TYPE_INT, size.width(), "height", G_TYPE_INT, size.height(), nullptr);
            ges.track_update_restriction_caps(track, restriction);
        }
        gst_object_unref(track);
    }
}

} // namespace

// Goes through the whole table, so choosing one encoder also takes the rank from the one chosen
// before. With VIDEO_ENCODER_VAAPI_H264, vaapih264enc gets 256 and the other rows get
// GST_RANK_NONE.
void KivGstEditingGraph::setVideoEncoder(VIDEO_ENCODER encoder)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    for (const auto& row : kRanks)
        setRank(row.factory, row.chosenBy == int(encoder) ? kSelectedRank : guint(GST_RANK_NONE));
}

// Changes a single factory and leaves the others alone; the next setVideoEncoder(), which a render
// with video also calls, overwrites it for factories in the table.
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
    const VideoEncoderKind* row = VideoEncoderKind::find(encoder);
    // Unlike audio, a video encoder must have a row that allows a render preset; anything else
    // fails the save.
    if (!row || !row->renderPreset) {
        KIVLOG(LOG_LEVEL_WARNING, "Encoder %d is not supported", int(encoder));
        return false;
    }
    if (!savePreset(row->factory, [&](GstElement* element) { setVideoPresetProperties(element, row->style, profile); }))
        return false;
    g_autoptr(GstCaps) caps = GraphHelper::getVideoCaps(profile);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get video caps");
        return false;
    }
    GstEncodingVideoProfile* video = gst_encoding_video_profile_new(caps, kPresetName, nullptr, 0);
    // The container takes over the new profile, so it is not released here; the caps are only
    // borrowed and go on return.
    return gst_encoding_container_profile_add_profile(container, GST_ENCODING_PROFILE(video));
}

bool KivGstEditingGraph::createAudioEncodingProfile(GstEncodingContainerProfile* container,
                                                    AudioEncodingProfile* profile)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const AudioEncoderKind* kind = AudioEncoderKind::find(profile->getEncoder());
    // An encoder without a render preset is not an error: no settings are stored and the stream is
    // described by its caps alone.
    if (kind && kind->renderPreset) {
        const int bitrate = profile->getBitrate();
        const bool saved =
            savePreset(kind->factory, [&](GstElement* element) { kind->applyBitrate(element, bitrate); });
        if (!saved)
            return false;
    }
    g_autoptr(GstCaps) caps = GraphHelper::getAudioCaps(profile);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get audio caps");
        return false;
    }
    GstEncodingAudioProfile* audio = gst_encoding_audio_profile_new(caps, kPresetName, nullptr, 0);
    return gst_encoding_container_profile_add_profile(container, GST_ENCODING_PROFILE(audio));
}

bool KivGstEditingGraph::save(KivGstEncodingProfile& profile, KivGstRecordParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    // A finished render or preview still has its pipeline, so stop() is needed before this check
    // lets a new render through.
    if (pipelineExists()) {
        KIVLOG(LOG_LEVEL_ERROR, "Wait for the graph to stop before performing the operation");
        return false;
    }
    if (!GraphHelper::checkEncodeParam(profile, param.getRecordType())) {
        KIVLOG(LOG_LEVEL_ERROR, "Invalid encoding parameters");
        return false;
    }
    // getProgress() only lets the value rise, so without this reset a second render would start at
    // the 100 of the first. It follows the check above so that a refused call does not disturb a
    // running render.
    mProgress = 0;
    const FileFormatKind* row = FileFormatKind::find(param.getRecordType());
    if (!row) {
        KIVLOG(LOG_LEVEL_ERROR, "Does not support recording format %d", int(param.getRecordType()));
        return false;
    }
    g_autoptr(GstCaps) containerCaps = gst_caps_from_string(row->caps);
    g_autoptr(GstEncodingContainerProfile) container =
        gst_encoding_container_profile_new(row->profileName, row->profileDescription, containerCaps, nullptr);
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
    // The profile's resolution counts even when its encoder is -1; the fixed size is used only
    // when there is no video profile at all.
    const QSize size = video ? video->getResolution() : QSize(1280, 720);
    return startRender(container, param.getOutputPath(), size);
}

// True means the render was started; its end is told by saveCompleted. The container stays owned
// by save().
bool KivGstEditingGraph::startRender(GstEncodingContainerProfile* container, const QString& path,
                                     const QSize& size)
{
    {
        QMutexLocker locker(&mMutex);
        const bool created = createPipelinePair();
        // Has to precede commitTimeline(), which places the films in pixels of this output size.
        if (created)
            setOutputSize(mPipelinePair.timeline, size);
        // Released on both paths, since stopPlaybackPipeline() and commitTimeline() each lock for
        // themselves.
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
    const KivGesApi& ges = KivGesRuntime::api();
    // The order matters: GES needs the render settings before it can enter render mode, and the
    // short circuit skips the mode change if they were refused.
    if (!uri || !ges.pipeline_set_render_settings(mPipelinePair.pipeline, uri, GST_ENCODING_PROFILE(container))
        || !ges.pipeline_set_mode(mPipelinePair.pipeline, GES_PIPELINE_MODE_RENDER)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to set render settings [%s]", qUtf8Printable(path));
        locker.unlock();
        stopPlaybackPipeline();
        return false;
    }
    // The watch goes on before the pipeline starts: a watch added while the loop thread dispatches
    // an error already posted could finalize its source under the bus lock and never return.
    mState = STATE_RENDERING;
    // The state is already set at this point, so an early error is reported as a failed render and
    // not as a failed preview.
    addBusWatch();
    gst_element_set_state(GST_ELEMENT(mPipelinePair.pipeline), GST_STATE_PLAYING);
    return true;
}
