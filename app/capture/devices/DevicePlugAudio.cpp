// Audio devices that go and come back: their scene entries stay and get a new engine source with
// a sample format, rate and channel count that the device offers.
#include "capture/devices/DevicePlugHandling.h"

#include "capture/parts/scene/CaptureScene.h"
#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>

namespace {

const char* const kAudioMonitorOutput = "default";
constexpr int kRunningWaitMs = 5000;
constexpr int kReactionWaitSliceMs = 100;

} // namespace

// Lets the chooser try formats through the callback until it has a result. The request is
// asynchronous: the returned choice carries a source id, but callers still have to wait for the
// graph's report before using it.
AudioFormatChoice DevicePlugHandling::createAudioSource(const KivGstAudioDevice& device)
{
    InputSignalAudio signal;
    if (device.product == KivGstDevice::PRODUCT_RT62) {
        bool locked = false, progressive = false, hdcp = false;
        int width = 0, height = 0, rate = 0;
        KivGstDeviceStates::VRR_TYPE vrr = KivGstDeviceStates::VRR_TYPE_NONE;
        // Only the sample rate, channel count and success of this query are used; the video values
        // are there because the call demands them. Other products skip it and leave signal at its
        // defaults.
        signal.read = m_devices.getInputSignal(device.getPath(), device.product, locked, width, height, progressive,
                                               rate, signal.sampleRate, signal.channels, hdcp, vrr);
    }
    AudioFormatChooser chooser(device, [this, &device](int sampleRate, AUDIO_FORMAT format, int channels) {
        // Fetched anew for each attempt, since the graph may have gone between two of them; -1
        // tells the chooser that no source was made.
        KivMediaGraph* graph = m_graph();
        if (!graph)
            return -1;
        // Raised before the request, so that the flag is already set when the report arrives.
        m_host.setWaitingForSource(true);
        return graph->createAudioCaptureDeviceAsync(device.getPath(), QString::fromLatin1(kAudioMonitorOutput), false,
                                                    sampleRate, format, channels);
    });
    return chooser.run(signal);
}

void DevicePlugHandling::onAudioDevicePlugged(const QString& deviceId)
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (m_host.isStartingUp()) {
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    // These two lookups let through just one case, an entry without an engine source. An entry
    // with source 7 gets -1 on unplugging; when the device returns, the first lookup gives -1 and
    // the second finds its index.
    if (AVSourceController::findSourceIdByDeviceID(m_scene.sources(), deviceId, false) != -1) {
        qDebug() << Q_FUNC_INFO << "leave, audio device exist in graph";
        return;
    }
    if (AVSourceController::findIndexByDeviceID(m_scene.sources(), deviceId, false) < 0) {
        qDebug() << Q_FUNC_INFO << "leave, audio device not exist in source list";
        return;
    }
    if (!hasGraph(Q_FUNC_INFO))
        return;
    addReturnedAudioSource(deviceId);
    qDebug() << Q_FUNC_INFO << "leave";
}

// The scene entry of the device takes the new source (looked up again after the wait); a new
// entry is appended when it went away meanwhile.
void DevicePlugHandling::enterAudioSource(const QString& deviceId, const KivGstAudioDevice& device,
                                          const AudioFormatChoice& choice)
{
    const bool external = m_devices.isExternalAudioDevice(deviceId);
    // Complete values for a new entry; an existing one takes over just part of them below. Both
    // sample rates start as the chosen one.
    AVSource fresh;
    fresh.type = AVSource::AUDIO_DEVICE;
    fresh.deviceId = deviceId;
    fresh.masterDeviceId = device.masterId;
    fresh.title = m_devices.getDeviceProductName(device);
    fresh.srcId = choice.sourceId;
    fresh.audioSampleRate = choice.sampleRate;
    fresh.inputSampleRate = choice.sampleRate;
    fresh.audioFormat = choice.format;
    fresh.audioChannels = choice.channels;
    const int index = AVSourceController::findIndexByDeviceID(m_scene.sources(), deviceId, false);
    const PREVIEW_MODE mode = m_host.previewMode();
    if (mode == PREVIEW_MODE_SINGLE) {
        qDebug() << Q_FUNC_INFO << fresh.title << (external ? "is external device!" : "is internal device!");
        if (index >= 0) {
            // In single mode the entry gets the new source id and state but keeps its own rate,
            // format and channels.
            AVSource found = m_scene.sources()[index];
            found.srcId = choice.sourceId;
            found.deviceState = 0;
            m_scene.replace(index, found);
        } else {
            fresh.isAutomaticAdd = true;
            fresh.audioSubtype = external ? AVSource::AUDIO_SUBTYPE_EXTERNAL : AVSource::AUDIO_SUBTYPE_INTERNAL;
            m_scene.append(fresh);
        }
        m_host.saveScene();
    } else if (mode == PREVIEW_MODE_MULTIPLE) {
        if (index >= 0) {
            qDebug() << Q_FUNC_INFO << "find audio device in source list";
            // In multiple mode the entry also takes the chosen format, because the device may have
            // come back with one that differs from the stored values.
            AVSource entry = m_scene.sources()[index];
            entry.srcId = choice.sourceId;
            entry.deviceState = 0;
            entry.audioSampleRate = choice.sampleRate;
            entry.inputSampleRate = choice.sampleRate;
            entry.audioFormat = choice.format;
            entry.audioChannels = choice.channels;
            m_scene.replace(index, entry);
        } else {
            qDebug() << Q_FUNC_INFO << "create new pip source to source list";
            // Unlike the entry added in single mode, this one does not count as automatically
            // added and gets no subtype here.
            fresh.zOrder = 0;
            fresh.isAutomaticAdd = false;
            m_scene.append(fresh);
            m_host.saveScene();
        }
        qDebug() << Q_FUNC_INFO << "pip source count:" << m_scene.sources().size();
    }
}

// Takes the engine sources away from the device's audio entries but leaves the entries in the
// scene, where onAudioDevicePlugged finds them later. Outside multiple mode nothing is changed.
void DevicePlugHandling::onAudioDeviceUnplugged(const QString& deviceId)
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (m_host.previewMode() != PREVIEW_MODE_MULTIPLE || m_scene.sources().isEmpty()) {
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    // The scene is read afresh on each pass, because it may change during the wait at the end of
    // the body.
    for (int i = 0; i < m_scene.sources().size(); ++i) {
        AVSource entry = m_scene.sources()[i];
        if (!isAudioInputKind(entry.type) || entry.deviceId != deviceId)
            continue;
        qDebug() << Q_FUNC_INFO << "index" << i;
        if (entry.srcId == -1)
            continue;
        // Saved first, as the entry loses its id before the deletion that needs it.
        const int sourceId = entry.srcId;
        // Present again later as a new source; meanwhile the entry keeps its settings.
        entry.srcId = -1;
        entry.deviceState = 2;
        // The scene forgets the source before it is deleted, so code running during the wait does
        // not find an id that is about to vanish.
        m_scene.replace(i, entry);
        m_host.setWaitingForSource(true);
        m_devices.deleteSource(sourceId);
        qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
        // Deletions go one at a time, each waiting for its report; a failed wait leaves the
        // remaining entries untouched.
        if (!waitForGraphReport(m_removalWaitMs))
            return;
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

// Blocks until the page shows a running state, the graph disappears or limitMs has passed, and
// tells whether the state was reached.
bool DevicePlugHandling::waitForRunningState(int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    const auto running = [this] {
        const KIV_UI_STATE state = m_host.uiState();
        // A range test, so it depends on the enumerators' order: states placed between these two
        // count as running.
        return state >= KIV_UI_STATE_PREVIEW && state <= KIV_UI_STATE_STREAM_AND_RECORD;
    };
    // Handling events here is what allows the state to change while this function blocks. One call
    // spends about 100 ms at most on pending events before the conditions are tested again.
    while (!running() && m_graph() && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kReactionWaitSliceMs);
    // Tested once more, so a state reached in the last slice still counts after the time limit.
    return running();
}

// An audio input of the scene that was held elsewhere is free again: its source is made anew.
void DevicePlugHandling::reviveAudioInput(const QString& deviceId)
{
    if (AVSourceController::findSourceIdByDeviceID(m_scene.sources(), deviceId, false) >= 0) {
        qDebug() << Q_FUNC_INFO << "leave, audio device exist in graph";
        return;
    }
    if (AVSourceController::findIndexByDeviceID(m_scene.sources(), deviceId, false) < 0) {
        qDebug() << Q_FUNC_INFO << "leave, audio device not exist in source list";
        return;
    }
    qDebug() << Q_FUNC_INFO << "Waiting for changing preview state";
    // The source is added to a running graph, and the page may still be on its way to the preview
    // state when the device becomes free.
    const bool running = waitForRunningState(kRunningWaitMs);
    // Comes before the result is looked at, because a vanished graph also ends the wait early.
    if (!hasGraph(Q_FUNC_INFO))
        return;
    if (!running) {
        qDebug() << Q_FUNC_INFO << "timeout, graph is not running!";
        return;
    }
    qDebug() << Q_FUNC_INFO << "check if audio device exist in graph again";
    // Events ran during the wait, so a plug report may have made the source already; without this
    // second look the device could get two.
    if (AVSourceController::findSourceIdByDeviceID(m_scene.sources(), deviceId, false) >= 0) {
        qDebug() << Q_FUNC_INFO << "audio device exist in graph";
        return;
    }
    addReturnedAudioSource(deviceId);
}

// Makes the device's source again and enters it in the scene with the stored audio settings.
void DevicePlugHandling::addReturnedAudioSource(const QString& deviceId)
{
    qDebug() << Q_FUNC_INFO << "add audio source";
    const KivGstAudioDevice device = m_devices.getAudioDeviceById(deviceId);
    const AudioFormatChoice choice = createAudioSource(device);
    // An abandoned choice has no creation to wait for, so the scene entry stays as it was.
    if (choice.abandoned)
        return;
    qDebug() << Q_FUNC_INFO << "Waiting for creating source finished";
    // A refused creation gives no report: its wait runs to the limit.
    if (!waitForGraphReport(m_audioCreationWaitMs))
        return;
    // Entered after the report, so a wait that fails leaves the scene without the new id.
    enterAudioSource(deviceId, device, choice);
    qDebug() << Q_FUNC_INFO << "add audio device to list";
    // Comes last because the new source must be in the scene for the stored settings to reach it.
    m_host.restoreAllAudioSettings();
}
