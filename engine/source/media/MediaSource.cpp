/*
 * Carries decoded media from a pipeline of its own into the graph's pipeline. Each accepted
 * demultiplexer pad gets a parse and decode chain ending in an appsink; adding the track creates
 * an appsrc in the graph, and frameCb copies frames from one to the other. When the pads are
 * complete, a worker thread waits for playback, records the decoded caps that the appsrcs need,
 * adds the tracks if auto play is on and emits ready. mLock guards the track lists, while each
 * track's streaming mutex guards the hand-over of frames; where both are needed, mLock is taken
 * first. The media pipeline must be stopped before the tracks are freed, because its callbacks
 * hold plain pointers to them.
 */
#include "source/media/MediaSource.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/helpers/ImageHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "core/param/KivGstMediaInfo.h"

#include <QElapsedTimer>
#include <QThread>

#include <utility>

#define KIV_LOG_MODULE "MediaSource"

namespace ZuririVEV::Source2 {

namespace {

// How long playMediaPipeline waits for the media pipeline to reach PLAYING.
constexpr GstClockTime kMediaStateTimeout = 5 * GST_SECOND;
// A live stream has no preroll: the first decoded caps of each track are awaited this long.
constexpr qint64 kCapsTimeoutMs = 5000;
// The pause between two looks at a pad; with the limit above, a silent track is polled about 500
// times at most.
constexpr unsigned long kCapsPollMs = 10;

// The parse and decode stages of a codec that the source can decode.
struct DecodeChain {
    // The key that connectDecodeGraph searches by; a codec without a row here cannot become a
    // track.
    MEDIA_CODEC codec;
    QStringList parse;
    QStringList decode;
    // Caps for the capsfilter within decode, or null when that stage has none.
    const char* decodeCaps;
};

// The table is built on the first call and shared afterwards; C++ makes that initialisation
// thread-safe, which matters as pads can appear on streaming threads.
const QList<DecodeChain>& decodeChains()
{
    static const QList<DecodeChain> chains{
        {MEDIA_CODEC_H264, {QStringLiteral("queue"), QStringLiteral("h264parse")},
         {QStringLiteral("avdec_h264")}, nullptr},
        {MEDIA_CODEC_AAC, {QStringLiteral("queue"), QStringLiteral("aacparse")},
         {QStringLiteral("capsfilter"), QStringLiteral("avdec_aac")}, "audio/mpeg, stream-format=raw"},
    };
    return chains;
}

QList<ElementDescriptor> describeFactories(const QStringList& factories, const char* caps)
{
    QList<ElementDescriptor> list;
    for (const QString& factory : factories) {
        ElementDescriptor element(factory);
        // The caps go to a capsfilter alone. For AAC the decode stage becomes a capsfilter set to
        // raw AAC followed by avdec_aac, which makes aacparse deliver that form.
        if (factory == QLatin1String("capsfilter") && caps)
            element.addProperty(QStringLiteral("caps"), caps);
        list << element;
    }
    return list;
}

// The pad's negotiated caps, or what it can do before it negotiated; a new reference or null.
GstCaps* padCaps(GstPad* pad)
{
    // Current caps are null until negotiation; the query then answers with what the pad could
    // carry. Either way the caller must release the result.
    GstCaps* caps = gst_pad_get_current_caps(pad);
    return caps ? caps : gst_pad_query_caps(pad, nullptr);
}

// The caps of the first decoded sample; empty when none came before the deadline.
QString awaitCaps(GstPad* pad, const QElapsedTimer& clock)
{
    while (true) {
        // The pad is looked at before the clock, so even a track reached after the deadline gets
        // one chance to show its caps.
        const QString caps = GraphHelper::getPadCaps(pad);
        if (!caps.isEmpty() || clock.elapsed() > kCapsTimeoutMs)
            return caps;
        QThread::msleep(kCapsPollMs);
    }
}

} // namespace

// The monitor device, sample rate and channel count are just stored here; addNewTrack copies them
// into the settings of each audio track as it appears.
MediaSource::MediaSource(int id, SOURCE_TYPE type, bool isMultipleOutput, bool isDecodeSource,
                         addTrackCallback callback, void* userData, const QString& monitorDevice,
                         int sampleRate, int channels)
    : Source(id, type, isMultipleOutput, isDecodeSource)
    , mAddTrackCallback(callback)
    , mAddTrackUserData(userData)
    , mMonitorDevice(monitorDevice)
    , mSampleRate(sampleRate)
    , mChannels(channels)
{
}

MediaSource::~MediaSource()
{
    // onMediaReady takes mLock, so the worker is deleted while this thread does not hold it.
    delete std::exchange(mMediaReadyWorker, nullptr);
    {
        // A reconnection answered from now on starts no further processor.
        QMutexLocker reconnections(&mReconnectionLock);
        mPendingReconnections.clear();
    }
    QMutexLocker locker(&mLock);
    for (auto& audio : mAudioTracks)
        delete std::exchange(audio->processor, nullptr);
    // Frame handlers carry these tracks as their data, so the media pipeline has to be stopped by
    // the time the lists are emptied.
    mVideoTracks.clear();
    mAudioTracks.clear();
}

// Builds nothing and reports failure, leaving the output pointer untouched.
bool MediaSource::onCreateGraph(GstElement**)
{
    return false;
}

bool MediaSource::playMediaPipeline(GstElement* pipeline)
{
    if (!pipeline || gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return false;
    GstState state = GST_STATE_NULL;
    // The state change may finish later on another thread, so this blocks for up to five seconds.
    // NO_PREROLL is how a live source reports success; a change still under way at the timeout
    // counts as failure.
    const GstStateChangeReturn result = gst_element_get_state(pipeline, &state, nullptr, kMediaStateTimeout);
    return (result == GST_STATE_CHANGE_SUCCESS || result == GST_STATE_CHANGE_NO_PREROLL)
        && state == GST_STATE_PLAYING;
}

// Gives null for an unknown type or index. The pointer is borrowed from the list and is dead once
// the lists are cleared.
MediaSource::Track* MediaSource::track(KIV_MEDIA_TYPE type, int index)
{
    if (!isValidIndex(type, index))
        return nullptr;
    return tracksOf(type).at(size_t(index)).get();
}

bool MediaSource::isValidIndex(KIV_MEDIA_TYPE type, int index)
{
    // Checked before tracksOf is asked, which leaves that lookup with just the two types that have
    // a list.
    if (type != KIV_MEDIA_TYPE_VIDEO && type != KIV_MEDIA_TYPE_AUDIO)
        return false;
    // Callers such as addTrack already hold mLock when they get here, so it has to be a recursive
    // mutex.
    QMutexLocker locker(&mLock);
    return index >= 0 && size_t(index) < tracksOf(type).size();
}

// ---- Tracks appear: one decode chain and app sink per pad of the demultiplexer

void MediaSource::newPadCb(GstElement*, GstPad* pad, MediaSource* source)
{
    source->onNewPad(pad);
}

void MediaSource::onNewPad(GstPad* pad)
{
    g_autoptr(GstCaps) caps = padCaps(pad);
    const KIV_MEDIA_TYPE type = caps ? GraphHelper::getPadType(caps) : KIV_MEDIA_TYPE_NONE;
    const MEDIA_CODEC codec = caps ? GraphHelper::getPadCodec(caps) : MEDIA_CODEC_UNKNOWN;
    // A pad that cannot be identified stays unlinked and produces no track; the remaining pads are
    // handled as usual.
    if (codec == MEDIA_CODEC_UNKNOWN || type == KIV_MEDIA_TYPE_NONE) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown media type");
        return;
    }
    QMutexLocker locker(&mLock);
    // The first video pad wins and later ones are ignored, while audio pads are not limited here.
    // The check and the insertion happen under one lock, so two pads arriving together cannot both
    // pass.
    if (type == KIV_MEDIA_TYPE_VIDEO && !mVideoTracks.empty()) {
        KIVLOG(LOG_LEVEL_WARNING, "only support one video currently");
        return;
    }
    addNewTrack(type, codec, pad);
}

// Expects mLock to be held. A track enters its list only after its decode chain and its appsink
// are both connected, so the list never shows a half-built one.
bool MediaSource::addNewTrack(KIV_MEDIA_TYPE type, MEDIA_CODEC codec, GstPad* pad)
{
    GstElement* decodeOutput = nullptr;
    if (!connectDecodeGraph(codec, pad, &decodeOutput)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to decode graph");
        return false;
    }
    TrackList& tracks = tracksOf(type);
    if (!mMediaInfo)
        mMediaInfo = std::make_unique<KivGstMediaInfo>();
    // The track lives on the heap, so its address stays the same when the pointer moves into the
    // list; connectAppSink has already given that address to the frame handler.
    auto added = std::make_unique<Track>();
    added->source = this;
    added->type = type;
    added->appsink = connectAppSink(decodeOutput, added.get());
    if (!added->appsink) {
        KIVLOG(LOG_LEVEL_ERROR, type == KIV_MEDIA_TYPE_VIDEO ? "failed to connect to video appsink"
                                                               : "failed to connect to audio appsink");
        GraphHelper::removeElement(mMediaPipeline.get(), &decodeOutput);
        return false;
    }
    if (type == KIV_MEDIA_TYPE_VIDEO) {
        mMediaInfo->appendVideoTrack(new KivGstVideoTrack{codec});
    } else {
        mMediaInfo->appendAudioTrack(new KivGstAudioTrack{codec});
        added->param = mDefaultParam;
        // Taken before the track is appended, so the number equals the track's index: the second
        // audio track of source 7 is named level_7_1.
        added->param.levelName = QStringLiteral("level_%1_%2").arg(mId).arg(tracks.size());
        added->param.monitorDevice = mMonitorDevice;
        added->param.sampleRate = mSampleRate;
        added->param.channels = mChannels;
    }
    tracks.push_back(std::move(added));
    return true;
}

bool MediaSource::connectDecodeGraph(MEDIA_CODEC codec, GstPad* pad, GstElement** output)
{
    const auto& chains = decodeChains();
    const auto chain = std::find_if(chains.begin(), chains.end(),
                                    [codec](const DecodeChain& entry) { return entry.codec == codec; });
    if (chain == chains.end()) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown codec [%d]", int(codec));
        return false;
    }
    QList<ElementDescriptor> parseList = describeFactories(chain->parse, nullptr);
    QList<ElementDescriptor> decodeList = describeFactories(chain->decode, chain->decodeCaps);
    GstElement* parse = nullptr;
    GstElement* decode = nullptr;
    // If the first creation fails, the second is not tried. If the second fails, parse belongs to
    // no bin yet and has to be released directly.
    if (!GraphHelper::createTransformBin(&parse, parseList) || !GraphHelper::createTransformBin(&decode, decodeList)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create decode sink bin");
        if (parse)
            gst_object_unref(parse);
        return false;
    }
    // From here on the media pipeline owns both bins, so undoing a failure means removing them
    // from it.
    gst_bin_add_many(GST_BIN(mMediaPipeline.get()), parse, decode, nullptr);
    // The order matters: parse is brought to the pipeline's state before the pad is linked, so
    // that arriving data finds it active, and decode likewise before it is joined to parse. The
    // first step to fail skips the rest.
    const bool linked = gst_element_sync_state_with_parent(parse) && GraphHelper::connect(pad, parse)
        && gst_element_sync_state_with_parent(decode) && gst_element_link(parse, decode);
    if (!linked) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to decode sink bin");
        GraphHelper::removeElement(mMediaPipeline.get(), &parse);
        GraphHelper::removeElement(mMediaPipeline.get(), &decode);
        return false;
    }
    *output = decode;
    return true;
}

GstElement* MediaSource::connectAppSink(GstElement* decodeOutput, Track* track)
{
    GstElement* sink = GraphHelper::addElementToPipeline(mMediaPipeline.get(), "appsink", nullptr);
    if (!sink) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create appsink");
        return nullptr;
    }
    // Without sync the appsink hands over frames as soon as they are decoded instead of waiting
    // for the clock; without emit-signals frameCb would not be called.
    g_object_set(sink, "sync", FALSE, "emit-signals", TRUE, nullptr);
    // The track is the handler's data: frames never look their track up in the lists.
    g_signal_connect(sink, "new-sample", G_CALLBACK(frameCb), track);
    // Linked after the handler is connected, so the first frame already reaches frameCb.
    if (!gst_element_link(decodeOutput, sink)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to appsink");
        GraphHelper::removeElement(mMediaPipeline.get(), &sink);
        return nullptr;
    }
    // The sink is added while the pipeline is already at work, so its state is raised here
    // explicitly.
    gst_element_set_state(sink, GST_STATE_PLAYING);
    return sink;
}

void MediaSource::noMorePadCb(GstElement*, MediaSource* source)
{
    QMutexLocker locker(&source->mLock);
    // The worker doubles as the mark that readying has begun; under mLock a second no-more-pads
    // signal cannot start another.
    if (source->mMediaReadyWorker) {
        KIVLOG(LOG_LEVEL_INFO, "media is already being readied");
        return;
    }
    // Readying waits for the state change and for decoded data. Done on the signalling thread, it
    // could hold up the very data it waits for.
    source->mMediaReadyWorker = new KivThread();
    source->mMediaReadyWorker->startThread(0, onMediaReady, source);
}

// ---- Media ready: caps of every track recorded, tracks added with auto play, ready reported

int MediaSource::onMediaReady(void* data)
{
    auto* self = static_cast<MediaSource*>(data);
    ADD_SOURCE_STATUS status = ADD_SOURCE_STATUS_SUCCESS;
    if (!playMediaPipeline(self->mMediaPipeline.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to change pipeline to playing");
        status = ADD_SOURCE_STATUS_FAILURE;
    } else if (self->recordTrackCaps() != 0) {
        status = ADD_SOURCE_STATUS_FAILURE;
    }
    // Tracks whose caps are unknown are not added to the graph.
    if (status == ADD_SOURCE_STATUS_SUCCESS && self->mAutoPlay && !self->autoPlay()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to auto play");
        status = ADD_SOURCE_STATUS_FAILURE;
    }
    // Emitted on the worker thread for success and failure alike, after the caps are stored and
    // auto play has run. A receiver can therefore count on one answer for each run.
    Q_EMIT self->ready(self->mId, status);
    return 0;
}

int MediaSource::recordTrackCaps()
{
    QElapsedTimer clock;
    // One clock serves all the tracks: if the video takes 4 s to show its caps, about 1 s is left
    // for the audio.
    clock.start();
    // Held throughout the wait, which delays new pads and track calls. Frames keep flowing
    // meanwhile because frameCb does not take mLock, and without them no caps would appear.
    QMutexLocker locker(&mLock);
    for (TrackList* tracks : {&mVideoTracks, &mAudioTracks}) {
        for (auto& entry : *tracks) {
            g_autoptr(GstPad) pad = entry->appsink ? gst_element_get_static_pad(entry->appsink, "sink") : nullptr;
            if (!pad) {
                KIVLOG(LOG_LEVEL_ERROR, entry->appsink ? "failed to get sink pad" : "failed to get sink");
                return 1;
            }
            // Kept as text; createAppSrc later parses it back into the caps of the track's appsrc.
            entry->caps = awaitCaps(pad, clock);
            if (entry->caps.isEmpty()) {
                KIVLOG(LOG_LEVEL_ERROR, "no decoded stream on the track");
                return 1;
            }
            g_autoptr(GstCaps) caps = gst_pad_get_current_caps(pad);
            if (entry->type == KIV_MEDIA_TYPE_VIDEO) {
                // The size of the decoded picture becomes the size of the source.
                mSourceInfo.setSize(GraphHelper::getCapsResolution(caps));
                continue;
            }
            bool interleaved = false;
            // Conversion is skipped only when the caps clearly say interleaved; if the layout
            // cannot be read, the processor converts.
            entry->param.convertToInterleaved = !(GraphHelper::isInterleavedAudio(caps, interleaved) && interleaved);
        }
    }
    return 0;
}

// Adds video first, then audio, and stops at the first failure; tracks added before it stay in the
// graph.
bool MediaSource::autoPlay()
{
    QMutexLocker locker(&mLock);
    for (KIV_MEDIA_TYPE type : {KIV_MEDIA_TYPE_VIDEO, KIV_MEDIA_TYPE_AUDIO}) {
        for (size_t index = 0; index < tracksOf(type).size(); ++index) {
            if (addTrack(type, int(index)))
                continue;
            KIVLOG(LOG_LEVEL_ERROR, type == KIV_MEDIA_TYPE_VIDEO ? "failed to add video track [%d]"
                                                                 : "failed to add audio track [%d]",
                   int(index));
            return false;
        }
    }
    return true;
}

// ---- Track operations of the graph

bool MediaSource::addTrack(KIV_MEDIA_TYPE type, int index)
{
    QMutexLocker locker(&mLock);
    Track* entry = track(type, index);
    if (!entry) {
        KIVLOG(LOG_LEVEL_ERROR, "no track found");
        return false;
    }
    // A set appsrc is what marks a track as added, here and in isTrackAdded.
    if (entry->appsrc) {
        KIVLOG(LOG_LEVEL_ERROR, "track is already added");
        return false;
    }
    GstElement* appsrc = createAppSrc(entry);
    if (!appsrc)
        return false;
    if (type == KIV_MEDIA_TYPE_AUDIO && !connectAudioProcessor(entry, appsrc)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect audio processor");
        // entry->processor may already be set although it failed to connect, and this call clears
        // it together with the appsrc.
        dropTrackElements(entry, &appsrc);
        return false;
    }
    // Video leaves through the appsrc itself, whereas audio first passes through its processor,
    // whose last element is handed on.
    GstElement* output = type == KIV_MEDIA_TYPE_AUDIO ? entry->processor->getOutputElement() : appsrc;
    if (!mAddTrackCallback) {
        KIVLOG(LOG_LEVEL_ERROR, "add track callback is null");
        dropTrackElements(entry, &appsrc);
        return false;
    }
    // The graph links the output to the rest of its pipeline in this callback; a false answer
    // takes the new elements out again.
    if (!mAddTrackCallback(type, output, this, index, mAddTrackUserData)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to add track");
        dropTrackElements(entry, &appsrc);
        return false;
    }
    Source::syncSourceWithGraph();
    gst_element_set_state(appsrc, GST_STATE_PLAYING);
    if (entry->processor)
        entry->processor->run();
    // The track is opened to frames last. frameCb reads appsrc and running under this same mutex,
    // so it cannot push until the elements are linked and started.
    QMutexLocker streaming(&entry->streaming.mutex);
    entry->appsrc = appsrc;
    entry->streaming.running = true;
    return true;
}

GstElement* MediaSource::createAppSrc(Track* entry)
{
    GstElement* appsrc = GraphHelper::addElementToPipeline(mPipeline, "appsrc", nullptr);
    if (!appsrc) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create appsrc");
        return nullptr;
    }
    // g_object_set takes its own reference to the caps, and the local one is released on return.
    g_autoptr(GstCaps) caps = gst_caps_from_string(entry->caps.toUtf8().constData());
    // Live, in time format and stamping by itself: frames get the graph's running time on arrival,
    // which is why frameCb removes the old timestamps.
    g_object_set(appsrc, "caps", caps, "is-live", TRUE, "format", GST_FORMAT_TIME, "do-timestamp", TRUE, nullptr);
    // Cleared before the signals are connected, so that frames wait for this appsrc's own request
    // and not for one left from an earlier addition.
    entry->streaming.needData = false;
    g_signal_connect(appsrc, "need-data", G_CALLBACK(needDataCb), entry);
    g_signal_connect(appsrc, "enough-data", G_CALLBACK(enoughDataCb), entry);
    return appsrc;
}

bool MediaSource::connectAudioProcessor(Track* entry, GstElement* appsrc)
{
    auto* processor = new AudioProcessor(entry->param);
    // Stored before create and connect are tried, because dropTrackElements finds a failed
    // processor through this field. The settings made so far, even before the track was added,
    // reach it through entry->param.
    entry->processor = processor;
    if (!processor->create(mPipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio processor");
        return false;
    }
    if (!processor->connect(appsrc)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio processor");
        return false;
    }
    return true;
}

// Undoes a failed addition: no appsrc and no processor stay behind.
void MediaSource::dropTrackElements(Track* entry, GstElement** appsrc)
{
    GraphHelper::removeElement(mPipeline, appsrc);
    // The field is emptied first, so a second call finds nothing to do; the processor's elements
    // then leave the pipeline before the object is deleted.
    if (AudioProcessor* processor = std::exchange(entry->processor, nullptr)) {
        processor->remove(mPipeline);
        delete processor;
    }
}

// Frames stop reaching the graph, but the appsrc stays in place. As addTrack refuses a track that
// still has one, removeTrack must come before it can be added again.
bool MediaSource::stopTrack(KIV_MEDIA_TYPE type, int index)
{
    Track* entry = track(type, index);
    if (!entry) {
        KIVLOG(LOG_LEVEL_ERROR, "no track found");
        return false;
    }
    QMutexLocker streaming(&entry->streaming.mutex);
    entry->streaming.running = false;
    return true;
}

void MediaSource::stopMedia()
{
    QMutexLocker locker(&mLock);
    for (TrackList* tracks : {&mVideoTracks, &mAudioTracks}) {
        for (auto& entry : *tracks) {
            // Waits for a frame being handed over, so none is in flight on this track once the
            // flag is cleared.
            QMutexLocker streaming(&entry->streaming.mutex);
            entry->streaming.running = false;
        }
    }
}

bool MediaSource::removeTrack(KIV_MEDIA_TYPE type, int index)
{
    QMutexLocker locker(&mLock);
    Track* entry = track(type, index);
    if (!entry) {
        KIVLOG(LOG_LEVEL_ERROR, "no track found");
        return false;
    }
    // The entry itself stays in the list with its appsink, caps and settings, so indexes do not
    // shift and the track can be added again.
    takeTrackOut(entry);
    if (type == KIV_MEDIA_TYPE_VIDEO) {
        // The graph built these for the video track.
        GraphHelper::removeElement(mPipeline, &mUploadElement);
        GraphHelper::removeElement(mPipeline, &mVideoPreprocessorBin2);
    }
    return true;
}

// The track's appsrc and processor leave the graph's pipeline; frames stop reaching it first.
void MediaSource::takeTrackOut(Track* entry)
{
    GstElement* appsrc = nullptr;
    {
        // frameCb holds this mutex for the whole of a push, so after the exchange no push uses the
        // old appsrc. The lock is released before the elements are taken down.
        QMutexLocker streaming(&entry->streaming.mutex);
        appsrc = std::exchange(entry->appsrc, nullptr);
        entry->streaming.running = false;
    }
    dropTrackElements(entry, &appsrc);
}

// added is written only when the track exists; the return value tells whether it does.
bool MediaSource::isTrackAdded(KIV_MEDIA_TYPE type, int index, bool& added)
{
    Track* entry = track(type, index);
    if (!entry) {
        KIVLOG(LOG_LEVEL_ERROR, "no track found");
        return false;
    }
    QMutexLocker streaming(&entry->streaming.mutex);
    added = entry->appsrc != nullptr;
    return true;
}

// ---- Frames: media pipeline streaming threads

GstFlowReturn MediaSource::frameCb(GstElement* appsink, gpointer data)
{
    auto* entry = static_cast<Track*>(data);
    // Held from the pull to the end of the push, which is what takeTrackOut and stopMedia rely on
    // to wait out a frame.
    QMutexLocker streaming(&entry->streaming.mutex);
    g_autoptr(GstSample) sample = nullptr;
    // The sample is pulled even when it will be dropped, otherwise frames would pile up in the
    // appsink of a track that is not in the graph.
    g_signal_emit_by_name(appsink, "pull-sample", &sample);
    if (!sample)
        return GST_FLOW_OK;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    // A frame is dropped, not queued, when the track is stopped, not added, or its appsrc has
    // reported enough data.
    if (buffer && entry->streaming.running && entry->appsrc && entry->streaming.needData) {
        // The live appsrc stamps the buffer with the graph's running time on arrival.
        g_autoptr(GstBuffer) stamped = gst_buffer_make_writable(gst_buffer_ref(buffer));
        GST_BUFFER_PTS(stamped) = GST_CLOCK_TIME_NONE;
        GST_BUFFER_DTS(stamped) = GST_CLOCK_TIME_NONE;
        GstFlowReturn pushed = GST_FLOW_OK;
        // The push-buffer signal takes a reference of its own, so the automatic cleanup still has
        // to release ours.
        g_signal_emit_by_name(entry->appsrc, "push-buffer", stamped, &pushed);
    }
    // Success is returned whatever became of the frame, so trouble in the graph does not stop the
    // media pipeline or the other tracks.
    return GST_FLOW_OK;
}

void MediaSource::needDataCb(GstElement*, guint, gpointer data)
{
    // The appsrc's queue is running low; frames pass again from the next one on.
    static_cast<Track*>(data)->streaming.needData = true;
}

void MediaSource::enoughDataCb(GstElement*, gpointer data)
{
    // Takes no lock: the appsrc can emit this signal from inside the push in frameCb, on the
    // thread that already holds the streaming mutex.
    static_cast<Track*>(data)->streaming.needData = false;
}

// ---- Audio settings: per track, or the default of every track with index -1

template <typename T>
bool MediaSource::setAudioParam(int index, T AudioProcessor::AudioProcessorParam::*field, T value)
{
    QMutexLocker locker(&mLock);
    // With -1 the value goes to the tracks present now and also to mDefaultParam, from which
    // addNewTrack starts later ones.
    if (index == -1) {
        mDefaultParam.*field = value;
        for (auto& entry : mAudioTracks)
            (*entry).param.*field = value;
        return updateAudioProcessorParam(-1);
    }
    Track* entry = track(KIV_MEDIA_TYPE_AUDIO, index);
    if (!entry) {
        KIVLOG(LOG_LEVEL_ERROR, "no track found");
        return false;
    }
    // Stored even when the track has no processor yet; it then takes effect once
    // connectAudioProcessor builds one.
    entry->param.*field = value;
    return updateAudioProcessorParam(index);
}

template <typename T>
bool MediaSource::getAudioParam(int index, T AudioProcessor::AudioProcessorParam::*field, T& value)
{
    QMutexLocker locker(&mLock);
    // There is no -1 here: the default cannot be read back, and such an index ends as a track not
    // found.
    Track* entry = track(KIV_MEDIA_TYPE_AUDIO, index);
    if (!entry) {
        KIVLOG(LOG_LEVEL_ERROR, "no track found");
        return false;
    }
    value = entry->param.*field;
    return true;
}

// A processor that refuses a value keeps its own; the track's stored value follows it back.
bool MediaSource::updateAudioProcessorParam(int index)
{
    bool applied = true;
    for (size_t i = 0; i < mAudioTracks.size(); ++i) {
        Track* entry = mAudioTracks.at(i).get();
        // Tracks without a processor are passed over and do not count as failures. With three
        // tracks and index 1, only the middle one is updated; with -1, all that have a processor
        // are.
        if ((index != -1 && size_t(index) != i) || !entry->processor)
            continue;
        // The whole set of settings is handed over, not just the changed field.
        if (!entry->processor->setParam(entry->param)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to update audio processor param");
            entry->processor->getParam(entry->param);
            // The loop goes on, so one refusal does not keep the remaining tracks from being
            // updated.
            applied = false;
        }
    }
    return applied;
}

// This and the following pairs differ in the field they name; locking, the index rules and the
// reverting of refused values come from the two templates above.
bool MediaSource::setVolume(int index, double volume)
{
    return setAudioParam(index, &AudioProcessor::AudioProcessorParam::volume, volume);
}

bool MediaSource::getVolume(int index, double& volume)
{
    return getAudioParam(index, &AudioProcessor::AudioProcessorParam::volume, volume);
}

bool MediaSource::setMute(int index, bool mute)
{
    return setAudioParam(index, &AudioProcessor::AudioProcessorParam::mute, mute);
}

bool MediaSource::getMute(int index, bool& mute)
{
    return getAudioParam(index, &AudioProcessor::AudioProcessorParam::mute, mute);
}

bool MediaSource::setMonitorAudio(int index, bool monitor)
{
    return setAudioParam(index, &AudioProcessor::AudioProcessorParam::monitor, monitor);
}

bool MediaSource::getMonitorAudio(int index, bool& monitor)
{
    return getAudioParam(index, &AudioProcessor::AudioProcessorParam::monitor, monitor);
}

bool MediaSource::setAudioDelay(int index, int delayMs)
{
    return setAudioParam(index, &AudioProcessor::AudioProcessorParam::delay, delayMs);
}

bool MediaSource::getAudioDelay(int index, int& delayMs)
{
    return getAudioParam(index, &AudioProcessor::AudioProcessorParam::delay, delayMs);
}

bool MediaSource::setCalculateAudioLevels(int index, bool calculate)
{
    return setAudioParam(index, &AudioProcessor::AudioProcessorParam::calculatingLevels, calculate);
}

bool MediaSource::getCalculateAudioLevels(int index, bool& calculate)
{
    return getAudioParam(index, &AudioProcessor::AudioProcessorParam::calculatingLevels, calculate);
}

bool MediaSource::setCalculateAudioLevelsInterval(int index, int intervalMs)
{
    return setAudioParam(index, &AudioProcessor::AudioProcessorParam::levelInterval, intervalMs);
}

bool MediaSource::getCalculateAudioLevelsInterval(int index, int& intervalMs)
{
    return getAudioParam(index, &AudioProcessor::AudioProcessorParam::levelInterval, intervalMs);
}

// ---- Levels, snapshot and monitor

bool MediaSource::setAudioLevels(int index, GValueArray* rms)
{
    QMutexLocker locker(&mLock);
    Track* entry = track(KIV_MEDIA_TYPE_AUDIO, index);
    if (!entry) {
        KIVLOG(LOG_LEVEL_ERROR, "no track found");
        return false;
    }
    // Levels may still arrive for a track that has left the graph; they are ignored without being
    // treated as an error.
    if (!entry->processor || !rms)
        return true;
    QList<double> levels;
    // GValueArray is deprecated in GLib, so its warnings are silenced for this loop. Each entry
    // must hold a double.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    for (guint i = 0; i < rms->n_values; ++i)
        levels << g_value_get_double(g_value_array_get_nth(rms, i));
    G_GNUC_END_IGNORE_DEPRECATIONS
    entry->processor->setAudioLevels(levels);
    return true;
}

bool MediaSource::getAudioLevels(int index, QList<double>& levels)
{
    QMutexLocker locker(&mLock);
    Track* entry = track(KIV_MEDIA_TYPE_AUDIO, index);
    if (!entry) {
        KIVLOG(LOG_LEVEL_ERROR, "no track found");
        return false;
    }
    // Without a processor the list is left as the caller passed it, and the call still succeeds.
    if (entry->processor)
        entry->processor->getAudioLevels(levels);
    return true;
}

bool MediaSource::takeSnapshot(int index, IMAGE_FORMAT format, QString path)
{
    QMutexLocker locker(&mLock);
    Track* entry = track(KIV_MEDIA_TYPE_VIDEO, index);
    if (!entry) {
        KIVLOG(LOG_LEVEL_ERROR, "no track found");
        return false;
    }
    g_autoptr(GstSample) sample = nullptr;
    // The appsink keeps its newest sample, so reading it takes no frame away from frameCb and
    // works for a track that is not in the graph. It is null until a first frame has arrived.
    g_object_get(entry->appsink, "last-sample", &sample, nullptr);
    if (!sample) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sample");
        return false;
    }
    // Borrowed from the sample and valid as long as it is, hence no release.
    GstCaps* caps = gst_sample_get_caps(sample);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get caps");
        return false;
    }
    if (!ImageHelper::saveRawSampleToImage(GraphHelper::getPadVideoFormat(caps), sample, format, path)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to save image");
        return false;
    }
    return true;
}

bool MediaSource::isSystemAudioOutput() const
{
    return mMonitorDevice == QLatin1String("default");
}

void MediaSource::reconnectAudioMonitor()
{
    {
        QMutexLocker locker(&mLock);
        QMutexLocker reconnections(&mReconnectionLock);
        // A new request discards what was left of an earlier round and starts over with the
        // processors that exist now.
        mPendingReconnections.clear();
        for (auto& entry : mAudioTracks) {
            if (entry->processor)
                mPendingReconnections << entry->processor;
        }
    }
    // Called after both locks are released, as the step below must not run under mLock.
    startNextMonitorReconnection();
}

// Goes on from the thread a processor answers on, without waiting for this object's thread: the
// graph may wait for the last answer there.
void MediaSource::startNextMonitorReconnection()
{
    // Not under mLock: the destructor holds it while it joins a processor's answering thread.
    QMutexLocker reconnections(&mReconnectionLock);
    // Also the way out when no track has a processor: completion is then reported at once. A
    // directly connected receiver runs while mReconnectionLock is held.
    if (mPendingReconnections.isEmpty()) {
        Q_EMIT reconnectAudioMonitorCompleted(mId);
        return;
    }
    // Processors are handled one at a time: with three of them, the second starts when the first
    // has answered, and the fourth visit here reports completion.
    AudioProcessor* processor = mPendingReconnections.takeFirst();
    // Connected before the request is made, so that a quick answer is not missed; the direct
    // connection keeps the next step on the answering thread.
    QObject::connect(processor, &AudioProcessor::reconnectAudioMonitorCompleted, this,
                     &MediaSource::onReconnectAudioMonitorCompleted, Qt::DirectConnection);
    processor->reconnectAudioMonitor();
}

void MediaSource::onReconnectAudioMonitorCompleted(AudioProcessor* processor)
{
    // Undone after each answer; otherwise a later round would connect twice and a single answer
    // would start two processors.
    QObject::disconnect(processor, &AudioProcessor::reconnectAudioMonitorCompleted, this,
                        &MediaSource::onReconnectAudioMonitorCompleted);
    startNextMonitorReconnection();
}

// ---- Teardown

void MediaSource::destroyMediaPipeline()
{
    if (mMediaPipeline) {
        // This ends the streaming threads, and with them the calls to frameCb, before the tracks
        // they point to are freed below.
        gst_element_set_state(mMediaPipeline.get(), GST_STATE_NULL);
        mMediaPipeline.reset();
    }
    // mLock is not yet taken here, because the worker may need it to finish.
    delete std::exchange(mMediaReadyWorker, nullptr);
    {
        // A reconnection answered from now on starts no further processor.
        QMutexLocker reconnections(&mReconnectionLock);
        mPendingReconnections.clear();
    }
    QMutexLocker locker(&mLock);
    mMediaInfo.reset();
    for (TrackList* tracks : {&mVideoTracks, &mAudioTracks}) {
        // The appsrcs leave the graph before the entries go, since their need-data and enough-data
        // handlers point to them.
        for (auto& entry : *tracks)
            takeTrackOut(entry.get());
        tracks->clear();
    }
    mPendingReconnections.clear();
}

bool MediaSource::removeGraph(GstElement* pipeline)
{
    {
        // Takes the tracks out of the graph but keeps the entries and the media pipeline, so
        // frames are still pulled and dropped. The lock ends with this block, before the base
        // class removes its part.
        QMutexLocker locker(&mLock);
        for (TrackList* tracks : {&mVideoTracks, &mAudioTracks}) {
            for (auto& entry : *tracks)
                takeTrackOut(entry.get());
        }
    }
    return Source::removeGraph(pipeline);
}

} // namespace ZuririVEV::Source2
