/*
 * Takes the capture page from one preview mode to another: it puts the page in the changing state,
 * saves the scene being left, builds or restores the new one, waits for the graph to run and then
 * moves the page to preview. In multiple mode the scene's sources pass through the host's pending
 * list; the first is started here and the graph's status reactions make the others. Steps report
 * Finish or Leave, and on Leave a page still in the changing state goes to idle. The waits deliver
 * events, so the graph and the window are checked again after them.
 */
#include "capture/parts/preview/PreviewModeSwitch.h"

#include "capture/page/MainPage.h"
#include "chatroom/ChatKeywordEffects.h"

#include "capture/parts/preview/WidgetVideo.h"
#include "core/display/KivGstQWidgetRenderer.h"
#include "core/param/KivGstVideoMixerParam.h"
#include "foundation/SettingFiles.h"
#include "capture/page/PageWindow.h"
#include "foundation/SettingsFileMark.h"
#include "foundation/SettingsValue.h"
#include "media/KivMediaGraph.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

namespace {

// Every line of the switch starts with its own signature, also from its helpers.
const char* const kSwitch = "void MainPage::changePreviewMode(PREVIEW_MODE)";
constexpr int kGraphRunWaitMs = 10000;
constexpr int kFilmReadyWaitMs = 3000;
constexpr int kWaitPassMs = 100;
const char* const kDisplayModeKey = "display_mode";
const char* const kFirstRunKey = "is_first_run";
const char* const kMultipleRecordDevice = "DeviceMulti";

bool hasReadyFilm(const QList<AVSource>& sources)
{
    for (const AVSource& source : sources) {
        if (isFilmKind(source.type) && source.isMediaReady)
            return true;
    }
    // One ready film is enough; the others may still be loading.
    return false;
}

bool hasFilm(const QList<AVSource>& sources)
{
    for (const AVSource& source : sources) {
        if (isFilmKind(source.type))
            return true;
    }
    return false;
}

} // namespace

PreviewModeSwitch::PreviewModeSwitch(MainPage& page, PreviewModeSwitchHost& host)
    : m_page(page)
    , m_host(host)
{
}

void PreviewModeSwitch::changePreviewMode(PREVIEW_MODE mode)
{
    qDebug() << kSwitch << "entry, change mode form " << m_page.getPreviewMode() << "to" << mode;
    // The states are compared by their order: the same mode in preview or a later state needs
    // nothing, while the same mode in an earlier state goes through the whole switch again.
    if (mode == m_page.getPreviewMode() && m_host.uiState().current() >= KIV_UI_STATE_PREVIEW)
        return;
    // The page's state change records the new mode; the scene saved below is that of the mode left.
    const PREVIEW_MODE leaving = m_page.getPreviewMode();
    hideSelectionAndMessage();
    m_page.changeState(mode, KIV_UI_STATE_CHANGING, true);
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    if (setChangedValue(settings, QLatin1String(kDisplayModeKey), int(mode)))
        settings.sync();
    if (leaving == PREVIEW_MODE_MULTIPLE || (leaving == PREVIEW_MODE_SINGLE && !m_host.videoSource().deviceId.isEmpty())) {
        // The old mode is put back just for the save, and the new one is set again below. A single
        // mode without a chosen device has nothing to save and is passed over.
        m_host.setPreviewMode(leaving);
        m_page.saveAVSources();
    }
    // Cleared only now, because the test above still needs the device of the mode being left.
    m_host.videoSource() = AVSource();
    m_host.setPreviewMode(mode);
    // A missing key counts as a first run. Single mode on a first run takes neither branch below
    // and goes straight to the finish.
    const bool firstRun = settings.value(QLatin1String(kFirstRunKey), true).toBool();
    SwitchEnd end = SwitchEnd::Finish;
    if (mode == PREVIEW_MODE_SINGLE && !firstRun)
        end = switchToSingleMode(settings);
    else if (mode == PREVIEW_MODE_MULTIPLE)
        end = switchToMultipleMode(firstRun);
    if (end == SwitchEnd::Finish) {
        finishPreviewModeSwitch(mode);
        return;
    }
    // A switch that gives up never leaves the page locked with its controls disabled.
    if (m_host.uiState().current() == KIV_UI_STATE_CHANGING) {
        qDebug() << kSwitch << "leave the changing state";
        m_page.changeState(m_page.getPreviewMode(), KIV_UI_STATE_IDLE, true);
    }
}

void PreviewModeSwitch::hideSelectionAndMessage()
{
    if (m_host.videoWidget())
        m_host.videoWidget()->update();
    m_page.hideSourceMessage();
}

PreviewModeSwitch::SwitchEnd PreviewModeSwitch::switchToMultipleMode(bool firstRun)
{
    if (m_host.graph() && m_page.isPreviewing()) {
        m_page.stopPreview();
        hideSelectionAndMessage();
    }
    // The scene is emptied before the load, so that the test for a saved scene below sees only
    // what the load brought.
    m_page.scene().clear();
    m_host.videoSource() = AVSource();
    qDebug() << kSwitch << "try to restore pip source";
    m_page.loadAVSources();
    if (!firstRun)
        return restoreSavedScene();
    if (!m_page.scene().sources().isEmpty()) {
        // A scene the user made is never replaced by the default one.
        qDebug() << kSwitch << "a saved scene exists; the default scene is not built";
        endFirstRun();
        return restoreSavedScene();
    }
    return buildDefaultScene();
}

// Called once the default scene runs, or once it turns out that there is nothing to build it from
// or no need for it. A build that gives up earlier leaves the key as it was, so the next switch
// still counts as a first run. sync() writes the value out at once.
void PreviewModeSwitch::endFirstRun()
{
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    settings.setValue(QLatin1String(kFirstRunKey), false);
    settings.sync();
}

// Only queues the input; nothing is created in the graph here.
void PreviewModeSwitch::appendAudioSource(const KivGstAudioDevice& device, bool automatic)
{
    const AVSource audio = m_host.audioDeviceSource(device, automatic);
    const bool external = audio.audioSubtype == AVSource::AUDIO_SUBTYPE_EXTERNAL;
    qDebug() << kSwitch << audio.title << (external ? "is external device!" : "is internal device!");
    m_host.pendingSources().append(audio);
    qDebug() << kSwitch << "will be added source count:" << m_host.pendingSources().size();
}

PreviewModeSwitch::SwitchEnd PreviewModeSwitch::buildDefaultScene()
{
    m_page.updateCurrentRecordDeviceId(QLatin1String(kMultipleRecordDevice));
    if (!m_page.startPreviewEmpty(m_page.getMiltiplePreviewResolution(), m_page.getMiltiplePreviewFrameRate())) {
        qCritical() << kSwitch << "graph dosen't not exist.";
        return SwitchEnd::Leave;
    }
    m_host.pendingSources().clear();
    m_page.scene().clear();
    QString chosen;
    // The first device in list order that is both a Kiv device and available wins.
    for (const QString& id : m_page.getVideoDeviceIdList()) {
        if (m_page.isKivDevice(id) && m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, false)) {
            chosen = id;
            break;
        }
    }
    if (chosen.isEmpty()) {
        // The default scene was tried: what the user now adds to the empty canvas is kept from here on.
        qDebug() << kSwitch << "no available device for the default scene";
        endFirstRun();
        runEmptyCanvas();
        finishMultipleRun();
        return SwitchEnd::Finish;
    }
    KivGstVideoDevice device = m_page.getVideoDeviceById(chosen);
    const QSize canvas = m_page.getMiltiplePreviewResolution();
    AVSource video = m_page.getDefaultParameterOfVideoDevice(chosen);
    // The one video fills the canvas: on a canvas of 1920 by 1080 it lies at 0, 0 with that same
    // size.
    video.x = 0;
    video.y = 0;
    video.width = canvas.width();
    video.height = canvas.height();
    video.zOrder = 1;
    video.type = AVSource::VIDEO_DEVICE;
    video.deviceId = device.id;
    video.masterDeviceId = device.masterId;
    video.title = m_page.getDeviceProductName(device);
    // The inputs that belong to the chosen video device are queued ahead of the built-in ones.
    for (const KivGstAudioDevice& audio : m_page.getAudioDeviceByMasterId(device.masterId))
        appendAudioSource(audio, false);
    for (const QString& id : m_page.getAudioDeviceIdList()) {
        const KivGstAudioDevice audio = m_page.getAudioDeviceById(id);
        if (audio.builtIn)
            appendAudioSource(audio, false);
    }
    // Set before the creation starts, so that a report delivered early already finds the page
    // waiting.
    m_host.waitingForSource() = true;
    m_page.createAVSource(&video);
    // Appended after the creation, which works on a pointer to this object, so that the scene's
    // copy holds whatever the call wrote into it.
    m_page.scene().append(video);
    qDebug() << kSwitch << "default video device:" << video.title << "source id:" << video.srcId;
    // finishMultipleRun reads this source to find the device whose colour range it sets, so it has
    // to be in place before that call.
    m_host.videoSource() = video;
    m_page.saveAVSources();
    if (waitForSwitchGraphRun() == SwitchEnd::Leave)
        return SwitchEnd::Leave;
    endFirstRun();
    finishMultipleRun();
    return SwitchEnd::Finish;
}

PreviewModeSwitch::SwitchEnd PreviewModeSwitch::restoreSavedScene()
{
    // The scene is emptied into the pending list. From there a source returns to it either as
    // unavailable, in takeFirstSourceIndex, or when its turn to be started comes.
    m_host.pendingSources() = m_page.scene().takeAll();
    qDebug() << kSwitch << "m_scene->sources() count:" << m_host.pendingSources().size();
    qDebug() << kSwitch << "create multiple graph!";
    if (!m_page.startPreviewEmpty(m_page.getMiltiplePreviewResolution(), m_page.getMiltiplePreviewFrameRate())) {
        qCritical() << kSwitch << "graph dosen't not exist.";
        return SwitchEnd::Leave;
    }
    const int first = takeFirstSourceIndex();
    if (m_host.window() && m_host.window()->isClosing()) {
        qCritical() << kSwitch << "main window is closed!";
        return SwitchEnd::Leave;
    }
    qDebug() << kSwitch << "min z order of pip source is " << first;
    // Nothing is left to start when every saved source was unavailable or the saved scene was
    // empty; the canvas then runs without sources.
    if (first < 0 && m_host.pendingSources().isEmpty()) {
        runEmptyCanvas();
        finishMultipleRun();
        return SwitchEnd::Finish;
    }
    // Without a usable video device the first pending source starts the chain: with a text and an
    // audio input waiting, the text at index 0 is taken.
    AVSource source = m_host.pendingSources().takeAt(first < 0 ? 0 : first);
    qDebug() << kSwitch << "add source(" << source.title << ") to graph";
    // The second call is made only when the first source could not be started, and gives the rest
    // of the pending list a chance. Only when both fail is the canvas run empty.
    if (!m_host.graphStatus().startSceneSource(source) && !m_host.graphStatus().createNextWaitingSource()) {
        // Nothing of the scene could be made: the canvas runs, and each source keeps its warning.
        runEmptyCanvas();
        finishMultipleRun();
        return SwitchEnd::Finish;
    }
    // The graph has to run first; the wait for films comes second and is skipped when the first
    // wait gives up.
    if (waitForSwitchGraphRun() == SwitchEnd::Leave || waitForFilmReady() == SwitchEnd::Leave)
        return SwitchEnd::Leave;
    finishMultipleRun();
    return SwitchEnd::Finish;
}

// Sorts out the pending list and returns the index of the video device with the lowest z-order, or
// -1 for none. Sources that do not exist or whose device is unavailable go back to the scene
// uncreated. Example: a camera of z 3, an unplugged camera, a text and a camera of z 1. The first
// becomes the candidate, the second is taken out, the text is passed over, and the last, now at
// index 2, replaces the candidate, so 2 is returned.
int PreviewModeSwitch::takeFirstSourceIndex()
{
    int candidate = -1;
    int i = 0;
    while (i < m_host.pendingSources().size()) {
        AVSource& source = m_host.pendingSources()[i];
        qDebug() << kSwitch << "get type" << source.type << "by index" << i << "name:" << source.title;
        const bool deviceSource = isDeviceKind(source.type);
        const KivGstDevice::TYPE kind = isVideoDeviceKind(source.type) ? KivGstDevice::TYPE_VIDEO_SOURCE
                                                                                : KivGstDevice::TYPE_AUDIO_SOURCE;
        if (!m_page.isAVSourceExist(source)) {
            qDebug() << kSwitch << "source not exist!";
            m_page.scene().append(m_host.pendingSources().takeAt(i));
            // The index stays put because the next source has moved into this place. The candidate
            // lies before it, so its index stays right. The reference into the list must not be
            // used after takeAt.
            continue;
        }
        if (deviceSource && !m_page.isDeviceAvailable(kind, source.deviceId, true)) {
            qDebug() << kSwitch << "device not available!";
            m_page.scene().append(m_host.pendingSources().takeAt(i));
            continue;
        }
        if (isVideoDeviceKind(source.type)) {
            qDebug() << kSwitch << "get z order" << source.zOrder << "by index" << i;
            // -1 stands both for no candidate yet and for a candidate whose own z-order is -1, so
            // the next video device replaces either. Of z-orders -1 and 5 the 5 wins in both
            // orders.
            const int candidateZ = candidate < 0 ? -1 : m_host.pendingSources()[candidate].zOrder;
            if (candidateZ == -1 || (source.zOrder != -1 && source.zOrder < candidateZ)) {
                qDebug() << kSwitch << "change min z order to index:" << i;
                candidate = i;
            }
        }
        ++i;
    }
    return candidate;
}

// Runs the graph with no source started here. The mixer's frame rate is handed over before the
// run; its other values stay at their defaults.
void PreviewModeSwitch::runEmptyCanvas()
{
    qDebug() << kSwitch << "create empty graph!!!!";
    ZuririVEV::Graph::KivGstVideoMixerParam mixer;
    mixer.frameRate = m_page.getMiltiplePreviewFrameRate();
    if (m_host.graph())
        m_host.graph()->setVideoMixerOutputProperty(mixer);
    KivGstQWidgetRenderer renderer(m_host.videoWidget());
    qDebug() << kSwitch << "run graph!!!!";
    m_page.runGraph(&renderer);
}

PreviewModeSwitch::SwitchEnd PreviewModeSwitch::waitForSwitchGraphRun()
{
    qDebug() << kSwitch << "Waiting for adding sources finished";
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kGraphRunWaitMs) {
        if (!m_host.graph())
            break;
        // Both are needed: a preview that is on while the graph is still starting does not end the
        // wait.
        if (m_page.isPreviewing() && !m_host.graphStarting())
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitPassMs);
    }
    // A graph that went during the wait is only logged. The message to the user below is kept for
    // a graph that is there but did not run in time.
    if (!m_host.graph()) {
        qCritical() << kSwitch << "graph dosen't not exist.";
        return SwitchEnd::Leave;
    }
    // A deadline reached without a run is a failure too, also when no run was ever asked for.
    if (m_host.graphStarting() || !m_page.isPreviewing()) {
        qCritical() << kSwitch << "timeout, run graph failed!!";
        m_page.displayFaqMsgBoxAndCloseAP();
        return SwitchEnd::Leave;
    }
    qDebug() << kSwitch << "run graph finished!!";
    return SwitchEnd::Finish;
}

// Waits up to 3 seconds for one film of the scene to become ready. A timeout is logged but does
// not stop the switch, and neither does a scene without films; only a graph that is gone makes it
// leave.
PreviewModeSwitch::SwitchEnd PreviewModeSwitch::waitForFilmReady()
{
    qDebug() << kSwitch << "Waiting for film ready";
    if (!hasFilm(m_page.scene().sources())) {
        qDebug() << kSwitch << "film not exist!";
    } else {
        QElapsedTimer waited;
        waited.start();
        // The scene is read anew on each pass, since the events delivered in between are what can
        // mark a film as ready.
        while (!hasReadyFilm(m_page.scene().sources()) && waited.elapsed() < kFilmReadyWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitPassMs);
        if (hasReadyFilm(m_page.scene().sources()))
            qDebug() << kSwitch << "film is ready!";
        else
            qCritical() << kSwitch << "waiting for  ready is timeout!";
    }
    if (!m_host.graph()) {
        qCritical() << kSwitch << "graph dosen't not exist.";
        return SwitchEnd::Leave;
    }
    return SwitchEnd::Finish;
}

// The common end of each multiple-mode path that finishes, the empty canvas included.
void PreviewModeSwitch::finishMultipleRun()
{
    if (isVideoDeviceKind(m_host.videoSource().type)) {
        const KivGstVideoDevice device = m_page.getVideoDeviceById(m_host.videoSource().deviceId);
        KivDeviceController::COLOR_RANGE_FORMULA formula{};
        const bool colorRanged = device.product == KivGstDevice::PRODUCT_RT62 || device.product == KivGstDevice::PRODUCT_RT61;
        // The range is read from the device and the same value written back. A failed read skips
        // the write without a word; only a failed write is logged.
        if (colorRanged && m_page.getColorRange(device.getPath(), device.product, formula)
            && !m_page.setColorRange(device.getPath(), device.product, formula))
            qWarning() << kSwitch << "set color range failed!";
    }
    m_page.updateListWidgetOfPipSrc();
    m_page.restoreAllAudioSettings();
    m_page.initVideoEffect();
    m_host.chatKeywords().previewModeChanged(true);
}

void PreviewModeSwitch::finishPreviewModeSwitch(PREVIEW_MODE mode)
{
    // The layout is fitted to the window while the page is still in the changing state; the next
    // step moves it to preview. The sources of the multiple mode are resized after that.
    if (m_host.window())
        m_page.reSizeTo(m_host.window()->widget()->width(), m_host.window()->widget()->height());
    m_page.changeState(mode, KIV_UI_STATE_PREVIEW, true);
    m_page.changeDeviceLed(1);
    if (mode == PREVIEW_MODE_MULTIPLE)
        m_page.resizeMiltipleAVSourceBySetting();
    qDebug() << kSwitch << "Leave";
}
