/*
 * Starts the single-mode preview of one card, picked by its id, at the settings the caller gives.
 * The page enters its changing state, the stored scene moves into the host's pending list and the
 * preview starts; after a bounded wait for the running graph, the settings used go into the host's
 * current source, the scene and the common settings. The pending list has to be complete before
 * startPreview, and the current source is filled after the wait.
 */
#include "capture/parts/preview/PreviewModeSwitch.h"

#include "capture/page/MainPage.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "media/KivMediaGraph.h"
#include "models/SourceKind.h"

#include <QDebug>
#include <QListWidget>
#include <QSettings>

#include <algorithm>

namespace {

constexpr int kSinglePreviewRunWaitMs = 10000;

// Remembers the card for the next switch to single mode, where restoreSingleDevice reads the same
// key. The local QSettings object writes the value out when it is destroyed on return.
void writeSingleDeviceId(const QString& deviceId)
{
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    settings.setValue(QStringLiteral("single_mode_device_id"), deviceId);
}

} // namespace

bool PreviewModeSwitch::startSinglePreviewByDeviceId(QString deviceId, int width, int height, int fpsN, int fpsD,
                                                     VIDEO_FORMAT format, VIDEO_DECODER decoder)
{
    qDebug("%s, entry, devicid:%s, width:%d, height:%d, fpsN:%d, fpsD:%d, video format:%d, video decoder:%d",
           Q_FUNC_INFO, qPrintable(deviceId), width, height, fpsN, fpsD, int(format), int(decoder));
    if (m_page.getPreviewMode() == PREVIEW_MODE_MULTIPLE) {
        qCritical() << Q_FUNC_INFO << "current is multiple preview mode.";
        return false;
    }
    m_page.changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_CHANGING, true);
    QListWidgetItem* row = nullptr;
    for (int i = 0; m_host.deviceList() && i < m_host.deviceList()->count() && !row; ++i) {
        if (m_host.deviceList()->item(i)->data(Qt::UserRole).toString() == deviceId)
            row = m_host.deviceList()->item(i);
    }
    // The page is already in its changing state here, so the state held before has to be put back;
    // the scene has not been touched yet.
    if (!row) {
        qCritical() << Q_FUNC_INFO << "item of list is not found!";
        m_page.changeState(PREVIEW_MODE_SINGLE, m_host.uiState().last(), true);
        return false;
    }
    const KivGstVideoDevice device = m_page.getVideoDeviceById(deviceId);
    prepareSingleScene(deviceId, device);
    // Size, rate and format go in by reference: when the live signal replaces them, startPreview
    // and fillSingleVideoSource below both use the replaced values.
    if (m_page.isUsingVrrRecord())
        followVrrSignal(device, width, height, fpsN, fpsD, format);
    m_page.startPreview(deviceId, width, height, fpsN, fpsD, format, decoder);
    qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
    if (!m_host.waitForGraphRun(kSinglePreviewRunWaitMs)) {
        m_page.changeState(PREVIEW_MODE_SINGLE, m_page.getLastUiState(), true);
        return false;
    }
    m_page.changeState(PREVIEW_MODE_SINGLE, KIV_UI_STATE_PREVIEW, true);
    m_host.deviceList()->setCurrentItem(row);
    fillSingleVideoSource(deviceId, row->text(), width, height, fpsN, fpsD, format);
    m_host.reapplyColorRange(deviceId, true);
    m_host.readDeviceRecordInfo();
    // The entry is either updated or appended, so the card is not listed twice; saveAVSources has
    // to follow to store the new settings.
    if (m_page.hasDeviceSourceSaved(m_host.videoSource()) >= 0)
        m_page.updateVideoSourceToList(m_host.videoSource());
    else
        m_page.scene().append(m_host.videoSource());
    m_page.saveAVSources();
    writeSingleDeviceId(deviceId);
    m_page.restoreAllAudioSettings();
    qDebug() << Q_FUNC_INFO << "leave";
    return true;
}

// The saved single scene, minus video devices and other devices' automatic audio, waits to be
// created after the capture source; a device new to the scene brings its own audio.
void PreviewModeSwitch::prepareSingleScene(const QString& deviceId, const KivGstVideoDevice& device)
{
    m_page.loadAVSources();
    AVSource probe;
    probe.type = AVSource::VIDEO_DEVICE;
    probe.deviceId = deviceId;
    probe.masterDeviceId = device.masterId;
    // Asked before takeAll empties the scene. Afterwards the card would look new, and
    // addDeviceAudio would bring audio back into a scene stored without it.
    const bool saved = m_page.hasDeviceSourceSaved(probe) >= 0;
    m_host.pendingSources() = m_page.scene().takeAll();
    qDebug() << Q_FUNC_INFO << "remove all video device before start preview";
    // Runs backwards so that removeAt does not shift an entry still to be visited. The chosen
    // card's own entry goes too, since startPreview creates that source.
    for (int i = m_host.pendingSources().size() - 1; i >= 0; --i) {
        if (!isVideoDeviceKind(m_host.pendingSources()[i].type))
            continue;
        qDebug() << Q_FUNC_INFO << "remove video device:" << m_host.pendingSources()[i].title;
        m_host.pendingSources().removeAt(i);
    }
    qDebug() << Q_FUNC_INFO << "try to find audio device that is added automatically.";
    for (int i = m_host.pendingSources().size() - 1; i >= 0; --i) {
        const AVSource& source = m_host.pendingSources()[i];
        // An audio input stays when it shares the chosen card's master id or was not added
        // automatically. Going from card A to card B drops A's automatic input and keeps a
        // microphone the user added.
        const bool otherDevice = m_page.getAudioDeviceById(source.deviceId).masterId != device.masterId;
        if (otherDevice && isAudioInputKind(source.type) && source.isAutomaticAdd) {
            qDebug() << Q_FUNC_INFO << "remove audio device:" << source.title;
            m_host.pendingSources().removeAt(i);
        }
    }
    if (!saved)
        addDeviceAudio(device);
}

// Queues each audio input that shares the card's master id, unless an audio entry with that device
// id is already pending. They are requested as automatic, which lets a later prepareSingleScene
// for another card drop them.
void PreviewModeSwitch::addDeviceAudio(const KivGstVideoDevice& device)
{
    for (const KivGstAudioDevice& audio : m_page.getAudioDeviceByMasterId(device.masterId)) {
        const bool listed = std::any_of(m_host.pendingSources().cbegin(), m_host.pendingSources().cend(), [&](const AVSource& s) {
            return isAudioInputKind(s.type) && s.deviceId == audio.id;
        });
        if (listed) {
            qDebug() << Q_FUNC_INFO << "audio device has in avsource list";
            continue;
        }
        const AVSource source = m_host.audioDeviceSource(audio, true);
        const bool external = source.audioSubtype == AVSource::AUDIO_SUBTYPE_EXTERNAL;
        qDebug() << Q_FUNC_INFO << audio.id << (external ? "is external device!" : "is internal device!");
        m_host.pendingSources().append(source);
        qDebug() << Q_FUNC_INFO << "will be added source count:" << m_host.pendingSources().size();
    }
}

// With the variable refresh rate record profile the preview takes the live signal's format.
void PreviewModeSwitch::followVrrSignal(const KivGstVideoDevice& device, int& width, int& height, int& fpsN,
                                        int& fpsD, VIDEO_FORMAT& format)
{
    bool locked = false;
    bool progressive = false;
    bool hdcp = false;
    int signalWidth = 0, signalHeight = 0, framerate = 0, sampleRate = 0, channels = 0;
    KivGstDeviceStates::VRR_TYPE vrr{};
    // Without a locked signal the requested settings stay. Nothing is written to the reference
    // parameters until every lookup has succeeded, so an early return never leaves them half
    // changed.
    if (!m_page.getInputSignal(device.getPath(), device.product, locked, signalWidth, signalHeight, progressive, framerate,
                        sampleRate, channels, hdcp, vrr) ||
        !locked)
        return;
    qDebug() << Q_FUNC_INFO << "check signal state: width:" << signalWidth << "height:" << signalHeight
             << "frmerate:" << framerate;
    const QList<QSize> sizes = m_page.getSupportResolution(device.id, VIDEO_FORMAT_NV12);
    if (sizes.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "device offers no NV12 size; the requested format stays";
        return;
    }
    // A signal size the card does not offer in NV12 falls back to the first listed one: a
    // 2560x1440 signal with 1920x1080 and 1280x720 on offer gives 1920x1080. The rate is then
    // looked up for that size, not for the signal's.
    const QSize size = sizes.contains(QSize(signalWidth, signalHeight)) ? QSize(signalWidth, signalHeight) : sizes.first();
    KivGstFrameRate rate = m_page.convertFrameRate(device.id, VIDEO_FORMAT_NV12, size, framerate);
    // A result of 0/0 means the signal's rate has no match at this size; the first rate on offer
    // is used then.
    if (rate.getFrameRateN() == 0 && rate.getFrameRateD() == 0) {
        qDebug() << Q_FUNC_INFO << "specific framerate not exist!";
        const QList<KivGstFrameRate> rates = m_page.getSupportFrameRate(device.id, size, VIDEO_FORMAT_NV12);
        if (rates.isEmpty()) {
            qWarning() << Q_FUNC_INFO << "device offers no frame rate at" << size << "; the requested format stays";
            return;
        }
        rate = rates.first();
    }
    format = VIDEO_FORMAT_NV12;
    width = size.width();
    height = size.height();
    fpsN = rate.getFrameRateN();
    fpsD = rate.getFrameRateD();
    qDebug() << Q_FUNC_INFO << "modified state: format:" << format << "width:" << width << "height:" << height
             << "fpsN:" << fpsN << "fpsD:" << fpsD;
}

// Sets the identifying and capture fields one by one; other fields of the current source keep what
// they held.
void PreviewModeSwitch::fillSingleVideoSource(const QString& deviceId, const QString& title, int width, int height,
                                              int fpsN, int fpsD, VIDEO_FORMAT format)
{
    m_host.videoSource().type = AVSource::VIDEO_DEVICE;
    m_host.videoSource().deviceId = deviceId;
    m_host.videoSource().masterDeviceId = m_page.getVideoDeviceById(deviceId).masterId;
    m_host.videoSource().srcId = m_host.captureSourceId();
    m_host.videoSource().title = title;
    m_host.videoSource().deviceSourceWidth = width;
    m_host.videoSource().deviceSourceHeight = height;
    m_host.videoSource().deviceSourceFpsN = fpsN;
    m_host.videoSource().deviceSourceFpsD = fpsD;
    m_host.videoSource().deviceSourceFormat = format;
}

