/*
 * Lists the sinks and sources of a PulseAudio server as GStreamer devices and reports their
 * arrival and departure. Work is spread over the calling thread, PulseAudio's loop thread, which
 * runs the callbacks, and a watch thread that reconnects. Once the loop runs, context calls are
 * made with it locked or on its own thread, while mMutex guards the two callbacks and the reported
 * keys. onEvent takes mMutex with the loop lock held, so a thread that holds mMutex must not lock
 * the loop.
 */
#include "device/KivPulseDeviceSource.h"

#include "core/logging/KivGstLog.h"
#include "device/KivDevice.h"
#include "device/KivSysfs.h"

#include <pulse/pulseaudio.h>

#include <utility>

#define KIV_LOG_MODULE "PulseDevices"

namespace {

constexpr quint64 pulseFourcc(char a, char b, char c, char d)
{
    // The first letter lands in the highest byte: 'u', 's', 'b', ' ' gives 0x75736220. The cast to
    // quint8 keeps a negative char from spreading its sign into the upper bits.
    return (quint64(quint8(a)) << 24) | (quint64(quint8(b)) << 16) | (quint64(quint8(c)) << 8) | quint64(quint8(d));
}

const char* formatName(pa_sample_format_t format)
{
    switch (format) {
    case PA_SAMPLE_U8: return "U8";
    case PA_SAMPLE_S16LE: return "S16LE";
    case PA_SAMPLE_S16BE: return "S16BE";
    case PA_SAMPLE_FLOAT32LE: return "F32LE";
    case PA_SAMPLE_FLOAT32BE: return "F32BE";
    case PA_SAMPLE_S32LE: return "S32LE";
    case PA_SAMPLE_S32BE: return "S32BE";
    case PA_SAMPLE_S24LE: return "S24LE";
    case PA_SAMPLE_S24BE: return "S24BE";
    case PA_SAMPLE_S24_32LE: return "S24_32LE";
    case PA_SAMPLE_S24_32BE: return "S24_32BE";
    default: return nullptr;
    }
}

GstCaps* capsOf(const pa_sample_spec& spec)
{
    const char* format = formatName(spec.format);
    // A format without a name above, such as mu-law, gives empty caps: the device is still listed,
    // but offers no format.
    if (!format)
        return gst_caps_new_empty();
    return gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, format, "layout", G_TYPE_STRING,
                               "interleaved", "rate", G_TYPE_INT, int(spec.rate), "channels", G_TYPE_INT,
                               int(spec.channels), nullptr);
}

QString proplistText(pa_proplist* list, const char* key)
{
    const char* value = pa_proplist_gets(list, key);
    return value ? QString::fromUtf8(value) : QString();
}

quint64 transportOf(pa_proplist* list)
{
    const QString bus = proplistText(list, PA_PROP_DEVICE_BUS);
    if (bus == QLatin1String("usb"))
        return pulseFourcc('u', 's', 'b', ' ');
    if (bus == QLatin1String("bluetooth"))
        return pulseFourcc('b', 'l', 'u', 'e');
    // Order matters: USB and Bluetooth are settled above, so any other named bus, or an ALSA card
    // without a bus, ends here. A sink with neither, such as a null sink, falls through to the
    // last code.
    if (!bus.isEmpty() || pa_proplist_contains(list, "alsa.card"))
        return pulseFourcc('b', 'l', 't', 'n');
    return pulseFourcc('v', 'i', 'r', 't');
}

// The server's own properties, and the keys that the engine's identification reads.
GstStructure* propertiesOf(pa_proplist* list, const char* name, const char* driver)
{
    GstStructure* s = gst_structure_new_empty("pulse-proplist");
    void* state = nullptr;
    while (const char* key = pa_proplist_iterate(list, &state)) {
        // Values that are not text come back as null and are left out.
        if (const char* value = pa_proplist_gets(list, key))
            gst_structure_set(s, key, G_TYPE_STRING, value, nullptr);
    }
    const QString bus = proplistText(list, PA_PROP_DEVICE_BUS);
    const QString formFactor = proplistText(list, PA_PROP_DEVICE_FORM_FACTOR);
    const bool builtIn = formFactor == QLatin1String("internal") || bus == QLatin1String("pci")
        || bus == QLatin1String("platform");
    QString modelUid = QString::fromUtf8(driver ? driver : "");
    if (bus == QLatin1String("usb")) {
        // The three-argument form of arg fills all places in one pass, so a percent sign in a
        // product name is not taken for a placeholder. A product "Mic" with ids 1234 and 5678
        // gives "Mic:1234:5678"; missing parts stay empty.
        modelUid = QStringLiteral("%1:%2:%3").arg(proplistText(list, PA_PROP_DEVICE_PRODUCT_NAME),
                                                   proplistText(list, PA_PROP_DEVICE_VENDOR_ID),
                                                   proplistText(list, PA_PROP_DEVICE_PRODUCT_ID));
    }
    // Set after the server's properties, so these values replace any of the same name.
    gst_structure_set(s, "uid", G_TYPE_STRING, name, "model-uid", G_TYPE_STRING, modelUid.toUtf8().constData(),
                      "transport", G_TYPE_UINT64, transportOf(list), "built-in", G_TYPE_BOOLEAN,
                      gboolean(builtIn), nullptr);
    // The video half of the same USB device carries the same location.
    QString usbDirectory;
    unsigned int location = 0;
    const QString sysfsPath = proplistText(list, "sysfs.path");
    if (!sysfsPath.isEmpty() && KivSysfs::findUsbDevice(KivSysfs::root() + sysfsPath, usbDirectory)
        && KivSysfs::readLocationId(usbDirectory, location)) {
        // Eight hexadecimal digits padded with zeros: location 0x1200000 becomes "01200000". The
        // field is left out when no USB device or location is found.
        gst_structure_set(s, "device.uniqueid", G_TYPE_STRING,
                          QStringLiteral("%1").arg(location, 8, 16, QLatin1Char('0')).toUtf8().constData(), nullptr);
    }
    return s;
}

// How often a started source looks whether its server still answers, or answers again.
constexpr std::chrono::milliseconds kServerWatchPeriod(1000);

QByteArray keyOf(const char* kind, uint32_t index)
{
    // Sinks and sources are numbered separately by the server, so the prefix keeps "sink:3" and
    // "source:3" apart. A removal event brings just the index, from which the same key can be
    // built again.
    return QStringLiteral("%1:%2").arg(QLatin1String(kind)).arg(index).toUtf8();
}

// Runs on the loop thread; collects what one listing reports.
struct Listing {
    pa_threaded_mainloop* loop;
    QList<GstDevice*> devices;
    int pending = 2;
};

// Info is pa_sink_info or pa_source_info: both listings end the same way.
template <typename Info>
void onListed(pa_context*, const Info* info, int eol, void* data)
{
    auto* listing = static_cast<Listing*>(data);
    // A non-zero eol means the end of the list or, when negative, an error. Either way this
    // listing is over and the waiting thread must be woken.
    if (eol) {
        --listing->pending;
        pa_threaded_mainloop_signal(listing->loop, 0);
        return;
    }
    listing->devices.append(KivPulseDeviceSource::deviceOf(info));
}

void onStateChanged(pa_context*, void* data)
{
    // Wakes the wait in connect, and also the one in listDevices, which would otherwise hang if
    // the server went during a listing.
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(data), 0);
}

} // namespace

GstDevice* KivPulseDeviceSource::deviceOf(const pa_sink_info* info)
{
    GstDevice* device = kiv_device_new(info->description, "Audio/Sink", capsOf(info->sample_spec),
                                       propertiesOf(info->proplist, info->name, info->driver), "pulsesink",
                                       QByteArray::number(info->index).constData());
    kiv_device_set_key(KIV_DEVICE(device), keyOf("sink", info->index).constData());
    return device;
}

GstDevice* KivPulseDeviceSource::deviceOf(const pa_source_info* info)
{
    GstDevice* device = kiv_device_new(info->description, "Audio/Source", capsOf(info->sample_spec),
                                       propertiesOf(info->proplist, info->name, info->driver), "pulsesrc",
                                       QByteArray::number(info->index).constData());
    kiv_device_set_key(KIV_DEVICE(device), keyOf("source", info->index).constData());
    return device;
}

KivPulseDeviceSource::KivPulseDeviceSource() = default;

KivPulseDeviceSource::~KivPulseDeviceSource()
{
    stop();
}

// Expects that no connection is held, since it overwrites mLoop and mContext. On failure both are
// released again, so a non-null mLoop afterwards means that a server did answer.
bool KivPulseDeviceSource::connect(bool tellFailure)
{
    mLoop = pa_threaded_mainloop_new();
    mContext = pa_context_new(pa_threaded_mainloop_get_api(mLoop), "Brevant Nova devices");
    pa_context_set_state_callback(mContext, onStateChanged, mLoop);
    // Locked before the thread starts, so no state change can slip in between reading the state
    // and waiting for the next one.
    pa_threaded_mainloop_lock(mLoop);
    bool ready = false;
    // The flag keeps the client library from launching a server of its own when none is running.
    if (pa_threaded_mainloop_start(mLoop) >= 0 && pa_context_connect(mContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(mContext);
            if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state)) {
                ready = state == PA_CONTEXT_READY;
                break;
            }
            // Releases the lock while waiting and takes it again before returning, which lets the
            // loop thread make progress.
            pa_threaded_mainloop_wait(mLoop);
        }
    }
    pa_threaded_mainloop_unlock(mLoop);
    if (!ready) {
        if (tellFailure)
            KIVLOG(LOG_LEVEL_WARNING, "no PulseAudio server answers; no audio devices");
        disconnect();
    }
    return ready;
}

void KivPulseDeviceSource::disconnect()
{
    if (!mLoop)
        return;
    pa_threaded_mainloop_lock(mLoop);
    // The callbacks are cleared first, so that disconnecting, itself a change of state, calls
    // nothing back.
    pa_context_set_subscribe_callback(mContext, nullptr, nullptr);
    pa_context_set_state_callback(mContext, nullptr, nullptr);
    pa_context_disconnect(mContext);
    pa_context_unref(mContext);
    mContext = nullptr;
    pa_threaded_mainloop_unlock(mLoop);
    // Stopping waits for the loop thread to end, so the lock must have been released, and this
    // must not run on the loop thread.
    pa_threaded_mainloop_stop(mLoop);
    pa_threaded_mainloop_free(mLoop);
    mLoop = nullptr;
}

// With the loop locked.
QList<GstDevice*> KivPulseDeviceSource::listDevices()
{
    Listing listing{mLoop, {}, 2};
    pa_operation* sinks = pa_context_get_sink_info_list(mContext, onListed<pa_sink_info>, &listing);
    pa_operation* sources = pa_context_get_source_info_list(mContext, onListed<pa_source_info>, &listing);
    // Replaces the starting value with the number of requests really issued. The lock is still
    // held, so no callback can have counted down before this line.
    listing.pending = (sinks ? 1 : 0) + (sources ? 1 : 0);
    // The state is checked as well because a lost connection may never deliver the end of a list.
    while (listing.pending > 0 && PA_CONTEXT_IS_GOOD(pa_context_get_state(mContext)))
        pa_threaded_mainloop_wait(mLoop);
    if (sinks)
        pa_operation_unref(sinks);
    if (sources)
        pa_operation_unref(sources);
    return listing.devices;
}

QList<GstDevice*> KivPulseDeviceSource::probe()
{
    if (!connect())
        return {};
    pa_threaded_mainloop_lock(mLoop);
    const QList<GstDevice*> devices = listDevices();
    pa_threaded_mainloop_unlock(mLoop);
    disconnect();
    return devices;
}

bool KivPulseDeviceSource::start(Added added, Removed removed)
{
    {
        // The callbacks must be in place before connecting, as the first devices are reported
        // during this call.
        QMutexLocker locker(&mMutex);
        mAdded = std::move(added);
        mRemoved = std::move(removed);
    }
    // A missing server does not make start fail: the watch thread keeps trying, and the devices
    // are reported once one answers.
    if (connect())
        subscribeAndReport();
    if (mWatch.joinable()) {
        mWatchStop.raise();
        mWatch.join();
    }
    mWatchStop.clear();
    mWatch = std::thread(&KivPulseDeviceSource::watchServer, this);
    return true;
}

// With the context connected: changes from now on are reported, then the devices present.
void KivPulseDeviceSource::subscribeAndReport()
{
    pa_threaded_mainloop_lock(mLoop);
    // Subscribing comes before listing, so a device that appears between the two is caught by an
    // event instead of being missed.
    pa_context_set_subscribe_callback(
        mContext,
        [](pa_context*, pa_subscription_event_type_t type, uint32_t index, void* data) {
            static_cast<KivPulseDeviceSource*>(data)->onEvent(type, index);
        },
        this);
    if (pa_operation* op = pa_context_subscribe(
            mContext, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE), nullptr, nullptr))
        pa_operation_unref(op);
    const QList<GstDevice*> devices = listDevices();
    pa_threaded_mainloop_unlock(mLoop);
    // Reported after unlocking, so that the receiver's work does not hold up the loop thread.
    for (GstDevice* device : devices)
        reportAdded(device);
}

void KivPulseDeviceSource::reportAdded(GstDevice* device)
{
    QMutexLocker locker(&mMutex);
    if (!mAdded) {
        // Nobody wants the device: a floating reference is first turned into an owned one, so that
        // the unref releases it.
        gst_object_unref(gst_object_ref_sink(device));
        return;
    }
    mReported.insert(QString::fromUtf8(kiv_device_get_key(KIV_DEVICE(device))));
    // Runs with mMutex held, on the thread that called start, the watch thread or the loop thread.
    // The callback must not call stop, which joins the one and shuts down the other.
    mAdded(device);
}

// The devices of a server that went: each reported as removed.
void KivPulseDeviceSource::forgetReported()
{
    QMutexLocker locker(&mMutex);
    // Takes the keys and empties the set in one step, so a new server starts from a clean record
    // even when no callback is set.
    const QSet<QString> reported = std::exchange(mReported, {});
    if (!mRemoved)
        return;
    for (const QString& key : reported)
        mRemoved(key);
}

bool KivPulseDeviceSource::isConnected()
{
    if (!mLoop)
        return false;
    pa_threaded_mainloop_lock(mLoop);
    const bool good = PA_CONTEXT_IS_GOOD(pa_context_get_state(mContext));
    pa_threaded_mainloop_unlock(mLoop);
    return good;
}

// The watch thread: once a period, a server that stopped answering takes its devices with it,
// and one that answers again brings its own. A connection is held only while a server answered.
void KivPulseDeviceSource::watchServer()
{
    // The wait serves as both the pause and the stop signal, so stop need not sit out the full
    // period.
    while (!mWatchStop.waitFor(kServerWatchPeriod)) {
        if (isConnected())
            continue;
        // A null mLoop means that no server had answered before, so there is nothing to withdraw.
        if (mLoop) {
            KIVLOG(LOG_LEVEL_WARNING, "the PulseAudio server went; its audio devices are gone");
            forgetReported();
            disconnect();
        }
        // Tried in the same round, so a server that restarted quickly is picked up at once. The
        // argument silences the warning, which would otherwise repeat every second.
        if (connect(false)) {
            KIVLOG(LOG_LEVEL_INFO, "a PulseAudio server answers; its audio devices are listed");
            subscribeAndReport();
        }
    }
}

void KivPulseDeviceSource::stop()
{
    mWatchStop.raise();
    // The watch thread may itself be connecting or disconnecting, so it has to end before the
    // connection is torn down here.
    if (mWatch.joinable())
        mWatch.join();
    // Must come before mMutex is taken: the loop thread may be waiting for that mutex in onEvent
    // while it holds the loop lock, and the opposite order could deadlock.
    disconnect();
    QMutexLocker locker(&mMutex);
    mAdded = nullptr;
    mRemoved = nullptr;
    mReported.clear();
}

// On the loop thread.
void KivPulseDeviceSource::onEvent(unsigned int type, unsigned int index)
{
    // One number packs two facts: which kind of object changed and what happened to it. The
    // subscription asks for sinks and sources alone, so whatever is not a sink is treated as a
    // source.
    const unsigned int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const unsigned int kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    const bool sink = facility == PA_SUBSCRIPTION_EVENT_SINK;
    if (kind == PA_SUBSCRIPTION_EVENT_REMOVE) {
        QMutexLocker locker(&mMutex);
        const QString key = QString::fromUtf8(keyOf(sink ? "sink" : "source", index));
        mReported.remove(key);
        if (mRemoved)
            mRemoved(key);
        return;
    }
    // Changes to an existing device, such as its volume, are ignored.
    if (kind != PA_SUBSCRIPTION_EVENT_NEW)
        return;
    // Called with a pa_sink_info or a pa_source_info.
    auto onAdded = [](pa_context*, const auto* info, int eol, void* data) {
        if (!eol && info)
            static_cast<KivPulseDeviceSource*>(data)->reportAdded(deviceOf(info));
    };
    // The event carries no details, so they are requested here and arrive in a later callback.
    // Waiting for them would block the very thread that has to deliver them.
    pa_operation* op = sink ? pa_context_get_sink_info_by_index(mContext, index, onAdded, this)
                            : pa_context_get_source_info_by_index(mContext, index, onAdded, this);
    if (op)
        pa_operation_unref(op);
}
