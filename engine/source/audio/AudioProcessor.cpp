/*
 * Carries one audio track through a processing bin into a tee, which feeds a local monitor branch
 * and an output branch. The chain is built and linked in the owner's bin first, then attached to
 * an upstream element, then started, and at the end taken out of that bin. The stored parameters
 * are the shared state: setters write them and also the live element when there is one, so
 * settings made before the build are applied by it. The monitor branch alone can be replaced while
 * audio runs, by a pad probe on the streaming thread and a helper thread that reports the end.
 */
#include "source/audio/AudioProcessor.h"
#include "device/GraphHelperDevice.h"
#include "source/audio/SoundServer.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/handles/KivThread.h"
#include "device/audio/AudioDevice.h"

#include <utility>

#define KIV_LOG_MODULE "AudioProcessor"

namespace ZuririVEV::Source2 {

namespace {

// The level element takes its interval in nanoseconds: the default 100 ms becomes 100000000.
constexpr guint64 kProcessorNsPerMs = 1000000;
// Upper bound for the wait in checkMonitorState(); completion is signalled when it runs out, too.
constexpr GstClockTime kMonitorStateTimeout = 5 * GST_SECOND;
const QString kProcessorDefaultOutput = QStringLiteral("default");

bool validDelay(int delayMs)
{
    return delayMs >= 0 && delayMs <= 1000;
}

// Linear gain, both ends included: 1.0 leaves the sound unchanged. NaN fails both comparisons and
// is refused.
bool validVolume(double volume)
{
    return volume >= 0.0 && volume <= 10.0;
}

// Monitoring is switched by the sink's volume, so turning it off leaves the branch linked and
// running.
double monitorVolume(bool monitor)
{
    return monitor ? 1.0 : 0.0;
}

// The pulsesink device of a monitor device path; empty for the system's default output.
bool monitorDeviceName(const QString& path, QByteArray& name)
{
    name.clear();
    if (path == kProcessorDefaultOutput)
        return true;
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int device = 0;
    if (!GraphHelper::getAudioDevicePath(path, product, device))
        return false;
    name = AudioDevice(AudioDevice::DEVICE_TYPE_OUTPUT, unsigned(device)).getDeviceUID().toUtf8();
    return true;
}

} // namespace

AudioProcessor::AudioProcessor(const AudioProcessorParam& param)
    : mParam(param)
{
}

AudioProcessor::~AudioProcessor()
{
    delete mMonitorCheckThread;
}

bool AudioProcessor::create(GstElement* bin)
{
    // The flag is set only after everything is linked, and remove() does not clear it, so one
    // object completes a build at most once.
    if (mCreated) {
        KIVLOG(LOG_LEVEL_ERROR, "audio processor is already created");
        return false;
    }
    if (!createProcessingBin()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create to audio processing bin");
        return false;
    }
    // Until the parts are in the owner's bin, this object has to release them itself, so each
    // failure below undoes the steps that went before it.
    mTee = gst_element_factory_make("tee", nullptr);
    if (!mTee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee");
        releaseProcessingBin();
        return false;
    }
    if (!createMonitorSink()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create monitor sink");
        gst_object_unref(std::exchange(mTee, nullptr));
        releaseProcessingBin();
        return false;
    }
    if (!createOutputBin()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create output");
        gst_object_unref(std::exchange(mTee, nullptr));
        gst_object_unref(std::exchange(mMonitorBin, nullptr));
        // The sink lies inside the monitor bin, so its pointer is dropped with the bin and gets no
        // unref of its own.
        mMonitorSink = nullptr;
        releaseProcessingBin();
        return false;
    }
    // The bin takes ownership of the four parts here, which is why later failures no longer unref
    // them. Linking comes after, once they share a parent.
    gst_bin_add_many(GST_BIN(bin), mProcessingBin, mTee, mMonitorBin, mOutputBin, nullptr);
    if (!linkBranches())
        return false;
    applyParam();
    mCreated = true;
    return true;
}

bool AudioProcessor::createProcessingBin()
{
    QList<ElementDescriptor> list;
    if (mParam.convertToInterleaved) {
        ElementDescriptor filter(QStringLiteral("capsfilter"));
        filter.addProperty(QStringLiteral("caps"), "audio/x-raw,layout=interleaved");
        // The converter needs the capsfilter behind it: the fixed layout is what makes it
        // interleave planar input.
        list << ElementDescriptor(QStringLiteral("audioconvert")) << filter;
    }
    ElementDescriptor level(QStringLiteral("level"), mParam.levelName);
    // A value below 1 is raised for the element only: 0 gives 1 * 1000000 ns, while mParam keeps
    // the 0 and applyParam() logs it.
    level.addProperty(QStringLiteral("interval"),
                      static_cast<unsigned long long>(qMax(mParam.levelInterval, 1)) * kProcessorNsPerMs);
    level.addProperty(QStringLiteral("post-messages"), mParam.calculatingLevels);
    list << ElementDescriptor(QStringLiteral("kivaudiodelay")) << ElementDescriptor(QStringLiteral("volume"))
         << level;
    if (!GraphHelper::createTransformBin(&mProcessingBin, list))
        return false;
    // Counted from the end because the optional conversion adds two entries in front: with it the
    // list has 5 entries and first is 2, without it 3 and first is 0. Delay, volume and level must
    // therefore stay the last three, in this order.
    const qsizetype first = list.size() - 3;
    mDelayElement = list.at(first).getElement();
    mVolumeElement = list.at(first + 1).getElement();
    mLevelElement = list.at(first + 2).getElement();
    return true;
}

// The queue gives this branch its own thread behind the tee. Sample format and channel count are
// fixed before the resampler and the rate after it; the default parameters ask for 2 channels of
// S16LE at 48000 Hz.
bool AudioProcessor::createOutputBin()
{
    ElementDescriptor format(QStringLiteral("capsfilter"));
    format.addProperty(QStringLiteral("caps"),
                       QStringLiteral("audio/x-raw, channels=%1, format=S16LE").arg(mParam.channels).toUtf8().constData());
    ElementDescriptor rate(QStringLiteral("capsfilter"));
    rate.addProperty(QStringLiteral("caps"),
                     QStringLiteral("audio/x-raw, rate=%1").arg(mParam.sampleRate).toUtf8().constData());
    QList<ElementDescriptor> list{ElementDescriptor(QStringLiteral("queue")),
                                  ElementDescriptor(QStringLiteral("audioconvert")), format,
                                  ElementDescriptor(QStringLiteral("audioresample")), rate};
    return GraphHelper::createTransformBin(&mOutputBin, list);
}

bool AudioProcessor::createMonitorSink()
{
    QByteArray device;
    if (!monitorDeviceName(mParam.monitorDevice, device)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get device index");
        return false;
    }
    ElementDescriptor sink(QStringLiteral("pulsesink"));
    // With the property left unset, pulsesink plays on the server's default device.
    if (!device.isEmpty())
        sink.addProperty(QStringLiteral("device"), device.constData());
    sink.addProperty(QStringLiteral("volume"), monitorVolume(mParam.monitor));
    QList<ElementDescriptor> list{ElementDescriptor(QStringLiteral("queue")),
                                  ElementDescriptor(QStringLiteral("audioconvert")), sink};
    // Without a sound server the branch is built from a substitute list, so the tee still has its
    // monitor branch and creation can go on.
    const bool audible = SoundServer::reachable();
    if (!audible) {
        KIVLOG(LOG_LEVEL_WARNING, "no sound server: the audio plays without a monitor");
        list = SoundServer::absentMonitor();
    }
    GstElement* bin = nullptr;
    if (!GraphHelper::createSinkBin(&bin, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio monitor sink bin");
        return false;
    }
    mMonitorBin = bin;
    // Null marks a branch without an audible sink: the monitor setting is then only stored, and
    // run() skips the entry.
    mMonitorSink = audible ? list.last().getElement() : nullptr;
    return true;
}

// Everything is in the owner's bin by now: a failure leaves it there for remove().
bool AudioProcessor::linkBranches()
{
    if (!gst_element_link(mTee, mMonitorBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link monitor sink");
        return false;
    }
    if (!gst_element_link(mProcessingBin, mTee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link tee");
        return false;
    }
    if (!gst_element_link(mTee, mOutputBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link output queue");
        return false;
    }
    return true;
}

// Puts the stored settings on the new elements. A delay or volume out of range is logged and not
// passed on, so that element keeps its own default and create() still succeeds.
void AudioProcessor::applyParam()
{
    if (validDelay(mParam.delay))
        g_object_set(mDelayElement, "delay", mParam.delay, nullptr);
    else
        KIVLOG(LOG_LEVEL_ERROR, "invalid audio delay time %d", mParam.delay);
    if (validVolume(mParam.volume))
        g_object_set(mVolumeElement, "volume", mParam.volume, "mute", gboolean(mParam.mute), nullptr);
    else
        KIVLOG(LOG_LEVEL_ERROR, "invalid audio volume %f", mParam.volume);
    g_object_set(mLevelElement, "post-messages", gboolean(mParam.calculatingLevels), nullptr);
    if (mParam.levelInterval < 1)
        KIVLOG(LOG_LEVEL_ERROR, "the audio level updating interval [%d] cannot be smaller than 1ms",
               mParam.levelInterval);
    if (mMonitorSink)
        g_object_set(mMonitorSink, "volume", monitorVolume(mParam.monitor), nullptr);
}

// For failures before the owner's bin has taken the parts; after that, remove() does this work.
// The inner pointers refer to elements of the processing bin and must not outlive it.
void AudioProcessor::releaseProcessingBin()
{
    if (mProcessingBin)
        gst_object_unref(std::exchange(mProcessingBin, nullptr));
    mDelayElement = nullptr;
    mVolumeElement = nullptr;
    mLevelElement = nullptr;
}

bool AudioProcessor::connect(GstElement* upstream)
{
    if (!mCreated) {
        KIVLOG(LOG_LEVEL_ERROR, "audio processor is not created");
        return false;
    }
    if (!gst_element_link(upstream, mProcessingBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio processor");
        return false;
    }
    return true;
}

void AudioProcessor::run()
{
    for (GstElement* element : {mProcessingBin, mTee, mMonitorBin, mMonitorSink, mOutputBin}) {
        if (element)
            gst_element_set_state(element, GST_STATE_PLAYING);
    }
}

void AudioProcessor::remove(GstElement* bin)
{
    for (GstElement** element : {&mProcessingBin, &mTee, &mOutputBin, &mMonitorBin})
        GraphHelper::removeElement(bin, element);
    // With these pointers null, the setters go on storing values without touching elements that
    // are gone.
    mDelayElement = nullptr;
    mVolumeElement = nullptr;
    mLevelElement = nullptr;
    mMonitorSink = nullptr;
}

// A refused value changes neither the element nor the stored delay. Before create() an accepted
// one is only stored, and applyParam() sets it later.
bool AudioProcessor::setAudioDelay(int delayMs)
{
    if (!validDelay(delayMs)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid audio delay time %d", delayMs);
        return false;
    }
    if (mDelayElement)
        g_object_set(mDelayElement, "delay", delayMs, nullptr);
    mParam.delay = delayMs;
    return true;
}

bool AudioProcessor::setVolume(double volume)
{
    if (!validVolume(volume)) {
        KIVLOG(LOG_LEVEL_ERROR, "invalid audio volume %f", volume);
        return false;
    }
    mParam.volume = volume;
    if (mVolumeElement)
        g_object_set(mVolumeElement, "volume", volume, nullptr);
    return true;
}

bool AudioProcessor::setMute(bool mute)
{
    mParam.mute = mute;
    if (mVolumeElement)
        g_object_set(mVolumeElement, "mute", gboolean(mute), nullptr);
    return true;
}

bool AudioProcessor::enableCalculatingAudioLevels(bool enable)
{
    mParam.calculatingLevels = enable;
    if (mLevelElement)
        g_object_set(mLevelElement, "post-messages", gboolean(enable), nullptr);
    return true;
}

bool AudioProcessor::setAudioUpdatingInterval(int intervalMs)
{
    if (intervalMs < 1) {
        KIVLOG(LOG_LEVEL_ERROR, "the audio level updating interval [%d] cannot be smaller than 1ms", intervalMs);
        return false;
    }
    mParam.levelInterval = intervalMs;
    if (mLevelElement)
        g_object_set(mLevelElement, "interval", guint64(intervalMs) * kProcessorNsPerMs, nullptr);
    return true;
}

bool AudioProcessor::setMonitor(bool monitor)
{
    mParam.monitor = monitor;
    if (mMonitorSink)
        g_object_set(mMonitorSink, "volume", monitorVolume(monitor), nullptr);
    return true;
}

// Each setter stores its own field, so a refusal does not roll back earlier ones: with a new delay
// of 20 and a volume of 11, the delay stays at 20, the call returns false and the fields after the
// volume are untouched.
bool AudioProcessor::setParam(const AudioProcessorParam& param)
{
    if (param.delay != mParam.delay && !setAudioDelay(param.delay)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set audio delay");
        return false;
    }
    if (param.volume != mParam.volume && !setVolume(param.volume)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set audio volume");
        return false;
    }
    if (param.mute != mParam.mute)
        setMute(param.mute);
    if (param.calculatingLevels != mParam.calculatingLevels)
        enableCalculatingAudioLevels(param.calculatingLevels);
    if (param.levelInterval != mParam.levelInterval && !setAudioUpdatingInterval(param.levelInterval)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set audio updating interval");
        return false;
    }
    if (param.monitor != mParam.monitor)
        setMonitor(param.monitor);
    // Also takes over the fields that have no setter. The monitor device is read when the monitor
    // is next rebuilt; level name, sample rate and channels are read only during create().
    mParam = param;
    return true;
}

void AudioProcessor::setAudioLevels(const QList<double>& levels)
{
    // Levels are copied whole under the lock, so a reader on another thread gets one complete set.
    QMutexLocker locker(&mLevelsLock);
    mLevels = levels;
}

void AudioProcessor::getAudioLevels(QList<double>& levels)
{
    QMutexLocker locker(&mLevelsLock);
    levels = mLevels;
}

// Finds the tee's pad through the monitor bin's sink pad and blocks it. True means only that the
// probe is in place: the rebuild starts when data next reaches the pad. The failures here signal
// completion before returning.
bool AudioProcessor::reconnectAudioMonitor()
{
    g_autoptr(GstPad) monitorPad = mMonitorBin ? gst_element_get_static_pad(mMonitorBin, "sink") : nullptr;
    if (!monitorPad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sink pad of audio monitor");
        Q_EMIT reconnectAudioMonitorCompleted(this);
        return false;
    }
    g_autoptr(GstPad) teePad = gst_pad_get_peer(monitorPad);
    if (!teePad) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get peer pad of audio monitor");
        Q_EMIT reconnectAudioMonitorCompleted(this);
        return false;
    }
    gst_pad_add_probe(teePad, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, reconnectProbeCb, this, nullptr);
    return true;
}

GstPadProbeReturn AudioProcessor::reconnectProbeCb(GstPad* pad, GstPadProbeInfo*, gpointer data)
{
    static_cast<AudioProcessor*>(data)->rebuildMonitor(pad);
    // The probe works once: removing it lifts the block after the branch has been exchanged.
    return GST_PAD_PROBE_REMOVE;
}

// Runs on the tee pad's streaming thread while the pad is blocked.
void AudioProcessor::rebuildMonitor(GstPad* teePad)
{
    g_autoptr(GstObject) parent = gst_object_get_parent(GST_OBJECT(mMonitorBin));
    if (!parent) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create audio monitor.");
        Q_EMIT reconnectAudioMonitorCompleted(this);
        return;
    }
    // The parent had to be fetched first, since the old bin is the only way from here to the
    // owner's bin, and the new one goes into the same place.
    GraphHelper::removeElement(GST_ELEMENT(parent), &mMonitorBin);
    mMonitorSink = nullptr;
    // Tee source pads are made on request, so the old one is given back; the link below requests
    // another.
    gst_element_release_request_pad(mTee, teePad);
    // Reads the stored device and monitor flag again, which is how a device changed through
    // setParam() takes effect.
    if (!createMonitorSink()) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create audio monitor.");
        Q_EMIT reconnectAudioMonitorCompleted(this);
        return;
    }
    gst_bin_add(GST_BIN(parent), mMonitorBin);
    if (!gst_element_link(mTee, mMonitorBin)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to connect to audio monitor.");
        Q_EMIT reconnectAudioMonitorCompleted(this);
        return;
    }
    delete std::exchange(mMonitorCheckThread, nullptr);
    gst_element_set_state(mMonitorBin, GST_STATE_PLAYING);
    // The wait needs a thread of its own: the sink may need sound to reach its state, and that
    // sound comes through the streaming thread running this code.
    mMonitorCheckThread = new KivThread();
    mMonitorCheckThread->startThread(0, checkMonitorState, this);
}

int AudioProcessor::checkMonitorState(void* data)
{
    auto* self = static_cast<AudioProcessor*>(data);
    // The result is not looked at: the signal says that the attempt is over, not that the monitor
    // plays. It is emitted on the helper thread.
    gst_element_get_state(self->mMonitorBin, nullptr, nullptr, kMonitorStateTimeout);
    Q_EMIT self->reconnectAudioMonitorCompleted(self);
    return 0;
}

} // namespace ZuririVEV::Source2
