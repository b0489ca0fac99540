// The GUI thread's half of the input-signal detection, and the forwards to the page's device
// parts (poll, LEDs, colour range).
#include "capture/MainPage.h"

#include "capture/ColorRangeMemory.h"
#include "capture/DeviceChangeIntake.h"
#include "capture/DeviceLedControl.h"
#include "capture/InputSignalPoll.h"
#include "models/AVSourceController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

namespace {

// The page's device-state lock, taken without waiting for the length of one reaction.
class TriedLock {
public:
    explicit TriedLock(QMutex& mutex) : m_mutex(mutex), m_held(mutex.tryLock(0)) {}
    ~TriedLock()
    {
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

void MainPage::onTimerKivDeviceInputSignalProcessing()
{
    m_signalPoll->tick();
}

bool MainPage::changeDeviceLed(int state)
{
    return m_deviceLeds->changeDeviceLed(KIV_DEVICE_LED(state));
}

bool MainPage::changeDeviceLed(QString deviceId, int state)
{
    return m_deviceLeds->changeDeviceLed(deviceId, KIV_DEVICE_LED(state));
}

void MainPage::onTimerDeviceLedBreathing()
{
    m_deviceLeds->onTimerDeviceLedBreathing();
}

bool MainPage::getColorRange(QString path, KivGstDevice::PRODUCT product, COLOR_RANGE_FORMULA& range)
{
    return m_colorRanges->getColorRange(path, product, range);
}

bool MainPage::setColorRange(QString path, KivGstDevice::PRODUCT product, COLOR_RANGE_FORMULA range)
{
    return m_colorRanges->setColorRange(path, product, range);
}

void MainPage::onInputStatesChanged(QString id, int sourceId, bool locked, int width, int height, bool progressive,
                                    int framerate, int format)
{
    qDebug() << Q_FUNC_INFO << "entry" << id << sourceId << locked << width << height << progressive << framerate
             << format;
    if (!hasGraph(Q_FUNC_INFO))
        return;
    TriedLock lock(m_deviceStateMutex);
    if (!lock.held()) {
        qDebug() << Q_FUNC_INFO << "Leave, cannot get lock";
        return;
    }
    if (!hasGraph(Q_FUNC_INFO))
        return;
    if (m_previewMode == PREVIEW_MODE_MULTIPLE) {
        if (sourceId < 0) {
            qCritical() << Q_FUNC_INFO << "source id < 0!";
            qDebug() << Q_FUNC_INFO << "unlock!";
            return;
        }
        const int index = AVSourceController::findIndexbySrcId(m_scene->records(), sourceId, -1);
        if (index < 0)
            return;
        AVSource copy = m_scene->records().at(index);
        const KivGstFrameRate rate = convertFrameRate(id, VIDEO_FORMAT(format == -1 ? copy.deviceSourceFormat : format),
                                                      QSize(width, height), framerate);
        copy.deviceSourceWidth = width;
        copy.deviceSourceHeight = height;
        // A rate the device does not offer is never stored: the source keeps its own.
        if (rate.getFrameRateN() > 0 && rate.getFrameRateD() > 0) {
            copy.deviceSourceFpsN = rate.getFrameRateN();
            copy.deviceSourceFpsD = rate.getFrameRateD();
        } else {
            qWarning() << Q_FUNC_INFO << "no offered rate for" << framerate << ", the source keeps its rate";
        }
        if (format != -1)
            copy.deviceSourceFormat = format;
        editAVSource(copy);
        const int now = AVSourceController::findIndexbySrcId(m_scene->records(), copy.srcId, copy.createdTime);
        if (now >= 0)
            m_scene->records()[now] = copy;
        saveAVSources();
    } else if (m_previewMode == PREVIEW_MODE_SINGLE) {
        if (id.isEmpty()) {
            qCritical() << Q_FUNC_INFO << "dieve id is empty!";
            return;
        }
        if (m_recording)
            return;
        KivGstFrameRate rate = convertFrameRate(id, VIDEO_FORMAT(format), QSize(width, height), framerate);
        if (rate.getFrameRateN() <= 0 || rate.getFrameRateD() <= 0) {
            qWarning() << Q_FUNC_INFO << "no offered rate for" << framerate << ", the source keeps its rate";
            rate = KivGstFrameRate(m_videoSource.deviceSourceFpsN, m_videoSource.deviceSourceFpsD);
        }
        startSinglePreviewByDeviceId(id, width, height, rate.getFrameRateN(), rate.getFrameRateD(),
                                     VIDEO_FORMAT(format), VIDEO_DECODER_SOFTWARE);
        const int index = AVSourceController::findIndexByDeviceID(m_scene->records(), id, true);
        if (index >= 0) {
            AVSource& entry = m_scene->records()[index];
            entry.deviceSourceFormat = format;
            entry.deviceSourceWidth = width;
            entry.deviceSourceHeight = height;
            entry.deviceSourceFpsN = rate.getFrameRateN();
            entry.deviceSourceFpsD = rate.getFrameRateD();
            saveAVSources();
        }
    }
    qDebug() << Q_FUNC_INFO << "leave";
}

void MainPage::onRemoveAndAddAudioSourceBySourceId(int sourceId, int sampleRate, int channels)
{
    qDebug() << Q_FUNC_INFO << "entry";
    TriedLock lock(m_deviceStateMutex);
    if (!lock.held()) {
        qDebug() << Q_FUNC_INFO << "Leave, cannot get lock";
        return;
    }
    qDebug() << Q_FUNC_INFO << "try to remove audio device and add again";
    const int index = AVSourceController::findIndexbySrcId(m_scene->records(), sourceId, -1);
    if (index < 0 || index >= m_scene->records().size()) {
        qCritical() << Q_FUNC_INFO << "leave, index out of range:" << index;
        return;
    }
    AVSource copy = m_scene->records().at(index);
    removeAudioSource(copy);
    copy.audioSampleRate = sampleRate;
    copy.inputSampleRate = sampleRate;
    copy.audioChannels = channels;
    copy.srcId = -1;
    if (m_previewMode == PREVIEW_MODE_MULTIPLE)
        addAVSourceToMultipleMode(copy);
    else
        addAVSourceToSingleleMode(copy);
    qDebug() << Q_FUNC_INFO << "finish to re-add audio device to graph.";
    qDebug() << Q_FUNC_INFO << "leave";
}

void MainPage::onRemoveAndAddRT62VideoSource(QString id, int width, int height, int fpsN, int fpsD, int format)
{
    qDebug() << Q_FUNC_INFO << "entry";
    TriedLock lock(m_deviceStateMutex);
    if (!lock.held()) {
        qDebug() << Q_FUNC_INFO << "Leave, cannot get lock";
        return;
    }
    if (m_previewMode == PREVIEW_MODE_MULTIPLE) {
        // The card's canvas source is made again in place; recording and streaming go on.
        const int index = AVSourceController::findIndexByDeviceID(m_scene->records(), id, true);
        if (index >= 0)
            resetAVSource4Device(m_scene->records().at(index));
        qDebug() << Q_FUNC_INFO << "leave";
        return;
    }
    if (m_recording)
        stopRecording();
    if (m_streaming)
        stopStreaming();
    qDebug() << Q_FUNC_INFO << "re-build graph!";
    startSinglePreviewByDeviceId(id, width, height, fpsN, fpsD, VIDEO_FORMAT(format), VIDEO_DECODER_SOFTWARE);
    qDebug() << Q_FUNC_INFO << "leave";
}

void MainPage::onInputMacrovisionSource(bool protectedInput)
{
    qDebug() << Q_FUNC_INFO << "entry" << protectedInput;
    if (m_previewMode != PREVIEW_MODE_MULTIPLE && m_previewMode != PREVIEW_MODE_SINGLE)
        return;
    if (getVideoDeviceById(m_videoSource.deviceId).product != KivGstDevice::PRODUCT_WC07)
        return;
    const QString text = QCoreApplication::translate("MainPage", "LAB_MACROVISION_SOURCE");
    if (m_previewMode == PREVIEW_MODE_MULTIPLE) {
        if (protectedInput)
            showSourceMessage(text);
        else
            hideSourceMessage();
    } else if (protectedInput) {
        showWC07MacrovisionWarningForSingleMode(text);
    } else {
        hideWC07MacrovisionWarningForSingleMode();
    }
}
