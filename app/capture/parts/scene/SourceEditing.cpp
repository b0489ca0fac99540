// Applying an edited canvas source: in place, or by deleting and creating its engine source again.
#include "capture/parts/scene/SourceEditing.h"

#include "capture/page/MainPage.h"

#include "capture/page/ChangingStateScope.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"

#include <QDebug>
#include <QListWidget>

#include <algorithm>

namespace {

constexpr int kSourceWaitMs = 10000;

bool sameDeviceFormat(const AVSource& a, const AVSource& b)
{
    return a.deviceId == b.deviceId && a.deviceSourceFormat == b.deviceSourceFormat &&
           a.deviceSourceWidth == b.deviceSourceWidth && a.deviceSourceHeight == b.deviceSourceHeight &&
           KivGstFrameRate(a.deviceSourceFpsN, a.deviceSourceFpsD).getFrameRate() ==
               KivGstFrameRate(b.deviceSourceFpsN, b.deviceSourceFpsD).getFrameRate();
}

bool sameCaptureTarget(const AVSource& a, const AVSource& b)
{
    return a.screenCaptureOwner == b.screenCaptureOwner && a.screenCaptureName == b.screenCaptureName &&
           a.screenCaptureFullId == b.screenCaptureFullId && a.screenCaptureFullName == b.screenCaptureFullName &&
           a.screenCaptureMode == b.screenCaptureMode && a.screenShareKey == b.screenShareKey;
}

} // namespace

SourceEditing::SourceEditing(MainPage& page, SourceEditingHost& host)
    : m_page(page)
    , m_host(host)
{
}

void SourceEditing::editAVSource(AVSource& source)
{
    qDebug() << Q_FUNC_INFO << "entry, id:" << source.srcId << "title:" << source.title;
    const bool restoreAudio = isVideoDeviceKind(source.type) && source.srcId == -1;
    if (!m_host.hasGraph() && !startEmptyCanvas())
        return;
    if (m_host.windowClosing()) {
        qCritical() << Q_FUNC_INFO << "main window is closed!";
        return;
    }
    // A record without engine source is told apart by its creation time, never by the shared -1.
    const int oldIndex = AVSourceController::findIndexbySrcId(m_page.scene().sources(), source.srcId, source.createdTime);
    const AVSource old = oldIndex >= 0 ? m_page.scene().sources().at(oldIndex) : AVSource();
    // What the source is shown from decides which change of the record remakes its engine source.
    switch (sourceNeedOf(source.type)) {
    case SourceNeed::File:
        if (source.filePath != old.filePath && !recreateMediaSource(oldIndex, old.srcId, source))
            return;
        applyInPlace(source, oldIndex);
        break;
    case SourceNeed::VideoDevice:
        if (sameDeviceFormat(source, old))
            applyInPlace(source, oldIndex);
        else if (!recreateDeviceSource(oldIndex, old.srcId, source))
            return;
        break;
    case SourceNeed::DesktopShare:
        if (sameCaptureTarget(source, old))
            applyInPlace(source, oldIndex);
        else if (!recreateMediaSource(oldIndex, old.srcId, source))
            return;
        break;
    default:
        applyInPlace(source, oldIndex);
        break;
    }
    refreshChatRoomPage(old, source);
    m_host.rebuildAVSourceListWidget(true);
    selectEditedSource(source, restoreAudio);
}

// The record is the one found before the edit: searching again for a record the scene does not hold
// would match any record made in the same millisecond as the empty stand-in.
void SourceEditing::applyInPlace(AVSource& source, int index)
{
    if (source.srcId != -1)
        m_page.editLiveSource(source);
    if (index >= 0 && index < m_page.scene().sources().size())
        m_page.scene().replace(index, source);
}

// Forms A and C: an image, film or screen capture with a new file or target. The page leaves the
// changing state on every path, also when the graph went away during a wait.
bool SourceEditing::recreateMediaSource(int index, int oldId, AVSource& source)
{
    ChangingStateScope changing(&m_page);
    m_host.pendingSources().clear();
    qDebug() << Q_FUNC_INFO << "edit source id:" << index << oldId;
    m_host.waitingForSource() = true;
    bool checkGraph = true;
    if (oldId != -1) {
        m_page.deleteSource(oldId);
        qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
        if (!m_host.waitForSourceStatus(true))
            return false;
        if (m_host.waitingForSource())
            qDebug() << Q_FUNC_INFO << "time out!!!";
        m_host.waitingForSource() = true;
        checkGraph = false;
    }
    m_page.createAVSource(&source);
    qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
    if (!m_host.waitForSourceStatus(checkGraph))
        return false;
    if (m_host.waitingForSource() && oldId != -1)
        qDebug() << Q_FUNC_INFO << "time out!!!";
    if (index >= 0)
        m_page.scene().replace(index, source);
    return true;
}

// Form B: a capture device with another device, format, size or frame rate.
bool SourceEditing::recreateDeviceSource(int index, int oldId, AVSource& source)
{
    qDebug() << Q_FUNC_INFO << "Source States:" << source.deviceId << source.deviceSourceFormat
             << source.deviceSourceWidth << source.deviceSourceHeight << source.deviceSourceFpsD
             << source.deviceSourceFpsN;
    ChangingStateScope changing(&m_page);
    m_host.pendingSources().clear();
    qDebug() << Q_FUNC_INFO << "find current index" << index << "of current source" << oldId;
    if (index == -1)
        return false;
    m_host.waitingForSource() = true;
    if (oldId == -1) {
        if (m_page.isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, source.deviceId, false)) {
            if (m_host.windowClosing()) {
                qCritical() << Q_FUNC_INFO << "main window is closed!";
                return false;
            }
            m_page.createAVSource(&source);
            qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
            if (!m_host.waitForSourceStatus(true))
                return false;
        }
    } else if (!m_host.replaceDeviceEngineSource(oldId, source)) {
        return false;
    }
    qDebug() << Q_FUNC_INFO << "replace current index of current source" << index << "origin source id:"
             << m_page.scene().sources().at(index).srcId << "new source id:" << source.srcId;
    m_page.scene().replace(index, source);
    return true;
}

// The chat page is loaded again only when the theme, and with it the page's address, changed: a
// move or an opacity step of the dialog's sliders keeps the page and asks the account nothing.
void SourceEditing::refreshChatRoomPage(const AVSource& old, const AVSource& source)
{
    if (!m_page.chatRoomPage() || !isStreamChatKind(source.type))
        return;
    const bool sameTheme = isStreamChatKind(old.type) && old.chatRoomThemeIndex == source.chatRoomThemeIndex;
    m_host.chatRoomEdited(source, !sameTheme);
}

// Steps after the engine work: the current source, its row and border follow the record, and the
// scene is saved; an audio device has no row and is not saved here.
void SourceEditing::selectEditedSource(AVSource& source, bool restoreAudio)
{
    qDebug() << Q_FUNC_INFO << "update current pip source";
    const int row = m_page.findListIdxBySrcId(source.srcId, source.createdTime);
    if (row < 0)
        return;
    const int index = AVSourceController::findIndexbySrcId(m_page.scene().sources(), source.srcId, source.createdTime);
    m_host.selectSource(index >= 0 ? m_page.scene().sources().at(index) : AVSource(), row);
    qDebug() << Q_FUNC_INFO << "current source list Index" << m_page.getSeletectedIndexOfSourceListWidget();
    if (restoreAudio) {
        qDebug() << Q_FUNC_INFO << "if origin source not exist, restore audio setting";
        m_page.restoreAllAudioSettings();
    }
    m_host.showBorderOf(m_page.currentVideoSource());
    m_page.saveAVSources();
}

// A canvas graph for an edit that arrives before any: the audio devices become its first sources.
bool SourceEditing::startEmptyCanvas()
{
    qDebug() << Q_FUNC_INFO << "new graph!";
    m_page.startPreviewEmpty(m_page.getMiltiplePreviewResolution(), m_page.getMiltiplePreviewFrameRate());
    for (const QString& id : m_page.getAudioDeviceIdList()) {
        const KivGstAudioDevice device = m_page.getAudioDeviceById(id);
        const auto found = std::find_if(m_page.scene().sources().cbegin(), m_page.scene().sources().cend(),
                                        [&device](const AVSource& s) { return s.deviceId == device.id; });
        const int index = found == m_page.scene().sources().cend() ? -1 : int(found - m_page.scene().sources().cbegin());
        if (index >= 0) {
            qDebug() << Q_FUNC_INFO << "add audio source" << m_page.scene().sources().at(index).title << "to will_add_list";
            m_host.pendingSources().append(m_page.scene().takeAt(index));
            continue;
        }
        qDebug() << Q_FUNC_INFO << "create new audio pip source";
        AVSource audio;
        audio.type = AVSource::AUDIO_DEVICE;
        audio.deviceId = device.id;
        audio.title = m_page.getDeviceProductName(device);
        qDebug() << Q_FUNC_INFO << "add audio source to will_add_list";
        m_host.pendingSources().append(audio);
    }
    if (m_host.pendingSources().isEmpty()) {
        qCritical() << Q_FUNC_INFO << "not have any audio device";
        return true;
    }
    // The first record is created here and belongs to the scene like the ones created after it.
    AVSource first = m_host.pendingSources().takeFirst();
    m_page.createAVSource(&first);
    m_page.scene().append(first);
    qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
    if (m_host.waitForGraphRun(kSourceWaitMs)) {
        qDebug() << Q_FUNC_INFO << "run graph finished!!";
        return true;
    }
    if (!m_host.hasGraph())
        return false;
    m_page.displayFaqMsgBoxAndCloseAP();
    return true;
}
