#include "source/MediaTypeParser.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/MediaFileGuard.h"

#include <QFileInfo>
#include <QMetaType>

#define KIV_LOG_MODULE "MediaTypeParser"

namespace {

// The caps that type-finding gives, by the start of their text, in the order they are tried.
struct CapsFormat {
    const char* capsPrefix;
    MEDIA_FORMAT format;
};

constexpr CapsFormat kCapsFormats[] = {
    {"image/jpeg", MEDIA_FORMAT_JPEG},      {"image/png", MEDIA_FORMAT_PNG},
    {"image/bmp", MEDIA_FORMAT_BMP},        {"video/quicktime", MEDIA_FORMAT_MOV},
    {"video/x-matroska", MEDIA_FORMAT_MKV}, {"video/x-msvideo", MEDIA_FORMAT_AVI},
    {"audio/x-wav", MEDIA_FORMAT_WAV},
};

} // namespace

MediaTypeParser::MediaTypeParser()
{
    qRegisterMetaType<MEDIA_FORMAT>("MEDIA_FORMAT");
    qRegisterMetaType<SOURCE_STATUS>("SOURCE_STATUS");
}

MediaTypeParser::~MediaTypeParser()
{
    stopTypeFind();
}

void MediaTypeParser::setCallback(Callback callback, void* userData)
{
    mCallback = callback;
    mUserData = userData;
}

MEDIA_FORMAT MediaTypeParser::getMediaFormat(const QString& capsText)
{
    for (const CapsFormat& entry : kCapsFormats) {
        if (!capsText.startsWith(QLatin1String(entry.capsPrefix)))
            continue;
        // MP4 is the ISO variant of the QuickTime container.
        if (entry.format == MEDIA_FORMAT_MOV && capsText.contains(QLatin1String("iso")))
            return MEDIA_FORMAT_MP4;
        return entry.format;
    }
    return MEDIA_FORMAT_UNKNOWN;
}

void MediaTypeParser::startTypeFind(QString path)
{
    QMutexLocker lock(&mPipelineLock);
    stopTypeFind();
    mReported = false;
    if (!QFileInfo::exists(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "\"%s\" does not exist", path.toUtf8().constData());
        failToStart(SOURCE_STATUS_FILE_NOT_EXIST);
        return;
    }
    if (!MediaFileGuard::isRegularFile(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "\"%s\" is not a regular file", path.toUtf8().constData());
        failToStart(SOURCE_STATUS_FAILURE);
        return;
    }
    if (!createTypeFindGraph(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create typefind graph");
        failToStart(SOURCE_STATUS_FAILURE);
        return;
    }
    if (gst_element_set_state(mPipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to run typefind graph");
        failToStart(SOURCE_STATUS_FAILURE);
    }
}

bool MediaTypeParser::createTypeFindGraph(const QString& path)
{
    ElementDescriptor source(QStringLiteral("filesrc"));
    source.addProperty(QStringLiteral("location"), path.toUtf8().constData());
    ElementDescriptor typefind(QStringLiteral("typefind"));
    typefind.conncetSignal(QStringLiteral("have-type"), G_CALLBACK(typeFoundCallback), this);
    QList<ElementDescriptor> list{source, typefind, ElementDescriptor(QStringLiteral("fakesink"))};
    // Handed in as it is: the helper refuses to build over a pipeline that exists.
    GstElement* pipeline = mPipeline.get();
    if (!GraphHelper::createTransformPipeline(&pipeline, list, nullptr))
        return false;
    mPipeline.reset(pipeline);
    // A stream of no known type ends in an error instead of a type; that is a result too.
    g_autoptr(GstBus) bus = gst_pipeline_get_bus(GST_PIPELINE(mPipeline.get()));
    gst_bus_set_sync_handler(bus, onBusMessage, this, nullptr);
    return true;
}

// The pipeline is gone before the report, so a receiver may start the next detection at once.
void MediaTypeParser::failToStart(SOURCE_STATUS status)
{
    const bool reported = mReported.exchange(true);
    stopTypeFind();
    if (reported)
        return;
    if (mCallback)
        mCallback(status, MEDIA_FORMAT_UNKNOWN, mUserData);
    else
        Q_EMIT finishParsingMediaType(status, MEDIA_FORMAT_UNKNOWN);
}

void MediaTypeParser::stopTypeFind()
{
    QMutexLocker lock(&mPipelineLock);
    if (!mPipeline)
        return;
    // Whatever the stopped detection was about to say is no longer asked for.
    mReported = true;
    gst_element_set_state(mPipeline.get(), GST_STATE_NULL);
    mPipeline.reset();
}

void MediaTypeParser::report(SOURCE_STATUS status, MEDIA_FORMAT format)
{
    if (mReported.exchange(true))
        return;
    if (mCallback)
        mCallback(status, format, mUserData);
    else
        Q_EMIT finishParsingMediaType(status, format);
}

void MediaTypeParser::typeFoundCallback(GstElement*, guint, GstCaps* caps, gpointer parser)
{
    g_autofree gchar* text = caps ? gst_caps_to_string(caps) : nullptr;
    const MEDIA_FORMAT format = text ? getMediaFormat(QString::fromUtf8(text)) : MEDIA_FORMAT_UNKNOWN;
    KIVLOG(LOG_LEVEL_DEBUG, "found type %s: media format %d", text ? text : "(none)", format);
    static_cast<MediaTypeParser*>(parser)->report(SOURCE_STATUS_SUCCESS, format);
}

// Runs on the thread that posts; nothing else reads this bus, so every message is dropped here.
// A sync handler that drops a message owns it: a message kept holds its pipeline, bus and all.
GstBusSyncReply MediaTypeParser::onBusMessage(GstBus*, GstMessage* message, gpointer parser)
{
    KivGst::Handle<GstMessage> dropped = KivGst::adopt(message);
    auto* self = static_cast<MediaTypeParser*>(parser);
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_ERROR || self->mReported)
        return GST_BUS_DROP;
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    KIVLOG(LOG_LEVEL_ERROR, "failed to find the media type: %s", error ? error->message : "unknown error");
    g_clear_error(&error);
    self->report(SOURCE_STATUS_FAILURE, MEDIA_FORMAT_UNKNOWN);
    return GST_BUS_DROP;
}
