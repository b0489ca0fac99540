// Audio devices that go and come back: their scene entries stay and get a new engine source with
// a sample format, rate and channel count that the device offers.
#include "capture/MainPage.h"

#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"

#include <QDebug>

namespace {

const char* const kAudioMonitorOutput = "default";

} // namespace

// The chooser decides which rate, format and channel count to try; the callback given to it passes
// one such try to the graph and returns the new source id. The creation is asynchronous, so the
// caller has to go through waitForGraphReport before it relies on the source.
AudioFormatChoice MainPage::createAudioSource(const KivGstAudioDevice& device)
{
    InputSignalAudio signal;
    // For other products the signal stays as constructed. The video values are needed only to fill
    // the call's parameters and are dropped; the sample rate, the channel count and the call's
    // result go on to the chooser.
    if (device.product == KivGstDevice::PRODUCT_RT62) {
        bool locked = false, progressive = false, hdcp = false;
        int width = 0, height = 0, rate = 0;
        KivGstDeviceStates::VRR_TYPE vrr = KivGstDeviceStates::VRR_TYPE_NONE;
        signal.read = getInputSignal(device.getPath(), device.product, locked, width, height, progressive, rate,
                                     signal.sampleRate, signal.channels, hdcp, vrr);
    }
    // The lambda holds the device by reference, so it may be used only while this call runs; the
    // chooser that keeps it is a local.
    AudioFormatChooser chooser(device, [this, &device](int sampleRate, AUDIO_FORMAT format, int channels) {
        // With no graph the try yields -1, the value that marks a scene entry without a source,
        // and no wait is flagged.
        if (!m_graph)
            return -1;
        // Raised before the request: if it were set afterwards, it could cover up a report that
        // had already come, and the wait would run to its limit.
        m_waitingForSource = true;
        return m_graph->createAudioCaptureDeviceAsync(device.getPath(), QString::fromLatin1(kAudioMonitorOutput), false,
                                                      sampleRate, format, channels);
    });
    return chooser.run(signal);
}

// The id is taken by value because events run during the wait below and may change the records it
// came from.
void MainPage::onAudioDevicePlugged(QString deviceId)
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (isMainWindowStartingUp()) {
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    // An entry that already has a source id needs nothing; going on would create a second source
    // for the same device. The last argument is false for audio lookups and true for video ones.
    if (AVSourceController::findSourceIdByDeviceID(m_scene->records(), deviceId, false) != -1) {
        qDebug() << Q_FUNC_INFO << "leave, audio device exist in graph";
        return;
    }
    // Only a device that already has a scene entry is brought back, so plugging in an unknown one
    // leaves the scene unchanged.
    if (AVSourceController::findIndexByDeviceID(m_scene->records(), deviceId, false) < 0) {
        qDebug() << Q_FUNC_INFO << "leave, audio device not exist in source list";
        return;
    }
    if (!hasGraph(Q_FUNC_INFO))
        return;
    qDebug() << Q_FUNC_INFO << "add audio source";
    const KivGstAudioDevice device = getAudioDeviceById(deviceId);
    const AudioFormatChoice choice = createAudioSource(device);
    // Nothing is waited for or entered here, so the scene entry stays as it was.
    if (choice.abandoned)
        return;
    qDebug() << Q_FUNC_INFO << "Waiting for creating source finished";
    // A refused creation gives no report: its wait runs to the limit.
    if (!waitForGraphReport(m_audioCreationWaitMs))
        return;
    // Reached after a report and also after a timeout; of the two outcomes of the wait, only a
    // vanished graph ends the method before this.
    enterAudioSource(deviceId, device, choice);
    qDebug() << Q_FUNC_INFO << "add audio device to list";
    restoreAllAudioSettings();
    qDebug() << Q_FUNC_INFO << "leave";
}

// The scene entry of the device takes the new source (looked up again after the wait); a new
// entry is appended when it went away meanwhile.
void MainPage::enterAudioSource(const QString& deviceId, const KivGstAudioDevice& device,
                                const AudioFormatChoice& choice)
{
    // The new record is filled in completely before the lookup, but it is used only when no entry
    // exists. In a preview mode other than single or multiple, nothing is written.
    const bool external = isExternalAudioDevice(deviceId);
    AVSource fresh;
    fresh.type = AVSource::AUDIO_DEVICE;
    fresh.deviceId = deviceId;
    fresh.masterDeviceId = device.masterId;
    fresh.title = getDeviceProductName(device);
    fresh.srcId = choice.sourceId;
    fresh.audioSampleRate = choice.sampleRate;
    // Both rate fields take the chosen rate: a choice of 48000 gives 48000 in each.
    fresh.inputSampleRate = choice.sampleRate;
    fresh.audioFormat = choice.format;
    fresh.audioChannels = choice.channels;
    const int index = AVSourceController::findIndexByDeviceID(m_scene->records(), deviceId, false);
    if (m_previewMode == PREVIEW_MODE_SINGLE) {
        qDebug() << Q_FUNC_INFO << fresh.title << (external ? "is external device!" : "is internal device!");
        if (index >= 0) {
            // In single mode an existing entry takes only the id and the state; the multiple
            // branch below also copies rate, format and channels.
            m_scene->records()[index].srcId = choice.sourceId;
            m_scene->records()[index].deviceState = 0;
        } else {
            fresh.isAutomaticAdd = true;
            fresh.audioSubtype = external ? AVSource::AUDIO_SUBTYPE_EXTERNAL : AVSource::AUDIO_SUBTYPE_INTERNAL;
            m_scene->records().append(fresh);
        }
        saveAVSources();
    } else if (m_previewMode == PREVIEW_MODE_MULTIPLE) {
        if (index >= 0) {
            qDebug() << Q_FUNC_INFO << "find audio device in source list";
            AVSource& entry = m_scene->records()[index];
            entry.srcId = choice.sourceId;
            // Takes back the 2 that onAudioDeviceUnplugged wrote when the device went away.
            entry.deviceState = 0;
            entry.audioSampleRate = choice.sampleRate;
            entry.inputSampleRate = choice.sampleRate;
            entry.audioFormat = choice.format;
            entry.audioChannels = choice.channels;
        } else {
            qDebug() << Q_FUNC_INFO << "create new pip source to source list";
            fresh.zOrder = 0;
            fresh.isAutomaticAdd = false;
            m_scene->records().append(fresh);
            saveAVSources();
        }
        qDebug() << Q_FUNC_INFO << "pip source count:" << m_scene->records().size();
    }
}

// Works in multiple mode only; in other modes the records are left as they are.
void MainPage::onAudioDeviceUnplugged(QString deviceId)
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (m_previewMode != PREVIEW_MODE_MULTIPLE || m_scene->records().isEmpty()) {
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    for (int i = 0; i < m_scene->records().size(); ++i) {
        AVSource& entry = m_scene->records()[i];
        if (entry.type != AVSource::AUDIO_DEVICE || entry.deviceId != deviceId)
            continue;
        qDebug() << Q_FUNC_INFO << "index" << i;
        // This entry has already lost its source, so there is nothing to delete and no report to
        // wait for.
        if (entry.srcId == -1)
            continue;
        // The id is copied because the entry is a reference into the list: the wait below runs
        // events that may change the list, so the reference is not used after it.
        const int sourceId = entry.srcId;
        // Present again later as a new source; meanwhile the entry keeps its settings.
        entry.srcId = -1;
        entry.deviceState = 2;
        m_waitingForSource = true;
        deleteSource(sourceId);
        qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
        // False means that the graph is gone, and the remaining entries are then left untouched.
        // After a timeout the loop goes on.
        if (!waitForGraphReport(m_removalWaitMs))
            return;
    }
    qDebug() << Q_FUNC_INFO << "leave";
}
