#include "KivHlsSegmenter.h"

#include "KivHttpPush.h"
#include "gstkivadapthlssink.h"

#include <gio/gunixoutputstream.h>
#include <gst/app/gstappsrc.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#define GST_CAT_DEFAULT kiv_adapt_hls_sink_debug

namespace {

constexpr auto kFinishTimeout = std::chrono::seconds(5);
constexpr guint64 kMaxQueuedBytes = 4 * 1024 * 1024;
const char* const kPlaylistName = "index.m3u8";

std::string segmentName(int index)
{
    g_autofree gchar* name = g_strdup_printf("segment%05d.ts", index);
    return name;
}

// The segment duration in whole seconds as hlssink2 takes it; the value is in milliseconds.
guint targetSeconds(unsigned milliseconds)
{
    return milliseconds == 0 ? 0 : std::max(1u, (milliseconds + 999) / 1000);
}

} // namespace

KivHlsSegmenter::KivHlsSegmenter(KivHlsSegmenterSettings settings) : mSettings(std::move(settings))
{
    if (mSettings.push)
        mPush = std::make_unique<KivHttpPush>(mSettings.serverUrl, mSettings.username, mSettings.password);
}

KivHlsSegmenter::~KivHlsSegmenter()
{
    finish();
    if (mPipeline) {
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_object_unref(mPipeline);
    }
}

int kivHlsOpenPrivateFile(const char* path)
{
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The mode given above is for a file made now; one already there keeps its own unless told.
    if (fd >= 0 && fchmod(fd, 0600) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// The rendition's playlist and segments are the user's alone, like the master playlist.
static GOutputStream* openPrivateFile(GstElement*, const gchar* location, gpointer)
{
    const int fd = kivHlsOpenPrivateFile(location);
    if (fd < 0) {
        GST_ERROR("cannot write %s", location);
        return nullptr;
    }
    return g_unix_output_stream_new(fd, TRUE);
}

bool KivHlsSegmenter::start()
{
    mPipeline = gst_pipeline_new(nullptr);
    mSource = gst_element_factory_make("appsrc", nullptr);
    GstElement* demux = gst_element_factory_make("tsdemux", nullptr);
    mHls = gst_element_factory_make("hlssink2", nullptr);
    if (!mSource || !demux || !mHls) {
        GST_ERROR("the segmenter's elements (appsrc, tsdemux, hlssink2) are missing");
        for (GstElement* element : {mSource, demux, mHls})
            if (element)
                gst_object_unref(element);
        mSource = mHls = nullptr;
        return false;
    }
    g_autoptr(GstCaps) caps = gst_caps_from_string("video/mpegts,systemstream=true,packetsize=188");
    g_object_set(mSource, "caps", caps, "block", TRUE, "max-bytes", kMaxQueuedBytes, nullptr);
    const std::string segments = mSettings.folder + "/segment%05d.ts";
    const std::string playlist = mSettings.folder + "/" + kPlaylistName;
    g_object_set(mHls, "location", segments.c_str(), "playlist-location", playlist.c_str(),
                 "max-files", mSettings.cachedFiles, "playlist-length",
                 mSettings.maxFiles, "target-duration", targetSeconds(mSettings.targetDurationMs),
                 "send-keyframe-requests", FALSE, nullptr);
    g_signal_connect(mHls, "get-playlist-stream", G_CALLBACK(openPrivateFile), nullptr);
    g_signal_connect(mHls, "get-fragment-stream", G_CALLBACK(openPrivateFile), nullptr);
    gst_bin_add_many(GST_BIN(mPipeline), mSource, demux, mHls, nullptr);
    gst_element_link(mSource, demux);
    g_signal_connect(demux, "pad-added", G_CALLBACK(onPadAdded), this);
    g_autoptr(GstBus) bus = gst_element_get_bus(mPipeline);
    gst_bus_set_sync_handler(bus, onMessage, this, nullptr);
    if (mPush)
        mUploader = std::thread(&KivHlsSegmenter::uploadLoop, this);
    return gst_element_set_state(mPipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

void KivHlsSegmenter::onPadAdded(GstElement*, GstPad* pad, gpointer self)
{
    static_cast<KivHlsSegmenter*>(self)->linkStream(pad);
}

// H.264 video and AAC audio each become the rendition's one stream of that kind.
void KivHlsSegmenter::linkStream(GstPad* pad)
{
    g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
    const gchar* kind = caps ? gst_structure_get_name(gst_caps_get_structure(caps, 0)) : "";
    const bool video = g_str_equal(kind, "video/x-h264");
    const bool audio = g_str_equal(kind, "audio/mpeg");
    if ((!video && !audio) || (video && mHasVideo) || (audio && mHasAudio)) {
        GST_INFO("stream %s stays out of the rendition", kind);
        return;
    }
    GstElement* parser = gst_element_factory_make(video ? "h264parse" : "aacparse", nullptr);
    if (!parser)
        return;
    gst_bin_add(GST_BIN(mPipeline), parser);
    g_autoptr(GstPad) target = gst_element_request_pad_simple(mHls, video ? "video" : "audio");
    g_autoptr(GstPad) parserSink = gst_element_get_static_pad(parser, "sink");
    g_autoptr(GstPad) parserSrc = gst_element_get_static_pad(parser, "src");
    gst_element_sync_state_with_parent(parser);
    if (!target || GST_PAD_LINK_FAILED(gst_pad_link(parserSrc, target))
        || GST_PAD_LINK_FAILED(gst_pad_link(pad, parserSink))) {
        GST_ERROR("could not link the %s stream into the segmenter", kind);
        return;
    }
    (video ? mHasVideo : mHasAudio) = true;
}

GstBusSyncReply KivHlsSegmenter::onMessage(GstBus*, GstMessage* message, gpointer data)
{
    auto* self = static_cast<KivHlsSegmenter*>(data);
    const GstStructure* s = gst_message_get_structure(message);
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR: {
        g_autoptr(GError) error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        GST_ERROR("segmenter of %s failed: %s", self->mSettings.folder.c_str(), error->message);
        self->mFailed = true;
        [[fallthrough]];
    }
    case GST_MESSAGE_EOS: {
        std::lock_guard<std::mutex> lock(self->mEndMutex);
        self->mEnded = true;
        self->mEndCond.notify_all();
        break;
    }
    case GST_MESSAGE_ELEMENT:
        // The playlist is rewritten before this message is forwarded, so both are complete.
        if (gst_structure_has_name(s, "splitmuxsink-fragment-closed")) {
            self->queueUpload(segmentName(self->mFragments++));
            self->queueUpload(kPlaylistName);
        }
        break;
    default:
        break;
    }
    gst_message_unref(message);
    return GST_BUS_DROP;
}

int KivHlsSegmenter::pushSegmentData(GstBuffer* buffer)
{
    if (mFailed || mFinished || !mSource)
        return -1;
    return gst_app_src_push_buffer(GST_APP_SRC(mSource), gst_buffer_ref(buffer)) == GST_FLOW_OK ? 0 : -1;
}

void KivHlsSegmenter::finish()
{
    if (mFinished.exchange(true) || !mSource)
        return;
    gst_app_src_end_of_stream(GST_APP_SRC(mSource));
    // Without a stream in the rendition the end never reaches hlssink2: nothing to wait for.
    if (mHasVideo || mHasAudio) {
        std::unique_lock<std::mutex> lock(mEndMutex);
        if (!mEndCond.wait_for(lock, kFinishTimeout, [this] { return mEnded; }))
            GST_WARNING("segmenter of %s did not end in time", mSettings.folder.c_str());
    }
    queueUpload(kPlaylistName); // now closed with its end marker
    stopUploads();
}

void KivHlsSegmenter::queueUpload(const std::string& name)
{
    if (!mPush)
        return;
    std::lock_guard<std::mutex> lock(mUploadMutex);
    mUploads.push_back(name);
    mUploadCond.notify_all();
}

void KivHlsSegmenter::uploadLoop()
{
    for (;;) {
        std::string name;
        {
            std::unique_lock<std::mutex> lock(mUploadMutex);
            mUploadCond.wait(lock, [this] { return mStopUploads || !mUploads.empty(); });
            if (mUploads.empty())
                return;
            name = mUploads.front();
            mUploads.pop_front();
        }
        const int status = mPush->putFile(mSettings.serverFolder + "/" + name, mSettings.folder + "/" + name);
        if (!KivHttpPush::succeeded(status)) {
            ++mFailedUploads;
            GST_WARNING("upload of %s to %s failed: %d", name.c_str(), mSettings.serverFolder.c_str(), status);
        }
    }
}

// Sends what is queued, then ends the upload thread.
void KivHlsSegmenter::stopUploads()
{
    if (!mUploader.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mUploadMutex);
        mStopUploads = true;
        mUploadCond.notify_all();
    }
    mUploader.join();
}
