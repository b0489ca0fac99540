#include "device/audio/AudioDevice.h"

#include "device/audio/AudioDeviceUnit.h"
#include "device/audio/PulseAudioConnection.h"

#include <pulse/proplist.h>

#include <QList>

#include <mutex>

namespace {

// What the engine reads of one sink or source.
struct DeviceFacts {
    QByteArray name;
    QString description;
    QString product;
    pa_sample_spec spec{};
    bool mute = false;
};

template <typename Info>
DeviceFacts factsOf(const Info& info)
{
    DeviceFacts facts;
    facts.name = info.name ? info.name : "";
    facts.description = QString::fromUtf8(info.description ? info.description : "");
    const char* product = pa_proplist_gets(info.proplist, PA_PROP_DEVICE_PRODUCT_NAME);
    facts.product = QString::fromUtf8(product ? product : "");
    facts.spec = info.sample_spec;
    facts.mute = info.mute != 0;
    return facts;
}

bool readDevice(bool input, unsigned int id, DeviceFacts& facts)
{
    std::shared_ptr<PulseAudioConnection> connection = PulseAudioConnection::shared();
    if (!connection)
        return false;
    bool found = false;
    if (input) {
        connection->sourceByIndex(id, [&](const pa_source_info& info) {
            facts = factsOf(info);
            found = true;
        });
    } else {
        connection->sinkByIndex(id, [&](const pa_sink_info& info) {
            facts = factsOf(info);
            found = true;
        });
    }
    return found;
}

void onSuccess(pa_context*, int success, void* data)
{
    static_cast<PulseAudioConnection::Completion*>(data)->finish(success != 0);
}

// Listeners of device events, served by one subscription for the whole process.
class DeviceListeners {
public:
    enum KIND { ALIVE, FORMAT };
    struct Entry {
        KIND kind;
        bool input;
        unsigned int id;
        AudioDevice::Listener listener;
        void* data;
        bool operator==(const Entry& other) const
        {
            return kind == other.kind && input == other.input && id == other.id
                && listener == other.listener && data == other.data;
        }
    };

    static DeviceListeners& instance()
    {
        static DeviceListeners listeners;
        return listeners;
    }

    bool add(const Entry& entry)
    {
        std::lock_guard lock(mMutex);
        if (!mConnection && !subscribe())
            return false;
        mEntries.append(entry);
        return true;
    }

    bool remove(const Entry& entry)
    {
        std::lock_guard lock(mMutex);
        return mEntries.removeOne(entry);
    }

private:
    bool subscribe()
    {
        std::unique_ptr<PulseAudioConnection> connection = PulseAudioConnection::open();
        const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK
                                                              | PA_SUBSCRIPTION_MASK_SOURCE);
        if (!connection || !connection->subscribe(mask, [this](pa_context*, pa_subscription_event_type_t type, uint32_t index) {
                dispatch(type, index);
            }))
            return false;
        mConnection = std::move(connection);
        return true;
    }

    // A new or removed device is an alive change; any other change may be a new format.
    void dispatch(pa_subscription_event_type_t type, uint32_t index)
    {
        const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        const auto event = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        const bool input = facility == PA_SUBSCRIPTION_EVENT_SOURCE;
        const KIND kind = event == PA_SUBSCRIPTION_EVENT_CHANGE ? FORMAT : ALIVE;
        QList<Entry> matching;
        {
            std::lock_guard lock(mMutex);
            for (const Entry& entry : mEntries) {
                if (entry.kind == kind && entry.input == input && entry.id == index)
                    matching.append(entry);
            }
        }
        for (const Entry& entry : matching)
            entry.listener(entry.id, entry.data);
    }

    std::mutex mMutex;
    QList<Entry> mEntries;
    std::unique_ptr<PulseAudioConnection> mConnection;
};

} // namespace

AudioDevice::AudioDevice(DEVICE_TYPE type, unsigned int id) : mType(type), mId(id) {}

AudioDevice::AudioDevice(const AudioDevice& other) : mType(other.mType), mId(other.mId) {}

AudioDevice& AudioDevice::operator=(const AudioDevice& other)
{
    if (this != &other) {
        mType = other.mType;
        mId = other.mId;
        mUnit.reset();
    }
    return *this;
}

AudioDevice::~AudioDevice() = default;

QString AudioDevice::getDeviceName() const
{
    DeviceFacts facts;
    return readDevice(isInput(), mId, facts) ? facts.description : QString();
}

QString AudioDevice::getDeviceUID() const
{
    return getUID(UID_DEVICE);
}

QString AudioDevice::getModelUID() const
{
    return getUID(UID_MODEL);
}

QString AudioDevice::getUID(unsigned int selector) const
{
    DeviceFacts facts;
    if (!readDevice(isInput(), mId, facts))
        return {};
    switch (selector) {
    case UID_DEVICE:
        return QString::fromUtf8(facts.name);
    case UID_MODEL:
        return facts.product;
    default:
        return {};
    }
}

unsigned int AudioDevice::getStreamId() const
{
    DeviceFacts facts;
    return readDevice(isInput(), mId, facts) ? 1 : 0;
}

int AudioDevice::setRunLoop(void*)
{
    return 0;
}

int AudioDevice::addListener(Listener listener, void* data)
{
    const bool added = DeviceListeners::instance().add(
        {DeviceListeners::ALIVE, isInput(), mId, listener, data});
    return added ? 0 : -1;
}

int AudioDevice::removeListener(Listener listener, void* data)
{
    const bool removed = DeviceListeners::instance().remove(
        {DeviceListeners::ALIVE, isInput(), mId, listener, data});
    return removed ? 0 : -1;
}

int AudioDevice::addStreamFormatListener(Listener listener, void* data)
{
    const bool added = DeviceListeners::instance().add(
        {DeviceListeners::FORMAT, isInput(), mId, listener, data});
    return added ? 0 : -1;
}

int AudioDevice::removeStreamFormatListener(Listener listener, void* data)
{
    const bool removed = DeviceListeners::instance().remove(
        {DeviceListeners::FORMAT, isInput(), mId, listener, data});
    return removed ? 0 : -1;
}

int AudioDevice::isAlive(int& alive) const
{
    if (!PulseAudioConnection::shared())
        return -1;
    DeviceFacts facts;
    alive = readDevice(isInput(), mId, facts) ? 1 : 0;
    return 0;
}

int AudioDevice::getStreamFormat(AudioStreamBasicDescription* format) const
{
    DeviceFacts facts;
    if (!format || !readDevice(isInput(), mId, facts))
        return -1;
    *format = PulseAudioConnection::toDescription(facts.spec);
    return 0;
}

int AudioDevice::setStreamFormat(AudioStreamBasicDescription* format)
{
    AudioStreamBasicDescription current;
    if (!format || getStreamFormat(&current) != 0)
        return -1;
    const bool same = current.mSampleRate == format->mSampleRate
        && current.mChannelsPerFrame == format->mChannelsPerFrame
        && current.mFormat == format->mFormat;
    return same ? 0 : -1;
}

int AudioDevice::getAvailableStreamFormat(AudioStreamRangedDescription** formats, int& count) const
{
    AudioStreamBasicDescription current;
    if (!formats || getStreamFormat(&current) != 0)
        return -1;
    auto* list = new AudioStreamRangedDescription[1];
    list[0].mFormat = current;
    list[0].mSampleRateRange = {current.mSampleRate, current.mSampleRate};
    *formats = list;
    count = 1;
    return 0;
}

int AudioDevice::setMute(bool mute)
{
    std::shared_ptr<PulseAudioConnection> connection = PulseAudioConnection::shared();
    if (!connection)
        return -1;
    const bool done = connection->call([&](pa_context* context, PulseAudioConnection::Completion* completion) {
        return isInput() ? pa_context_set_source_mute_by_index(context, mId, mute, onSuccess, completion)
                         : pa_context_set_sink_mute_by_index(context, mId, mute, onSuccess, completion);
    });
    return done ? 0 : -1;
}

int AudioDevice::getMute(bool& mute) const
{
    DeviceFacts facts;
    if (!readDevice(isInput(), mId, facts))
        return -1;
    mute = facts.mute;
    return 0;
}

int AudioDevice::openDevice()
{
    DeviceFacts facts;
    if (mUnit || !readDevice(isInput(), mId, facts))
        return -1;
    mUnit = std::make_unique<AudioDeviceUnit>(isInput(), facts.name,
                                              PulseAudioConnection::toDescription(facts.spec));
    return 0;
}

int AudioDevice::closeDevice()
{
    if (!mUnit)
        return -1;
    mUnit.reset();
    return 0;
}

unsigned int AudioDevice::getFrameSize() const
{
    return mUnit ? mUnit->getFrameSize() : 0;
}

int AudioDevice::setFrameSize(unsigned int frames)
{
    if (mUnit)
        mUnit->setFrameSize(frames);
    return 0;
}

int AudioDevice::getFormat(AudioStreamBasicDescription* format, unsigned int) const
{
    if (!mUnit)
        return 0;
    if (!format)
        return -1;
    *format = mUnit->getFormat();
    return 0;
}

int AudioDevice::setFormat(AudioStreamBasicDescription* format, unsigned int)
{
    if (!mUnit)
        return 0;
    return format && mUnit->setFormat(*format) ? 0 : -1;
}

int AudioDevice::start()
{
    if (!mUnit)
        return 0;
    return mUnit->start() ? 0 : -1;
}

int AudioDevice::stop()
{
    if (mUnit)
        mUnit->stop();
    return 0;
}

int AudioDevice::setRenderCallback(RenderCallback callback, void* data)
{
    if (!mUnit)
        return -1;
    mUnit->setRenderCallback(callback, data);
    return 0;
}
