/*
 * Switches the page to the single-device preview. The stored scene is loaded into the host's
 * pending list, the remembered card is looked up in it or a default card is searched, other cards
 * are dropped and the graph is started. Control runs from switchToSingleMode through
 * restoreSingleDevice and startSingleGraph to completeSingleStart, which hand on the host's
 * current source and pending list. A run that ends early returns Leave; when the card cannot be
 * used, leaveSingleMode first puts the loaded scene back and shows a full-screen message.
 */
#include "capture/parts/preview/PreviewModeSwitch.h"

#include "capture/page/MainPage.h"
#include "chatroom/ChatKeywordEffects.h"

#include "foundation/SettingFiles.h"
#include "capture/page/PageWindow.h"
#include "foundation/SettingsFileMark.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

namespace {

const char* const kRestoreSwitch = "void MainPage::changePreviewMode(PREVIEW_MODE)";
// writeSingleDeviceId spells the same key as a literal of its own. Changing one without the other
// would make this switch miss a card started through startSinglePreviewByDeviceId.
const char* const kSingleDeviceKey = "single_mode_device_id";
constexpr int kBusyDeviceWaitMs = 1000;
constexpr int kPendingSourcesWaitMs = 10000;
constexpr int kRestoreWaitPassMs = 100;

// The full-screen messages of single mode, with their English texts where no translation is loaded.
struct PreviewMessage {
    const char* titleKey;
    const char* title;
    const char* contentKey;
    const char* content;
};
const PreviewMessage kOccupiedMessage{
    "LAB_MESSAGE_DEVICE_OCCUPIED_TITLE", "Device Occupied", "LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT",
    "Device is being used by another\napplication, please close the \nconflicting application first."};
const PreviewMessage kNotExistMessage{
    "LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE", "No Device Detected", "LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT",
    "Make sure:\n1. The device is properly connected.\n2. The device is switched to PC Mode. (Grabix Go,Grabix Go "
    "Plus)"};

// QCoreApplication::translate gives the key itself back when it finds no translation, and that
// selects the English text here. The lookup context is MainPage, not this class.
QString translated(const char* key, const char* english)
{
    const QString text = QCoreApplication::translate("MainPage", key);
    return text == QLatin1String(key) ? QString::fromUtf8(english) : text;
}

// Waits while events are still handled. The clock is read between passes, so a pass begun at 990
// ms of a 1000 ms wait may end near 1090 ms. Slots can run meanwhile, so callers have to expect
// changed page or device state afterwards.
void processEventsFor(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kRestoreWaitPassMs);
}

} // namespace

PreviewModeSwitch::SwitchEnd PreviewModeSwitch::switchToSingleMode(QSettings& settings)
{
    if (m_host.graph() && m_page.isPreviewing())
        m_page.stopPreview();
    hideSelectionAndMessage();
    m_page.scene().clear();
    if (m_host.sourceList())
        m_host.sourceList()->clear();
    // Webcams do not count, matching the filter in searchDefaultSingleDevice. With nothing but
    // webcams attached the page ends in its device-missing state and no scene is loaded.
    bool found = false;
    for (const QString& id : m_page.getVideoDeviceIdList()) {
        if (m_page.isKivDevice(id) && !m_page.isKivWebCamDevice(id)) {
            found = true;
            break;
        }
    }
    if (!found) {
        qDebug() << kRestoreSwitch << "Device Not Found!!!";
        hideSelectionAndMessage();
        m_page.changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_DEVICE_MISSING, true);
        return SwitchEnd::Leave;
    }
    m_page.loadAVSources();
    // takeAll empties the scene, and its entries then live in two lists: the pending one, which
    // the next steps change, and this one, which stays whole so that leaveSingleMode can put the
    // scene back complete.
    const QList<AVSource> loaded = m_page.scene().takeAll();
    m_host.pendingSources() = loaded;
    return restoreSingleDevice(settings, loaded);
}

// Settles which card to show. With no id at hand a default card is searched and remembered at
// once. An id without a row in the device list ends the switch with the not-detected message; an
// occupied card ends it with the occupied message and the scene saved. Otherwise the card goes on
// to startSingleGraph.
PreviewModeSwitch::SwitchEnd PreviewModeSwitch::restoreSingleDevice(QSettings& settings, const QList<AVSource>& loadedScene)
{
    m_host.videoSource().deviceId = settings.value(QLatin1String(kSingleDeviceKey)).toString();
    m_host.videoSource().type = AVSource::VIDEO_DEVICE;
    qDebug() << kRestoreSwitch << "current video device" << m_host.videoSource().deviceId;
    // Has to run before the empty-id test below. A remembered card that is in the scene but no
    // longer attached leaves an empty id behind and so takes the default search; one that is
    // missing from the scene as well keeps its id and ends in the branch for a negative row.
    const bool saved = findSavedSingleSource(m_host.videoSource().deviceId);
    m_page.reloadDeviceItem();
    int row = m_host.deviceRowOf(m_host.videoSource().deviceId);
    qDebug("%s restore single device id:%s index:%d is saved:%d", kRestoreSwitch, qUtf8Printable(m_host.videoSource().deviceId),
           row, saved ? 1 : 0);
    if (m_host.videoSource().deviceId.isEmpty()) {
        bool busy = false;
        if (!searchDefaultSingleDevice(busy, row)) {
            leaveSingleMode(busy, loadedScene, false);
            return SwitchEnd::Leave;
        }
        settings.setValue(QLatin1String(kSingleDeviceKey), m_host.videoSource().deviceId);
    } else if (row < 0) {
        leaveSingleMode(false, loadedScene, false);
        return SwitchEnd::Leave;
    } else if (!m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, m_host.videoSource().deviceId, true)) {
        qDebug() << kRestoreSwitch << "1. device is occupied";
        leaveSingleMode(true, loadedScene, true);
        return SwitchEnd::Leave;
    }
    const QString id = m_host.videoSource().deviceId;
    if (!m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, true)) {
        qDebug() << kRestoreSwitch << "2. device is occupied";
        leaveSingleMode(true, loadedScene, true);
        return SwitchEnd::Leave;
    }
    // The default search handles events while it waits for a busy card, so the window may have
    // begun to close since the switch started.
    if (m_host.window() && m_host.window()->isClosing()) {
        qCritical() << kRestoreSwitch << "main window is closed!";
        return SwitchEnd::Leave;
    }
    if (saved) {
        qDebug() << kRestoreSwitch << "has saved device configuration and index of device is" << row;
    } else {
        qDebug() << kRestoreSwitch << "cannot find device's configuration.";
        // Without a stored entry the card's default parameters replace the whole current source,
        // not just its capture settings.
        m_host.videoSource() = m_page.getDefaultParameterOfVideoDevice(id);
    }
    m_page.updateCurrentRecordDeviceId(id);
    if (m_host.deviceList() && row < m_host.deviceList()->count())
        m_host.deviceList()->setCurrentRow(row);
    const KivGstVideoDevice device = m_page.getVideoDeviceById(id);
    dropOtherCaptureDevices(id);
    return startSingleGraph(device, row);
}

bool PreviewModeSwitch::findSavedSingleSource(const QString& rememberedId)
{
    for (int i = 0; i < m_host.pendingSources().size(); ++i) {
        const AVSource& entry = m_host.pendingSources()[i];
        qDebug() << kRestoreSwitch << "index:" << i << "device id:" << entry.deviceId << "device type:" << entry.type;
        if (!isVideoDeviceKind(entry.type) || entry.deviceId != rememberedId)
            continue;
        qDebug() << kRestoreSwitch << "change to video device" << entry.title;
        // rememberedId refers to the deviceId of this same current source. It keeps its value here
        // because the entry carries an equal id, but once the source is reset below, the parameter
        // reads empty too.
        m_host.videoSource() = m_host.pendingSources().takeAt(i);
        const KivGstVideoDevice device = m_page.getVideoDeviceById(rememberedId);
        if (device.id.isEmpty()) {
            qDebug() << kRestoreSwitch << "video deivce(" << m_host.videoSource().title << ") not exist!";
            m_host.videoSource() = AVSource();
            return false;
        }
        qDebug() << kRestoreSwitch << "check audio device if exist at listWillAddPipelineSource";
        addCompanionAudioSources(device.masterId, true);
        return true;
    }
    return false;
}

// With onlyMissing, nothing is added once any companion input is in the pending list already;
// otherwise each companion input is added unless its own id is there.
void PreviewModeSwitch::addCompanionAudioSources(const QString& masterId, bool onlyMissing)
{
    const QList<KivGstAudioDevice> companions = m_page.getAudioDeviceByMasterId(masterId);
    // A scene stored with one of a card's two inputs keeps just that one; the second is not added
    // back.
    if (onlyMissing) {
        for (const KivGstAudioDevice& audio : companions) {
            if (AVSourceController::findIndexByDeviceID(m_host.pendingSources(), audio.id, false) >= 0) {
                qDebug() << kRestoreSwitch << "audio device exist!";
                return;
            }
        }
        qDebug() << kRestoreSwitch << "if audio device not found, adding new audio source to listWillAddPipelineSource";
    }
    for (const KivGstAudioDevice& audio : companions) {
        const int index = AVSourceController::findIndexByDeviceID(m_host.pendingSources(), audio.id, false);
        if (!onlyMissing && index >= 0) {
            qDebug() << kRestoreSwitch << "audio device exist at av sources list, index:" << index;
            continue;
        }
        appendAudioSource(audio, true);
    }
}

// Takes the first available card that is not a webcam, giving each busy one about a second before
// asking again. It fills the current source with the card's defaults, queues its audio and sets
// row. The caller arrives with an empty device id, so a non-empty one at the end means that a card
// was taken.
bool PreviewModeSwitch::searchDefaultSingleDevice(bool& busy, int& row)
{
    for (const QString& id : m_page.getVideoDeviceIdList()) {
        if (!m_page.isKivDevice(id) || m_page.isKivWebCamDevice(id))
            continue;
        if (!m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, false)) {
            qDebug() << kRestoreSwitch << "Waiting for device redeay";
            processEventsFor(kBusyDeviceWaitMs);
            if (!m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, false)) {
                // The caller reads this when false is returned: it selects the occupied message
                // over the not-detected one.
                busy = true;
                continue;
            }
        }
        busy = true;
        row = m_host.deviceRowOf(id);
        m_host.videoSource() = m_page.getDefaultParameterOfVideoDevice(id);
        addCompanionAudioSources(m_host.videoSource().masterDeviceId, false);
        // Built-in inputs are queued beside the card's own but not as automatic, so they are not
        // dropped along with a card that is replaced later.
        for (const QString& audioId : m_page.getAudioDeviceIdList()) {
            const KivGstAudioDevice audio = m_page.getAudioDeviceById(audioId);
            if (!audio.builtIn)
                continue;
            const int index = AVSourceController::findIndexByDeviceID(m_host.pendingSources(), audio.id, false);
            if (index >= 0)
                qDebug() << kRestoreSwitch << "audio device exist at av sources list, index:" << index;
            else
                appendAudioSource(audio, false);
        }
        break;
    }
    return !m_host.videoSource().deviceId.isEmpty() && row >= 0;
}

void PreviewModeSwitch::leaveSingleMode(bool occupied, const QList<AVSource>& loadedScene, bool saveScene)
{
    // The loaded scene goes back in any case, so that the next switch never saves an empty one.
    m_page.scene().assign(loadedScene);
    if (saveScene)
        m_page.saveAVSources();
    m_page.changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_IDLE, true);
    if (m_host.fullscreenButton())
        m_host.fullscreenButton()->setEnabled(false);
    const PreviewMessage& message = occupied ? kOccupiedMessage : kNotExistMessage;
    m_page.showFullscreenMessage(translated(message.titleKey, message.title), translated(message.contentKey, message.content));
}

void PreviewModeSwitch::showDeviceOccupiedMessage()
{
    m_page.showFullscreenMessage(translated(kOccupiedMessage.titleKey, kOccupiedMessage.title),
                          translated(kOccupiedMessage.contentKey, kOccupiedMessage.content));
}

// Needs two passes because an audio entry may stand before the card it belongs to. With card A
// shown and the entries B's automatic input, B, and a microphone added by hand, the first pass
// collects B's input ids and the second keeps the microphone alone.
void PreviewModeSwitch::dropOtherCaptureDevices(const QString& shownId)
{
    QStringList droppedAudio;
    for (const AVSource& entry : m_host.pendingSources()) {
        if (!isVideoDeviceKind(entry.type) || entry.deviceId == shownId)
            continue;
        const KivGstVideoDevice other = m_page.getVideoDeviceById(entry.deviceId);
        for (const KivGstAudioDevice& audio : m_page.getAudioDeviceByMasterId(other.masterId))
            droppedAudio.append(audio.id);
    }
    QList<AVSource> kept;
    for (const AVSource& entry : m_host.pendingSources()) {
        const bool otherVideo = isVideoDeviceKind(entry.type) && entry.deviceId != shownId;
        const bool itsAudio =
            isAudioInputKind(entry.type) && entry.isAutomaticAdd && droppedAudio.contains(entry.deviceId);
        if (!otherVideo && !itsAudio)
            kept.append(entry);
    }
    m_host.pendingSources() = kept;
}

// Lets the live signal replace the confirmed size, rate and format, as followVrrSignal does, but
// in the current source. Every early return comes before the first write, so the source holds
// either the old set or the complete new one.
void PreviewModeSwitch::applyVrrSignal(const KivGstVideoDevice& device)
{
    bool locked = false;
    int w = 0;
    int h = 0;
    int r = 0;
    if (!m_host.deviceInputSignal(device.getPath(), device.product, locked, w, h, r) || !locked)
        return;
    qDebug() << kRestoreSwitch << "check signal state: width:" << w << "height:" << h << "frmerate:" << r;
    const QList<QSize> sizes = m_page.getSupportResolution(device.id, VIDEO_FORMAT_NV12);
    // Without any NV12 size the record keeps its confirmed capture settings.
    if (sizes.isEmpty())
        return;
    const QSize size = sizes.contains(QSize(w, h)) ? QSize(w, h) : sizes.first();
    KivGstFrameRate rate = m_page.convertFrameRate(device.id, VIDEO_FORMAT_NV12, size, r);
    // A zero denominator marks a rate without a match; the first rate offered at the chosen size
    // takes its place.
    if (rate.getFrameRateD() == 0) {
        qDebug() << kRestoreSwitch << "specific framerate not exist!";
        const QList<KivGstFrameRate> rates = m_page.getSupportFrameRate(device.id, size, VIDEO_FORMAT_NV12);
        if (rates.isEmpty())
            return;
        rate = rates.first();
    }
    m_host.videoSource().deviceSourceWidth = size.width();
    m_host.videoSource().deviceSourceHeight = size.height();
    m_host.videoSource().deviceSourceFormat = VIDEO_FORMAT_NV12;
    m_host.videoSource().deviceSourceFpsN = rate.getFrameRateN();
    m_host.videoSource().deviceSourceFpsD = rate.getFrameRateD();
    qDebug() << kRestoreSwitch << "modified state: format:" << VIDEO_FORMAT_NV12 << "width:" << w << "height:" << h
             << "frmerate:" << r;
}

PreviewModeSwitch::SwitchEnd PreviewModeSwitch::startSingleGraph(const KivGstVideoDevice& device, int row)
{
    Q_UNUSED(row);
    VIDEO_FORMAT format = VIDEO_FORMAT(m_host.videoSource().deviceSourceFormat);
    if (!m_page.comfirmVideoParameter(device.id, format, m_host.videoSource().deviceSourceWidth, m_host.videoSource().deviceSourceHeight,
                               m_host.videoSource().deviceSourceFpsN, m_host.videoSource().deviceSourceFpsD)) {
        qCritical() << kRestoreSwitch << "video parameter is unknow!";
        return SwitchEnd::Leave;
    }
    // The check worked on a local copy of the format, so its result reaches the source through
    // this line; startPreview below reads the source, not the local.
    m_host.videoSource().deviceSourceFormat = format;
    qDebug() << kRestoreSwitch << "device format:" << format << "device width:" << m_host.videoSource().deviceSourceWidth
             << "device height:" << m_host.videoSource().deviceSourceHeight << "device fpsN:"
             << m_host.videoSource().deviceSourceFpsN << "device fpsD:" << m_host.videoSource().deviceSourceFpsD;
    if (m_page.isUsingVrrRecord())
        applyVrrSignal(device);
    m_page.startPreview(device.id, m_host.videoSource().deviceSourceWidth, m_host.videoSource().deviceSourceHeight,
                 m_host.videoSource().deviceSourceFpsN, m_host.videoSource().deviceSourceFpsD,
                 VIDEO_FORMAT(m_host.videoSource().deviceSourceFormat), VIDEO_DECODER(0));
    qDebug() << kRestoreSwitch << "Waiting for adding sources finished";
    QElapsedTimer waited;
    waited.start();
    // An empty pending list is taken as the sign that the sources are created. The graph is tested
    // on every pass because a handled event may take it away; the wait ends after ten seconds at
    // the latest, give or take one pass.
    while (m_host.graph() && !m_host.pendingSources().isEmpty() && waited.elapsed() < kPendingSourcesWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kRestoreWaitPassMs);
    if (!m_host.graph()) {
        qCritical() << kRestoreSwitch << "graph dosen't not exist.";
        return SwitchEnd::Leave;
    }
    if (!m_host.pendingSources().isEmpty()) {
        qCritical() << kRestoreSwitch << "timeout, run graph failed!!";
        m_page.displayFaqMsgBoxAndCloseAP();
        return SwitchEnd::Leave;
    }
    completeSingleStart(device);
    return SwitchEnd::Finish;
}

void PreviewModeSwitch::completeSingleStart(const KivGstVideoDevice& device)
{
    m_host.videoSource().srcId = m_host.captureSourceId();
    // The index points into the scene, so no entry may be added or removed between this lookup and
    // the replace. Replacing keeps the card's place in the list and avoids a second entry for it.
    const int index = m_page.hasDeviceSourceSaved(m_host.videoSource());
    if (index < 0) {
        qCritical() << kRestoreSwitch << "add new source";
        m_page.scene().append(m_host.videoSource());
    } else {
        qCritical() << kRestoreSwitch << "has saved device source, replace source";
        m_page.scene().replace(index, m_host.videoSource());
    }
    qDebug() << kRestoreSwitch << "avsource count:" << m_page.scene().sources().size();
    m_page.saveAVSources();
    // The temporary QSettings object stores the value when it is destroyed at the end of the
    // statement. For a card that was already remembered this writes the same id again.
    QSettings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format())
        .setValue(QLatin1String(kSingleDeviceKey), device.id);
    // For these two products the color range is read and the same value written back now that the
    // capture has started. A failure is logged and does not undo the start.
    KivDeviceController::COLOR_RANGE_FORMULA formula{};
    if (device.product == KivGstDevice::PRODUCT_RT62 || device.product == KivGstDevice::PRODUCT_RT61) {
        if (!m_page.getColorRange(device.getPath(), device.product, formula))
            qCritical() << kRestoreSwitch
                        << (device.product == KivGstDevice::PRODUCT_RT62 ? "get RT62 Color Range failed"
                                                                         : "get RT61 Color Range failed");
        else if (!m_page.setColorRange(device.getPath(), device.product, formula))
            qWarning() << kRestoreSwitch << "set color range failed!";
    }
    m_page.restoreAllAudioSettings();
    m_host.chatKeywords().previewModeChanged(false);
}
