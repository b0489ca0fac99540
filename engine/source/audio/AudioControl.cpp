/*
 * Builds the GStreamer elements of a source's audio chain and steers them through setters and
 * getters that work with or without those elements. A control's setter stores the value in a
 * member and pushes it to the element once its pointer is set; the matching getter prefers the
 * element's answer. The chain builders fill those pointers and push the stored values. Monitoring
 * is a separate branch on the tee, switched through its sink's volume and tied to the mute flag.
 * The level list has a lock; the other members have none, so callers must order those calls
 * themselves.
 */
#include "source/audio/AudioControl.h"
#include "device/GraphHelperDevice.h"
#include "source/audio/SoundServer.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "device/audio/AudioDevice.h"

#define KIV_LOG_MODULE "AudioControl"

namespace {

constexpr guint64 kNsPerMs = 1000000;
// The monitor's queue drops its oldest sound once it holds this much.
constexpr int kLeakOldest = 2;
constexpr unsigned long long kMonitorRoomNs = 5000000000ULL;
const QString kDefaultOutput = QStringLiteral("default");

// Both ends count as inside. NaN fails the comparisons, so it is refused like a value out of
// range.
template <typename T>
bool inRange(T value, T low, T high)
{
    return value >= low && value <= high;
}

} // namespace

AudioControl::AudioControl()
{
    KIVLOG(LOG_LEVEL_DEBUG, "audio control created");
}

AudioControl::~AudioControl()
{
    KIVLOG(LOG_LEVEL_DEBUG, "audio control destroyed");
}

// A refused value changes neither member nor element: 10.0 is taken, while 10.5 returns false and
// the old volume stays.
bool AudioControl::setVolume(double volume)
{
    if (!inRange(volume, 0.0, 10.0))
        return false;
    mVolume = volume;
    if (mVolumeElement)
        g_object_set(mVolumeElement, "volume", volume, nullptr);
    return true;
}

// The element's value is written back into mVolume, so a change made directly on the element is
// also kept for the next build.
double AudioControl::getVolume()
{
    if (mVolumeElement)
        g_object_get(mVolumeElement, "volume", &mVolume, nullptr);
    return mVolume;
}

// Mute acts in two places. The volume element silences what arrives from now on, but sound already
// past it can still wait in the monitor's queue, so the monitor sink goes to 0.0 as well. Unmuting
// raises the sink only while monitoring is on.
bool AudioControl::setMute(bool mute)
{
    mMute = mute;
    if (mVolumeElement)
        g_object_set(mVolumeElement, "mute", static_cast<gboolean>(mute), nullptr);
    // Null before the monitor is built, and also when it was built without a sound server.
    if (!mMonitorSink)
        return true;
    if (mute)
        g_object_set(mMonitorSink, "volume", 0.0, nullptr);
    else if (mMonitoring)
        g_object_set(mMonitorSink, "volume", 1.0, nullptr);
    return true;
}

// Unlike getVolume, this writes nothing back: mMute keeps the last value given to setMute, and
// addAudioMonitor goes by that one.
bool AudioControl::getMute()
{
    if (!mVolumeElement)
        return mMute;
    gboolean mute = FALSE;
    g_object_get(mVolumeElement, "mute", &mute, nullptr);
    return mute;
}

// While muted, this sets just the flag and the sink stays at 0.0; a later setMute(false) finds
// mMonitoring true and raises it to 1.0.
bool AudioControl::addAudioMonitor()
{
    if (mMonitorSink && !mMute)
        g_object_set(mMonitorSink, "volume", 1.0, nullptr);
    mMonitoring = true;
    return true;
}

bool AudioControl::removeAudioMonitor()
{
    if (mMonitorSink)
        g_object_set(mMonitorSink, "volume", 0.0, nullptr);
    mMonitoring = false;
    return true;
}

bool AudioControl::isAudioMonitoring()
{
    return mMonitoring;
}

bool AudioControl::isSystemAudioOutput() const
{
    return mMonitorDevice == kDefaultOutput;
}

bool AudioControl::setAudioDelay(int delayMs)
{
    if (!inRange(delayMs, 0, 1000))
        return false;
    if (mDelayElement)
        g_object_set(mDelayElement, "delay", delayMs, nullptr);
    mDelay = delayMs;
    return true;
}

int AudioControl::getAudioDelay()
{
    if (mDelayElement)
        g_object_get(mDelayElement, "delay", &mDelay, nullptr);
    return mDelay;
}

bool AudioControl::setPitch(float pitch)
{
    if (!inRange(pitch, 0.1f, 10.0f))
        return false;
    mPitch = pitch;
    if (mPitchElement)
        g_object_set(mPitchElement, "pitch", pitch, nullptr);
    return true;
}

float AudioControl::getPitch()
{
    if (mPitchElement)
        g_object_get(mPitchElement, "pitch", &mPitch, nullptr);
    return mPitch;
}

// All three values are checked before one is stored, so a refused call leaves the echo as it was.
bool AudioControl::setEcho(unsigned int delayMs, float intensity, float feedback)
{
    if (delayMs > 1000 || !inRange(intensity, 0.0f, 1.0f) || !inRange(feedback, 0.0f, 1.0f))
        return false;
    mEchoDelay = delayMs;
    mEchoIntensity = intensity;
    mEchoFeedback = feedback;
    if (mEchoElement) {
        // audioecho refuses a delay of 0; the shortest delay it takes stands for none.
        const guint64 delayNs = delayMs == 0 ? 1 : delayMs * kNsPerMs;
        g_object_set(mEchoElement, "delay", delayNs, "intensity", intensity, "feedback", feedback,
                     nullptr);
    }
    return true;
}

bool AudioControl::getEcho(unsigned int& delayMs, float& intensity, float& feedback)
{
    if (mEchoElement) {
        guint64 delayNs = 0;
        g_object_get(mEchoElement, "delay", &delayNs, "intensity", &mEchoIntensity, "feedback",
                     &mEchoFeedback, nullptr);
        // Rounds down to whole milliseconds, so the 1 ns that setEcho sends for no delay comes
        // back as 0.
        mEchoDelay = static_cast<unsigned int>(delayNs / kNsPerMs);
    }
    delayMs = mEchoDelay;
    intensity = mEchoIntensity;
    feedback = mEchoFeedback;
    return true;
}

// Switches the posting of messages only. The stored levels are not cleared, so getAudioLevels goes
// on returning the last ones after switching off.
bool AudioControl::enableCalculatingAudioLevels(bool enable)
{
    mCalculatingLevels = enable;
    if (mLevelElement)
        g_object_set(mLevelElement, "post-messages", static_cast<gboolean>(enable), nullptr);
    return true;
}

bool AudioControl::isCalculatingAudioLevels()
{
    if (!mLevelElement)
        return mCalculatingLevels;
    gboolean posting = FALSE;
    g_object_get(mLevelElement, "post-messages", &posting, nullptr);
    return posting;
}

bool AudioControl::setAudioUpdatingInterval(int intervalMs)
{
    if (intervalMs < 1) {
        KIVLOG(LOG_LEVEL_ERROR, "the audio level updating interval [%d] cannot be smaller than 1ms",
               intervalMs);
        return false;
    }
    mLevelInterval = intervalMs;
    // The property reads a 64-bit argument, and the product needs the room: 5000 ms is 5000000000
    // ns, more than 32 bits hold.
    if (mLevelElement)
        g_object_set(mLevelElement, "interval", static_cast<guint64>(intervalMs) * kNsPerMs, nullptr);
    return true;
}

int AudioControl::getAudioUpdatingInterval()
{
    if (!mLevelElement)
        return mLevelInterval;
    guint64 intervalNs = 0;
    g_object_get(mLevelElement, "interval", &intervalNs, nullptr);
    return static_cast<int>(intervalNs / kNsPerMs);
}

// Clears and refills under one lock, so a reader gets the old list or the new one, not a mix. Null
// leaves the list empty. Each value must hold a double.
void AudioControl::setAudioLevels(GValueArray* rms)
{
    QMutexLocker lock(&mLevelsLock);
    mLevels.clear();
    if (!rms)
        return;
    for (guint i = 0; i < rms->n_values; ++i)
        mLevels.append(g_value_get_double(&rms->values[i]));
}

QList<double> AudioControl::getAudioLevels()
{
    QMutexLocker lock(&mLevelsLock);
    return mLevels;
}

GstElement* AudioControl::getLevelElement()
{
    return mLevelElement;
}

void AudioControl::setEffectBin(GstElement* bin)
{
    mEffectBin = bin;
}

GstElement* AudioControl::getEffectBin()
{
    return mEffectBin;
}

void AudioControl::setPitchElement(GstElement* element)
{
    mPitchElement = element;
    if (element)
        setPitch(mPitch);
}

void AudioControl::setEchoElement(GstElement* element)
{
    mEchoElement = element;
    if (element)
        setEcho(mEchoDelay, mEchoIntensity, mEchoFeedback);
}

void AudioControl::enableAudioEffect(bool enable)
{
    mAudioEffect = enable;
}

bool AudioControl::isEnableAudioEffect()
{
    return mAudioEffect;
}

// The pad handed out carries a reference that the caller has to release. The element must already
// be in the bin, since pads link only within one hierarchy.
bool AudioControl::linkBehind(GstPad* previous, GstElement* element, GstPad** output)
{
    if (!GraphHelper::connect(previous, element))
        return false;
    *output = gst_element_get_static_pad(element, "src");
    return *output != nullptr;
}

// audioconvert can turn samples kept in one plane per channel into interleaved ones; the
// capsfilter behind it forces that layout on whatever follows.
bool AudioControl::connectToAudioInterleavedConvert(GstElement* bin, GstElement* previous,
                                                    GstPad** output)
{
    ElementDescriptor filter(QStringLiteral("capsfilter"));
    filter.addProperty(QStringLiteral("caps"), "audio/x-raw,layout=interleaved");
    QList<ElementDescriptor> list{ElementDescriptor(QStringLiteral("audioconvert")), filter};
    GstElement* convert = nullptr;
    if (!GraphHelper::createTransformBin(&convert, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio convert bin");
        return false;
    }
    gst_bin_add(GST_BIN(bin), convert);
    // Stored before linking, so the member still names the bin if the link fails and the bin stays
    // in its parent.
    mInterleaveBin = convert;
    if (!gst_element_link(previous, convert)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio convert");
        return false;
    }
    *output = gst_element_get_static_pad(convert, "src");
    return true;
}

bool AudioControl::connectToAudioDelay(GstElement* bin, GstElement* previous, GstPad** output)
{
    mDelayElement = GraphHelper::addElementToPipeline(bin, "kivaudiodelay", nullptr);
    if (!mDelayElement) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio delay element");
        return false;
    }
    if (!setAudioDelay(mDelay)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set audio delay");
        return false;
    }
    if (!gst_element_link(previous, mDelayElement)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio delay");
        return false;
    }
    *output = gst_element_get_static_pad(mDelayElement, "src");
    return true;
}

// Volume and mute are set before the element is linked, so no sound passes at the element's own
// defaults. After a failed link the element stays in the bin with mVolumeElement set.
bool AudioControl::connectToAudioVolume(GstElement* bin, GstPad* previous, GstPad** output)
{
    mVolumeElement = GraphHelper::addElementToPipeline(bin, "volume", nullptr);
    if (!mVolumeElement) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio volume element");
        return false;
    }
    if (!setVolume(mVolume)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set audio volume");
        return false;
    }
    if (!setMute(mMute)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set mute");
        return false;
    }
    if (!linkBehind(previous, mVolumeElement, output)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to volume element");
        return false;
    }
    return true;
}

// A level message carries the element that posted it, so the name lets its reader tell sources
// apart. With the default members the interval is 100000000 ns and nothing is posted.
bool AudioControl::connectToAudioLevel(GstElement* bin, GstPad* previous, GstPad** output,
                                       QString name)
{
    mLevelElement = GraphHelper::addElementToPipeline(bin, "level", name.toUtf8().constData());
    if (!mLevelElement) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create level element");
        return false;
    }
    g_object_set(mLevelElement, "interval", static_cast<guint64>(mLevelInterval) * kNsPerMs,
                 "post-messages", static_cast<gboolean>(mCalculatingLevels), nullptr);
    if (!linkBehind(previous, mLevelElement, output)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to level element");
        return false;
    }
    return true;
}

// The effect bin is linked as one element, while the separate pitch and echo pointers let setPitch
// and setEcho reach inside it. Both receive their stored values before the bin joins the chain.
bool AudioControl::connectToAudioEffect(GstElement* bin, GstPad* previous, GstPad** output)
{
    GstElement* effect = nullptr;
    GstElement* pitch = nullptr;
    GstElement* echo = nullptr;
    if (!GraphHelper::createAudioEffectBin(&effect, &pitch, &echo)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio effect bin");
        return false;
    }
    mEffectBin = effect;
    setPitchElement(pitch);
    setEchoElement(echo);
    gst_bin_add(GST_BIN(bin), effect);
    if (!linkBehind(previous, effect, output)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to audio effect bin");
        return false;
    }
    return true;
}

// True with an empty name means the default output: connectToAudioMonitor then leaves the device
// property unset and the sound server chooses.
bool AudioControl::monitorDeviceName(QByteArray& name) const
{
    name.clear();
    if (isSystemAudioOutput())
        return true;
    KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE;
    int device = 0;
    if (!GraphHelper::getAudioDevicePath(mMonitorDevice, product, device))
        return false;
    name = AudioDevice(AudioDevice::DEVICE_TYPE_OUTPUT, static_cast<unsigned int>(device))
               .getDeviceUID()
               .toUtf8();
    return true;
}

bool AudioControl::connectToAudioMonitor(GstElement* bin, GstElement* tee)
{
    QByteArray deviceName;
    if (!monitorDeviceName(deviceName)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get device path");
        return false;
    }
    // The branch always plays; monitoring is switched by the sink's volume, never by a rebuild.
    ElementDescriptor sink(QStringLiteral("pulsesink"));
    if (!deviceName.isEmpty())
        sink.addProperty(QStringLiteral("device"), deviceName.constData());
    sink.addProperty(QStringLiteral("volume"), mMonitoring && !mMute ? 1.0 : 0.0);
    // The graph never runs on a sound server's clock: one that goes away would stop every output.
    sink.addProperty(QStringLiteral("provide-clock"), false);
    // The monitor never holds the input back: a server that hands its sound over seconds at a
    // time fills a queue of the default second, and the input's other branches (the mixer and
    // the recordings behind it) would wait each time for the monitor to play the sound first.
    ElementDescriptor queue(QStringLiteral("queue"));
    queue.addProperty(QStringLiteral("leaky"), kLeakOldest);
    // Zero switches a limit off, so the five seconds of max-size-time alone decide when old sound
    // is dropped.
    queue.addProperty(QStringLiteral("max-size-buffers"), 0u);
    queue.addProperty(QStringLiteral("max-size-bytes"), 0u);
    queue.addProperty(QStringLiteral("max-size-time"), kMonitorRoomNs);
    QList<ElementDescriptor> list{queue, ElementDescriptor(QStringLiteral("audioconvert")), sink};
    const bool audible = SoundServer::reachable();
    if (!audible) {
        KIVLOG(LOG_LEVEL_WARNING, "no sound server: the audio plays without a monitor");
        list = SoundServer::absentMonitor();
    }
    GstElement* monitor = nullptr;
    if (!GraphHelper::createSinkBin(&monitor, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio monitor sink bin");
        return false;
    }
    mMonitorBin = monitor;
    // The sink must stay last in the list for this to find it. Without a sound server the pointer
    // is null, so the volume controls leave the replacement branch alone and the build still
    // succeeds.
    mMonitorSink = audible ? list.last().getElement() : nullptr;
    gst_bin_add(GST_BIN(bin), monitor);
    if (!gst_element_link(tee, monitor)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link tee to audio monitor sink bin");
        return false;
    }
    return true;
}
