/*
 * Gives the input-signal poll its access to the page across threads. Device queries go straight to
 * the page on the calling thread, while the scene and preview state are copied on the GUI thread
 * and changes to the page's state are queued there. Findings leave as the page's own signals.
 * Queued work reports nothing back, so a caller can't take it as done when the method returns.
 */
#include "capture/page/SignalPollAdapter.h"

#include "capture/devices/DeviceChangeIntake.h"
#include "models/AVSourceController.h"

#include <QDebug>
#include <QMetaObject>
#include <QThread>

#include <memory>

namespace {

// Long enough for a GUI thread between two events, short enough not to hold a stop back.
constexpr int kPageStateWaitMs = 500;

} // namespace

// Keeps only a reference, so the page must outlive the adapter.
MainPage::SignalPollAdapter::SignalPollAdapter(MainPage& page)
    : m_page(page)
{
}

bool MainPage::SignalPollAdapter::hasGraph()
{
    return m_page.m_graph != nullptr;
}

// This is the page's own mutex, not a copy: while the caller holds it, stopPreview waits up to
// 5000 ms and then gives up with false.
QMutex& MainPage::SignalPollAdapter::deviceStateMutex()
{
    return m_page.m_deviceStateMutex;
}

// The GUI thread writes the scene without a lock, so only it copies it: the detection thread asks
// for the copy and waits a little; a busy GUI thread costs one tick.
bool MainPage::SignalPollAdapter::readPageState(InputSignalPageState& state)
{
    MainPage* page = &m_page;
    // Captures the page pointer and not the adapter, since the copy may be made after this method
    // has returned.
    const auto copyOfPage = [page] {
        return InputSignalPageState{page->m_previewMode, page->m_scene->sources(), page->m_videoSource};
    };
    // On the page's own thread a queued copy couldn't run while this method waits for it, and the
    // wait would use up its 500 ms for nothing; so the copy is made directly.
    if (QThread::currentThread() == page->thread()) {
        state = copyOfPage();
        return true;
    }
    // Shared ownership, because the wait can end first: if the GUI thread gets to the work after
    // 700 ms, this method has long returned, and the lambda's own reference keeps the hand-over
    // alive.
    auto handOver = std::make_shared<InputSignalPageHandOver>();
    onGuiThread([handOver, copyOfPage] { handOver->give(copyOfPage()); });
    return handOver->take(state, kPageStateWaitMs);
}

QList<KivGstVideoDevice> MainPage::SignalPollAdapter::signalDevices()
{
    QList<KivGstVideoDevice> devices;
    for (const QString& id : m_page.getVideoDeviceIdList())
        devices.append(m_page.getVideoDeviceById(id));
    return devices;
}

QList<KivGstAudioDevice> MainPage::SignalPollAdapter::audioDevicesOfMaster(const QString& masterId)
{
    return m_page.getAudioDeviceByMasterId(masterId);
}

bool MainPage::SignalPollAdapter::isSupportGettingInputSignal(const KivGstVideoDevice& device)
{
    // The qualified name calls KivDeviceController's version even where the page has a method of
    // the same name.
    return m_page.KivDeviceController::isSupportGettingInputSignal(device.getPath(), device.product);
}

bool MainPage::SignalPollAdapter::getInputSignal(const KivGstVideoDevice& device, InputSignalFacts& f)
{
    return m_page.KivDeviceController::getInputSignal(device.getPath(), device.product, f.locked, f.width, f.height,
                                                      f.progressive, f.frameRate, f.sampleRate, f.channels, f.hdcp,
                                                      f.vrr);
}

bool MainPage::SignalPollAdapter::getHdrInfo(const KivGstVideoDevice& device, KivGstDeviceStates::DYNAMIC_RANGE& range)
{
    // The controller reports a colour depth as well; it lands in this local and is dropped, as the
    // caller asks only for the range.
    KivGstDeviceStates::COLOR_DEPTH depth = KivGstDeviceStates::COLOR_DEPTH_8BIT;
    return m_page.KivDeviceController::getHdrInfo(device.getPath(), device.product, range, depth);
}

bool MainPage::SignalPollAdapter::getHdrToSdrHwConvertionMode(const KivGstVideoDevice& device, bool& on)
{
    return m_page.KivDeviceController::getHdrToSdrHwConvertionMode(device.getPath(), device.product, on);
}

bool MainPage::SignalPollAdapter::setHdrToSdrHwConvertionMode(const KivGstVideoDevice& device, bool on)
{
    return m_page.KivDeviceController::setHdrToSdrHwConvertionMode(device.getPath(), device.product, on);
}

KivGstFrameRate MainPage::SignalPollAdapter::convertFrameRate(const QString& id, VIDEO_FORMAT format, QSize size,
                                                      int hundredths)
{
    return m_page.convertFrameRate(id, format, size, hundredths);
}

CaptureModes MainPage::SignalPollAdapter::captureModes(const QString& id)
{
    MainPage* page = &m_page;
    // Both lookups run later, on whichever thread calls them. They hold their own copy of the id
    // but only a pointer to the page, which must still exist then.
    return {[page, id](VIDEO_FORMAT format) { return page->getSupportResolution(id, format); },
            [page, id](QSize size, VIDEO_FORMAT format) { return page->getSupportFrameRate(id, size, format); }};
}

bool MainPage::SignalPollAdapter::isUsingVrrRecord()
{
    return m_page.isUsingVrrRecord();
}

// Queued even when called on the GUI thread, so the work starts only once that thread is back in
// its event loop. The page is the context object: if it is destroyed first, Qt drops the pending
// work, which is what lets the lambdas below hold a plain page pointer.
void MainPage::SignalPollAdapter::onGuiThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(&m_page, std::move(work), Qt::QueuedConnection);
}

void MainPage::SignalPollAdapter::closeStaleDialog()
{
    onGuiThread([] { DeviceChangeIntake::closeStaleModal(false); });
}

void MainPage::SignalPollAdapter::stopDetection()
{
    MainPage* page = &m_page;
    // Stops the detection alone, whereas MainPage::stopDetection also deletes the audio level
    // timer.
    onGuiThread([page] { page->m_detection.stop(); });
}

void MainPage::SignalPollAdapter::stopRecordingAndStreaming()
{
    MainPage* page = &m_page;
    onGuiThread([page] {
        // Tested when the work runs and not when it is queued, so an output that has ended in the
        // meantime isn't stopped again.
        if (page->isRecording())
            page->stopRecording();
        if (page->isStreaming())
            page->stopStreaming();
    });
}

void MainPage::SignalPollAdapter::writeSingleModeSource(const AVSource& source)
{
    MainPage* page = &m_page;
    onGuiThread([page, source] { page->m_videoSource = source; });
}

void MainPage::SignalPollAdapter::writeAudioFormat(int sourceId, AUDIO_FORMAT format)
{
    MainPage* page = &m_page;
    onGuiThread([page, sourceId, format] {
        // Looked up by source id at the time of the change, because rows may have moved since the
        // work was queued. A source that is gone gives -1 and the format is dropped.
        const int index = AVSourceController::findIndexbySrcId(page->getAVSources(), sourceId, -1);
        if (index < 0)
            return;
        // Copies the whole record so that the replacement differs from it only in the audio
        // format.
        AVSource record = page->getAVSources()[index];
        record.audioFormat = format;
        page->scene().replace(index, record);
    });
}

void MainPage::SignalPollAdapter::restartSinglePreview(const QString& id, int width, int height, int fpsN, int fpsD,
                                               VIDEO_FORMAT format)
{
    MainPage* page = &m_page;
    // The capture by value copies the id string itself although the parameter is a reference, so
    // the work doesn't depend on the caller's string.
    onGuiThread([=] { page->startSinglePreviewByDeviceId(id, width, height, fpsN, fpsD, format, VIDEO_DECODER_SOFTWARE); });
}

void MainPage::SignalPollAdapter::inputStatesChanged(const QString& id, int sourceId, bool locked, int width, int height,
                                             bool progressive, int frameRate, int videoFormat)
{
    // Emitted on the calling thread; with Qt's default connection type, a receiver that lives on
    // another thread gets it through its event loop.
    Q_EMIT m_page.inputStatesChanged(id, sourceId, locked, width, height, progressive, frameRate, videoFormat);
}

void MainPage::SignalPollAdapter::inputStatesUpdated(int sourceId, int product, const InputSignalFacts& f)
{
    // Passes on the facts except vrr, which stays with the caller.
    Q_EMIT m_page.inputStatesUpdated(sourceId, product, f.locked, f.width, f.height, f.progressive, f.frameRate,
                                     f.sampleRate, f.channels, f.hdcp);
}

void MainPage::SignalPollAdapter::removeAndAddAudioSourceBySourceId(int sourceId, int sampleRate, int channels)
{
    Q_EMIT m_page.removeAndAddAudioSourceBySourceId(sourceId, sampleRate, channels);
}

void MainPage::SignalPollAdapter::removeAndAddRT62VideoSource(const QString& id, int width, int height, int fpsN, int fpsD,
                                                      int videoFormat)
{
    Q_EMIT m_page.removeAndAddRT62VideoSource(id, width, height, fpsN, fpsD, videoFormat);
}
