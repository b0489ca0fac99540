// The record and stream panel's looks and run times, and recording start and stop.
#include "controls/RecordStreamPanel.h"

#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"
#include "ui/CaptureStateMachine.h"

#include "accounts/store/CdnStreamingManager.h"
#include "controls/ComboListLook.h"
#include "controls/OutputButtonLooks.h"
#include "controls/OutputMessages.h"
#include "media/RecordSettingManager.h"
#include "models/PlaybackListManager.h"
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

#include <type_traits>

namespace {

// Wait between a recording's stop and the first reading of its file size; recordSinkGone reads the
// size again later.
constexpr int kRecordSizeDelayMs = 500;
// How long a STOP given during a change waits for the change's end, at the most.
constexpr int kQueuedStopLimitMs = 10000;

// Ties an object name to the function that fills the matching form member. The members have
// different widget classes, so each row carries its own instance of findFormWidget.
struct FormWidget {
    const char* name;
    bool (*find)(RecordStreamForm& form, QWidget* root, const char* name);
};

// Finds the widget of the member's class by name and keeps it in the member; false when none is there.
template <auto Member>
bool findFormWidget(RecordStreamForm& form, QWidget* root, const char* name)
{
    using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(form.*Member)>>;
    // findChild searches the whole tree below root and gives null when the name is missing or
    // belongs to another class; the member is overwritten either way.
    form.*Member = root->findChild<Widget*>(QLatin1String(name));
    return form.*Member != nullptr;
}

// The panel's widgets, by object name.
const FormWidget kFormWidgets[] = {
    {"tab_record", &findFormWidget<&RecordStreamForm::tab_record>},
    {"tab_streaming", &findFormWidget<&RecordStreamForm::tab_streaming>},
    {"widget_right_stream", &findFormWidget<&RecordStreamForm::widget_right_stream>},
    {"widget_left_record", &findFormWidget<&RecordStreamForm::widget_left_record>},
    {"btnStream", &findFormWidget<&RecordStreamForm::btnStream>},
    {"btnRecord", &findFormWidget<&RecordStreamForm::btnRecord>},
    {"btnAddCdn", &findFormWidget<&RecordStreamForm::btnAddCdn>},
    {"btnEditCdn", &findFormWidget<&RecordStreamForm::btnEditCdn>},
    {"btnRemoveCdn", &findFormWidget<&RecordStreamForm::btnRemoveCdn>},
    {"btnAddStreamQuality", &findFormWidget<&RecordStreamForm::btnAddStreamQuality>},
    {"btnEditStreamQuality", &findFormWidget<&RecordStreamForm::btnEditStreamQuality>},
    {"btnRemoveStreamQuality", &findFormWidget<&RecordStreamForm::btnRemoveStreamQuality>},
    {"btnStreamEncodeInfo", &findFormWidget<&RecordStreamForm::btnStreamEncodeInfo>},
    {"btnAddRecordQuality", &findFormWidget<&RecordStreamForm::btnAddRecordQuality>},
    {"btnEditRecordQuality", &findFormWidget<&RecordStreamForm::btnEditRecordQuality>},
    {"btnRemoveRecordQuality", &findFormWidget<&RecordStreamForm::btnRemoveRecordQuality>},
    {"btnAddVideoCategory", &findFormWidget<&RecordStreamForm::btnAddVideoCategory>},
    {"btnRemoveVideoCategory", &findFormWidget<&RecordStreamForm::btnRemoveVideoCategory>},
    {"btnRecordEncodeInfo", &findFormWidget<&RecordStreamForm::btnRecordEncodeInfo>},
    {"btnSnapshot", &findFormWidget<&RecordStreamForm::btnSnapshot>},
    {"textStreamEncodeInfo", &findFormWidget<&RecordStreamForm::textStreamEncodeInfo>},
    {"textRecordEncodeInfo", &findFormWidget<&RecordStreamForm::textRecordEncodeInfo>},
    {"cbCdnSelect", &findFormWidget<&RecordStreamForm::cbCdnSelect>},
    {"cbStremingVideoEncoder", &findFormWidget<&RecordStreamForm::cbStremingVideoEncoder>},
    {"cbStreamQuality", &findFormWidget<&RecordStreamForm::cbStreamQuality>},
    {"cbSameAsStream", &findFormWidget<&RecordStreamForm::cbSameAsStream>},
    {"cbVideoEncoder", &findFormWidget<&RecordStreamForm::cbVideoEncoder>},
    {"cbRecordQuality", &findFormWidget<&RecordStreamForm::cbRecordQuality>},
    {"cbVideoCategory", &findFormWidget<&RecordStreamForm::cbVideoCategory>},
    {"checkBoxStreamWithRecord", &findFormWidget<&RecordStreamForm::checkBoxStreamWithRecord>},
    {"widgetRecordTimer", &findFormWidget<&RecordStreamForm::widgetRecordTimer>},
    {"widgetStreamTimer", &findFormWidget<&RecordStreamForm::widgetStreamTimer>},
};

} // namespace

// The choices and destinations share m_form with the panel, and its widgets are filled in later by
// findWidgets. The function given to m_choices lets it ask at any time whether an output runs. The
// timer is the way out for a queued STOP whose page change does not end.
RecordStreamPanel::RecordStreamPanel(RecordStreamPanelHost& host)
    : m_host(host)
    , m_choices(host, m_form, [this] { return m_recording || m_streaming; })
    , m_destinations(host, m_form)
{
    m_queuedStopLimit.setSingleShot(true);
    m_queuedStopLimit.setInterval(kQueuedStopLimitMs);
    connect(&m_queuedStopLimit, &QTimer::timeout, this, [this] { takeQueuedStop(true); });
}

RecordStreamPanel::~RecordStreamPanel()
{
    dropSnapshotTimer();
}

void RecordStreamPanel::findWidgets(QWidget* root)
{
    // A missing widget is logged and leaves a null member, not an abort. That is why the methods
    // below test a form pointer before they use it.
    for (const FormWidget& widget : kFormWidgets) {
        if (!widget.find(m_form, root, widget.name))
            qCritical() << "void MainPage::setRootLayout(QWidget*)" << "widget not found:" << widget.name;
    }
    // The panel's combos drop their lists in the form's own look, made at their first drop.
    for (QComboBox* combo : {m_form.cbStremingVideoEncoder, m_form.cbSameAsStream, m_form.cbCdnSelect,
                             m_form.cbStreamQuality, m_form.cbVideoEncoder, m_form.cbRecordQuality,
                             m_form.cbVideoCategory}) {
        if (combo)
            new ComboListLook(combo);
    }
    // The panel opens on its record side, as after onTabRecordClicked.
    if (m_form.widget_right_stream)
        m_form.widget_right_stream->hide();
}

// ---- What the graph reports of the sinks

void RecordStreamPanel::recordSinkGone()
{
    // The file is closed once its sink is gone: the entry takes the size and the length the file
    // holds; the size read after the stop's short delay can be that of a file still being finished.
    if (m_recording && !m_recordVideoKey.isEmpty()) {
        updateRecordedSize(m_recordVideoKey);
        m_recordedLength.read(m_recordVideoKey);
    }
    m_recordSinkId = -1;
    m_recording = false;
    m_recordStopAsked = false;
    // In this queue true stands for the recording and false for the stream. With the sink gone, a
    // waiting STOP for the recording has nothing left to stop.
    m_queuedStops.removeAll(true);
}

// Finds out why a recording broke off by looking at the folder and the room now, then tells the
// user if it was one of these two.
void RecordStreamPanel::recordFailed()
{
    const QString folder = PlaybackListManager::getInstance()->getCurrentRecordPath();
    const bool folderGone = !QFileInfo::exists(folder);
    // Room is asked for only when the folder exists. A volume that cannot be read reports -1
    // bytes, which counts as 0 minutes, so a missing folder would otherwise pass for a full disk.
    const bool diskFull = !folderGone && getRecordReaminMin() <= 0;
    qCritical() << "the recording failed:" << (folderGone ? "its folder is gone" : diskFull ? "the disk is full" : "see the engine's log");
    // Any other cause is only logged, and a message that is already up is not covered by a second
    // one.
    if ((!folderGone && !diskFull) || OutputMessages::messageDialogIsModal())
        return;
    OutputMessages::show(folderGone ? OutputMessages::Warning::SavePathNotFound : OutputMessages::Warning::DiskFull);
}

void RecordStreamPanel::streamSinkGone()
{
    // The watch ends together with the sink it observes; streamCounts then no longer asks for the
    // sink's status.
    m_interruption.stop();
    m_streamSinkId = -1;
    m_streaming = false;
    m_streamStopAsked = false;
    m_queuedStops.removeAll(false);
}

// The bandwidth test's sink leaves the state and the flags as they are.
void RecordStreamPanel::bandwidthSinkGone()
{
    // The test can have left its sink id in m_streamSinkId. It is cleared only while it still is
    // the test's, so the id of a later stream survives.
    if (m_streamSinkId == m_bandwidthSinkId)
        m_streamSinkId = -1;
    m_bandwidthSinkId = -1;
}

void RecordStreamPanel::forgetSinks()
{
    // Both outputs are reset as if the graph had reported their ends. A recording that was running
    // still gets its size and length into the list, because recordSinkGone does that before it
    // clears the flag.
    recordSinkGone();
    streamSinkGone();
}

// ---- Tabs, looks and run times

void RecordStreamPanel::onTabRecordClicked()
{
    qDebug() << "record";
    if (m_form.tab_record)
        m_form.tab_record->setStyleSheet(OutputButtonLooks::tabStyle("mainpage_tab_rec_c.png"));
    if (m_form.tab_streaming)
        m_form.tab_streaming->setStyleSheet(OutputButtonLooks::tabStyle("mainpage_tab_stream_n.png"));
    if (m_form.widget_left_record)
        m_form.widget_left_record->show();
    if (m_form.widget_right_stream)
        m_form.widget_right_stream->hide();
}

void RecordStreamPanel::onTabStreamingClicked()
{
    qDebug() << "streaming";
    if (m_form.tab_record)
        m_form.tab_record->setStyleSheet(OutputButtonLooks::tabStyle("mainpage_tab_rec_n.png"));
    if (m_form.tab_streaming)
        m_form.tab_streaming->setStyleSheet(OutputButtonLooks::tabStyle("mainpage_tab_stream_c.png"));
    if (m_form.widget_left_record)
        m_form.widget_left_record->hide();
    if (m_form.widget_right_stream)
        m_form.widget_right_stream->show();
}

void RecordStreamPanel::setButtonLook(QPushButton* button, bool record, bool active)
{
    if (!button)
        return;
    // One flag picks the button and the other its state, so the image set and the tooltip come
    // from the same table row and cannot disagree.
    const OutputButtonLooks::Look look =
        OutputButtonLooks::lookOf(record ? OutputButtonLooks::Button::Record : OutputButtonLooks::Button::Stream, active);
    button->setStyleSheet(OutputButtonLooks::buttonStyle(look.stem));
    button->setToolTip(OutputMessages::text(look.tooltip, look.english));
}

void RecordStreamPanel::refreshRecordBtn(bool recording)
{
    const bool backup = CdnStreamingManager::getInstance()->getStreamingWithRecordStatus();
    setButtonLook(m_form.btnRecord, true, recording);
    // Must follow setButtonLook, which sets the usual tooltip and would overwrite this one.
    if (backup && m_form.btnRecord)
        m_form.btnRecord->setToolTip(OutputMessages::text("LAB_TIP_STREAM_BACKUP_WARN",
                                                     "Cannot record manually due to Streaming Backup being turned on."));
}

void RecordStreamPanel::refreshStreamBtn(bool streaming)
{
    setButtonLook(m_form.btnStream, false, streaming);
}

void RecordStreamPanel::refreshRecordingRunTime()
{
    // Adds one per call while recording: 41 becomes 42, and the first call after the end shows 0.
    // Only the display counts this way; the length stored in the list comes from recordedSeconds.
    m_recordRunTime = m_recording ? m_recordRunTime + 1 : 0;
    if (m_form.widgetRecordTimer)
        m_form.widgetRecordTimer->setTime(int(m_recordRunTime));
}

void RecordStreamPanel::refreshStreamingRunTime()
{
    // Three cases: without a stream the time is 0, a healthy stream adds one, and an interrupted
    // or stopping stream holds its value. A stream that fails at 90 thus still shows 90 until it
    // counts again or is gone.
    if (!m_streaming)
        m_streamRunTime = 0;
    else if (streamCounts())
        ++m_streamRunTime;
    if (m_form.widgetStreamTimer)
        m_form.widgetStreamTimer->setTime(int(m_streamRunTime));
}

void RecordStreamPanel::refreshTimeImage(QWidget* widget, int digit)
{
    if (widget)
        widget->setStyleSheet(OutputButtonLooks::digitStyle(digit));
}

// The sink's status is read at the tick itself: the watch's poll may not have seen a failure yet.
bool RecordStreamPanel::streamCounts()
{
    // The cheap tests come first, so the media layer is asked for the status only while the stream
    // is watched and no stop is under way.
    return m_interruption.isWatching() && !m_streamStopAsked && !StreamInterruptionWatch::isFailure(getStreamingStatus());
}

bool RecordStreamPanel::streamingWithRecord()
{
    // A form without the check box counts as backup switched off.
    return m_form.checkBoxStreamWithRecord && m_form.checkBoxStreamWithRecord->isChecked();
}

CdnStreamingQualityParam RecordStreamPanel::getCurrentCdnStreamingParam()
{
    return CdnStreamingManager::getInstance()->getCurrentCdnSQParam();
}

double RecordStreamPanel::getStreamingUploadBitrate()
{
    if (!m_host.graph())
        return 0.0;
    return m_host.media().getStreamingUploadBitrate(m_streamSinkId);
}

int RecordStreamPanel::getStreamingStatus()
{
    // Without a graph there is no sink to ask, and -1 is returned in place of a status.
    if (!m_host.graph())
        return -1;
    return m_host.media().getStreamingStatus(m_streamSinkId);
}

// ---- Shared steps of the record, stream and snapshot actions

// True when the folder is there or could be made.
bool RecordStreamPanel::makeRecordFolder(const QString& folder)
{
    QDir dir(folder);
    if (dir.exists())
        return true;
    // mkdir creates only the last level of the path. If the parent is missing too, for example
    // because the volume was unplugged, it fails, and the callers report the save path as not
    // found.
    if (QDir().mkdir(folder))
        return true;
    qDebug() << Q_FUNC_INFO << "cannot make the folder" << folder;
    return false;
}

// Takes the page out of CHANGING when a start is given up. Without it the page would stay in that
// state, where a click on the record button is only looked at as a possible STOP.
void RecordStreamPanel::restoreStateFound()
{
    m_host.changeState(m_host.previewMode(), m_host.lastUiState(), true);
}

KIV_UI_STATE RecordStreamPanel::stateForLed()
{
    const KIV_UI_STATE current = m_host.uiState().current();
    // CHANGING says nothing about which outputs run, so the state before the change decides the
    // LED.
    const KIV_UI_STATE state = current == KIV_UI_STATE_CHANGING ? m_host.lastUiState() : current;
    qDebug() << "current state:" << state;
    return state;
}

// After a stop request the LED shows what goes on: preview, recording or streaming.
void RecordStreamPanel::ledByStateAfterStop(bool recordStop)
{
    // The state still describes the time before the stop, so the output being stopped has to be
    // taken out of it. With STREAM_AND_RECORD, stopping the recording gives the streaming LED and
    // stopping the stream gives the recording LED. With RECORD, stopping the recording gives the
    // preview LED. In states outside these four the LED is left alone.
    const KIV_UI_STATE state = stateForLed();
    const bool previewLike = recordStop ? (state == KIV_UI_STATE_PREVIEW || state == KIV_UI_STATE_RECORD)
                                        : (state == KIV_UI_STATE_PREVIEW || state == KIV_UI_STATE_STREAM);
    const bool otherLike = recordStop
                               ? (state == KIV_UI_STATE_STREAM || state == KIV_UI_STATE_STREAM_AND_RECORD)
                               : (state == KIV_UI_STATE_RECORD || state == KIV_UI_STATE_STREAM_AND_RECORD);
    if (previewLike)
        m_host.changeDeviceLed(KIV_DEVICE_LED_PREVIEW);
    else if (otherLike)
        m_host.changeDeviceLed(recordStop ? KIV_DEVICE_LED_STREAMING : KIV_DEVICE_LED_RECORDING);
}

// Under a minute left: LED 4 and, unless another message is up, the "Disk Full" message; the
// state found is restored either way.
void RecordStreamPanel::warnDiskFull()
{
    const QString folder = recordVolumeFolder(m_choices.getCurrentRecordQualityParam());
    qWarning() << "no room to record in" << folder << ":" << m_recordSpace.freeBytes(folder) << "bytes free, of which"
               << RecordSpace::kReservedBytes << "are kept free";
    m_host.changeDeviceLed(KIV_DEVICE_LED_DISK_FULL);
    if (OutputMessages::messageDialogIsModal()) {
        restoreStateFound();
        return;
    }
    // Blocks until the user closes the message, so the page is restored only after that.
    OutputMessages::show(OutputMessages::Warning::DiskFull);
    restoreStateFound();
    // Read after the restore, so it is the state the page has returned to. A stream that goes on
    // gets its LED back, while plain preview keeps showing the full disk.
    const KIV_UI_STATE state = m_host.uiState().current();
    if (state == KIV_UI_STATE_STREAM)
        m_host.changeDeviceLed(KIV_DEVICE_LED_STREAMING);
    else if (state == KIV_UI_STATE_PREVIEW)
        m_host.changeDeviceLed(KIV_DEVICE_LED_DISK_FULL);
}

// The folder is missing and cannot be made: the user is told unless another message is up.
void RecordStreamPanel::warnSavePathNotFound()
{
    if (!OutputMessages::messageDialogIsModal())
        OutputMessages::show(OutputMessages::Warning::SavePathNotFound);
    restoreStateFound();
}

// ---- Recording

void RecordStreamPanel::onBtnRecordClicked()
{
    // One button for both directions. The page is set to CHANGING before the decision, so each way
    // out has to end that change: stopRecording and startRecording on their own, the two warnings
    // by restoring the state.
    qDebug() << "void MainPage::onBtnRecordClicked()" << "<======";
    if (!m_form.btnRecord || !m_form.btnRecord->isEnabled()) {
        qDebug() << "record button is disable";
        return;
    }
    qDebug() << "is recording :" << (m_recording ? "true" : "false");
    // A click during a change is not simply dropped: it is kept if it can be a STOP. queueStop
    // refuses it when nothing is being recorded, so a start is not queued.
    if (m_host.uiState().isChanging()) {
        queueStop(true);
        return;
    }
    m_host.changeState(m_host.previewMode(), KIV_UI_STATE_CHANGING, true);
    if (m_recording) {
        stopRecording();
        qDebug() << "======>";
        return;
    }
    const QString folder = PlaybackListManager::getInstance()->getCurrentRecordPath();
    // The folder comes before the room, because the room is measured on the folder's volume and a
    // missing folder would be reported as a full disk.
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

void RecordStreamPanel::startRecording()
{
    qDebug() << "void MainPage::startRecording()" << "entry";
    if (m_recording) {
        qCritical() << Q_FUNC_INFO << "Is Recording!";
        return;
    }
    if (!m_host.graph()) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        restoreStateFound();
        return;
    }
    KivGstVideoDevice device;
    // Only the pass-through encoder in single mode needs the source device; otherwise addRecord
    // gets a default one. The index test matters because currentData() of a combo without
    // selection converts to 0, which is a number like any other encoder value.
    if (m_host.previewMode() == PREVIEW_MODE_SINGLE && m_form.cbVideoEncoder &&
        m_form.cbVideoEncoder->currentData().toInt() == VIDEO_ENCODER_PASS_THROUGH && m_form.cbVideoEncoder->currentIndex() >= 0)
        device = m_host.media().getVideoDeviceById(m_host.currentVideoSource().deviceId);
    if (m_form.btnRecord)
        m_form.btnRecord->setEnabled(false);
    m_recordVideoKey.clear();
    // The key names the recording's entry in the playback list; length and size are later written
    // under it. An empty key means that no recording was started.
    m_recordVideoKey = m_host.media().addRecord(m_recordEncoderId, m_recordSinkId, m_choices.rd4xInfo(), m_choices.rm22Info(), device);
    UserExperienceCollection* collector = m_host.experience();
    m_host.media().addRecordForUec(collector, m_host.previewMode(), m_host.currentVideoSource().deviceId, m_choices.rd4xInfo(), m_choices.rm22Info(),
                    m_host.sceneRecords(), m_form.cbVideoCategory ? m_form.cbVideoCategory->currentText() : QString());
    // m_recording is still false at this point, so giving up only needs the page's state back.
    if (m_recordVideoKey.isEmpty()) {
        qDebug() << "2";
        restoreStateFound();
        return;
    }
    qDebug() << "1";
    m_recordRunTime = 0;
    // Started next to the tick counter, since ticks can come late and the stored length should not
    // depend on them.
    m_recordClock.start();
    m_recording = true;
    // A flag left over from an earlier stop would make canStop refuse the STOP of this recording.
    m_recordStopAsked = false;
}

int RecordStreamPanel::recordedSeconds() const
{
    // The clock measures milliseconds since the start. Before it was ever started it is invalid,
    // and the tick counter serves instead.
    return m_recordClock.isValid() ? PlaybackListManager::shownSeconds(m_recordClock.elapsed()) : int(m_recordRunTime);
}

// Stops the stream first and then the recording, waiting after each. waitClear takes the flag by
// reference so that it can see it fall when streamSinkGone or recordSinkGone clears it; a copy
// would stay true. Its result is not used, so the recording is stopped even if the wait for the
// stream gave up.
void RecordStreamPanel::stopOutputs(const std::function<bool(const bool&)>& waitClear)
{
    qDebug() << Q_FUNC_INFO << "m_streamSinkId" << m_streamSinkId << "m_streaming" << (m_streaming ? "true" : "false");
    if (m_streamSinkId != -1 && m_streaming) {
        stopStreaming();
        waitClear(m_streaming);
    }
    qDebug() << Q_FUNC_INFO << "m_recordSinkId" << m_recordSinkId << "m_recording" << (m_recording ? "true" : "false");
    if (m_recordSinkId != -1 && m_recording) {
        stopRecording();
        waitClear(m_recording);
    }
}

// Asks the graph to remove the recording's sink and returns before the file is finished.
// m_recording stays true until recordSinkGone, which also replaces the length and size noted here
// by those of the closed file.
void RecordStreamPanel::stopRecording()
{
    qDebug() << "void MainPage::stopRecording()" << "entry";
    if (!m_host.graph()) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        restoreStateFound();
        return;
    }
    if (!m_recording) {
        qCritical() << Q_FUNC_INFO << "Not Recording!";
        return;
    }
    if (m_form.btnRecord)
        m_form.btnRecord->setEnabled(false);
    // The length is taken before the sink is deleted, so the time the deletion takes is not
    // counted.
    PlaybackListManager::getInstance()->updateVideoInfoLength(m_recordVideoKey, recordedSeconds());
    if (m_host.graph()->deleteSink(m_recordSinkId)) {
        // From here on canStop refuses another STOP for this recording, although m_recording is
        // still true.
        m_recordStopAsked = true;
        // The key is copied into the timer's function, because m_recordVideoKey may already belong
        // to the next recording when the 500 ms are over. With the panel as context object, the
        // call is dropped if the panel is destroyed first.
        QTimer::singleShot(kRecordSizeDelayMs, this, [this, key = m_recordVideoKey] { updateRecordedSize(key); });
        if (UserExperienceCollection* collector = m_host.experience())
            collector->recordDuration(m_host.previewMode() == PREVIEW_MODE_SINGLE, m_recordRunTime);
    } else {
        // The sink could not be deleted: the page returns to its former state and
        // m_recordStopAsked stays false, so the user can try again.
        m_host.changeState(m_host.previewMode(), m_host.uiState().last(), true);
    }
    ledByStateAfterStop(true);
}

void RecordStreamPanel::onTimerRecordVideoSizeUpdated()
{
    // Works on the key held at this moment, unlike the timer in stopRecording, which carries its
    // own.
    updateRecordedSize(m_recordVideoKey);
}

void RecordStreamPanel::updateRecordedSize(const QString& key)
{
    PlaybackListManager* list = PlaybackListManager::getInstance();
    list->updateVideoInfoSize(key);
    // Follows the size update so that the list is written with the new value in it.
    list->backupPlaybackList();
}

// ---- STOPs given while the page is changing

bool RecordStreamPanel::canStop(bool record) const
{
    // One STOP per output is enough; a second click while the first one waits adds nothing.
    if (m_queuedStops.contains(record))
        return false;
    // With the streaming backup on, the recording belongs to the stream and cannot be stopped by
    // hand.
    if (record)
        return m_recording && !m_recordStopAsked && !(m_form.checkBoxStreamWithRecord && m_form.checkBoxStreamWithRecord->isChecked());
    return m_streaming && !m_streamStopAsked;
}

// Keeps a STOP that comes during a page change, for the recording (true) or the stream (false). It
// is taken by takeQueuedStop, either after changingEnded or when the time limit runs out.
void RecordStreamPanel::queueStop(bool record)
{
    const char* output = record ? "recording" : "stream";
    if (!canStop(record)) {
        qDebug() << Q_FUNC_INFO << "the page is changing and the" << output << "has no STOP to take";
        return;
    }
    qDebug() << Q_FUNC_INFO << "the" << output << "stops once the page's change has ended";
    m_queuedStops.append(record);
    // The disabled button shows that the click was taken and keeps further ones away.
    if (QPushButton* button = record ? m_form.btnRecord : m_form.btnStream)
        button->setEnabled(false);
    // Starting a running timer begins its time anew. With one STOP queued at 0 ms and another at
    // 4000 ms, the limit for both runs out at 14000 ms.
    m_queuedStopLimit.start();
}

void RecordStreamPanel::changingEnded()
{
    if (m_queuedStops.isEmpty())
        return;
    // Taken once the state change that ended it has run to its end.
    QTimer::singleShot(0, this, [this] { takeQueuedStop(false); });
}

void RecordStreamPanel::takeQueuedStop(bool evenWhileChanging)
{
    // The queue may have been emptied since this call was scheduled, because a sink that ends
    // removes its own STOP.
    if (m_queuedStops.isEmpty())
        return;
    // Another change may have begun before the event loop got here. The STOP then stays queued,
    // and the next end of a change or the time limit brings it back.
    if (m_host.uiState().isChanging() && !evenWhileChanging)
        return;
    if (evenWhileChanging && m_host.uiState().isChanging())
        qWarning() << Q_FUNC_INFO << "the page's change has not ended in" << kQueuedStopLimitMs << "ms: the STOP is taken now";
    // One STOP per call, oldest first: taking it starts a new page change, and the next one has to
    // wait for the end of that. The limit is started afresh for whatever remains and stopped when
    // nothing does.
    const bool record = m_queuedStops.takeFirst();
    if (m_queuedStops.isEmpty())
        m_queuedStopLimit.stop();
    else
        m_queuedStopLimit.start();
    if (!record) {
        stopStreaming();
        return;
    }
    // The recording can have ended by itself while the STOP was waiting; the page must not go to
    // CHANGING for nothing.
    if (!m_recording)
        return;
    // stopRecording does not set CHANGING itself, so it is set here as in onBtnRecordClicked.
    m_host.changeState(m_host.previewMode(), KIV_UI_STATE_CHANGING, true);
    stopRecording();
}

// ---- Remaining minutes

QString RecordStreamPanel::getRecordFolder() const
{
    return QDir(PlaybackListManager::getInstance()->getCurrentRecordPath()).absolutePath();
}

// The folder whose volume the next recording fills.
QString RecordStreamPanel::recordVolumeFolder(const RecordQualityParam& param) const
{
    // An output path names a file, so its folder is taken: "/Volumes/A/clip.mp4" gives
    // "/Volumes/A". Without one the folder set in the playback list manager is used.
    return param.outputPath.isEmpty() ? getRecordFolder() : QFileInfo(param.outputPath).absolutePath();
}

// Measures the free bytes of the volume the chosen profile writes to and divides them by the sum
// of its video bit rates. The callers read 0 as a full disk, so each case without a usable answer
// ends as 0.
int RecordStreamPanel::getRecordReaminMin()
{
    const RecordQualityParam param = m_choices.getCurrentRecordQualityParam();
    const QString folder = recordVolumeFolder(param);
    const QString moviesFolder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    const QFileInfo defaultFolder(moviesFolder);
    if (defaultFolder.isDir() && !defaultFolder.isWritable())
        qWarning() << "int MainPage::getRecordReaminMin()" << "record dir(" << folder << ")  is not writable!";
    const qint64 available = m_recordSpace.freeBytes(folder);
    // An unreadable volume gives -1 and therefore ends here too, without a look at the profile.
    if (available < RecordSpace::kReservedBytes)
        return 0;
    qint64 bitrateSum = 0;
    for (unsigned i = 0; i < param.profile.getVideoProfileCount(); ++i)
        bitrateSum += param.profile.getVideoProfile(i)->getBitrate();
    // A profile without video tracks, or with rates of 0, gives no speed to reckon with.
    // minutesFor would also answer 0, but without the log line that tells this from a full disk.
    if (bitrateSum == 0) {
        qWarning() << "int MainPage::getRecordReaminMin()" << "video Bitrate is ZERO!";
        return 0;
    }
    // With 10,000,000,000 bytes free and two video tracks of 12000 and 8000 kbit/s, the sum is
    // 20000, or 2,500,000 bytes a second. The 9,000,000,000 bytes above the reserve last 3600
    // seconds, so 60 is returned.
    return RecordSpace::minutesFor(available, bitrateSum);
}
