/*
 * Turns one media file into a KivGstMediaInfo by way of an asynchronous GstDiscoverer. A call to
 * parse replaces the previous discoverer, remembers the id and queues the file; the answer comes
 * later on the thread that runs the default GLib main context. There the discovered callback fills
 * or drops the record, and the finished callback then emits mediaParsed with the stored status and
 * id. The container is identified first, from its tag or else from its caps, and the audio and
 * video streams inside it are listed after that.
 */
#include "source/media/MediaParser.h"

#include "core/logging/KivGstLog.h"
#include "core/handles/MediaFileGuard.h"

#include <QFileInfo>

#define KIV_LOG_MODULE "MediaParser"

namespace {

// The longest the discoverer spends on one file before it reports a timeout, which describe treats
// like other failed results.
constexpr GstClockTime kDiscoverTimeout = 5 * GST_SECOND;

// One row of the container table; text must equal GStreamer's description exactly, letter case
// included.
struct FormatName {
    const char* text;
    MEDIA_FORMAT format;
};

// The demuxers' names of their containers; an MP4 written in fragments, as recordings are, has its own.
const FormatName kFormats[] = {
    {"ISO MP4/M4A", MEDIA_FORMAT_MP4}, {"ISO fMP4", MEDIA_FORMAT_MP4}, {"Matroska", MEDIA_FORMAT_MKV},
    {"AVI", MEDIA_FORMAT_AVI},         {"Quicktime", MEDIA_FORMAT_MOV}, {"Flash", MEDIA_FORMAT_FLV},
};

// The codec tag of a stream, empty when the stream has no such tag.
QString streamTag(GstDiscovererStreamInfo* stream, const char* tag, bool& hasTags)
{
    // The tag list belongs to the stream info and is not freed here. hasTags lets the caller tell
    // a stream without tags from one that merely lacks this tag, since both give an empty string.
    const GstTagList* tags = gst_discoverer_stream_info_get_tags(stream);
    hasTags = tags != nullptr;
    g_autofree gchar* value = nullptr;
    if (!tags || !gst_tag_list_get_string(tags, tag, &value))
        return {};
    return QString::fromUtf8(value);
}

// The codec of a stream from its tag, with the log lines of a missing or unknown tag.
MEDIA_CODEC streamCodec(GstDiscovererStreamInfo* stream, const char* tag, const char* noTags,
                        const char* noCodec, MEDIA_CODEC (*byString)(const QString&))
{
    bool hasTags = false;
    const QString text = streamTag(stream, tag, hasTags);
    // Both missing cases and an unrecognised name end in MEDIA_CODEC_UNKNOWN; they differ in what
    // is logged.
    if (!hasTags) {
        KIVLOG(LOG_LEVEL_WARNING, "%s", noTags);
        return MEDIA_CODEC_UNKNOWN;
    }
    if (text.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", noCodec);
        return MEDIA_CODEC_UNKNOWN;
    }
    const MEDIA_CODEC codec = byString(text);
    if (codec == MEDIA_CODEC_UNKNOWN)
        KIVLOG(LOG_LEVEL_ERROR, "unknown format %s", qUtf8Printable(text));
    return codec;
}

// Runs once on the main context and consumes the reference handed over by releaseDiscoverer, so
// the unref comes after the stop.
gboolean stopDiscoverer(gpointer discoverer)
{
    gst_discoverer_stop(GST_DISCOVERER(discoverer));
    gst_object_unref(discoverer);
    return G_SOURCE_REMOVE;
}

} // namespace

MediaParser::MediaParser()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Lets the status travel through queued connections, needed when the receiver lives on another
    // thread than the main loop that emits.
    qRegisterMetaType<PARSE_MEDIA_STATUS>("PARSE_MEDIA_STATUS");
}

MediaParser::~MediaParser()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    releaseDiscoverer();
}

void MediaParser::releaseDiscoverer()
{
    // Makes repeated calls harmless: parse calls this before its first discoverer exists, and the
    // destructor calls it after a failed start.
    if (!mDiscoverer)
        return;
    // No callback may reach this parser once it is gone; the discoverer is stopped on the loop
    // that runs it, never beside one of its callbacks.
    g_signal_handlers_disconnect_by_data(mDiscoverer, this);
    // The null context is the default one. The call runs at once if this thread can own that
    // context and is queued otherwise, so the reference passes to stopDiscoverer and the member is
    // cleared without an unref.
    g_main_context_invoke(nullptr, stopDiscoverer, mDiscoverer);
    mDiscoverer = nullptr;
}

bool MediaParser::parse(int id, const QString& path)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // A pipe would block whoever opens it (GES opens films on the caller's thread); a missing
    // file is reported by the probe as before.
    if (QFileInfo::exists(path) && !MediaFileGuard::isRegularFile(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "\"%s\" is not a regular file", path.toUtf8().constData());
        return false;
    }
    // The discoverer takes URIs, not paths; the conversion also escapes special characters and
    // makes a relative path absolute.
    g_autofree gchar* uri = gst_filename_to_uri(path.toUtf8().constData(), nullptr);
    if (!uri) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid path");
        return false;
    }
    // Callbacks of an earlier probe are cut off before the new id is set, so an old result cannot
    // be reported under it.
    releaseDiscoverer();
    mDiscoverer = gst_discoverer_new(kDiscoverTimeout, nullptr);
    if (!mDiscoverer) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create discoverer instance");
        return false;
    }
    // Set before the discoverer starts, because onFinished reads it on the main-loop thread.
    mId = id;
    g_signal_connect(mDiscoverer, "discovered", G_CALLBACK(onDiscovered), this);
    g_signal_connect(mDiscoverer, "finished", G_CALLBACK(onFinished), this);
    // Starting only readies the discoverer for asynchronous work; the file itself is queued by the
    // next call.
    gst_discoverer_start(mDiscoverer);
    if (!gst_discoverer_discover_uri_async(mDiscoverer, uri)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to start discoverer uri [%s]", uri);
        releaseDiscoverer();
        return false;
    }
    return true;
}

KivGstMediaInfo* MediaParser::getMediaInfo()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // The pointer is borrowed. A later discovered callback replaces or deletes the record, so it
    // must not be kept across another parse.
    return mMediaInfo.get();
}

void MediaParser::onDiscovered(GstDiscoverer*, GstDiscovererInfo* info, GError*,
                               MediaParser* parser)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // describe creates the record before all its checks are done; dropping it here keeps a
    // half-filled one from being seen.
    if (!parser->describe(info))
        parser->mMediaInfo.reset();
}

bool MediaParser::describe(GstDiscovererInfo* info)
{
    const GstDiscovererResult result = gst_discoverer_info_get_result(info);
    if (result != GST_DISCOVERER_OK) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to discover [%d]", int(result));
        return false;
    }
    const GstTagList* tags = gst_discoverer_info_get_tags(info);
    if (!tags) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get media tags");
        return false;
    }
    mMediaInfo = std::make_unique<KivGstMediaInfo>();
    g_autofree gchar* container = nullptr;
    MEDIA_FORMAT format = MEDIA_FORMAT_UNKNOWN;
    // A container tag that is present but not in the table fails at once; the caps are consulted
    // only when the tag is absent.
    if (gst_tag_list_get_string(tags, GST_TAG_CONTAINER_FORMAT, &container)) {
        format = getMediaFormatByString(QString::fromUtf8(container));
        if (format == MEDIA_FORMAT_UNKNOWN) {
            KIVLOG(LOG_LEVEL_ERROR, "unknown format %s", container);
            return false;
        }
    } else {
        format = getContainerFormat(info);
        if (format == MEDIA_FORMAT_UNKNOWN) {
            KIVLOG(LOG_LEVEL_ERROR, "container format not found");
            return false;
        }
    }
    mMediaInfo->format = format;
    // Nanoseconds become whole milliseconds, rounded down: 12,345,678,901 ns gives 12345.
    mMediaInfo->duration = int(gst_discoverer_info_get_duration(info) / GST_MSECOND);
    // Tracks of unknown codec are listed as well and do not fail the probe.
    parseStreamInfo(info, mMediaInfo.get());
    mStatus = PARSE_MEDIA_STATUS_SUCCESS;
    return true;
}

void MediaParser::onFinished(GstDiscoverer*, MediaParser* parser)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Runs after the discovered callback, so the record is complete or gone by the time a receiver
    // asks for it.
    Q_EMIT parser->mediaParsed(parser->mStatus, parser->mId);
}

MEDIA_FORMAT MediaParser::getMediaFormatByString(const QString& text)
{
    for (const auto& row : kFormats) {
        if (text == QLatin1String(row.text))
            return row.format;
    }
    return MEDIA_FORMAT_UNKNOWN;
}

MEDIA_CODEC MediaParser::getMediaCodecByString(const QString& text)
{
    // H.264 is searched for inside the text because the description can carry a profile, as in
    // "H.264 (High Profile)"; the other codecs need an exact match.
    if (text.contains(QLatin1String("H.264")) || text == QLatin1String("H264"))
        return MEDIA_CODEC_H264;
    if (text == QLatin1String("MPEG-4 AAC audio") || text == QLatin1String("MPEG-4 AAC"))
        return MEDIA_CODEC_AAC;
    if (text == QLatin1String("Mu-law audio"))
        return MEDIA_CODEC_MULAW;
    if (text == QLatin1String("Opus"))
        return MEDIA_CODEC_OPUS;
    return MEDIA_CODEC_UNKNOWN;
}

MEDIA_FORMAT MediaParser::getContainerFormat(GstDiscovererInfo* info)
{
    g_autoptr(GstDiscovererStreamInfo) stream = gst_discoverer_info_get_stream_info(info);
    // Walks to the first container in the chain. The next entry is fetched while the current one
    // is still held, then replaces it, so the automatic cleanup releases just the last one.
    while (stream && !GST_IS_DISCOVERER_CONTAINER_INFO(stream)) {
        GstDiscovererStreamInfo* next = gst_discoverer_stream_info_get_next(stream);
        g_object_unref(stream);
        stream = next;
    }
    if (!stream) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to find container");
        return MEDIA_FORMAT_UNKNOWN;
    }
    g_autoptr(GstCaps) caps = gst_discoverer_stream_info_get_caps(stream);
    // The description function below needs fixed caps, so ranges or lists of values are turned
    // away here.
    if (!caps || !gst_caps_is_fixed(caps))
        return MEDIA_FORMAT_UNKNOWN;
    g_autofree gchar* description = gst_pb_utils_get_codec_description(caps);
    const MEDIA_FORMAT format = getMediaFormatByString(QString::fromUtf8(description));
    if (format == MEDIA_FORMAT_UNKNOWN)
        KIVLOG(LOG_LEVEL_ERROR, "unknown format %s", description);
    return format;
}

bool MediaParser::parseStreamInfo(GstDiscovererInfo* info, KivGstMediaInfo* mediaInfo)
{
    g_autoptr(GstDiscovererStreamInfo) stream = gst_discoverer_info_get_stream_info(info);
    while (stream) {
        // Only the direct children of a container are recorded; a stream that stands outside a
        // container is passed over.
        if (GST_IS_DISCOVERER_CONTAINER_INFO(stream)) {
            GList* streams = gst_discoverer_container_info_get_streams(GST_DISCOVERER_CONTAINER_INFO(stream));
            for (GList* item = streams; item; item = item->next) {
                auto* child = GST_DISCOVERER_STREAM_INFO(item->data);
                if (GST_IS_DISCOVERER_VIDEO_INFO(child))
                    parseVideoStream(child, mediaInfo);
                else if (GST_IS_DISCOVERER_AUDIO_INFO(child))
                    parseAudioStream(child, mediaInfo);
            }
            // Frees the list along with the reference it holds on each child, so child must not be
            // used past this point.
            gst_discoverer_stream_info_list_free(streams);
        }
        GstDiscovererStreamInfo* next = gst_discoverer_stream_info_get_next(stream);
        g_object_unref(stream);
        stream = next;
    }
    return true;
}

void MediaParser::parseVideoStream(GstDiscovererStreamInfo* stream, KivGstMediaInfo* mediaInfo)
{
    auto* track = new KivGstVideoTrack;
    // An unreadable codec still yields a track, marked MEDIA_CODEC_UNKNOWN, so the number of
    // tracks matches the streams found.
    track->codec = streamCodec(stream, GST_TAG_VIDEO_CODEC, "failed to get video tags",
                               "Video codec not found", getMediaCodecByString);
    auto* video = GST_DISCOVERER_VIDEO_INFO(stream);
    track->width = int(gst_discoverer_video_info_get_width(video));
    track->height = int(gst_discoverer_video_info_get_height(video));
    track->bitRate = int(gst_discoverer_video_info_get_bitrate(video));
    KIVLOG(LOG_LEVEL_INFO, "Find video stream: Codec: %d, Width: %d, Height: %d, Birate: %d",
           track->codec, track->width, track->height, track->bitRate);
    mediaInfo->appendVideoTrack(track);
}

void MediaParser::parseAudioStream(GstDiscovererStreamInfo* stream, KivGstMediaInfo* mediaInfo)
{
    auto* track = new KivGstAudioTrack;
    // Shares the codec table with video; of the audio properties just codec and bit rate are kept
    // here.
    track->codec = streamCodec(stream, GST_TAG_AUDIO_CODEC, "failed to get audio tags",
                               "Audio codec not found", getMediaCodecByString);
    track->bitRate = int(gst_discoverer_audio_info_get_bitrate(GST_DISCOVERER_AUDIO_INFO(stream)));
    KIVLOG(LOG_LEVEL_INFO, "Find audio stream: Codec: %d, Birate: %d", track->codec, track->bitRate);
    mediaInfo->appendAudioTrack(track);
}
