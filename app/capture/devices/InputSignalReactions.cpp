// The GUI thread's half of the input-signal detection.
#include "capture/devices/InputSignalReactions.h"

#include "capture/parts/scene/CaptureScene.h"
#include "media/KivMediaController.h"
#include "models/AVSourceController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>

namespace {

// The page's device-state lock, taken without waiting for the length of one reaction.
class TriedLock {
public:
    // tryLock(0) returns at once with or without the mutex, so the GUI thread does not wait here;
    // m_held keeps the answer for held() and the destructor.
    explicit TriedLock(QMutex& mutex) : m_mutex(mutex), m_held(mutex.tryLock(0)) {}
    ~TriedLock()
    {
        // Unlocking a QMutex that this object did not take is undefined behaviour, so a failed try
        // leaves it alone.
        if (m_held)
            m_mutex.unlock();
    }
    TriedLock(const TriedLock&) = delete;
    TriedLock& operator=(const TriedLock&) = delete;
    bool held() const { return m_held; }

private:
    QMutex& m_mutex;
    bool m_held;
};

} // namespace

// Only references are stored: the host, controller, scene and mutex must outlive this object.
InputSignalReactions::InputSignalReactions(InputSignalHost& host, KivMediaController& devices, CaptureScene& scene,
                                           QMutex& deviceStateLock)
    : m_host(host)
    , m_devices(devices)
    , m_scene(scene)
    , m_lock(deviceStateLock)
{
}

// Holds the lock for the whole reaction and hands the signal to the follower for the current
// preview mode; in any other mode nothing changes. A signal that arrives while the lock is taken
// is dropped, not queued.
void InputSignalReactions::onInputStatesChanged(const QString& id, int sourceId, int width, int height, int framerate,
                                                int format)
{
    if (!m_host.hasGraph()) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return;
    }
    TriedLock lock(m_lock);
    if (!lock.held()) {
        qDebug() << Q_FUNC_INFO << "Leave, cannot get lock";
        return;
    }
    // The first check ran without the lock, so the graph may have gone since; it is asked for
    // again now that the lock is held.
    if (!m_host.hasGraph()) {
        qCritical() << Q_FUNC_INFO << "graph dosen't not exist.";
        return;
    }
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE)
        followCanvasSignal(id, sourceId, width, height, framerate, format);
    else if (m_host.previewMode() == PREVIEW_MODE_SINGLE)
        followSingleSignal(id, width, height, framerate, format);
    qDebug() << Q_FUNC_INFO << "leave";
}

// The canvas record of the card takes the signal's size, an offered rate and its format.
void InputSignalReactions::followCanvasSignal(const QString& id, int sourceId, int width, int height, int framerate,
                                              int format)
{
    if (sourceId < 0) {
        qCritical() << Q_FUNC_INFO << "source id < 0!";
        return;
    }
    const int index = AVSourceController::findIndexbySrcId(m_scene.sources(), sourceId, -1);
    if (index < 0)
        return;
    AVSource copy = m_scene.sources().at(index);
    // A format of -1 means that the signal brought none: the rate is then looked up for the
    // record's own format, which also stays as it is below.
    const KivGstFrameRate rate = m_devices.convertFrameRate(
        id, VIDEO_FORMAT(format == -1 ? copy.deviceSourceFormat : format), QSize(width, height), framerate);
    copy.deviceSourceWidth = width;
    copy.deviceSourceHeight = height;
    // A rate the device does not offer is never stored: the source keeps its own.
    if (rate.getFrameRateN() > 0 && rate.getFrameRateD() > 0) {
        // Both halves of the fraction change together; a new numerator over an old denominator
        // would be another rate, as 60000/1 is not 60000/1001.
        copy.deviceSourceFpsN = rate.getFrameRateN();
        copy.deviceSourceFpsD = rate.getFrameRateD();
    } else {
        qWarning() << Q_FUNC_INFO << "no offered rate for" << framerate << ", the source keeps its rate";
    }
    if (format != -1)
        copy.deviceSourceFormat = format;
    // The host gets the record by non-const reference and may change it, so the scene takes the
    // copy only after this call.
    m_host.editSource(copy);
    // The earlier index may no longer fit after the edit, so the record is looked up again by the
    // id and creation time it has now; if it is gone, nothing is replaced.
    const int now = AVSourceController::findIndexbySrcId(m_scene.sources(), copy.srcId, copy.createdTime);
    if (now >= 0)
        m_scene.replace(now, copy);
    m_host.saveScene();
}

// Single mode starts its preview again at the signal's format, unless it records.
void InputSignalReactions::followSingleSignal(const QString& id, int width, int height, int framerate, int format)
{
    if (id.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "dieve id is empty!";
        return;
    }
    // A running recording keeps its preview: the signal is dropped, and neither the preview nor
    // the scene changes.
    if (m_host.isRecording())
        return;
    KivGstFrameRate rate = m_devices.convertFrameRate(id, VIDEO_FORMAT(format), QSize(width, height), framerate);
    // Without a usable rate the restart still takes the new size and format. A 1280x720 signal
    // with no offered rate, on a source running at 30/1, restarts as 1280x720 at 30/1.
    if (rate.getFrameRateN() <= 0 || rate.getFrameRateD() <= 0) {
        qWarning() << Q_FUNC_INFO << "no offered rate for" << framerate << ", the source keeps its rate";
        const AVSource current = m_host.currentSource();
        rate = KivGstFrameRate(current.deviceSourceFpsN, current.deviceSourceFpsD);
    }
    m_host.restartSinglePreview(id, width, height, rate.getFrameRateN(), rate.getFrameRateD(), VIDEO_FORMAT(format));
    const int index = AVSourceController::findIndexByDeviceID(m_scene.sources(), id, true);
    if (index < 0)
        return;
    AVSource entry = m_scene.sources()[index];
    entry.deviceSourceFormat = format;
    entry.deviceSourceWidth = width;
    entry.deviceSourceHeight = height;
    // The record gets the same rate that the restart got, so the saved scene and the running
    // preview agree.
    entry.deviceSourceFpsN = rate.getFrameRateN();
    entry.deviceSourceFpsD = rate.getFrameRateD();
    m_scene.replace(index, entry);
    m_host.saveScene();
}

// Makes the source again by removing it and adding an edited copy of its record. The copy is what
// carries the remaining settings over to the new source.
void InputSignalReactions::onRemoveAndAddAudioSourceBySourceId(int sourceId, int sampleRate, int channels)
{
    qDebug() << Q_FUNC_INFO << "entry";
    TriedLock lock(m_lock);
    if (!lock.held()) {
        qDebug() << Q_FUNC_INFO << "Leave, cannot get lock";
        return;
    }
    qDebug() << Q_FUNC_INFO << "try to remove audio device and add again";
    const int index = AVSourceController::findIndexbySrcId(m_scene.sources(), sourceId, -1);
    if (index < 0 || index >= m_scene.sources().size()) {
        qCritical() << Q_FUNC_INFO << "leave, index out of range:" << index;
        return;
    }
    AVSource copy = m_scene.sources().at(index);
    // A source that stays must not be added a second time beside itself.
    if (!m_host.removeAudioSource(copy)) {
        qCritical() << Q_FUNC_INFO << "leave, the audio source could not be removed:" << sourceId;
        return;
    }
    copy.audioSampleRate = sampleRate;
    copy.inputSampleRate = sampleRate;
    copy.audioChannels = channels;
    // The old id belonged to the source just removed, so the record goes in without it.
    copy.srcId = -1;
    m_host.addSource(copy);
    qDebug() << Q_FUNC_INFO << "finish to re-add audio device to graph.";
}

// In canvas mode the source is reset from its scene record and the size, rate and format arguments
// are not used. Any other mode stops the outputs and restarts the single preview with them; the
// scene is neither edited nor saved here.
void InputSignalReactions::onRemoveAndAddRT62VideoSource(const QString& id, int width, int height, int fpsN, int fpsD,
                                                         int format)
{
    qDebug() << Q_FUNC_INFO << "entry";
    TriedLock lock(m_lock);
    if (!lock.held()) {
        qDebug() << Q_FUNC_INFO << "Leave, cannot get lock";
        return;
    }
    if (m_host.previewMode() == PREVIEW_MODE_MULTIPLE) {
        // The card's canvas source is made again in place; recording and streaming go on.
        const int index = AVSourceController::findIndexByDeviceID(m_scene.sources(), id, true);
        if (index >= 0)
            m_host.resetDeviceSource(m_scene.sources().at(index));
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    // Recording and streaming are both stopped before the restart, because it rebuilds the graph
    // under them.
    if (m_host.isRecording())
        m_host.stopRecording();
    if (m_host.isStreaming())
        m_host.stopStreaming();
    qDebug() << Q_FUNC_INFO << "re-build graph!";
    m_host.restartSinglePreview(id, width, height, fpsN, fpsD, VIDEO_FORMAT(format));
    qDebug() << Q_FUNC_INFO << "leave";
}

void InputSignalReactions::onInputMacrovisionSource(bool protectedInput)
{
    qDebug() << Q_FUNC_INFO << "entry" << protectedInput;
    const PREVIEW_MODE mode = m_host.previewMode();
    if (mode != PREVIEW_MODE_MULTIPLE && mode != PREVIEW_MODE_SINGLE)
        return;
    // The warning depends on the device of the current source: for any other product it is neither
    // shown nor hidden.
    if (m_devices.getVideoDeviceById(m_host.currentSource().deviceId).product != KivGstDevice::PRODUCT_WC07)
        return;
    const QString text = QCoreApplication::translate("MainPage", "LAB_MACROVISION_SOURCE");
    if (mode == PREVIEW_MODE_MULTIPLE) {
        if (protectedInput)
            m_host.showSourceMessage(text);
        else
            m_host.hideSourceMessage();
    } else if (protectedInput) {
        m_host.showSingleModeWarning(text);
    } else {
        m_host.hideSingleModeWarning();
    }
}
