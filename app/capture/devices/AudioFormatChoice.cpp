/*
 * Chooses the rate, format and channel count for an audio capture source and creates it through
 * the callback. run() makes its attempts in order and stops at the first that yields an id. All
 * attempts write to the same m_choice, so values set by a refused attempt carry over into the next
 * one as its fallbacks.
 */
#include "capture/devices/AudioFormatChoice.h"

#include <QDebug>

namespace {

const int kPreferredRate = 48000;
const int kPreferredChannels = 2;

// The preferred value when offered, else the one already chosen, else the first offered.
int pickPreferred(const QList<int>& offered, int preferred, int chosen)
{
    if (offered.contains(preferred))
        return preferred;
    // first() needs a non-empty list; tryPreferences() returns before calling this when a list is
    // empty.
    return chosen != -1 ? chosen : offered.first();
}

} // namespace

// The device is held by reference and must outlive the chooser.
AudioFormatChooser::AudioFormatChooser(const KivGstAudioDevice& device, Create create)
    : m_device(device)
    , m_create(std::move(create))
{
}

// Counts of 1 and 2 give 2, and 6 gives 8. An unknown count of -1 also gives 2.
int AudioFormatChooser::channelsForSignal(int signalChannels)
{
    return signalChannels <= 2 ? 2 : 8;
}

AudioFormatChoice AudioFormatChooser::run(const InputSignalAudio& signal)
{
    // Starting from a fresh choice lets run() be called again without values from the last call.
    m_choice = AudioFormatChoice();
    if (m_device.product == KivGstDevice::PRODUCT_RT62 && signal.read) {
        // An abandoned attempt ends here without trying the others; a refused one goes on to the
        // preferences.
        if (tryInputSignal(signal) || m_choice.abandoned)
            return m_choice;
    }
    if (!tryPreferences())
        lastResort();
    return m_choice;
}

bool AudioFormatChooser::tryInputSignal(const InputSignalAudio& signal)
{
    const QList<int> rates = m_device.getSupportedSampleRate(AUDIO_FORMAT_F32LE);
    int rate = signal.sampleRate;
    if (!rates.contains(rate)) {
        qDebug() << Q_FUNC_INFO << "not found supported sample rate, using default value";
        if (rates.isEmpty()) {
            qCritical() << Q_FUNC_INFO << "not found supported sample rate!";
            m_choice.abandoned = true;
            return false;
        }
        rate = rates.first();
    }
    // Recorded before the graph is asked, so a refusal leaves them for tryPreferences(). After a
    // refused 44100 Hz signal with 6 channels, a device offering neither 48000 Hz, S16LE nor 2
    // channels is asked for 44100 Hz, F32LE and 8 channels.
    m_choice.sampleRate = rate;
    m_choice.format = AUDIO_FORMAT_F32LE;
    m_choice.channels = channelsForSignal(signal.channels);
    m_choice.sourceId = m_create(rate, AUDIO_FORMAT_F32LE, m_choice.channels);
    qDebug() << Q_FUNC_INFO << "create audio capture device:" << m_device.name << "source id:" << m_choice.sourceId
             << "by current input signal!";
    qDebug() << Q_FUNC_INFO << "current input signal, audio sample rate:" << signal.sampleRate
             << "audio channel:" << signal.channels;
    return m_choice.sourceId != -1;
}

bool AudioFormatChooser::tryPreferences()
{
    // The order matters: the format decides which rates are offered, and rate and format together
    // decide the channel counts. An empty list at any step leads to lastResort().
    const QList<AUDIO_FORMAT> formats = m_device.getSupportedFormat();
    if (formats.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "cannot get audio format:" << m_device.name;
        return false;
    }
    if (formats.contains(AUDIO_FORMAT_S16LE))
        m_choice.format = AUDIO_FORMAT_S16LE;
    else if (m_choice.format == AUDIO_FORMAT_UNKNOWN)
        m_choice.format = formats.first();
    const QList<int> rates = m_device.getSupportedSampleRate(m_choice.format);
    if (rates.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "cannot get audio sample rate" << m_device.name;
        return false;
    }
    m_choice.sampleRate = pickPreferred(rates, kPreferredRate, m_choice.sampleRate);
    const QList<int> channels = m_device.getSupportedChannel(m_choice.sampleRate, m_choice.format);
    if (channels.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "cannot get audio channel" << m_device.name;
        return false;
    }
    m_choice.channels = pickPreferred(channels, kPreferredChannels, m_choice.channels);
    m_choice.sourceId = m_create(m_choice.sampleRate, m_choice.format, m_choice.channels);
    qDebug() << Q_FUNC_INFO << "create audio capture device:" << m_device.name << "source id:" << m_choice.sourceId;
    return m_choice.sourceId != -1;
}

void AudioFormatChooser::lastResort()
{
    // The engine takes the device's own rate and channel count; the record keeps what was chosen.
    m_choice.sourceId = m_create(-1, AUDIO_FORMAT_S16LE, -1);
    qDebug() << Q_FUNC_INFO << "create audio capture device:" << m_device.getPath() << "source id:" << m_choice.sourceId;
}
