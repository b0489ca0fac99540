#include "output/sink/KivGstSink.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "output/sink/KivGstSinkBin.h"

#include <QRegularExpression>

#include <vector>

#define KIV_LOG_MODULE "Sink"

namespace {

GQuark sinkQuark()
{
    static const GQuark quark = g_quark_from_static_string("kiv-sink");
    return quark;
}

// The name of the first caps structure the pad could carry, empty when there is none.
QString allowedCapsName(GstPad* pad)
{
    g_autoptr(GstCaps) caps = gst_pad_get_allowed_caps(pad);
    QString name;
    if (caps && !gst_caps_is_empty(caps) && !gst_caps_is_any(caps))
        name = gst_structure_get_name(gst_caps_get_structure(caps, 0));
    return name;
}

// The codec a pad carries, or, before its caps are settled, the one it can carry.
MEDIA_CODEC padCodec(GstPad* pad)
{
    if (!pad)
        return MEDIA_CODEC_UNKNOWN;
    const MEDIA_CODEC current = GraphHelper::getPadCodec(pad);
    if (current != MEDIA_CODEC_UNKNOWN)
        return current;
    g_autoptr(GstCaps) caps = gst_pad_query_caps(pad, nullptr);
    return caps ? GraphHelper::getPadCodec(caps) : MEDIA_CODEC_UNKNOWN;
}

} // namespace

KivGstSink::KivGstSink(SinkType type, int id, GstElement* pipeline, SinkCallbackData* callbackData)
    : mType(type), mId(id), mCallbackData(callbackData), mPipeline(pipeline),
      mName(QString("kivsink__%1").arg(id))
{
}

KivGstSink::~KivGstSink() = default;

void KivGstSink::stop()
{
}

bool KivGstSink::createGraph(MEDIA_CODEC, MEDIA_CODEC, const InputFormat*)
{
    return false;
}

void KivGstSink::onStopGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    dropBin();
}

bool KivGstSink::connectGraph(GstPad* videoPad, GstPad* audioPad)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    keepTeePads(videoPad, audioPad);
    KivGst::Handle<GstPad> videoTarget = KivGst::adopt(videoPad ? getVideoSinkPad() : nullptr);
    if (videoTarget && GST_PAD_LINK_FAILED(gst_pad_link(videoPad, videoTarget.get()))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to video sink pad");
        return false;
    }
    KivGst::Handle<GstPad> audioTarget = KivGst::adopt(audioPad ? getAudioSinkPad() : nullptr);
    if (audioTarget && GST_PAD_LINK_FAILED(gst_pad_link(audioPad, audioTarget.get()))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio sink pad");
        return false;
    }
    return true;
}

GstPad* KivGstSink::getVideoSinkPad()
{
    if (!mVideoQueue)
        return nullptr;
    GstPad* pad = gst_element_get_static_pad(mVideoQueue, "sink");
    if (!pad)
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad of queue element");
    return pad;
}

GstPad* KivGstSink::getAudioSinkPad()
{
    if (!mAudioQueue)
        return nullptr;
    GstPad* pad = gst_element_get_static_pad(mAudioQueue, "sink");
    if (!pad)
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad of queue element");
    return pad;
}

bool KivGstSink::reconnectGraph(GstPad* videoPad, GstPad* audioPad)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mReconnecting = true;
    const MEDIA_CODEC videoCodec = padCodec(videoPad);
    if (!createGraph(videoCodec, MEDIA_CODEC_UNKNOWN, nullptr))
        return false;
    return connectGraph(videoPad, audioPad);
}

void KivGstSink::unlinkTeePads(GstPad* videoPad, GstPad* audioPad)
{
    for (GstPad* pad : {videoPad, audioPad}) {
        KivGst::Handle<GstPad> peer = KivGst::adopt(pad ? gst_pad_get_peer(pad) : nullptr);
        if (peer)
            gst_pad_unlink(pad, peer.get());
    }
}

bool KivGstSink::rebuildAfterFailedLink(GstPad* videoPad, GstPad* audioPad)
{
    unlinkTeePads(videoPad, audioPad);
    if (mReconnecting)
        return false;
    return reconnectGraph(videoPad, audioPad);
}

void KivGstSink::setVideoInputFormat(MEDIA_CODEC videoCodec, const InputFormat* format)
{
    mInputFormat.reset();
    if (videoCodec == MEDIA_CODEC_H264 && format)
        mInputFormat = std::make_unique<InputFormat>(*format);
}

void KivGstSink::keepTeePads(GstPad* videoPad, GstPad* audioPad)
{
    // The sink takes over the caller's references; the same pad handed again stays as it is.
    if (mVideoTeePad.get() != videoPad)
        mVideoTeePad.reset(videoPad);
    if (mAudioTeePad.get() != audioPad)
        mAudioTeePad.reset(audioPad);
}

void KivGstSink::startAtZero()
{
    mOutputStart.begin(mVideoTeePad.get(), mAudioTeePad.get());
    mOutputEnd.watch(mVideoTeePad.get(), mAudioTeePad.get());
    KivGstSinkStart::askForKeyFrame(mVideoTeePad.get());
}

GstElement* KivGstSink::newSinkBin()
{
    GstElement* bin = kiv_gst_sink_bin_new(mName.toUtf8().constData());
    kiv_gst_sink_bin_set_error_func(KIV_GST_SINK_BIN(bin), onBinError, this);
    return GST_ELEMENT(gst_object_ref_sink(bin));
}

void KivGstSink::dropBin()
{
    if (mBin) {
        // A tee still linked to a bin on its way down would get its flushing and stop the
        // encoder's other outputs with it.
        unlinkTeePads(mVideoTeePad.get(), mAudioTeePad.get());
        // What an element says on its own way down is no fault of the output: a shared-memory
        // sink's poll thread reports its wait cut short by the stop as an error.
        kiv_gst_sink_bin_stop_telling_errors(KIV_GST_SINK_BIN(mBin));
        gst_element_set_locked_state(mBin, TRUE);
        gst_element_set_state(mBin, GST_STATE_NULL);
        if (mPipeline)
            gst_bin_remove(GST_BIN(mPipeline), mBin);
    }
    mBin = nullptr;
    mVideoQueue = nullptr;
    mAudioQueue = nullptr;
}

void KivGstSink::discardBin()
{
    if (mBin)
        gst_object_unref(mBin);
    mBin = nullptr;
    mVideoQueue = nullptr;
    mAudioQueue = nullptr;
}

bool KivGstSink::startBin(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec)
{
    mHasVideo = videoCodec != MEDIA_CODEC_UNKNOWN;
    mHasAudio = audioCodec != MEDIA_CODEC_UNKNOWN;
    if (!mHasVideo && !mHasAudio) {
        KIVLOG(LOG_LEVEL_ERROR, "no media");
        return false;
    }
    dropBin();
    mBin = newSinkBin();
    return true;
}

bool KivGstSink::addBinToPipeline(const char* failure)
{
    keepSinksFromPrerolling();
    if (!gst_bin_add(GST_BIN(mPipeline), mBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        discardBin();
        return false;
    }
    gst_object_unref(mBin); // the pipeline holds it now
    gst_element_sync_state_with_parent(mBin);
    return true;
}

bool KivGstSink::addIsolatedGhostPad(GstElement* element, const char* ghostName)
{
    KivGst::Handle<GstPad> target = KivGst::adopt(gst_element_get_static_pad(element, "sink"));
    if (!target)
        return false;
    GstPad* ghost = gst_ghost_pad_new(ghostName, target.get());
    if (!ghost)
        return false;
    g_object_set_qdata(G_OBJECT(ghost), sinkQuark(), this);
    gst_pad_set_chain_function(ghost, isolatedChain);
    gst_pad_set_chain_list_function(ghost, isolatedChainList);
    // Queries from inside the bin leave through the ghost pad's internal pad.
    KivGst::Handle<GstPad> internal = KivGst::adopt(GST_PAD(gst_proxy_pad_get_internal(GST_PROXY_PAD(ghost))));
    gst_pad_set_query_function(internal.get(), orderedMuxingQuery);
    return gst_element_add_pad(mBin, ghost);
}

// The muxer of an output orders its branches by their times, not by their arrival: told that its
// input is not live, it waits for every branch (each carries media while it is linked) instead of
// writing whatever arrived first when one branch runs a frame behind the other.
gboolean KivGstSink::orderedMuxingQuery(GstPad* pad, GstObject* parent, GstQuery* query)
{
    const gboolean answered = gst_pad_query_default(pad, parent, query);
    if (answered && GST_QUERY_TYPE(query) == GST_QUERY_LATENCY) {
        gboolean live = FALSE;
        GstClockTime min = 0;
        GstClockTime max = GST_CLOCK_TIME_NONE;
        gst_query_parse_latency(query, &live, &min, &max);
        gst_query_set_latency(query, FALSE, min, max);
    }
    return answered;
}

GstFlowReturn KivGstSink::isolatedChain(GstPad* pad, GstObject* parent, GstBuffer* buffer)
{
    if (takesNoMedia(pad)) {
        gst_buffer_unref(buffer);
        return GST_FLOW_OK;
    }
    return isolate(pad, gst_proxy_pad_chain_default(pad, parent, buffer));
}

GstFlowReturn KivGstSink::isolatedChainList(GstPad* pad, GstObject* parent, GstBufferList* list)
{
    if (takesNoMedia(pad)) {
        gst_buffer_list_unref(list);
        return GST_FLOW_OK;
    }
    return isolate(pad, gst_proxy_pad_chain_list_default(pad, parent, list));
}

// A failed output drops what it is given: its inside no longer takes media, and a push into its
// full queue would wait for good.
bool KivGstSink::takesNoMedia(GstPad* pad)
{
    const auto* sink = static_cast<KivGstSink*>(g_object_get_qdata(G_OBJECT(pad), sinkQuark()));
    return sink && sink->mFailed;
}

// An output joins a running graph: a sink of it that waited for its first buffer (or, flushed,
// for its next one) would take the whole graph out of PLAYING meanwhile, and whatever joined the
// graph then (the sound's drain, another output) would start paused and could hold its tee.
void KivGstSink::keepSinksFromPrerolling()
{
    g_autoptr(GstIterator) elements = gst_bin_iterate_recurse(GST_BIN(mBin));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        if (!GST_IS_BIN(element) && GST_OBJECT_FLAG_IS_SET(element, GST_ELEMENT_FLAG_SINK)
            && g_object_class_find_property(G_OBJECT_GET_CLASS(element), "async"))
            g_object_set(element, "async", FALSE, nullptr);
        g_value_unset(&item);
    }
}

// A push that was already waiting at the full queue of an output that failed is let go: until
// then it held the encoder's tee, and every other output of that encoder with it. The inputs are
// flushed from a thread of their own, never from the streaming thread that saw the failure.
void KivGstSink::releaseWaitingInputs()
{
    if (!mBin)
        return;
    auto* targets = new std::vector<KivGst::Handle<GstPad>>;
    g_autoptr(GstIterator) pads = gst_element_iterate_sink_pads(mBin);
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(pads, &item) == GST_ITERATOR_OK) {
        auto* pad = GST_PAD(g_value_get_object(&item));
        if (GST_IS_GHOST_PAD(pad))
            if (GstPad* target = gst_ghost_pad_get_target(GST_GHOST_PAD(pad)))
                targets->push_back(KivGst::adopt(target));
        g_value_unset(&item);
    }
    gst_element_call_async(
        mBin,
        [](GstElement*, gpointer data) {
            for (const auto& target : *static_cast<std::vector<KivGst::Handle<GstPad>>*>(data))
                gst_pad_send_event(target.get(), gst_event_new_flush_start());
        },
        targets, [](gpointer data) { delete static_cast<std::vector<KivGst::Handle<GstPad>>*>(data); });
}

// An output that failed, ended, or stopped taking media (its inside flushing, unlinked) before it
// was stopped says so and drops its media: the encoder's tee and the graph's branch behind it run
// on for the other outputs, which a tee passing on that flow would stop with it.
GstFlowReturn KivGstSink::isolate(GstPad* pad, GstFlowReturn result)
{
    if (result == GST_FLOW_OK)
        return result;
    auto* sink = static_cast<KivGstSink*>(g_object_get_qdata(G_OBJECT(pad), sinkQuark()));
    const bool ending = result == GST_FLOW_EOS || result == GST_FLOW_FLUSHING;
    if (sink && !(ending && (sink->mStopping || !sink->graphPlays()))) {
        g_autofree gchar* told = g_strdup_printf("its input was refused: %s", gst_flow_get_name(result));
        sink->markFailed(told);
    }
    return GST_FLOW_OK;
}

// A graph on its way down flushes every output: no output has failed for that.
bool KivGstSink::graphPlays() const
{
    if (!mPipeline)
        return false;
    GST_OBJECT_LOCK(mPipeline);
    const bool plays = GST_STATE_TARGET(mPipeline) == GST_STATE_PLAYING;
    GST_OBJECT_UNLOCK(mPipeline);
    return plays;
}

void KivGstSink::onBinError(gpointer sink, GstMessage* error)
{
    g_autoptr(GError) cause = nullptr;
    g_autofree gchar* detail = nullptr;
    gst_message_parse_error(error, &cause, &detail);
    g_autofree gchar* from = gst_object_get_name(GST_MESSAGE_SRC(error));
    // The detail's last line says what the element met; an address in it keeps only its host, since
    // a stream's address carries its key and may carry a user's password.
    const QString last = QString::fromUtf8(detail ? detail : "").split('\n').last();
    static const QRegularExpression kAddress(QStringLiteral(R"(([A-Za-z][A-Za-z0-9+.-]*://)(?:[^/@\s"']*@)?([^/\s"']*)[^\s"']*)"));
    QString told = QStringLiteral("%1: %2 %3")
                       .arg(QString::fromUtf8(from ? from : "an element"),
                            QString::fromUtf8(cause ? cause->message : "an error"), last);
    told.replace(kAddress, QStringLiteral("\\1\\2/..."));
    static_cast<KivGstSink*>(sink)->markFailed(qPrintable(told.trimmed()));
}

void KivGstSink::markFailed(const char* cause)
{
    if (mFailed.exchange(true))
        return;
    KIVLOG(LOG_LEVEL_ERROR, "sink %d failed (%s)", mId, cause);
    if (mStopping) {
        endInPlaceOfLastElement();
        return;
    }
    releaseWaitingInputs();
    announceFailure();
}

// The graph hears of the failure on its bus when it happens, not only when the output is stopped.
void KivGstSink::announceFailure()
{
    GstElement* bin = mBin;
    if (!bin)
        return;
    GstStructure* report = gst_structure_new(kSinkFailedMessage, "sink-id", G_TYPE_INT, mId, nullptr);
    gst_element_post_message(bin, gst_message_new_element(GST_OBJECT(bin), report));
}

void KivGstSink::onStopping()
{
    mStopping = true;
    if (mFailed)
        endInPlaceOfLastElement();
}

void KivGstSink::endInPlaceOfLastElement()
{
    GstElement* queue = mVideoQueue ? mVideoQueue : mAudioQueue;
    if (!queue || mEndPosted.exchange(true))
        return;
    gst_element_post_message(queue, gst_message_new_eos(GST_OBJECT(queue)));
}

void KivGstSink::stopTeePads()
{
    mStopAsked = true;
    mOutputEnd.begin([this] { endWaitingBranches(); });
    endWaitingBranches();
}

void KivGstSink::endWaitingBranches()
{
    const auto type = GstPadProbeType(GST_PAD_PROBE_TYPE_BLOCKING);
    if (mVideoQueue && mVideoTeePad && !mVideoBranchEnded)
        gst_pad_add_probe(mVideoTeePad.get(), type, queuedBranchProbeCb, this, nullptr);
    if (mAudioQueue && mAudioTeePad && !mAudioBranchEnded)
        gst_pad_add_probe(mAudioTeePad.get(), type, queuedBranchProbeCb, this, nullptr);
}

bool KivGstSink::claimBranchEnd(GstPad* teePad)
{
    std::atomic<bool>* ended = teePad == mVideoTeePad.get()   ? &mVideoBranchEnded
                               : teePad == mAudioTeePad.get() ? &mAudioBranchEnded
                                                              : nullptr;
    bool expected = false;
    return !ended || ended->compare_exchange_strong(expected, true);
}

GstPad* KivGstSink::stopTarget(bool video)
{
    switch (mType) {
    case SINK_TYPE_RECORD:
    case SINK_TYPE_STREAM:
        if (mBin)
            return gst_element_get_static_pad(mBin, video ? "video_sink" : "audio_sink");
        return video ? getVideoSinkPad() : getAudioSinkPad();
    case SINK_TYPE_PREVIEW:
        if (video)
            return mBin ? gst_element_get_static_pad(mBin, "sink") : nullptr;
        return getAudioSinkPad();
    default:
        return video ? getVideoSinkPad() : getAudioSinkPad();
    }
}

// Only media flowing down the branch ends it, on the thread that feeds it: a query or an upstream
// event comes from the sink's own threads, and its end of stream sent from there would wait for
// the feeding thread, which waits for that very thread to take its media.
bool KivGstSink::endsBranch(GstPadProbeInfo* info)
{
    const GstPadProbeType type = GST_PAD_PROBE_INFO_TYPE(info);
    if (type & (GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST))
        return true;
    GstEvent* event = (type & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) ? GST_PAD_PROBE_INFO_EVENT(info) : nullptr;
    return event && GST_EVENT_IS_SERIALIZED(event);
}

GstPadProbeReturn KivGstSink::padProbeCb(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    if (!endsBranch(info))
        return GST_PAD_PROBE_PASS;
    return stopBranch(pad, info, data);
}

// These branches begin with a queue, which takes an end of stream without waiting, so an idle pad
// ends at once on the stopping thread: an encoder that has not put out its first frame yet (its
// look-ahead) does not hold the stop. A pad in the middle of a push ends once the push is done.
// A branch whose media has not yet come to the output's end goes on until it has.
GstPadProbeReturn KivGstSink::queuedBranchProbeCb(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* sink = static_cast<KivGstSink*>(data);
    const bool idle = GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_IDLE;
    if (!idle && !endsBranch(info))
        return GST_PAD_PROBE_PASS;
    if (sink->mOutputEnd.goesOn(pad, info))
        return GST_PAD_PROBE_PASS;
    if (!sink->claimBranchEnd(pad))
        return GST_PAD_PROBE_REMOVE;
    return stopBranch(pad, info, data);
}

// A branch stopped before its first buffer passed never had its stream described: its muxer
// would write a track without a format (an MP4 no reader opens). It gets what the tee pad holds.
gboolean KivGstSink::giveMissingStickyEvent(GstPad*, GstEvent** event, gpointer target)
{
    auto* pad = static_cast<GstPad*>(target);
    const GstEventType type = GST_EVENT_TYPE(*event);
    if (type == GST_EVENT_EOS)
        return TRUE;
    g_autoptr(GstEvent) held = gst_pad_get_sticky_event(pad, type, 0);
    if (!held)
        gst_pad_send_event(pad, gst_event_ref(*event));
    return TRUE;
}

GstPadProbeReturn KivGstSink::stopBranch(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* sink = static_cast<KivGstSink*>(data);
    gst_pad_remove_probe(pad, GST_PAD_PROBE_INFO_ID(info));
    const QString capsName = allowedCapsName(pad);
    const bool video = capsName.startsWith("video/");
    if (!video && !capsName.startsWith("audio/"))
        return GST_PAD_PROBE_OK;
    KivGst::Handle<GstPad> target = KivGst::adopt(sink->stopTarget(video));
    if (!target) {
        if (sink->mType == SINK_TYPE_RECORD || sink->mType == SINK_TYPE_STREAM)
            KIVLOG(LOG_LEVEL_ERROR, video ? "failed to get video sink pad" : "failed to get audio sink pad");
        return GST_PAD_PROBE_OK;
    }
    gst_pad_unlink(pad, target.get());
    gst_pad_sticky_events_foreach(pad, giveMissingStickyEvent, target.get());
    const bool ended = gst_pad_send_event(target.get(), gst_event_new_eos());
    target.reset();
    sink->onStopping();
    if (!ended)
        sink->markFailed("its end of stream was refused");
    sink->onTeePadStopped(pad);
    return GST_PAD_PROBE_OK;
}

void KivGstSink::onTeePadStopped(GstPad*)
{
}
