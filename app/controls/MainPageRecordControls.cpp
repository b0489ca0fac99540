// The record and stream panel's looks and run times, and recording start and stop.
#include "capture/MainPage.h"

#include "accounts/CdnStreamingManager.h"
#include "controls/OutputButtonLooks.h"
#include "controls/OutputMessages.h"
#include "foundation/MainWindow.h"
#include "library/PlaybackListManager.h"
#include "media/KivMediaGraph.h"
#include "settings/RecordSettingManager.h"
#include "telemetry/UserExperienceCollection.h"
#include "ui/WidgetLedTimer_macOS1013.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Time between the deletion of the record sink and the reading of the file's size for the playback
// list.
constexpr int kRecordSizeDelayMs = 500;

} // namespace

// ---- Tabs, looks and run times

void MainPage::onTabRecordClicked()
{
    qDebug() << "record";
    if (m_tab_record)
        m_tab_record->setStyleSheet(OutputButtonLooks::tabStyle("mainpage_tab_rec_c.png"));
    // The "_c" picture marks the tab in front and "_n" the other one; onTabStreamingClicked sets
    // the same pair the other way round.
    if (m_tab_streaming)
        m_tab_streaming->setStyleSheet(OutputButtonLooks::tabStyle("mainpage_tab_stream_n.png"));
    if (m_widget_left_record)
        m_widget_left_record->show();
    if (m_widget_right_stream)
        m_widget_right_stream->hide();
}

void MainPage::onTabStreamingClicked()
{
    qDebug() << "streaming";
    if (m_tab_record)
        m_tab_record->setStyleSheet(OutputButtonLooks::tabStyle("mainpage_tab_rec_n.png"));
    if (m_tab_streaming)
        m_tab_streaming->setStyleSheet(OutputButtonLooks::tabStyle("mainpage_tab_stream_c.png"));
    if (m_widget_left_record)
        m_widget_left_record->hide();
    if (m_widget_right_stream)
        m_widget_right_stream->show();
}

void MainPage::setButtonLook(QPushButton* button, bool record, bool active)
{
    if (!button)
        return;
    // One lookup supplies the picture's name stem, the tooltip's message key and its English text,
    // so that look and tooltip cannot drift apart.
    const OutputButtonLooks::Look look =
        OutputButtonLooks::lookOf(record ? OutputButtonLooks::Button::Record : OutputButtonLooks::Button::Stream, active);
    button->setStyleSheet(OutputButtonLooks::buttonStyle(look.stem));
    button->setToolTip(OutputMessages::text(look.tooltip, look.english));
}

void MainPage::refreshRecordBtn(bool recording)
{
    const bool backup = CdnStreamingManager::getInstance()->getStreamingWithRecordStatus();
    setButtonLook(m_btnRecord, true, recording);
    // Must come after setButtonLook, which sets the normal tooltip at each call and would
    // overwrite this one.
    if (backup && m_btnRecord)
        m_btnRecord->setToolTip(OutputMessages::text("LAB_TIP_STREAM_BACKUP_WARN",
                                                     "Cannot record manually due to Streaming Backup being turned on."));
}

void MainPage::refreshStreamBtn(bool streaming)
{
    setButtonLook(m_btnStream, false, streaming);
}

void MainPage::refreshRecordingRunTime()
{
    // Counts calls, not clock time, so the caller's interval decides the unit. The first call with
    // m_recording false puts it back to 0. The streaming counter works the same way.
    m_recordRunTime = m_recording ? m_recordRunTime + 1 : 0;
    if (m_widgetRecordTimer)
        m_widgetRecordTimer->setTime(int(m_recordRunTime));
}

void MainPage::refreshStreamingRunTime()
{
    m_streamRunTime = m_streaming ? m_streamRunTime + 1 : 0;
    if (m_widgetStreamTimer)
        m_widgetStreamTimer->setTime(int(m_streamRunTime));
}

void MainPage::refreshTimeImage(QWidget* widget, int digit)
{
    if (widget)
        widget->setStyleSheet(OutputButtonLooks::digitStyle(digit));
}

bool MainPage::streamingWithRecord()
{
    return m_checkBoxStreamWithRecord && m_checkBoxStreamWithRecord->isChecked();
}

CdnStreamingQualityParam MainPage::getCurrentCdnStreamingParam()
{
    return CdnStreamingManager::getInstance()->getCurrentCdnSQParam();
}

double MainPage::getStreamingUploadBitrate()
{
    if (!m_graph)
        return 0.0;
    return KivMediaController::getStreamingUploadBitrate(m_streamSinkId);
}

int MainPage::getStreamingStatus()
{
    // Without a graph there is no sink to ask, and -1 stands for that. The bitrate method answers
    // 0.0 in the same case.
    if (!m_graph)
        return -1;
    return KivMediaController::getStreamingStatus(m_streamSinkId);
}

// ---- Shared steps of the record, stream and snapshot actions

// True when the folder is there or could be made.
bool MainPage::makeRecordFolder(const QString& folder)
{
    QDir dir(folder);
    if (dir.exists())
        return true;
    // mkdir makes the last folder of the path and no parents: for /a/b it fails when /a is
    // missing.
    if (QDir().mkdir(folder))
        return true;
    qDebug() << Q_FUNC_INFO << "cannot make the folder" << folder;
    return false;
}

void MainPage::restoreStateFound()
{
    // Leaves the CHANGING state that onBtnRecordClicked enters, by going back to the state before
    // it. An action that gives up early has to come through here, or the panel stays in CHANGING.
    changeState(m_previewMode, getLastUiState(), true);
}

KIV_UI_STATE MainPage::stateForLed()
{
    const KIV_UI_STATE current = m_uiState.current();
    // CHANGING does not tell what is running, so the state before it is used.
    const KIV_UI_STATE state = current == KIV_UI_STATE_CHANGING ? getLastUiState() : current;
    qDebug() << "current state:" << state;
    return state;
}

// After a stop request the LED shows what goes on: preview, recording or streaming.
void MainPage::ledByStateAfterStop(bool recordStop)
{
    // The state may still be the one from before the stop. Stopping the record in
    // STREAM_AND_RECORD therefore gives the streaming LED, as the stream goes on, while stopping
    // it in RECORD gives the preview LED. A state in neither group leaves the LED alone.
    const KIV_UI_STATE state = stateForLed();
    const bool previewLike = recordStop ? (state == KIV_UI_STATE_PREVIEW || state == KIV_UI_STATE_RECORD)
                                        : (state == KIV_UI_STATE_PREVIEW || state == KIV_UI_STATE_STREAM);
    const bool otherLike = recordStop
                               ? (state == KIV_UI_STATE_STREAM || state == KIV_UI_STATE_STREAM_AND_RECORD)
                               : (state == KIV_UI_STATE_RECORD || state == KIV_UI_STATE_STREAM_AND_RECORD);
    if (previewLike)
        changeDeviceLed(KIV_DEVICE_LED_PREVIEW);
    else if (otherLike)
        changeDeviceLed(recordStop ? KIV_DEVICE_LED_STREAMING : KIV_DEVICE_LED_RECORDING);
}

// Under a minute left: LED 4 and, unless another message is up, the "Disk Full" message; the
// state found is restored either way.
void MainPage::warnDiskFull()
{
    changeDeviceLed(KIV_DEVICE_LED_DISK_FULL);
    if (OutputMessages::messageDialogIsModal()) {
        restoreStateFound();
        return;
    }
    OutputMessages::show(OutputMessages::Warning::DiskFull);
    restoreStateFound();
    // The LED is set again after the state change. A running stream gets its own LED back, while
    // in preview the disk-full LED stays as the sign that recording is not possible.
    const KIV_UI_STATE state = m_uiState.current();
    if (state == KIV_UI_STATE_STREAM)
        changeDeviceLed(KIV_DEVICE_LED_STREAMING);
    else if (state == KIV_UI_STATE_PREVIEW)
        changeDeviceLed(KIV_DEVICE_LED_DISK_FULL);
}

// The folder is missing and cannot be made: the user is told unless another message is up.
void MainPage::warnSavePathNotFound()
{
    if (!OutputMessages::messageDialogIsModal())
        OutputMessages::show(OutputMessages::Warning::SavePathNotFound);
    restoreStateFound();
}

// ---- Recording

void MainPage::onBtnRecordClicked()
{
    qDebug() << "void MainPage::onBtnRecordClicked()" << "<======";
    if (!m_btnRecord || !m_btnRecord->isEnabled()) {
        qDebug() << "record button is disable";
        return;
    }
    qDebug() << "is recording :" << (m_recording ? "true" : "false");
    // Entered before the checks, so each refusal below has to restore the state; the two warning
    // methods do that themselves.
    changeState(m_previewMode, KIV_UI_STATE_CHANGING, true);
    if (m_recording) {
        stopRecording();
        qDebug() << "======>";
        return;
    }
    const QString folder = PlaybackListManager::getInstance()->getCurrentRecordPath();
    // The folder comes before the free space, so one that cannot be made is reported as a missing
    // path and not as a full disk.
    if (!makeRecordFolder(folder)) {
        warnSavePathNotFound();
        return;
    }
    if (getRecordReaminMin() > 0) {
        startRecording();
        qDebug() << "======>";
        return;
    }
    warnDiskFull();
}

void MainPage::startRecording()
{
    qDebug() << "void MainPage::startRecording()" << "entry";
    if (m_recording) {
        qCritical() << Q_FUNC_INFO << "Is Recording!";
        return;
    }
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        restoreStateFound();
        return;
    }
    // Stays default-made unless the single preview is on and the pass-through encoder is chosen;
    // only then is the source device looked up for addRecord.
    KivGstVideoDevice device;
    if (m_previewMode == PREVIEW_MODE_SINGLE && m_cbVideoEncoder &&
        m_cbVideoEncoder->currentData().toInt() == VIDEO_ENCODER_PASS_THROUGH && m_cbVideoEncoder->currentIndex() >= 0)
        device = getVideoDeviceById(m_videoSource.deviceId);
    // Keeps a second click out while the sink is being set up, since onBtnRecordClicked returns at
    // once for a disabled button.
    if (m_btnRecord)
        m_btnRecord->setEnabled(false);
    m_recordVideoKey.clear();
    // The returned key names the recording's playback list entry; stopRecording and the size
    // update use it later. An empty key means that the recording did not start: m_recording stays
    // false and the state found is restored.
    m_recordVideoKey = addRecord(m_recordEncoderId, m_recordSinkId, m_rd4xRecordInfo, m_rm22RecordInfo, device);
    UserExperienceCollection* collector = m_mainWindow ? m_mainWindow->getUec() : nullptr;
    addRecordForUec(collector, m_previewMode, m_videoSource.deviceId, m_rd4xRecordInfo, m_rm22RecordInfo,
                    m_scene->records(), m_cbVideoCategory ? m_cbVideoCategory->currentText() : QString());
    if (m_recordVideoKey.isEmpty()) {
        qDebug() << "2";
        restoreStateFound();
        return;
    }
    qDebug() << "1";
    // The counter is reset before the flag goes up, so the first refresh after the start shows 1.
    m_recordRunTime = 0;
    m_recording = true;
}

void MainPage::stopRecording()
{
    qDebug() << "void MainPage::stopRecording()" << "entry";
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        restoreStateFound();
        return;
    }
    if (!m_recording) {
        qCritical() << Q_FUNC_INFO << "Not Recording!";
        return;
    }
    if (m_btnRecord)
        m_btnRecord->setEnabled(false);
    // The length is handed over while the counter still holds this recording's run time;
    // refreshRecordingRunTime clears it once m_recording is false.
    PlaybackListManager::getInstance()->updateVideoInfoLength(m_recordVideoKey, int(m_recordRunTime));
    // When the sink could be deleted, the size is read after a delay, through the timer. When it
    // could not, the last state is put back. The LED is adjusted in both cases.
    if (m_graph->deleteSink(m_recordSinkId)) {
        QTimer::singleShot(kRecordSizeDelayMs, this, &MainPage::onTimerRecordVideoSizeUpdated);
        if (UserExperienceCollection* collector = m_mainWindow ? m_mainWindow->getUec() : nullptr)
            collector->recordDuration(m_previewMode == PREVIEW_MODE_SINGLE, m_recordRunTime);
    } else {
        changeState(m_previewMode, m_uiState.last(), true);
    }
    ledByStateAfterStop(true);
}

void MainPage::onTimerRecordVideoSizeUpdated()
{
    PlaybackListManager* list = PlaybackListManager::getInstance();
    // The size goes in before the backup, so the saved list contains it.
    list->updateVideoInfoSize(m_recordVideoKey);
    list->backupPlaybackList();
}

// ---- Remaining minutes

QString MainPage::getRecordFolder() const
{
    return QDir(PlaybackListManager::getInstance()->getCurrentRecordPath()).absolutePath();
}

int MainPage::getRecordReaminMin()
{
    const RecordQualityParam param = getCurrentRecordQualityParam();
    // An output path in the parameters wins over the current record folder. It names a file, so
    // its folder is taken: /a/b.mp4 gives /a.
    const QString folder = param.outputPath.isEmpty() ? getRecordFolder() : QFileInfo(param.outputPath).absolutePath();
    const QString moviesFolder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    const QFileInfo defaultFolder(moviesFolder);
    if (defaultFolder.isDir() && !defaultFolder.isWritable())
        qWarning() << "int MainPage::getRecordReaminMin()" << "record dir(" << folder << ")  is not writable!";
    const qint64 available = m_recordSpace.freeBytes(folder);
    // Below the reserve the disk counts as full even though some bytes are free.
    // onBtnRecordClicked takes 0 as "no room".
    if (available < RecordSpace::kReservedBytes)
        return 0;
    // The profiles' streams are written together, so their bitrates add up: 4,000,000 and
    // 2,000,000 give 6,000,000. A sum of 0 returns early, since no minutes can be worked out from
    // it.
    qint64 bitrateSum = 0;
    for (unsigned i = 0; i < param.profile.getVideoProfileCount(); ++i)
        bitrateSum += param.profile.getVideoProfile(i)->getBitrate();
    if (bitrateSum == 0) {
        qWarning() << "int MainPage::getRecordReaminMin()" << "video Bitrate is ZERO!";
        return 0;
    }
    return RecordSpace::minutesFor(available, bitrateSum);
}
