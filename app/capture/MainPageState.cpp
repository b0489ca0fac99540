/*
 * Puts a user interface state on the page's widgets and takes the page back to idle. changeState
 * shows the mode's panel, applies the control table built by controlRows, and then runs the rules
 * that need source counts, settings or selections. Those rules come after the table because they
 * overwrite or read what it set. The new state is stored in m_uiState at the very end.
 * change2IdleMode stops detection and the outputs before it deletes the graph, and then goes
 * through changeState as well.
 */
#include "capture/MainPage.h"

#include "accounts/CdnStreamingManager.h"
#include "capture/WidgetVideo.h"
#include "models/AVSourceController.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <functional>

namespace {

using Machine = CaptureStateMachine;
using Machine::D;
using Machine::E;
using Machine::Rule;
using Machine::Same;
using Machine::kChanging;
using Machine::kIdle;
using Machine::kMissing;
using Machine::kOutput;
using Machine::kPreview;

// These limits repeat the numbers of kAddButtonLimits in MainPageSourceHelpers.cpp, which
// refreshAddButtons uses on the same buttons. Change both together, or a button's state will
// depend on which of the two ran last.
constexpr int kMaxVideoDevices = 2;
constexpr int kMaxAudioDevices = 256;
constexpr int kMaxImages = 2;
constexpr int kMaxTexts = 2;
constexpr int kMaxFilms = 1;
constexpr int kMaxCaptures = 2;
// Quality entries 0 to 2 can be neither edited nor removed; from index 3 on they can. The record
// panel and the stream panel share this border.
constexpr int kEditableQualityIndex = 3;

// A mode button's look: its normal and disabled picture ends in _n, its hover picture in _m.
QString modeButtonLook(const char* mode, bool selected)
{
    // For "multi" and true the base becomes :/images/mainpage_btn_multi_selected_, and the style
    // below adds n.png or m.png to it.
    const QString base = QStringLiteral(":/images/mainpage_btn_%1_%2_")
                             .arg(QLatin1String(mode), selected ? QStringLiteral("selected") : QStringLiteral("unselect"));
    // One arg call fills every %1 in the text, so all four button rules use the same base.
    return QStringLiteral("QPushButton{background-image:url(%1n.png);border:0px;}"
                          "QPushButton:hover{background-image:url(%1m.png);border:0px;}"
                          "QPushButton:hover:!pressed{background-image:url(%1m.png);border:0px;}"
                          "QPushButton:disabled{background-image:url(%1n.png);border:0px;}"
                          "QToolTip{color:#575757;background-color:#ffffff;}")
        .arg(base);
}

// Null entries are skipped, so callers can list widgets without testing each one.
void setEnabledAll(const QList<QWidget*>& widgets, bool enabled)
{
    for (QWidget* widget : widgets) {
        if (widget)
            widget->setEnabled(enabled);
    }
}

// The tool tip of a disabled control is its reason; enabled, it has its own tip back.
void explainDisabled(QWidget* control, const QString& reason)
{
    // The control's own tip is saved in a dynamic property on the first call only. Saving it on
    // each call would store an earlier reason as the own tip, and the real one would be lost. An
    // empty own tip also counts as saved, since the property is then valid.
    const char* const ownTip = "kivOwnToolTip";
    if (!control->property(ownTip).isValid())
        control->setProperty(ownTip, control->toolTip());
    control->setToolTip(reason.isEmpty() ? control->property(ownTip).toString() : reason);
}

} // namespace

// The control table of the page's widgets, by group.
QList<CaptureStateMachine::Row> MainPage::controlRows()
{
    // Lets the user go from single to multiple mode only while the page is in single mode and
    // isKivWebCamDeviceExist finds a device.
    const auto missingMulti = [this] { return m_previewMode == PREVIEW_MODE_SINGLE && isKivWebCamDeviceExist(); };
    auto recordPanel = QList<QWidget*>{m_cbVideoEncoder, m_cbRecordQuality, m_btnAddRecordQuality,
                                       m_btnEditRecordQuality, m_btnRemoveRecordQuality, m_cbVideoCategory,
                                       m_btnAddVideoCategory, m_btnRemoveVideoCategory};
    auto streamPanel = QList<QWidget*>{m_cbCdnSelect, m_btnAddCdn, m_btnEditCdn, m_btnRemoveCdn,
                                       m_cbStremingVideoEncoder, m_cbStreamQuality, m_btnAddStreamQuality,
                                       m_btnEditStreamQuality, m_btnRemoveStreamQuality,
                                       m_checkBoxStreamWithRecord, m_cbSameAsStream};
    // The widget pointers are read while this list is built, so the widgets have to be created
    // before. The lambdas read the page's members when they are called, so a rule follows the
    // current selection and records. The two panel rows hold Same where applyRecordPanelRule and
    // applyStreamPanelRule decide instead.
    return {
        {{m_btn_multi}, {E, Rule, E, D, D}, missingMulti},
        {{m_btn_single}, {Rule, D, Rule, D, D}, [this] { return canChange2SinglePreviewMode(); }},
        {{m_listDevice1}, {E, D, E, D, D}, {}},
        {{m_btnRecord},
         {D, D, Rule, Rule, D},
         [this] { return m_checkBoxStreamWithRecord && !m_checkBoxStreamWithRecord->isChecked(); }},
        {{m_btnStream}, {D, D, Rule, Rule, D}, [this] { return m_cbCdnSelect && m_cbCdnSelect->currentIndex() >= 0; }},
        {{m_btnSnapshot, m_btnVoiceMixer, m_btnMainMonitor}, {D, D, E, E, D}, {}},
        {{m_btnMainMute, m_sliderVolume},
         {D, D, Rule, Rule, D},
         [this] { return AVSourceController::hasInternalAudioSource(m_scene->records()); }},
        {{m_btnExternalMute, m_sliderMic},
         {D, D, Rule, Rule, D},
         [this] { return AVSourceController::hasExternalAudioSource(m_scene->records()); }},
        {{m_btnAddChatRoom}, {D, D, D, D, D}, {}},
        {{m_listWidgetAVSource}, {E, D, E, Same, D}, {}},
        {{m_btnEditVideoSrouce}, {E, D, E, E, D}, {}},
        {recordPanel, {D, D, Same, D, D}, {}},
        {streamPanel, {D, D, Same, D, D}, {}},
        {{m_btnEffectPipSBar, m_btnEditPipSBar, m_btnDeletePipSBar}, {D, Same, Same, Same, Same}, {}},
        {{m_btnFullscreen}, {E, D, E, E, E}, {}},
    };
}

// Until m_uiState.enter at the end, current() and last() still describe the situation before this
// call, so helpers called from here must not expect the new state in them.
void MainPage::changeState(PREVIEW_MODE mode, KIV_UI_STATE state, bool setCursor)
{
    qDebug() << "void MainPage::changeState(PREVIEW_MODE, KIV_UI_STATE, bool)"
             << "Entry, preview mode" << mode << "ui state" << state;
    // Indexed by source type. It stays all zero in modes that count nothing, and then no add
    // button reaches its limit.
    int counts[8] = {};
    applyModePanel(mode, counts);
    // Qt keeps override cursors on a stack. Replacing the top one when there is one keeps the
    // stack from growing with each state change.
    if (setCursor) {
        const QCursor cursor(state == KIV_UI_STATE_CHANGING ? Qt::BusyCursor : Qt::ArrowCursor);
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(cursor);
        else
            QApplication::setOverrideCursor(cursor);
    }
    const int column = Machine::columnOf(state);
    // When applyTable reports false for a state, the full screen button is still switched on, so
    // that the user can leave or enter full screen.
    if (!m_uiState.applyTable(state) && m_btnFullscreen)
        m_btnFullscreen->setEnabled(true);
    // Has to follow the table, because it reads whether the table left the button enabled.
    explainSingleModeButton();
    if (m_widgetNoDeviceDesc && state != KIV_UI_STATE_DEVICE_MISSING)
        m_widgetNoDeviceDesc->hide();
    // A state without a column leaves the add, record and stream buttons as they are.
    if (column >= 0) {
        applyAddButtons(column == kIdle || column == kPreview || column == kOutput, counts);
        const bool output = column == kOutput;
        // Both buttons are set from the state itself. For KIV_UI_STATE_STREAM the record button is
        // drawn as off and the stream button as on; outside the output column both are off.
        refreshRecordBtn(output && (state == KIV_UI_STATE_RECORD || state == KIV_UI_STATE_STREAM_AND_RECORD));
        refreshStreamBtn(output && (state == KIV_UI_STATE_STREAM || state == KIV_UI_STATE_STREAM_AND_RECORD));
    }
    if (column == kPreview || column == kOutput) {
        refreshMainMuteBtn(getMainMuteFromSetting());
        refreshExternalMuteBtn(getExternalMuteFormSetting());
        refreshMainMonitorBtn(getMainMonitorFromSetting());
    }
    // These rules depend on the selected quality, category and account, which a fixed table cell
    // cannot express.
    if (column == kPreview) {
        applyRecordPanelRule();
        applyStreamPanelRule();
    }
    if (column == kMissing) {
        if (m_btnFullscreen)
            m_btnFullscreen->setEnabled(false);
        showFullscreenMessage(QCoreApplication::translate("MainPage", "LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE"),
                              QCoreApplication::translate("MainPage", "LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT"));
    }
    // The LED is changed on entry to an output state only; other states do not touch it here.
    if (column == kOutput)
        applyOutputLed(state);
    qDebug() << "void MainPage::changeState(PREVIEW_MODE, KIV_UI_STATE, bool)" << "m_currentUiState"
             << m_uiState.current() << "m_lastUiState" << m_uiState.last() << "state" << state;
    m_uiState.enter(state);
}

// Shows the panel of the mode and counts the canvas sources by kind; other modes count nothing.
void MainPage::applyModePanel(PREVIEW_MODE mode, int counts[8])
{
    // No mode at all is shown like multiple mode. A mode that is neither of these nor single, such
    // as measurement, leaves both panels untouched.
    if (mode == PREVIEW_MODE_NONE || mode == PREVIEW_MODE_MULTIPLE) {
        if (m_widgetMultiple)
            m_widgetMultiple->show();
        if (m_widgetSingle)
            m_widgetSingle->hide();
        qDebug() << Q_FUNC_INFO << "hide m_widgetSingle";
        if (m_btn_multi)
            m_btn_multi->setStyleSheet(modeButtonLook("multi", true));
        if (m_btn_single)
            m_btn_single->setStyleSheet(modeButtonLook("single", false));
        for (const AVSource& source : std::as_const(m_scene->records())) {
            // The range test keeps the index inside the eight slots; a type of 0, below 0 or above
            // 7 is not counted.
            if (source.type > 0 && source.type < 8)
                ++counts[source.type];
        }
        return;
    }
    if (mode != PREVIEW_MODE_SINGLE)
        return;
    if (m_videoWidget)
        m_videoWidget->hideBorder();
    hideSourceMessage();
    if (m_widgetSingle)
        m_widgetSingle->show();
    if (m_widgetMultiple)
        m_widgetMultiple->hide();
    qDebug() << Q_FUNC_INFO << "show m_widgetSingle";
    if (m_btn_multi)
        m_btn_multi->setStyleSheet(modeButtonLook("multi", false));
    if (m_btn_single)
        m_btn_single->setStyleSheet(modeButtonLook("single", true));
}

// The count rule of the add buttons; without it (device missing, changing) they are all disabled.
void MainPage::applyAddButtons(bool countRule, const int counts[8])
{
    // A disabled add button tells why in its tool tip: the page is busy, the kind is at its
    // limit, or no device of the kind is left to add.
    auto allow = [countRule, counts](QPushButton* button, int kind, int limit, bool free = true) {
        if (!button)
            return;
        // With two images and a limit of 2, 2 < 2 is false, so the button is disabled and its tip
        // names the limit of 2.
        const bool underLimit = counts[kind] < limit;
        button->setEnabled(countRule && underLimit && free);
        QString reason;
        // Only the first reason that applies is shown: a busy page hides a full canvas, and a full
        // canvas hides the lack of a free device.
        if (!countRule)
            reason = QCoreApplication::translate("MainPage", "Not available until the preview runs.");
        else if (!underLimit)
            reason = QCoreApplication::translate("MainPage", "The canvas holds at most %1 sources of this kind.").arg(limit);
        else if (!free)
            reason = QCoreApplication::translate("MainPage", "Every connected device of this kind is already in use.");
        explainDisabled(button, reason);
    };
    // Only the two device kinds also ask for a free device; the other kinds keep the default of
    // true and depend on their count.
    allow(m_btnAddDevice, AVSource::VIDEO_DEVICE, kMaxVideoDevices, !isAllVideoDevicesUsing());
    allow(m_btnAddAudioInput, AVSource::AUDIO_DEVICE, kMaxAudioDevices, !isAllAudioDevicesUsing());
    allow(m_btnIAddmage, AVSource::IMAGE, kMaxImages);
    allow(m_btnAddText, AVSource::TEXT, kMaxTexts);
    allow(m_btnAddFilm, AVSource::FILM, kMaxFilms);
    allow(m_btnAddCapture, AVSource::SCREEN_CAPTURE, kMaxCaptures);
}

// Single mode needs a capture card: without one the button looks disabled and says so.
void MainPage::explainSingleModeButton()
{
    if (!m_btn_single)
        return;
    // The effect is made on the first call and found again on later ones. The button owns it, and
    // it is switched on and off rather than replaced, so its opacity of 0.35 shows only while the
    // button is disabled.
    auto* dim = qobject_cast<QGraphicsOpacityEffect*>(m_btn_single->graphicsEffect());
    if (!dim) {
        dim = new QGraphicsOpacityEffect(m_btn_single);
        dim->setOpacity(0.35);
        m_btn_single->setGraphicsEffect(dim);
    }
    const bool enabled = m_btn_single->isEnabled();
    dim->setEnabled(!enabled);
    explainDisabled(m_btn_single, enabled ? QString()
                                          : QCoreApplication::translate(
                                                "MainPage", "Single mode needs a connected capture device."));
}

void MainPage::applyRecordPanelRule()
{
    setEnabledAll({m_cbVideoEncoder, m_cbRecordQuality, m_btnAddRecordQuality}, true);
    // Index 2 gives false and 3 gives true. With nothing selected the index is -1, which also
    // disables edit and remove.
    const bool custom = m_cbRecordQuality && m_cbRecordQuality->currentIndex() >= kEditableQualityIndex;
    setEnabledAll({m_btnEditRecordQuality, m_btnRemoveRecordQuality}, custom);
    // Runs after the encoder and quality widgets were enabled, so that nothing in this method
    // overwrites what it does to them.
    applyPassThroughRecordPanel();
    setEnabledAll({m_cbVideoCategory, m_btnAddVideoCategory}, true);
    // The category at index 0 cannot be removed, and neither can a missing selection.
    if (m_btnRemoveVideoCategory)
        m_btnRemoveVideoCategory->setEnabled(getVideoCategorySelectedIndex() > 0);
}

void MainPage::applyStreamPanelRule()
{
    setEnabledAll({m_cbCdnSelect, m_btnAddCdn}, true);
    const QList<QWidget*> accountBound = {m_cbStreamQuality, m_btnAddStreamQuality, m_btnEditStreamQuality,
                                          m_btnRemoveStreamQuality, m_checkBoxStreamWithRecord, m_cbSameAsStream};
    // Everything but choosing and adding an account depends on there being at least one account in
    // the list.
    const bool hasAccount = m_cbCdnSelect && m_cbCdnSelect->count() > 0;
    const QList<QString> encoders = hasAccount ? getVideoEncoderListTrForStream(false) : QList<QString>();
    if (m_cbStremingVideoEncoder) {
        // Only the texts change, so the entries keep their indexes and the selection stays. With
        // three entries and two encoder names the third becomes blank; without an account all of
        // them do.
        for (int i = 0; i < m_cbStremingVideoEncoder->count(); ++i)
            m_cbStremingVideoEncoder->setItemText(i, i < encoders.size() ? encoders[i] : QString());
    }
    if (!hasAccount) {
        setEnabledAll({m_btnEditCdn, m_btnRemoveCdn, m_cbStremingVideoEncoder}, false);
        setEnabledAll(accountBound, false);
        return;
    }
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    const int type = accounts->getCurrentCdnType();
    // Accounts of these two types cannot be edited, but the remove button below is enabled for
    // them too.
    if (m_btnEditCdn)
        m_btnEditCdn->setEnabled(type != CdnStreamingManager::CDN_TYPE_RESTREAM &&
                                 type != CdnStreamingManager::CDN_TYPE_YOUTUBE);
    setEnabledAll({m_btnRemoveCdn, m_cbStremingVideoEncoder, m_cbStreamQuality, m_btnAddStreamQuality,
                   m_checkBoxStreamWithRecord},
                  true);
    setEnabledAll({m_btnEditStreamQuality, m_btnRemoveStreamQuality},
                  accounts->getCurrentCdnSQIndex() >= kEditableQualityIndex);
    // Taking over the stream's settings makes sense only when a recording goes along with the
    // stream.
    if (m_cbSameAsStream)
        m_cbSameAsStream->setEnabled(m_checkBoxStreamWithRecord && m_checkBoxStreamWithRecord->isChecked());
}

void MainPage::applyOutputLed(KIV_UI_STATE state)
{
    // A stream without recording changes the LED only while getRecordReaminMin is above 0;
    // otherwise the LED keeps what it showed.
    if (state == KIV_UI_STATE_RECORD)
        changeDeviceLed(KIV_DEVICE_LED_RECORDING);
    else if (state == KIV_UI_STATE_STREAM_AND_RECORD)
        changeDeviceLed(KIV_DEVICE_LED_STREAMING_RECORDING);
    else if (state == KIV_UI_STATE_STREAM && getRecordReaminMin() > 0)
        changeDeviceLed(KIV_DEVICE_LED_STREAMING);
}

// Applies the current state once more, so that source counts, settings and device checks are read
// afresh.
void MainPage::refreshState()
{
    changeState(m_previewMode, m_uiState.current(), true);
}

KIV_UI_STATE MainPage::getLastUiState()
{
    qDebug() << Q_FUNC_INFO << "m_lastUiState" << m_uiState.last();
    return m_uiState.last();
}

void MainPage::stopDetection()
{
    m_detection.stop();
    if (m_timerAudioLevels) {
        m_timerAudioLevels->stop();
        delete m_timerAudioLevels;
        // onGraphRan makes a new timer only when this pointer is null, so without the reset the
        // audio levels would not be updated after the next start.
        m_timerAudioLevels = nullptr;
    }
}

void MainPage::change2IdleMode()
{
    qDebug() << Q_FUNC_INFO << "entry";
    stopDetection();
    // An output is stopped only if it has a sink and is flagged as active, and this must happen
    // while the graph still exists.
    if (m_streamSinkId != -1 && m_streaming)
        stopStreaming();
    if (m_recordSinkId != -1 && m_recording)
        stopRecording();
    deleteGraph();
    m_scene->forgetAllSources();
    // Reset here rather than left to onSinkDeleted, which returns early when there is no graph and
    // would leave the old ids and flags standing.
    m_streamSinkId = -1;
    m_streaming = false;
    m_recordSinkId = -1;
    m_recording = false;
    // Called with the old mode, so a page in single mode keeps its single panel. The mode is
    // cleared only afterwards; the other way round, the multiple panel would appear.
    changeState(m_previewMode, KIV_UI_STATE_IDLE, true);
    m_previewMode = PREVIEW_MODE_NONE;
    m_captureSourceId = -1;
    m_videoSource.deviceId.clear();
    if (m_videoWidget) {
        m_videoWidget->hideBorder();
        m_videoWidget->hideCropBorder();
    }
    hideSourceMessage();
}
