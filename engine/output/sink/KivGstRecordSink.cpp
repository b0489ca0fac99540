#include "output/sink/KivGstRecordSink.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstRecordParam.h"
#include "output/FileFormatKind.h"
#include "output/GraphHelperOutputRules.h"
#include "output/sink/KivGstFrameSlots.h"
#include "output/sink/KivGstRecordFileWatch.h"
#include "output/sink/KivGstWholeWrites.h"
#include "platform/KivPlatformElements.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#define KIV_LOG_MODULE "RecordSink"

namespace {

// Five seconds of muxed data may wait for the disk; no buffer or byte limit.
const guint64 kOutputQueueTime = 5000000000ULL;
// The file sink's "buffer-mode" that writes every buffer as it comes.
const int kUnbufferedWrites = 2;

// The files that the recordings of this process are writing, shared by every graph.
QMutex& heldFilesLock()
{
    static QMutex lock;
    return lock;
}

QSet<QString>& heldFiles()
{
    static QSet<QString> files;
    return files;
}

// Marks a muxer input whose stream said what it is.
GQuark describedQuark()
{
    static const GQuark quark = g_quark_from_static_string("kiv-record-input-described");
    return quark;
}

} // namespace

KivGstRecordSink::KivGstRecordSink(int id, GstElement* pipeline, KivGstRecordParam* param,
                                   SinkCallbackData* callbackData)
    : KivGstSink(SINK_TYPE_RECORD, id, pipeline, callbackData),
      mRecordType(param->getRecordType()), mOutputPath(param->getOutputPath())
{
    holdFile();
}

KivGstRecordSink::~KivGstRecordSink()
{
    mFileWatch.reset();
    if (mHeldFile.isEmpty())
        return;
    QMutexLocker locker(&heldFilesLock());
    heldFiles().remove(mHeldFile);
}

void KivGstRecordSink::holdFile()
{
    const QString key = fileKey(mOutputPath);
    if (key.isEmpty())
        return;
    QMutexLocker locker(&heldFilesLock());
    if (heldFiles().contains(key)) {
        mFileToItself = false;
        KIVLOG(LOG_LEVEL_ERROR, "another recording already writes %s", qPrintable(key));
        return;
    }
    heldFiles().insert(key);
    mHeldFile = key;
}

// One name for every spelling of a file ("a/../b.mkv", a linked folder); empty for what is no
// file of its own (no path, a device such as /dev/null that any number of writers may share).
QString KivGstRecordSink::fileKey(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {};
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return folder + QLatin1Char('/') + info.fileName();
}

bool KivGstRecordSink::needParse(MEDIA_CODEC videoCodec) const
{
    if (!GraphHelper::isVideo(videoCodec) || !mInputFormat)
        return true;
    if (videoCodec == MEDIA_CODEC_H265)
        return true;
    std::unique_ptr<InputFormat> wanted(GraphHelper::getInputFormat(mRecordType, videoCodec));
    return !wanted || *wanted != *mInputFormat;
}

bool KivGstRecordSink::createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec,
                                   const InputFormat* inputFormat)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!startBin(videoCodec, audioCodec))
        return false;
    GstElement* mux = nullptr;
    mMuxedBuffers = 0;
    mMuxInputs = 0;
    mEndedMuxInputs = 0;
    mMuxInputGiven = false;
    mDescribedMuxInputs = 0;
    if (!buildOutput(mux) || (mHasVideo && !buildVideoBranch(videoCodec, inputFormat, mux))
        || (mHasAudio && !buildAudioBranch(audioCodec, mux))) {
        discardBin();
        return false;
    }
    return addBinToPipeline("failed to add record sink bin");
}

bool KivGstRecordSink::buildOutput(GstElement*& mux)
{
    const FileFormatKind* container = FileFormatKind::find(mRecordType);
    const char* muxer = container ? container->muxer : "flvmux";
    KivPlatformElements::ensureRegistered(muxer);
    mux = GraphHelper::addElementToPipeline(mBin, muxer, nullptr);
    if (!mux) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create mux element");
        return false;
    }
    if (container && container->fragmentMs)
        g_object_set(mux, "fragment-duration", container->fragmentMs, nullptr);
    if (container && container->streamable)
        g_object_set(mux, "streamable", TRUE, nullptr);
    if (container && container->headsApart) {
        KivGst::Handle<GstPad> muxSource = KivGst::adopt(gst_element_get_static_pad(mux, "src"));
        KivGstWholeWrites::join(muxSource.get());
    }
    GstElement* queue = GraphHelper::addElementToPipeline(mBin, "queue", nullptr);
    if (!queue) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create queue element");
        return false;
    }
    g_object_set(queue, "max-size-buffers", 0u, "max-size-bytes", 0u, "max-size-time",
                 kOutputQueueTime, nullptr);
    mFileSink = GraphHelper::addElementToPipeline(mBin, "filesink", nullptr);
    if (!mFileSink) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create filesink element");
        return false;
    }
    // Write errors are not ignored: a file that cannot be written fails the sink.
    // Each piece the muxer gives goes to the disk at once: a program killed mid-recording leaves
    // whole fragments behind, never the head of one whose tail waited in a write buffer.
    g_object_set(mFileSink, "location", mOutputPath.toUtf8().constData(), "buffer-mode",
                 kUnbufferedWrites, nullptr);
    if (!gst_element_link_many(mux, queue, mFileSink, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to filesink element");
        return false;
    }
    return true;
}

bool KivGstRecordSink::buildVideoBranch(MEDIA_CODEC videoCodec, const InputFormat* inputFormat,
                                        GstElement* mux)
{
    setVideoInputFormat(videoCodec, inputFormat);
    mVideoQueue = GraphHelper::addElementToPipeline(mBin, "queue", nullptr);
    if (!mVideoQueue) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create queue element");
        return false;
    }
    // What is queued at the stop still belongs in the file (a muxer that interleaves holds a
    // branch back, and flushing it would drop the recording's last frames).
    g_object_set(mVideoQueue, "flush-on-eos", FALSE, nullptr);
    GstElement* last = mVideoQueue;
    if (needParse(videoCodec)) {
        const char* parserName = nullptr;
        if (videoCodec == MEDIA_CODEC_H264)
            parserName = "h264parse";
        else if (videoCodec == MEDIA_CODEC_H265)
            parserName = "h265parse";
        if (!parserName) {
            KIVLOG(LOG_LEVEL_ERROR, "unknown video codec %d", int(videoCodec));
            return false;
        }
        GstElement* parser = GraphHelper::addElementToPipeline(mBin, parserName, nullptr);
        if (!parser) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create %s", parserName);
            return false;
        }
        if (!gst_element_link(mVideoQueue, parser)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link to parse element");
            return false;
        }
        last = parser;
    }
    GstPad* muxPad = requestMuxPad(mux, true);
    if (!muxPad || !linkToMux(last, muxPad, true, "failed to link to mux element"))
        return false;
    const FileFormatKind* container = FileFormatKind::find(mRecordType);
    if (container && container->countsFrames) {
        KivGst::Handle<GstPad> toMux = KivGst::adopt(gst_element_get_static_pad(last, "src"));
        KivGstFrameSlots::keep(toMux.get());
    }
    if (!addIsolatedGhostPad(mVideoQueue, "video_sink")) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add sink ghost pad");
        return false;
    }
    return true;
}

bool KivGstRecordSink::buildAudioBranch(MEDIA_CODEC audioCodec, GstElement* mux)
{
    mAudioQueue = GraphHelper::addElementToPipeline(mBin, "queue", nullptr);
    if (!mAudioQueue) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create queue element");
        return false;
    }
    g_object_set(mAudioQueue, "flush-on-eos", FALSE, nullptr);
    GstElement* last = mAudioQueue;
    if (audioCodec == MEDIA_CODEC_AAC) {
        GstElement* parser = GraphHelper::addElementToPipeline(mBin, "aacparse", nullptr);
        if (!parser) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create %s", "aacparse");
            return false;
        }
        if (!gst_element_link(mAudioQueue, parser)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link to parse element");
            return false;
        }
        last = parser;
    }
    GstPad* muxPad = requestMuxPad(mux, false);
    if (!muxPad || !linkToMux(last, muxPad, !mHasVideo, "failed to link to mux"))
        return false;
    if (!addIsolatedGhostPad(mAudioQueue, "audio_sink")) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add sink ghost pad");
        return false;
    }
    return true;
}

GstPad* KivGstRecordSink::requestMuxPad(GstElement* mux, bool video)
{
    const FileFormatKind* container = FileFormatKind::find(mRecordType);
    if (!container) {
        KIVLOG(LOG_LEVEL_ERROR, "format %d not supported", int(mRecordType));
        return nullptr;
    }
    const char* name = video ? container->videoPad : container->audioPad;
    GstPad* pad = gst_element_request_pad_simple(mux, name);
    if (!pad) {
        if (QByteArray(name) == "sink_%d")
            KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad");
        else
            KIVLOG(LOG_LEVEL_ERROR, video ? "failed to get video sink pad" : "failed to get audio sink pad");
    }
    return pad;
}

bool KivGstRecordSink::linkToMux(GstElement* last, GstPad* muxPad, bool counted, const char* failure)
{
    // The mux pad comes with its reference, dropped here whatever happens.
    g_autoptr(GstPad) ownedMuxPad = muxPad;
    g_autoptr(GstPad) src = gst_element_get_static_pad(last, "src");
    bool linked = false;
    if (!src)
        KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
    else if (GST_PAD_LINK_FAILED(gst_pad_link(src, muxPad)))
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
    else
        linked = true;
    if (linked)
        watchMuxInput(muxPad, counted);
    return linked;
}

bool KivGstRecordSink::linkTeePad(GstPad* teePad, const char* ghostName, const char* missingText)
{
    g_autoptr(GstPad) ghost = mBin ? gst_element_get_static_pad(mBin, ghostName) : nullptr;
    if (!ghost) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", missingText);
        return false;
    }
    const bool linked = !GST_PAD_LINK_FAILED(gst_pad_link(teePad, ghost));
    if (!linked)
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to record sink bin");
    return linked;
}

bool KivGstRecordSink::connectGraph(GstPad* videoPad, GstPad* audioPad)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const bool linked =
        (!videoPad || linkTeePad(videoPad, "video_sink", "failed to get sink pad"))
        && (!audioPad || linkTeePad(audioPad, "audio_sink", "failed to sink pad"));
    // A file that cannot be opened fails the link: the recording is not added.
    const bool started =
        linked && gst_element_set_state(mFileSink, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
    if (started) {
        keepTeePads(videoPad, audioPad);
        startAtZero();
        mFileWatch = std::make_unique<KivGstRecordFileWatch>(mFileSink, mOutputPath);
        return true;
    }
    if (linked)
        KIVLOG(LOG_LEVEL_ERROR, "failed to open the record file");
    return rebuildAfterFailedLink(videoPad, audioPad);
}

void KivGstRecordSink::stop()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    reportRemovedFile();
    stopTeePads();
}

// A file whose folder was removed while it was written takes the recording with it, though every
// write succeeded: the file sink reports it as the error it is, at the stop as while it runs.
void KivGstRecordSink::reportRemovedFile()
{
    if (!mFileSink || (!mVideoTeePad && !mAudioTeePad) || hasFailed() || QFileInfo::exists(mOutputPath))
        return;
    KivGstRecordFileWatch::reportRemoved(mFileSink);
}

void KivGstRecordSink::watchMuxInput(GstPad* muxPad, bool counted)
{
    ++mMuxInputs;
    const auto type = GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM);
    gst_pad_add_probe(muxPad, type, counted ? onCountedMuxInput : onMuxInput, this, nullptr);
}

GstPadProbeReturn KivGstRecordSink::onCountedMuxInput(GstPad* pad, GstPadProbeInfo* info, gpointer sink)
{
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER)
        ++static_cast<KivGstRecordSink*>(sink)->mMuxedBuffers;
    return onMuxInput(pad, info, sink);
}

// A muxer whose every input ended before its first buffer may never end itself (flvmux waits for
// that buffer for ever): the recording holds nothing, and its bin ends in the muxer's place.
GstPadProbeReturn KivGstRecordSink::onMuxInput(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* sink = static_cast<KivGstRecordSink*>(data);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER) {
        sink->mMuxInputGiven = true;
        return GST_PAD_PROBE_OK;
    }
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS && !g_object_get_qdata(G_OBJECT(pad), describedQuark())) {
        g_object_set_qdata(G_OBJECT(pad), describedQuark(), GINT_TO_POINTER(1));
        ++sink->mDescribedMuxInputs;
    }
    if (GST_EVENT_TYPE(event) != GST_EVENT_EOS)
        return GST_PAD_PROBE_OK;
    if (++sink->mEndedMuxInputs < sink->mMuxInputs || sink->mMuxInputGiven)
        return GST_PAD_PROBE_OK;
    KIVLOG(LOG_LEVEL_INFO, "every input of the muxer ended before its first buffer");
    sink->endInPlaceOfLastElement();
    return GST_PAD_PROBE_OK;
}

// A file stopped before its first frame reached the muxer holds headers that no player reads, as
// does one whose head names a track that ended before its format was known.
void KivGstRecordSink::onStopGraph()
{
    const bool built = mFileSink != nullptr;
    mFileWatch.reset();
    KivGstSink::onStopGraph();
    mFileSink = nullptr;
    if (!built || !mFileToItself || fileKey(mOutputPath).isEmpty())
        return;
    const FileFormatKind* container = FileFormatKind::find(mRecordType);
    // An input whose encoder never put out a buffer never said what its stream is.
    const bool formatless = mDescribedMuxInputs < mMuxInputs;
    const bool headUnreadable = formatless && container && container->headNamesEveryTrack;
    if (mMuxedBuffers > 0 && !headUnreadable)
        return;
    KIVLOG(LOG_LEVEL_ERROR, "the recording ended before %s: %s removed",
           mMuxedBuffers > 0 ? "each of its streams began" : "its first frame",
           qPrintable(QFileInfo(mOutputPath).fileName()));
    QFile::remove(mOutputPath);
    markFailed("nothing playable was written");
}
