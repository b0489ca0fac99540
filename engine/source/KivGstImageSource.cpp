#include "source/KivGstImageSource.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "source/MediaTypeParser.h"
#include "core/handles/MediaFileGuard.h"

#include <QFile>
#include <QUrl>

#include <utility>

#define KIV_LOG_MODULE "ImageSource"

namespace {

struct ImageDecoder {
    MEDIA_FORMAT format;
    const char* factory;
};

constexpr ImageDecoder kImageDecoders[] = {
    {MEDIA_FORMAT_JPEG, "jpegdec"},
    {MEDIA_FORMAT_PNG, "pngdec"},
    {MEDIA_FORMAT_BMP, "gdkpixbufdec"},
};

const char* decoderFor(MEDIA_FORMAT format)
{
    for (const ImageDecoder& entry : kImageDecoders) {
        if (entry.format == format)
            return entry.factory;
    }
    return nullptr;
}

// Whether a PNG's header gives sixteen bits a channel. The PNG decoder puts the channels of such
// an RGB picture out of their places, so these go to the pixbuf decoder, which gives eight bits.
bool isSixteenBitPng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Signature (8), the first chunk's length (4) and type "IHDR" (4), width, height, bit depth.
    const QByteArray header = file.read(25);
    return header.size() == 25 && header.mid(12, 4) == "IHDR" && quint8(header.at(24)) == 16;
}

const char* decoderFor(MEDIA_FORMAT format, const QString& path)
{
    if (format == MEDIA_FORMAT_PNG && isSixteenBitPng(path))
        return "gdkpixbufdec";
    return decoderFor(format);
}

} // namespace

KivGstImageSource::KivGstImageSource(int id, bool isMultipleOutput, bool isDecodeSource)
    : Source(id, SOURCE_TYPE_IMAGE, isMultipleOutput, isDecodeSource)
{
    qRegisterMetaType<Source*>("Source*");
    qRegisterMetaType<SOURCE_STATUS>("SOURCE_STATUS");
}

KivGstImageSource::~KivGstImageSource()
{
    stopParsing();
}

void KivGstImageSource::setImage(QString path)
{
    startParsing(path, nullptr, nullptr);
    connect(mParser.get(), &MediaTypeParser::finishParsingMediaType, this,
            &KivGstImageSource::onFinishParsingMediaType, Qt::QueuedConnection);
    mParser->startTypeFind(mImagePath);
}

void KivGstImageSource::setImage(QString path, Callback callback, void* userData)
{
    startParsing(path, callback, userData);
    mParser->setCallback(&KivGstImageSource::finishParsingMediaType, this);
    mParser->startTypeFind(mImagePath);
}

// Every new picture is probed afresh: the size of an earlier one says nothing about it. The
// receiver changes only once the earlier parsing can no longer report.
void KivGstImageSource::startParsing(const QString& path, Callback callback, void* userData)
{
    stopParsing();
    mCallback = callback;
    mUserData = userData;
    mImagePath = path;
    mParsingResult = false;
    {
        QMutexLocker lock(&mOverlayLock);
        mSourceInfo.setSize(QSize(0, 0));
    }
    mParser = std::make_unique<MediaTypeParser>();
}

// The detection stops first, so that no worker is started behind the worker's deletion; the
// worker, which may still use the parser and start the probe, ends before either goes.
void KivGstImageSource::stopParsing()
{
    if (mParser)
        mParser->stopTypeFind();
    mWorkerThread.reset();
    mParser.reset();
    stopResolutionParser();
}

void KivGstImageSource::setProperty(const KivGstFrameRate& rate)
{
    if (rate.getFrameRateN() <= 0 || rate.getFrameRateD() <= 0) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid frame rate %d/%d", rate.getFrameRateN(), rate.getFrameRateD());
        return;
    }
    mFrameRate = rate;
}

void KivGstImageSource::report(SOURCE_STATUS status)
{
    KIVLOG(LOG_LEVEL_INFO, "image \"%s\" parsed: status %d [source id: %d]",
           mImagePath.toUtf8().constData(), status, getId());
    if (mCallback) {
        mCallback(status, this, mUserData);
        return;
    }
    // Emitted on the source's own thread: a report still queued when the source is deleted goes
    // with it, instead of reaching a receiver with a dangling source.
    QMetaObject::invokeMethod(this, [this, status] { Q_EMIT finishParsingMediaType(this, status); });
}

void KivGstImageSource::finishParsingMediaType(SOURCE_STATUS status, MEDIA_FORMAT format, void* source)
{
    auto* self = static_cast<KivGstImageSource*>(source);
    self->mLastStatus = status;
    self->mLastFormat = format;
    self->mWorkerThread = std::make_unique<KivThread>();
    self->mWorkerThread->startThread(0, &KivGstImageSource::onFinishParsingMediaTypeThread, self);
}

int KivGstImageSource::onFinishParsingMediaTypeThread(void* source)
{
    auto* self = static_cast<KivGstImageSource*>(source);
    self->onFinishParsingMediaType(self->mLastStatus, self->mLastFormat);
    return 0;
}

void KivGstImageSource::onFinishParsingMediaType(SOURCE_STATUS status, MEDIA_FORMAT format)
{
    if (mParser)
        mParser->stopTypeFind();
    mMediaFormat = format;
    if (status == SOURCE_STATUS_SUCCESS && GraphHelper::isImage(format)) {
        if (MediaFileGuard::hasAcceptablePictureSize(mImagePath)) {
            startResolutionParser();
            return;
        }
        status = SOURCE_STATUS_FAILURE;
    }
    mParsingResult = false;
    report(status == SOURCE_STATUS_SUCCESS ? SOURCE_STATUS_NOT_SUPPORTED : status);
}

void KivGstImageSource::startResolutionParser()
{
    stopResolutionParser();
    mResolutionPipeline.reset(gst_pipeline_new(nullptr));
    GstElement* decodebin = GraphHelper::addElementToPipeline(mResolutionPipeline.get(), "uridecodebin", nullptr);
    if (!decodebin) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create uridecodebin");
        releaseResolutionPipeline();
        mParsingResult = false;
        report(SOURCE_STATUS_FAILURE);
        return;
    }
    mResolutionProbe = std::make_shared<ResolutionProbe>();
    mResolutionProbe->source = this;
    const QByteArray uri = QUrl::fromLocalFile(mImagePath).toString().toUtf8();
    g_object_set(decodebin, "uri", uri.constData(), nullptr);
    g_signal_connect(decodebin, "pad-added", G_CALLBACK(resolutionCb), this);
    g_signal_connect(decodebin, "no-more-pads", G_CALLBACK(noMorePadCb), this);
    g_signal_connect(decodebin, "autoplug-continue", G_CALLBACK(decodesFurther), nullptr);
    // A picture that does not decode ends the probe with an error or an end instead of its pads.
    g_autoptr(GstBus) bus = gst_pipeline_get_bus(GST_PIPELINE(mResolutionPipeline.get()));
    gst_bus_set_sync_handler(bus, onResolutionBusMessage, this, nullptr);
    gst_element_set_state(mResolutionPipeline.get(), GST_STATE_PLAYING);
}

// Waits for an outcome being taken on the main loop; the streaming threads never take the lock,
// so the pipeline can stop under it.
void KivGstImageSource::stopResolutionParser()
{
    if (!mResolutionProbe) {
        releaseResolutionPipeline();
        return;
    }
    {
        QMutexLocker lock(&mResolutionProbe->lock);
        mResolutionProbe->source = nullptr;
        releaseResolutionPipeline();
    }
    mResolutionProbe.reset();
}

void KivGstImageSource::releaseResolutionPipeline()
{
    if (!mResolutionPipeline)
        return;
    gst_element_set_state(mResolutionPipeline.get(), GST_STATE_NULL);
    mResolutionPipeline.reset();
}

void KivGstImageSource::resolutionCb(GstElement*, GstPad* pad, gpointer source)
{
    g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
    if (!caps)
        return;
    auto* self = static_cast<KivGstImageSource*>(source);
    const GstStructure* structure = gst_caps_get_structure(caps, 0);
    int width = 0;
    int height = 0;
    gst_structure_get_int(structure, "width", &width);
    gst_structure_get_int(structure, "height", &height);
    QMutexLocker lock(&self->mOverlayLock);
    self->mSourceInfo.setSize(QSize(width, height));
}

// A BMP's caps carry its size already; the decoder that would be chosen for it (libav's) needs
// framed input that nothing in the probe provides and fails.
gboolean KivGstImageSource::decodesFurther(GstElement*, GstPad*, GstCaps* caps, gpointer)
{
    const GstStructure* structure = gst_caps_get_structure(caps, 0);
    return !structure || !gst_structure_has_name(structure, "image/bmp");
}

void KivGstImageSource::noMorePadCb(GstElement*, gpointer source)
{
    static_cast<KivGstImageSource*>(source)->scheduleResolutionResult(false);
}

GstBusSyncReply KivGstImageSource::onResolutionBusMessage(GstBus*, GstMessage* message, gpointer source)
{
    // A sync handler that drops a message owns it: a message kept holds the probe's pipeline.
    KivGst::Handle<GstMessage> dropped = KivGst::adopt(message);
    // The stream may also end without any decoded pad: random data behind a JPEG header.
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    if (type == GST_MESSAGE_ERROR || type == GST_MESSAGE_EOS)
        static_cast<KivGstImageSource*>(source)->scheduleResolutionResult(true);
    return GST_BUS_DROP;
}

// Only the first of the pads' end and an error counts; the outcome is taken on the main loop,
// which may stop the probe.
void KivGstImageSource::scheduleResolutionResult(bool failed)
{
    std::shared_ptr<ResolutionProbe> probe = mResolutionProbe;
    if (probe->scheduled.exchange(true))
        return;
    probe->failed = failed;
    if (failed)
        KIVLOG(LOG_LEVEL_ERROR, "failed to decode \"%s\"", mImagePath.toUtf8().constData());
    g_idle_add_full(G_PRIORITY_DEFAULT, onFinishParsingResolution,
                    new std::shared_ptr<ResolutionProbe>(probe),
                    [](gpointer data) { delete static_cast<std::shared_ptr<ResolutionProbe>*>(data); });
}

gboolean KivGstImageSource::onFinishParsingResolution(gpointer data)
{
    std::shared_ptr<ResolutionProbe> probe = *static_cast<std::shared_ptr<ResolutionProbe>*>(data);
    QMutexLocker lock(&probe->lock);
    KivGstImageSource* source = std::exchange(probe->source, nullptr);
    if (source)
        source->finishResolution(probe->failed);
    return G_SOURCE_REMOVE;
}

// The probe is gone before the report, whose receiver may delete the source.
void KivGstImageSource::finishResolution(bool failed)
{
    releaseResolutionPipeline();
    const QSize size = getSourceInfo().getSize();
    if (!failed && size.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "no picture size found in \"%s\"", mImagePath.toUtf8().constData());
        failed = true;
    }
    mParsingResult = !failed;
    report(failed ? SOURCE_STATUS_FAILURE : SOURCE_STATUS_SUCCESS);
}

// The size a picture is drawn from: a large one is made small enough for the canvas to place it
// at every frame without falling behind.
QSize KivGstImageSource::drawnSize(const QSize& picture)
{
    if (picture.isEmpty() || (picture.width() <= kLargestDrawnSide && picture.height() <= kLargestDrawnSide))
        return picture;
    return picture.scaled(kLargestDrawnSide, kLargestDrawnSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// The picture is scaled and converted (any depth the decoder gives) once, on the bin's own
// streaming thread, before it is frozen: the repeated frames cost nothing more. Scaling first
// leaves the conversion the small picture only.
QList<ElementDescriptor> KivGstImageSource::imageBinElements(const char* decoder, const QSize& drawn) const
{
    ElementDescriptor file(QStringLiteral("filesrc"));
    file.addProperty(QStringLiteral("location"), mImagePath.toUtf8().constData());
    ElementDescriptor size(QStringLiteral("capsfilter"));
    QString sizeCaps = QStringLiteral("video/x-raw, pixel-aspect-ratio=1/1");
    if (!drawn.isEmpty())
        sizeCaps += QStringLiteral(", width=%1, height=%2").arg(drawn.width()).arg(drawn.height());
    size.addProperty(QStringLiteral("caps"), sizeCaps.toUtf8().constData());
    ElementDescriptor format(QStringLiteral("capsfilter"));
    const QString formatCaps = QStringLiteral("video/x-raw, format=%1").arg(GraphHelper::getVideoFormatName(VIDEO_FORMAT_RGBA));
    format.addProperty(QStringLiteral("caps"), formatCaps.toUtf8().constData());
    ElementDescriptor stillRate(QStringLiteral("capsfilter"));
    stillRate.addProperty(QStringLiteral("caps"), "video/x-raw, framerate=1/1");
    ElementDescriptor outputRate(QStringLiteral("capsfilter"));
    const QString output = QStringLiteral("video/x-raw, framerate=%1/%2")
                               .arg(mFrameRate.getFrameRateN())
                               .arg(mFrameRate.getFrameRateD());
    outputRate.addProperty(QStringLiteral("caps"), output.toUtf8().constData());
    return {file,
            ElementDescriptor(QString::fromLatin1(decoder)),
            ElementDescriptor(QStringLiteral("videoscale")),
            size,
            ElementDescriptor(QStringLiteral("videoconvert")),
            format,
            ElementDescriptor(QStringLiteral("imagefreeze")),
            stillRate,
            ElementDescriptor(QStringLiteral("videorate")),
            outputRate};
}

bool KivGstImageSource::onCreateGraph(GstElement** out)
{
    const char* decoder = decoderFor(mMediaFormat, mImagePath);
    if (!decoder) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown image format %d", mMediaFormat);
        return false;
    }
    QSize drawn;
    {
        QMutexLocker lock(&mOverlayLock);
        drawn = drawnSize(mSourceInfo.getSize());
        if (drawn != mSourceInfo.getSize()) {
            KIVLOG(LOG_LEVEL_INFO, "picture of %dx%d is drawn at %dx%d", mSourceInfo.getSize().width(),
                   mSourceInfo.getSize().height(), drawn.width(), drawn.height());
            // The frames the graph gets are this size: placing and cropping go by them.
            mSourceInfo.setSize(drawn);
        }
    }
    QList<ElementDescriptor> list = imageBinElements(decoder, drawn);
    GstElement* bin = nullptr;
    if (!GraphHelper::createSourceBin(&bin, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create image source bin");
        return false;
    }
    {
        QMutexLocker lock(&mOverlayLock);
        mSourceInfo.setVideoFormat(VIDEO_FORMAT_RGBA);
    }
    if (!gst_bin_add(GST_BIN(mPipeline), bin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add image source bin");
        gst_object_unref(gst_object_ref_sink(bin));
        return false;
    }
    mSourceElement = bin;
    *out = bin;
    return true;
}

bool KivGstImageSource::onDecodeSource(GstElement* input)
{
    mDecodeOutputElement = input;
    return true;
}

bool KivGstImageSource::removeGraph(GstElement* pipeline)
{
    if (!Source::removeGraph(pipeline))
        return false;
    GraphHelper::removeElement(pipeline, &mVideoPreprocessorBin);
    mDecodeOutputElement = nullptr;
    return true;
}
