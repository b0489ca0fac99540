/*
 * Builds the graph's audio mixer, links inputs and the output to it, and rebuilds audio monitors
 * one after another. setOutputFormat() has to come before create() and addOutput(), which fix the
 * format in their filters; a later change does not reach those. create() adds the mixer with a
 * silent input, and inputs then join directly, through connectPad() or through a convert bin.
 * Format and mixer share one lock, while the monitor queue has its own.
 */
#include "graph/parts/KivGstGraphAudioMixer.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "graph/parts/KivGstAudioMixerLateSound.h"
#include "source/audio/SystemAudioOutputMonitor.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// 30 ms, in the nanoseconds the property takes.
constexpr guint64 kMixerLatencyNs = 30000000;
constexpr int kSilenceWave = 4;
constexpr int kSamplesPerBlock = 1024;
// How long the mixer's sound waits, at the most, for the mixer to play.
constexpr gint64 kLongestPlayWaitUs = 5 * G_USEC_PER_SEC;

bool linkOrLog(GstElement* from, GstElement* to, const char* failure)
{
    if (gst_element_link(from, to))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
    return false;
}

// The mixer puts out an AAC frame's worth of sound at a time. Each block it makes is handed through
// the converter, the tee and every consumer's queue; in blocks of 10 ms the same sound costs twice
// the hand-overs between threads.
void setOutputBlock(GstElement* mixer, int rate)
{
    // A fraction can't have a zero denominator; without a usable rate the mixer keeps its own
    // block length. At 48000 Hz a block is 1024/48000 s, about 21.3 ms.
    if (rate <= 0)
        return;
    GValue block = G_VALUE_INIT;
    g_value_init(&block, GST_TYPE_FRACTION);
    gst_value_set_fraction(&block, kSamplesPerBlock, rate);
    g_object_set_property(G_OBJECT(mixer), "output-buffer-duration-fraction", &block);
    g_value_unset(&block);
}

// A capsfilter of the mixer's format, added to the pipeline.
GstElement* addFormatFilter(GstElement* pipeline, int rate, int channels, const char* format)
{
    GstElement* caps = GraphHelper::addElementToPipeline(pipeline, "capsfilter", nullptr);
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter element");
        return nullptr;
    }
    // Without a format the filter fixes channels and rate only. The element takes its own
    // reference to the caps, so the handle may drop this one on return.
    KivGst::Handle<GstCaps> filter = KivGst::adopt(
        format ? gst_caps_new_simple("audio/x-raw", "channels", G_TYPE_INT, channels, "format",
                                     G_TYPE_STRING, format, "rate", G_TYPE_INT, rate, nullptr)
               : gst_caps_new_simple("audio/x-raw", "channels", G_TYPE_INT, channels, "rate",
                                     G_TYPE_INT, rate, nullptr));
    g_object_set(caps, "caps", filter.get(), nullptr);
    return caps;
}
// Whether the mixer is on its way to playing and not there yet. The pipeline hands every element
// its clock before it gives each its base time, sinks first: the live mixer meanwhile finds each of
// its waits long over and makes silence as fast as it can, ahead of its inputs, which all come late.
bool aboutToPlay(GstElement* mixer)
{
    // Every buffer of a playing mixer asks: it learns that from its own state alone.
    GST_OBJECT_LOCK(mixer);
    const bool waiting = GST_ELEMENT_CLOCK(mixer) && GST_STATE(mixer) != GST_STATE_PLAYING;
    GST_OBJECT_UNLOCK(mixer);
    if (!waiting)
        return false;
    // The walk starts with a reference of its own, because each step up replaces the handle and
    // releases what it held.
    KivGst::Handle<GstObject> top = KivGst::share(GST_OBJECT(mixer));
    while (KivGst::Handle<GstObject> parent = KivGst::adopt(gst_object_get_parent(top.get())))
        top = std::move(parent);
    // A mixer outside any pipeline has nothing above it that could be going to play.
    if (top.get() == GST_OBJECT(mixer) || !GST_IS_ELEMENT(top.get()))
        return false;
    GST_OBJECT_LOCK(top.get());
    // The target tells a start from a pause: a pipeline meant to stay paused does not hold the
    // sound back. The mixer's lock was released before this one is taken, so the two are never
    // held together.
    const bool toPlaying = GST_STATE_TARGET(GST_ELEMENT(top.get())) == GST_STATE_PLAYING;
    GST_OBJECT_UNLOCK(top.get());
    return toPlaying;
}

// The mixer's first sound on its way to playing waits until it plays, so that it is made on time.
GstPadProbeReturn waitUntilPlaying(GstPad* pad, GstPadProbeInfo*, gpointer)
{
    KivGst::Handle<GstElement> mixer = KivGst::adopt(gst_pad_get_parent_element(pad));
    if (!mixer || !aboutToPlay(mixer.get()))
        return GST_PAD_PROBE_OK;
    const gint64 until = g_get_monotonic_time() + kLongestPlayWaitUs;
    // A flushing pad ends the wait at once; otherwise a graph being stopped could hang on this
    // thread until the time is up.
    while (aboutToPlay(mixer.get()) && !GST_PAD_IS_FLUSHING(pad)) {
        if (g_get_monotonic_time() >= until) {
            KIVLOG(LOG_LEVEL_WARNING, "the mixer was not playing within %lld s: its sound goes on",
                   static_cast<long long>(kLongestPlayWaitUs / G_USEC_PER_SEC));
            return GST_PAD_PROBE_OK;
        }
        // Polls every millisecond, so the sound goes on at most about that long after the mixer
        // plays.
        g_usleep(1000);
    }
    return GST_PAD_PROBE_OK;
}

} // namespace

KivGstGraphAudioMixer::KivGstGraphAudioMixer(AudioSourceLookup audioSourceOf, SourceLookup sourceOf)
    : mAudioSourceOf(std::move(audioSourceOf)), mSourceOf(std::move(sourceOf))
{
}

KivGstGraphAudioMixer::~KivGstGraphAudioMixer()
{
    stopFollowingSystemOutput();
}

// Both values change under one lock, but rate() and channels() each take it separately.
void KivGstGraphAudioMixer::setOutputFormat(int rate, int channels)
{
    QMutexLocker locker(&mLock);
    mRate = rate;
    mChannels = channels;
}

int KivGstGraphAudioMixer::rate() const
{
    QMutexLocker locker(&mLock);
    return mRate;
}

int KivGstGraphAudioMixer::channels() const
{
    QMutexLocker locker(&mLock);
    return mChannels;
}

// The pointer carries no reference for the caller and is null before create() and after forget().
GstElement* KivGstGraphAudioMixer::element() const
{
    QMutexLocker locker(&mLock);
    return mMixer.get();
}

// Gives up this object's reference only; the pipeline keeps its own for as long as it holds the
// element.
void KivGstGraphAudioMixer::forget()
{
    QMutexLocker locker(&mLock);
    mMixer.reset();
}

bool KivGstGraphAudioMixer::create(GstElement* pipeline)
{
    GstElement* mixer = GraphHelper::addElementToPipeline(pipeline, "audiomixer", nullptr);
    if (!mixer) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audiomixer element");
        return false;
    }
    g_object_set(mixer, "latency", kMixerLatencyNs, nullptr);
    setOutputBlock(mixer, rate());
    // Before the first input is linked, so that the silent one is followed too.
    KivGstAudioMixerLateSound::watch(mixer);
    KivGst::Handle<GstPad> out = KivGst::adopt(gst_element_get_static_pad(mixer, "src"));
    gst_pad_add_probe(out.get(), GST_PAD_PROBE_TYPE_BUFFER, waitUntilPlaying, nullptr, nullptr);
    {
        // The lock ends with this block, because addSilentInput() calls rate(), channels() and
        // element(), which take it themselves.
        QMutexLocker locker(&mLock);
        mMixer = KivGst::share(mixer);
    }
    return addSilentInput(pipeline);
}

// Silence gives the mixer an input even when no source is connected. Being live, it arrives at the
// clock's pace and not as fast as it can be made.
bool KivGstGraphAudioMixer::addSilentInput(GstElement* pipeline)
{
    GstElement* silence = GraphHelper::addElementToPipeline(pipeline, "audiotestsrc", nullptr);
    if (!silence) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audiotestsrce element");
        return false;
    }
    g_object_set(silence, "wave", kSilenceWave, "is-live", TRUE, nullptr);
    GstElement* caps = addFormatFilter(pipeline, rate(), channels(), "S16LE");
    if (!caps)
        return false;
    return linkOrLog(silence, caps, "failed to link to capsfilter element")
           && linkOrLog(caps, element(), "failed to link to audiomixer element");
}

bool KivGstGraphAudioMixer::addOutput(GstElement* pipeline, GstElement** audio)
{
    // The mixer puts out its own format from the start: left to choose, it may pick another
    // before its first input's format is known and change it later under the sound it holds.
    GstElement* mixed = addFormatFilter(pipeline, rate(), channels(), "S16LE");
    if (!mixed || !linkOrLog(element(), mixed, "failed to link to audio mixer element"))
        return false;
    GstElement* convert = GraphHelper::addElementToPipeline(pipeline, "audioconvert", nullptr);
    if (!convert) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audioconvert element");
        return false;
    }
    if (!linkOrLog(mixed, convert, "failed to link to audio convert element"))
        return false;
    // The sample format is left open here, so the converter before it can meet what the consumers
    // ask for.
    GstElement* caps = addFormatFilter(pipeline, rate(), channels(), nullptr);
    if (!caps)
        return false;
    if (!linkOrLog(convert, caps, "failed to link to capsfilter element"))
        return false;
    *audio = caps;
    return true;
}

// Linking by element lets GStreamer request the mixer's sink pad. Use connectPad() where the
// caller needs that pad.
bool KivGstGraphAudioMixer::linkInput(GstElement* from)
{
    return linkOrLog(from, element(), "failed to link to audiomixer element");
}

bool KivGstGraphAudioMixer::connectPad(GstElement* pipeline, GstPad* pad, GstPad** mixerPad,
                                       GstElement* convertBin)
{
    GstElement* mixer = element();
    if (!mixer) {
        KIVLOG(LOG_LEVEL_ERROR, "audiomixer not created");
        return false;
    }
    // Holds the pad that will feed the mixer: the given one, or the bin's src pad once a bin
    // stands between them.
    KivGst::Handle<GstPad> feed = KivGst::share(pad);
    if (convertBin) {
        // The bin may come empty, filled, or already in a pipeline; each step is done only if it
        // is still missing.
        if (GST_BIN_NUMCHILDREN(convertBin) == 0
            && !GraphHelper::createConvertAudioBin(convertBin, rate(), channels())) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create audio convert bin");
            return false;
        }
        if (!GST_OBJECT_PARENT(convertBin))
            gst_bin_add(GST_BIN(pipeline), convertBin);
        if (!GraphHelper::connect(pad, convertBin)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio convert bin");
            return false;
        }
        gst_element_sync_state_with_parent(convertBin);
        feed = KivGst::adopt(gst_element_get_static_pad(convertBin, "src"));
        if (!feed) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
            return false;
        }
    }
    // On success the pad goes to the caller together with this reference. After a failed link it
    // must be released to the mixer, or it would remain as an input that never gets sound.
    KivGst::Handle<GstPad> request = KivGst::adopt(gst_element_request_pad_simple(mixer, "sink_%u"));
    if (!request)
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad");
    if (!request || !GST_PAD_LINK_SUCCESSFUL(gst_pad_link(feed.get(), request.get()))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audiomixer element");
        if (request)
            gst_element_release_request_pad(mixer, request.get());
        return false;
    }
    *mixerPad = request.release();
    return true;
}

// Unlike connectPad(), this makes the bin itself and hands it back, and the mixer's sink pad stays
// unknown to the caller.
bool KivGstGraphAudioMixer::connectPadThroughBin(GstElement* pipeline, GstPad* pad,
                                                 GstElement** convertBin)
{
    GstElement* mixer = element();
    if (!mixer) {
        KIVLOG(LOG_LEVEL_ERROR, "audiomixer not created");
        return false;
    }
    if (!GraphHelper::createConvertAudioBin(convertBin, rate(), channels(), true)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio convert bin");
        return false;
    }
    gst_bin_add(GST_BIN(pipeline), *convertBin);
    if (!GraphHelper::connect(pad, *convertBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio convert bin");
        return false;
    }
    if (!gst_element_link(*convertBin, mixer)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect audio convert bin to mixer");
        return false;
    }
    return true;
}

// Channels first, then the rate.
QList<ElementDescriptor> KivGstGraphAudioMixer::convertChain(int rate, int channels) const
{
    // Reads the members directly, as the lock is already held. With a mixer at 48000 Hz and 2
    // channels, a 44100 Hz mono input gets all four elements, a 48000 Hz mono input only the first
    // two, and a matching one an empty list.
    QMutexLocker locker(&mLock);
    QList<ElementDescriptor> list;
    if (channels != mChannels) {
        ElementDescriptor caps("capsfilter");
        caps.addProperty("caps", QStringLiteral("audio/x-raw, channels=%1, format=S16LE")
                                     .arg(mChannels)
                                     .toUtf8()
                                     .constData());
        list << ElementDescriptor("audioconvert") << caps;
    }
    if (rate != mRate) {
        ElementDescriptor caps("capsfilter");
        caps.addProperty("caps", QStringLiteral("audio/x-raw, rate=%1").arg(mRate).toUtf8().constData());
        list << ElementDescriptor("audioresample") << caps;
    }
    return list;
}

void KivGstGraphAudioMixer::rebuildMonitors(const QList<int>& ids, const MonitorRebuild& start)
{
    QMutexLocker locker(&mMonitorLock);
    // Replaces the ids still waiting. With 1 under way and 2 and 3 waiting, a new list of 4 drops
    // 2 and 3, and 4 starts when 1 is done.
    mMonitorIds = ids;
    if (!mRebuildingMonitor)
        startNextMonitor(start);
}

void KivGstGraphAudioMixer::handMonitorTurn(KivElementChangeTurn turn)
{
    mMonitorTurn.hand(std::move(turn));
}

// Takes no monitor lock, so a source may answer while its start is still running under that lock.
void KivGstGraphAudioMixer::monitorRelinked()
{
    mMonitorTurn.takeBack().release();
}

bool KivGstGraphAudioMixer::monitorRebuilt(const MonitorRebuild& start)
{
    QMutexLocker locker(&mMonitorLock);
    // A completion that no rebuild is waiting for changes nothing and starts nothing.
    if (!mRebuildingMonitor)
        return false;
    mRebuildingMonitor = false;
    // Before the next start, which hands over a turn of its own.
    mMonitorTurn.takeBack().release();
    startNextMonitor(start);
    return true;
}

bool KivGstGraphAudioMixer::isRebuildingMonitor() const
{
    QMutexLocker locker(&mMonitorLock);
    return mRebuildingMonitor;
}

// The caller holds mMonitorLock, also while start runs, so start must not call back into methods
// that take it.
void KivGstGraphAudioMixer::startNextMonitor(const MonitorRebuild& start)
{
    while (!mMonitorIds.isEmpty()) {
        // An id leaves the queue before its start, so one that can't start is skipped for good.
        // With 5, 7 and 9 waiting and 5 refused, 7 is started and 9 waits for its completion.
        if (start(mMonitorIds.takeFirst())) {
            mRebuildingMonitor = true;
            return;
        }
    }
}
