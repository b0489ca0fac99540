/*
 * Connects the device helpers to the capture page: the change intake, the LED control, the colour
 * range and the input-signal poll reach the page's devices, scene and outputs through these ports.
 * Lookups and device queries run directly on the calling thread. The poll may run on a detection
 * thread, so its copy of the page's state and its changes to page or scene are queued to the
 * page's thread through onGuiThread(). Such calls return before their work is done, and the work
 * must hold its own copies of what it needs.
 */
#include "capture/page/MainPageDevicePorts.h"

#include "capture/page/MainPage.h"
#include "models/AVSourceController.h"

#include <QDebug>
#include <QMetaObject>
#include <QThread>

#include <memory>

namespace {

// Long enough for a GUI thread between two events, short enough not to hold a stop back.
constexpr int kPageStateWaitMs = 500;

} // namespace

// Only a reference is kept, so the page must outlive the ports and any work they have queued
// captures the page pointer.
MainPage::DevicePorts::DevicePorts(MainPage& page)
    : m_page(page)
{
}

// ---- Change intake

bool MainPage::DevicePorts::isStartingUp()
{
    return m_page.isMainWindowStartingUp();
}

void MainPage::DevicePorts::closeStaleDialogs()
{
    // Runs at once on the calling thread and passes true; closeStaleDialog() further down is the
    // queued form and passes false.
    DeviceChangeIntake::closeStaleModal(true);
}

// Fills info for a change worth handling and returns false for one to drop. An added device is
// looked up in the page's device lists; for other events the master id comes from the scene's
// record instead. waitForPartner is written only for an added RT61, so the caller must set it
// beforehand.
bool MainPage::DevicePorts::describeChange(DEVICE_EVENT event, KivGstDevice::TYPE type, const QString& id,
                                         DeviceUpdateInfo& info, bool& waitForPartner)
{
    if (type != KivGstDevice::TYPE_VIDEO_SOURCE && type != KivGstDevice::TYPE_AUDIO_SOURCE)
        return false;
    const bool video = type == KivGstDevice::TYPE_VIDEO_SOURCE;
    if (event == DEVICE_EVENT_ADDED) {
        // Both lookups are cut down to the common base type so that the conditional has one type;
        // the master id and product read below are part of that base.
        const KivGstDevice device = video ? KivGstDevice(m_page.getVideoDeviceById(id))
                                          : KivGstDevice(m_page.getAudioDeviceById(id));
        info = DeviceUpdateInfo(event, type, device.masterId, id);
        // An RT61 reports its two halves apart; the drain waits longer for the missing one.
        if (device.product == KivGstDevice::PRODUCT_RT61)
            waitForPartner = video ? m_page.getAudioDeviceByMasterId(device.masterId).isEmpty()
                                   : m_page.getVideoDeviceByMasterId(device.masterId).isEmpty();
        return true;
    }
    // Events other than an addition come here. The flag passed as the last argument selects video
    // or audio, so the two are not mixed up.
    const QList<AVSource>& sources = m_page.getAVSources();
    const int index = AVSourceController::findIndexByDeviceID(sources, id, video);
    // A device that no source uses has no record to take a master id from, so its change is
    // dropped.
    if (index < 0) {
        qWarning() << Q_FUNC_INFO << "leave, cannot find index from avsource list by device id!";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "master device info" << sources.at(index).masterDeviceId;
    info = DeviceUpdateInfo(event, type, sources.at(index).masterDeviceId, id);
    return true;
}

// On false, master is left untouched; test the result before using it.
bool MainPage::DevicePorts::sceneAudioMaster(const QString& deviceId, QString& master)
{
    const QList<AVSource>& sources = m_page.getAVSources();
    const int index = AVSourceController::findIndexByDeviceID(sources, deviceId, false);
    if (index < 0)
        return false;
    master = sources.at(index).masterDeviceId;
    return true;
}

void MainPage::DevicePorts::onDevicePlugged(const QString& master)
{
    m_page.onDevicePlugged(master);
}

void MainPage::DevicePorts::onDeviceUnplugged(const QString& master, bool isUsingNextDevice)
{
    m_page.onDeviceUnplugged(master, isUsingNextDevice);
}

void MainPage::DevicePorts::onAudioDevicePlugged(const QString& deviceId)
{
    m_page.onAudioDevicePlugged(deviceId);
}

void MainPage::DevicePorts::onAudioDeviceUnplugged(const QString& deviceId)
{
    m_page.onAudioDeviceUnplugged(deviceId);
}

void MainPage::DevicePorts::reapplyState()
{
    // Passes the mode and state that are already current, so the state is applied again, not
    // changed.
    m_page.changeState(m_page.getPreviewMode(), m_page.getCurrentUiState(), true);
}

// ---- LEDs

DeviceLedPort::Device MainPage::DevicePorts::ledDevice(const KivGstVideoDevice& device)
{
    return {device.id, device.name, device.getPath(), device.product};
}

QList<DeviceLedPort::Device> MainPage::DevicePorts::videoDevices()
{
    QList<Device> devices;
    for (const QString& id : m_page.getVideoDeviceIdList())
        devices.append(ledDevice(m_page.getVideoDeviceById(id)));
    return devices;
}

// Single mode yields the one device of the current source, multiple mode one entry per
// video-device source, and other modes an empty list. A scene with two capture devices and a text
// gives two entries. Duplicates are not filtered: two sources on one device would list it twice.
QList<DeviceLedPort::Device> MainPage::DevicePorts::breathingDevices()
{
    QList<Device> devices;
    if (m_page.getPreviewMode() == PREVIEW_MODE_SINGLE) {
        devices.append(ledDevice(m_page.getVideoDeviceById(m_page.m_videoSource.deviceId)));
    } else if (m_page.getPreviewMode() == PREVIEW_MODE_MULTIPLE) {
        for (const AVSource& source : m_page.getAVSources()) {
            if (source.type == AVSource::VIDEO_DEVICE)
                devices.append(ledDevice(m_page.getVideoDeviceById(source.deviceId)));
        }
    }
    return devices;
}

bool MainPage::DevicePorts::isSupportDeviceLed(const Device& device)
{
    return m_page.isSupportDeviceLed(device.path, device.product);
}

bool MainPage::DevicePorts::isSupportDeviceLedStartUp(const Device& device)
{
    return m_page.isSupportDeviceLedStartUp(device.path, device.product);
}

bool MainPage::DevicePorts::getDeviceLedStartUpStatus(const Device& device, KivGstRT62DeviceController::LED& effect,
                                                    int& red, int& green, int& blue, int& speed)
{
    return m_page.getDeviceLedStartUpStatus(device.path, device.product, effect, red, green, blue, speed);
}

bool MainPage::DevicePorts::setDeviceLed(const Device& device, KIV_DEVICE_LED state)
{
    // The qualified name selects KivDeviceController's own function, bypassing any member of the
    // same name in MainPage. The other qualified calls in these ports work the same way.
    return m_page.KivDeviceController::setDeviceLed(device.path, device.product, state);
}

bool MainPage::DevicePorts::setDeviceLed(const Device& device, KivGstRT62DeviceController::LED effect, int red,
                                       int green, int blue, int speed)
{
    return m_page.KivDeviceController::setDeviceLed(device.path, device.product, effect, red, green, blue, speed);
}

// ---- Colour range

QString MainPage::DevicePorts::videoDeviceIdOfPath(const QString& path)
{
    // Linear search in which the first device with this exact path wins; an empty string means
    // none has it.
    for (const QString& id : m_page.getVideoDeviceIdList()) {
        const KivGstVideoDevice device = m_page.getVideoDeviceById(id);
        if (device.getPath() == path)
            return device.id;
    }
    return QString();
}

bool MainPage::DevicePorts::readColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula& formula)
{
    return m_page.KivDeviceController::getColorRange(path, product, formula);
}

bool MainPage::DevicePorts::writeColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula formula)
{
    return m_page.KivDeviceController::setColorRange(path, product, formula);
}

// ---- Input-signal poll

bool MainPage::DevicePorts::hasGraph()
{
    return m_page.m_graph != nullptr;
}

QMutex& MainPage::DevicePorts::deviceStateMutex()
{
    // Hands out the page's own mutex, not a separate one, so locking it excludes other code that
    // locks m_deviceStateMutex.
    return m_page.m_deviceStateMutex;
}

// The GUI thread writes the scene without a lock, so only it copies it: the detection thread asks
// for the copy and waits a little; a busy GUI thread costs one tick.
bool MainPage::DevicePorts::readPageState(InputSignalPageState& state)
{
    MainPage* page = &m_page;
    const auto copyOfPage = [page] {
        return InputSignalPageState{page->m_previewMode, page->m_scene->sources(), page->m_videoSource};
    };
    // On the page's own thread the copy is made directly. Queuing it and waiting would block the
    // very thread that has to run it, and the wait could only time out.
    if (QThread::currentThread() == page->thread()) {
        state = copyOfPage();
        return true;
    }
    // Shared ownership keeps the hand-over alive for both sides: if the wait ends first, the
    // queued work can still give its copy to a valid object later.
    auto handOver = std::make_shared<InputSignalPageHandOver>();
    onGuiThread([handOver, copyOfPage] { handOver->give(copyOfPage()); });
    // Waits for up to 500 ms; on false the caller has no fresh state and should skip this round.
    return handOver->take(state, kPageStateWaitMs);
}

QList<KivGstVideoDevice> MainPage::DevicePorts::signalDevices()
{
    QList<KivGstVideoDevice> devices;
    for (const QString& id : m_page.getVideoDeviceIdList())
        devices.append(m_page.getVideoDeviceById(id));
    return devices;
}

QList<KivGstAudioDevice> MainPage::DevicePorts::audioDevicesOfMaster(const QString& masterId)
{
    return m_page.getAudioDeviceByMasterId(masterId);
}

bool MainPage::DevicePorts::isSupportGettingInputSignal(const KivGstVideoDevice& device)
{
    return m_page.KivDeviceController::isSupportGettingInputSignal(device.getPath(), device.product);
}

bool MainPage::DevicePorts::getInputSignal(const KivGstVideoDevice& device, InputSignalFacts& f)
{
    // The controller reports through separate output arguments, here the fields of f, so their
    // order must match the controller's parameter list.
    return m_page.KivDeviceController::getInputSignal(device.getPath(), device.product, f.locked, f.width, f.height,
                                                      f.progressive, f.frameRate, f.sampleRate, f.channels, f.hdcp,
                                                      f.vrr);
}

bool MainPage::DevicePorts::getHdrInfo(const KivGstVideoDevice& device, KivGstDeviceStates::DYNAMIC_RANGE& range)
{
    // The controller also reports a colour depth, which is dropped here; the caller gets only the
    // range.
    KivGstDeviceStates::COLOR_DEPTH depth = KivGstDeviceStates::COLOR_DEPTH_8BIT;
    return m_page.KivDeviceController::getHdrInfo(device.getPath(), device.product, range, depth);
}

bool MainPage::DevicePorts::getHdrToSdrHwConvertionMode(const KivGstVideoDevice& device, bool& on)
{
    return m_page.KivDeviceController::getHdrToSdrHwConvertionMode(device.getPath(), device.product, on);
}

bool MainPage::DevicePorts::setHdrToSdrHwConvertionMode(const KivGstVideoDevice& device, bool on)
{
    return m_page.KivDeviceController::setHdrToSdrHwConvertionMode(device.getPath(), device.product, on);
}

KivGstFrameRate MainPage::DevicePorts::convertFrameRate(const QString& id, VIDEO_FORMAT format, QSize size,
                                                      int hundredths)
{
    return m_page.convertFrameRate(id, format, size, hundredths);
}

CaptureModes MainPage::DevicePorts::captureModes(const QString& id)
{
    // The two functions query the page when they are called, not now. They hold the id by value,
    // so the result may outlive this call, but not the page.
    MainPage* page = &m_page;
    return {[page, id](VIDEO_FORMAT format) { return page->getSupportResolution(id, format); },
            [page, id](QSize size, VIDEO_FORMAT format) { return page->getSupportFrameRate(id, size, format); }};
}

bool MainPage::DevicePorts::isUsingVrrRecord()
{
    return m_page.isUsingVrrRecord();
}

void MainPage::DevicePorts::onGuiThread(std::function<void()> work)
{
    // Queued even when called from the page's own thread, so it returns before the work runs. Work
    // queued from one thread runs in the order given. With the page as context object, Qt discards
    // work still pending when the page is destroyed.
    QMetaObject::invokeMethod(&m_page, std::move(work), Qt::QueuedConnection);
}

void MainPage::DevicePorts::closeStaleDialog()
{
    onGuiThread([] { DeviceChangeIntake::closeStaleModal(false); });
}

void MainPage::DevicePorts::stopDetection()
{
    MainPage* page = &m_page;
    // The stop happens later on the page's thread, so the caller can finish its current pass
    // first.
    onGuiThread([page] { page->m_detection.stop(); });
}

void MainPage::DevicePorts::stopRecordingAndStreaming()
{
    MainPage* page = &m_page;
    // Both flags are tested when the work runs, not when it is queued, so an output that ended in
    // between is not stopped again.
    onGuiThread([page] {
        if (page->isRecording())
            page->stopRecording();
        if (page->isStreaming())
            page->stopStreaming();
    });
}

void MainPage::DevicePorts::writeSingleModeSource(const AVSource& source)
{
    MainPage* page = &m_page;
    // The record is captured by value because the caller's reference may be gone by the time this
    // runs.
    onGuiThread([page, source] { page->m_videoSource = source; });
}

void MainPage::DevicePorts::writeAudioFormat(int sourceId, AUDIO_FORMAT format)
{
    MainPage* page = &m_page;
    // The source is looked up by id when the work runs, since it may have moved or been removed
    // since the call; if it is gone, nothing is written.
    onGuiThread([page, sourceId, format] {
        const int index = AVSourceController::findIndexbySrcId(page->getAVSources(), sourceId, -1);
        if (index < 0)
            return;
        // Starts from the scene's present record and changes the audio format alone, so edits made
        // while the work was queued are kept.
        AVSource record = page->getAVSources()[index];
        record.audioFormat = format;
        page->scene().replace(index, record);
    });
}

void MainPage::DevicePorts::restartSinglePreview(const QString& id, int width, int height, int fpsN, int fpsD,
                                               VIDEO_FORMAT format)
{
    MainPage* page = &m_page;
    // Captures the id and numbers by value for the later run. This restart requests the software
    // decoder in all cases.
    onGuiThread([=] { page->startSinglePreviewByDeviceId(id, width, height, fpsN, fpsD, format, VIDEO_DECODER_SOFTWARE); });
}

void MainPage::DevicePorts::inputStatesChanged(const QString& id, int sourceId, bool locked, int width, int height,
                                             bool progressive, int frameRate, int videoFormat)
{
    // Emitted on the calling thread, not through onGuiThread(). With Qt's default connection type,
    // a receiver living in another thread gets the signal queued.
    Q_EMIT m_page.inputStatesChanged(id, sourceId, locked, width, height, progressive, frameRate, videoFormat);
}

void MainPage::DevicePorts::inputStatesUpdated(int sourceId, int product, const InputSignalFacts& f)
{
    // Unpacks the facts into signal arguments; f.vrr is not among them, so receivers do not learn
    // of it here.
    Q_EMIT m_page.inputStatesUpdated(sourceId, product, f.locked, f.width, f.height, f.progressive, f.frameRate,
                                     f.sampleRate, f.channels, f.hdcp);
}

void MainPage::DevicePorts::removeAndAddAudioSourceBySourceId(int sourceId, int sampleRate, int channels)
{
    // Only announces the new sample rate and channel count; replacing the source is up to whatever
    // is connected to the signal.
    Q_EMIT m_page.removeAndAddAudioSourceBySourceId(sourceId, sampleRate, channels);
}

void MainPage::DevicePorts::removeAndAddRT62VideoSource(const QString& id, int width, int height, int fpsN, int fpsD,
                                                      int videoFormat)
{
    Q_EMIT m_page.removeAndAddRT62VideoSource(id, width, height, fpsN, fpsD, videoFormat);
}
