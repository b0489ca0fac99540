/*
 * Records from a PulseAudio device and builds the chain behind it: optional caps, a merge to
 * stereo for three or more channels, delay, volume, level, an optional effect, and a tee that
 * feeds a monitor and an output queue. The setters store format and device before the graph is
 * made; onCreateGraph() makes the head and onDecodeSource() the rest. syncSourceWithGraph() starts
 * the chain from its far end back to the source. A capture watch reports when the input is lost or
 * back, and the monitor branch can be rebuilt alone.
 */
#include "source/audio/AudioCaptureSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "device/GraphHelperDevice.h"
#include "source/audio/AudioConvert.h"
#include "source/audio/LiveCaptureWatch.h"
#include "device/audio/AudioDevice.h"

#define KIV_LOG_MODULE "AudioCaptureSource"

namespace {

constexpr quint64 kRt61SettleNs = 500000000;
constexpr GstClockTime kMonitorStartTimeout = 5 * GST_SECOND;
constexpr int kReTimestamp = 1;
// Read every 10 ms, so a live input reaches the mixer within tens of milliseconds; room for
// three seconds, so a server that hands over its sound in bursts loses none of it.
constexpr gint64 kCaptureLatencyUs = 10000;
// 3000000 µs of buffer hold 300 reads of 10000 µs. Both constants are 64 bits wide because the
// element's properties are, and g_object_set() reads its variable arguments at the property's
// width.
constexpr gint64 kCaptureBufferUs = 3000000;

} // namespace

AudioCaptureSource::AudioCaptureSource(int id, bool isMultipleOutput, bool isDecodeSource)
    : CaptureSource(id, SOURCE_TYPE_AUDIO_CAPTURE, isMultipleOutput, isDecodeSource)
{
}

AudioCaptureSource::~AudioCaptureSource()
{
    mCaptureWatch.reset();
    mChannelMerge.reset();
    mMonitorCheckThread.reset();
    // A bin that was never put into another one still has its floating reference, which nobody
    // else will release; sinking and dropping it frees the bin. One with a parent belongs to that
    // parent.
    if (mConvertAudioBin && !GST_OBJECT_PARENT(mConvertAudioBin))
        gst_object_unref(gst_object_ref_sink(mConvertAudioBin));
}

void AudioCaptureSource::setDevicePath(QString path)
{
    CaptureSource::setDevicePath(path);
}

void AudioCaptureSource::setProperty(int sampleRate, AUDIO_FORMAT format, int channels,
                                     AUDIO_INPUT input)
{
    mSampleRate = sampleRate;
    mFormat = format;
    mChannels = channels;
    mAudioInput = input;
    mMediaType = QStringLiteral("audio/x-raw");
}

void AudioCaptureSource::setAudioMonitor(QString device, bool enable)
{
    // Only stores the choice; a branch already built is left alone until reconnectAudioMonitor()
    // replaces it.
    mMonitorDevice = device;
    mMonitoring = enable;
}

bool AudioCaptureSource::isAudioMonitoring()
{
    return mMonitoring;
}

GstElement* AudioCaptureSource::getConvertAudioBin()
{
    // Made on the first call and the same bin afterwards, until releaseConvertAudioBin() clears
    // it. The caller gets a plain pointer with no reference of its own.
    if (!mConvertAudioBin)
        mConvertAudioBin = gst_bin_new(nullptr);
    return mConvertAudioBin;
}

bool AudioCaptureSource::needAudioConvert(int sampleRate, int channels) const
{
    // One difference is enough: a source at 48000 with 2 channels needs converting for 44100 with
    // 2, but not for 48000 with 2. A stored -1 differs from any real rate or channel count and so
    // asks for conversion.
    return sampleRate != mSampleRate || channels != mChannels;
}

bool AudioCaptureSource::addCaptureElement(const QByteArray& deviceName, const char* failText)
{
    mSourceElement = GraphHelper::addElementToPipeline(mPipeline, "pulsesrc", nullptr);
    if (!mSourceElement) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failText);
        return false;
    }
    if (!deviceName.isEmpty())
        g_object_set(mSourceElement, "device", deviceName.constData(), nullptr);
    // The graph's clock rules: each read is stamped on arrival, then the watch makes the times
    // continuous.
    g_object_set(mSourceElement, "provide-clock", FALSE, "slave-method", kReTimestamp, "latency-time",
                 kCaptureLatencyUs, "buffer-time", kCaptureBufferUs, nullptr);
    // The handlers use this object without owning it, so the destructor and removeGraph() drop the
    // watch before anything else.
    const int id = mId;
    mCaptureWatch = std::make_unique<LiveCaptureWatch>(
        mSourceElement, LiveCaptureWatch::Handlers{[this, id] { Q_EMIT captureLost(id); },
                                                   [this, id] { Q_EMIT captureBack(id); }});
    return true;
}

bool AudioCaptureSource::onCreateGraph(GstElement** out)
{
    int device = 0;
    if (!GraphHelper::getAudioDevicePath(mDevicePath, mProduct, device)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get device path");
        return false;
    }
    const QByteArray deviceName =
        AudioDevice(AudioDevice::DEVICE_TYPE_INPUT, static_cast<unsigned int>(device)).getDeviceUID().toUtf8();
    // An empty name must stop here: addCaptureElement() would skip the device property, and the
    // sound server would record from its default input instead of the chosen one.
    if (deviceName.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "no audio input device %d", device);
        return false;
    }
    if (!addCaptureElement(deviceName, "failed to create audio source element"))
        return false;
    // Only this product gets dropData(), with a time of 500000000 ns, half a second; if that
    // cannot be set up, the graph fails.
    if (mProduct == KivGstDevice::PRODUCT_RT61 && !dropData(mSourceElement, kRt61SettleNs, 0)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to handle RT61 audio");
        return false;
    }
    // A -1 for either value leaves the format open: no caps filter is made and the capture element
    // itself is the output. With 48000 and 2 the code goes on to the filter.
    if (mSampleRate == -1 || mChannels == -1) {
        *out = mSourceElement;
        return true;
    }
    if (!connectSourceCapsFilter()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect capsfilter");
        return false;
    }
    *out = mSourceCapsFilter;
    return true;
}

bool AudioCaptureSource::connectSourceCapsFilter()
{
    mSourceCapsFilter = GraphHelper::addElementToPipeline(mPipeline, "capsfilter", nullptr);
    if (!mSourceCapsFilter) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create capsfilter element");
        return false;
    }
    GstCaps* caps = nullptr;
    if (mMediaType == QStringLiteral("audio/x-raw")) {
        caps = gst_caps_new_simple(
            "audio/x-raw", "format", G_TYPE_STRING,
            GraphHelper::getAudioFormatName(mFormat).toUtf8().constData(), "channels", G_TYPE_INT,
            mChannels, "rate", G_TYPE_INT, mSampleRate, nullptr);
    }
    // Reached with null when mMediaType is anything but raw audio. The filter is already in the
    // pipeline by then, so it is taken out again and its pointer cleared.
    if (!caps) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create caps");
        GraphHelper::removeElement(mPipeline, &mSourceCapsFilter);
        return false;
    }
    g_object_set(mSourceCapsFilter, "caps", caps, nullptr);
    // The filter holds its own reference to the caps, so the one made here is released.
    gst_caps_unref(caps);
    if (!gst_element_link(mSourceElement, mSourceCapsFilter)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to capsfilter element");
        return false;
    }
    return true;
}

bool AudioCaptureSource::onDecodeSource(GstElement* input)
{
    // A first value only: connectChain() moves it to the output queue once the whole chain is
    // linked. If a step fails, it still names the input.
    mDecodeOutputElement = input;
    GstElement* current = input;
    // Six channels are merged to two at the same rate, in S16LE; one or two channels, or an open
    // count of -1, go straight to the chain.
    if (mChannels >= 3 && !connectChannelMerge(&current)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio channel merge");
        return false;
    }
    if (!connectChain(current))
        return false;
    if (mCreateGraphMode)
        Q_EMIT AudioCaptureSourceReady(mId, true);
    return true;
}

bool AudioCaptureSource::connectChannelMerge(GstElement** current)
{
    mChannelMerge = std::make_unique<AudioConvert>(mFormat, mSampleRate, mChannels,
                                                   AUDIO_FORMAT_S16LE, mSampleRate, 2);
    // Connected before the merge starts, so an early report is not missed. Being queued, the slot
    // runs from this object's event loop and not in the middle of the building below.
    connect(mChannelMerge.get(), &AudioConvert::connectAudioConvertStatus, this,
            &AudioCaptureSource::onConnectAudioConvertStatus, Qt::QueuedConnection);
    GstElement* merged = nullptr;
    if (!mChannelMerge->connectToAudioConvert(mPipeline, *current, &merged)) {
        // The merge's failure still reaches onConnectAudioConvertStatus, queued.
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio merge");
        mChannelMerge.reset();
        return false;
    }
    *current = merged;
    return true;
}

bool AudioCaptureSource::connectChain(GstElement* current)
{
    GstPad* next = nullptr;
    if (!connectToAudioDelay(mPipeline, current, &next)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio delay");
        return false;
    }
    // Each step hands back a new pad through next, and the handle takes over its reference.
    // Adopting the following pad releases the one before, so an early return leaks none of them.
    KivGst::Handle<GstPad> output = KivGst::adopt(next);
    if (!connectToAudioVolume(mPipeline, output.get(), &next)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio volume");
        return false;
    }
    output = KivGst::adopt(next);
    // The id keeps the name distinct: source 7 gets "level_7", which tells its element from those
    // of other sources.
    if (!connectToAudioLevel(mPipeline, output.get(), &next, QStringLiteral("level_%1").arg(mId))) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to level");
        return false;
    }
    output = KivGst::adopt(next);
    // With effects off, output stays the pad behind the level, and the tee is linked to that one.
    if (isEnableAudioEffect()) {
        if (!connectToAudioEffect(mPipeline, output.get(), &next)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio effect");
            return false;
        }
        output = KivGst::adopt(next);
    }
    mTee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!mTee || !GraphHelper::connect(output.get(), mTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to tee");
        return false;
    }
    if (!connectMonitor()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio monitor");
        return false;
    }
    // The queue gives this branch a thread of its own, so a slow receiver behind it does not hold
    // up the tee until the queue is full.
    mOutputQueue = GraphHelper::addElementToPipeline(mPipeline, "queue", nullptr);
    if (!mOutputQueue || !gst_element_link(mTee, mOutputQueue)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to output queue");
        return false;
    }
    mDecodeOutputElement = mOutputQueue;
    return true;
}

// The monitor prerolls on its own: a running graph never waits for the input's first sound to
// reach the sound server, nor pauses the other outputs meanwhile.
bool AudioCaptureSource::connectMonitor()
{
    if (!connectToAudioMonitor(mPipeline, mTee))
        return false;
    g_object_set(mMonitorBin, "async-handling", TRUE, nullptr);
    followMonitor();
    return true;
}

// The monitor plays on the input's server: it comes back with the input, and first.
void AudioCaptureSource::followMonitor()
{
    // Called with mMonitorBin null as well, while the monitor is being rebuilt, so that the watch
    // lets go of the old bin before the new one is made.
    if (mCaptureWatch)
        mCaptureWatch->setCompanion(mMonitorBin);
}

void AudioCaptureSource::onConnectAudioConvertStatus(bool done)
{
    // After a failed merge the object is gone before the queued call runs, hence the test.
    // Disconnecting makes the first report the one that counts for this merge.
    if (mChannelMerge)
        disconnect(mChannelMerge.get(), &AudioConvert::connectAudioConvertStatus, this,
                   &AudioCaptureSource::onConnectAudioConvertStatus);
    Q_EMIT AudioCaptureSourceReady(mId, done);
}

bool AudioCaptureSource::syncSourceWithGraph()
{
    // The convert bin is made on first request and is not ours to play until the mixer took it in.
    GstElement* convert = mConvertAudioBin && GST_OBJECT_PARENT(mConvertAudioBin) ? mConvertAudioBin : nullptr;
    // The list runs against the flow, so each element is handled before the one that feeds it, and
    // the capture starts last through the base class. If the list fails, the base class is not
    // called and the source stays unstarted.
    return syncInOrder({convert, mOutputQueue, mMonitorBin, mTee, mEffectBin, mLevelElement,
                        mVolumeElement, mDelayElement})
           && CaptureSource::syncSourceWithGraph();
}

void AudioCaptureSource::releaseConvertAudioBin(GstElement* pipeline)
{
    // Two cases: a bin the mixer never took is freed here and its pointer cleared; one that has a
    // parent is left to removeElement().
    if (mConvertAudioBin && !GST_OBJECT_PARENT(mConvertAudioBin)) {
        gst_object_unref(gst_object_ref_sink(mConvertAudioBin));
        mConvertAudioBin = nullptr;
    }
    GraphHelper::removeElement(pipeline, &mConvertAudioBin);
}

bool AudioCaptureSource::removeGraph(GstElement* pipeline)
{
    // The watch was built on mSourceElement and has been given mMonitorBin, so it must go before
    // either element does.
    mCaptureWatch.reset();
    if (!CaptureSource::removeGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove elements from the graph");
        return false;
    }
    if (mChannelMerge) {
        mChannelMerge->removeGraph();
        mChannelMerge.reset();
    }
    // waitForMonitor() reads mMonitorBin on this thread, so the thread is dropped before the loop
    // below removes that bin.
    mMonitorCheckThread.reset();
    for (GstElement** element : {&mDelayElement, &mVolumeElement, &mLevelElement, &mEffectBin,
                                 &mTee, &mMonitorBin, &mOutputQueue})
        GraphHelper::removeElement(pipeline, element);
    releaseConvertAudioBin(pipeline);
    mInterleaveBin = nullptr;
    mMonitorSink = nullptr;
    mPitchElement = nullptr;
    mEchoElement = nullptr;
    mDecodeOutputElement = nullptr;
    return true;
}

bool AudioCaptureSource::reconnectAudioMonitor()
{
    // True from this method means only that the rebuild was requested. The end is told by
    // reconnectAudioMonitorCompleted, which the failure paths emit too, so a caller waiting for
    // the signal is not left hanging.
    g_autoptr(GstPad) sinkPad = mMonitorBin ? gst_element_get_static_pad(mMonitorBin, "sink") : nullptr;
    if (!sinkPad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad of audio monitor");
        Q_EMIT reconnectAudioMonitorCompleted(mId);
        return false;
    }
    g_autoptr(GstPad) teePad = gst_pad_get_peer(sinkPad);
    if (!teePad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get peer pad of audio monitor");
        Q_EMIT reconnectAudioMonitorCompleted(mId);
        return false;
    }
    // An idle probe runs at once when nothing flows, so the rebuild never waits for data.
    gst_pad_add_probe(teePad, GST_PAD_PROBE_TYPE_IDLE, onMonitorPadIdle, this, nullptr);
    return true;
}

GstPadProbeReturn AudioCaptureSource::onMonitorPadIdle(GstPad* pad, GstPadProbeInfo*, gpointer data)
{
    static_cast<AudioCaptureSource*>(data)->rebuildMonitor(pad);
    // Removing the probe makes it run once; kept, it would rebuild the monitor each time the pad
    // fell idle.
    return GST_PAD_PROBE_REMOVE;
}

void AudioCaptureSource::rebuildMonitor(GstPad* teePad)
{
    // The lock keeps a state change of the pipeline from starting the bin again while it is taken
    // down. The bin must reach NULL before it is removed, since GStreamer elements may not be
    // disposed of in a higher state.
    gst_element_set_locked_state(mMonitorBin, TRUE);
    gst_element_set_state(mMonitorBin, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(mPipeline), mMonitorBin);
    mMonitorBin = nullptr;
    mMonitorSink = nullptr;
    followMonitor();
    // The tee's pad was made on request for the old branch. Unless it is given back, every rebuild
    // would leave one more unlinked pad on the tee.
    gst_element_release_request_pad(mTee, teePad);
    if (!connectMonitor()) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to connect to audio monitor.");
        Q_EMIT reconnectAudioMonitorCompleted(mId);
        return;
    }
    mMonitorCheckThread.reset();
    // The new branch takes the pipeline's state: playing while the graph plays, else resting.
    gst_element_sync_state_with_parent(mMonitorBin);
    // Waiting happens on a separate thread because this method runs inside a pad probe, where
    // blocking would hold up the tee's data for as long as the wait lasts.
    mMonitorCheckThread = std::make_unique<KivThread>();
    mMonitorCheckThread->startThread(0, waitForMonitor, this);
}

int AudioCaptureSource::waitForMonitor(void* data)
{
    auto* source = static_cast<AudioCaptureSource*>(data);
    // The result is not looked at: the signal follows after success, failure or five seconds
    // without an answer. It says that the rebuild is over, not that the monitor plays.
    gst_element_get_state(source->mMonitorBin, nullptr, nullptr, kMonitorStartTimeout);
    Q_EMIT source->reconnectAudioMonitorCompleted(source->getId());
    return 0;
}

bool AudioCaptureSource::commitDeviceFormatToSystem()
{
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int device = 0;
    if (!GraphHelper::getAudioDevicePath(mDevicePath, product, device)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get the device path.");
        return false;
    }
    // Other products need nothing set here, and that counts as success.
    if (product != KivGstDevice::PRODUCT_RT62)
        return true;
    AudioDevice input(AudioDevice::DEVICE_TYPE_INPUT, static_cast<unsigned int>(device));
    AudioStreamRangedDescription* formats = nullptr;
    int count = 0;
    if (input.getAvailableStreamFormat(&formats, count) != 0) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get available stream format.");
        return false;
    }
    std::unique_ptr<AudioStreamRangedDescription[]> owned(formats);
    for (int i = 0; i < count; ++i) {
        AudioStreamBasicDescription& format = formats[i].mFormat;
        // Rate and channel count alone decide, and the first match is used. For 48000 and 2,
        // entries of 44100 with 2 or 48000 with 1 are passed over. If none fits, the loop runs out
        // and the method returns false.
        if (format.mSampleRate != mSampleRate || static_cast<int>(format.mChannelsPerFrame) != mChannels)
            continue;
        if (input.setStreamFormat(&format) != 0) {
            KIVLOG(LOG_LEVEL_ERROR, "Failed to set the target format to the device.");
            return false;
        }
        return true;
    }
    KIVLOG(LOG_LEVEL_ERROR, "The target format is invalid.");
    return false;
}
