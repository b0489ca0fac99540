/*
 * Switches the capture page's controls, panels, tool tips and device LED when the page takes a new
 * state. changeState is the way in: it shows the mode's panel and counts the canvas sources, lets
 * the state machine apply the control table, then refines the result with rules of its own. The
 * order matters, since the later rules overwrite what the table set, and the single mode button is
 * explained from the enabled flag the table left on it. The new state is entered near the end, so
 * until then the machine still reports the old one.
 */
#include "capture/parts/preview/CaptureControlStates.h"

#include "capture/page/MainPage.h"
#include "controls/RecordStreamPanel.h"

#include "accounts/store/CdnStreamingManager.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "models/AVSourceController.h"
#include "models/SourceKind.h"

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

// First quality index that can be edited or removed, for recording and for streaming. Index 2
// leaves the edit and remove buttons disabled, index 3 enables them, and -1 for no selection
// counts as not editable.
constexpr int kEditableQualityIndex = 3;

// A mode button's look: its normal and disabled picture ends in _n, its hover picture in _m.
QString modeButtonLook(const char* mode, bool selected)
{
    // For "multi" and true this gives ":/images/mainpage_btn_multi_selected_", to which the style
    // sheet adds n.png or m.png.
    const QString base = QStringLiteral(":/images/mainpage_btn_%1_%2_")
                             .arg(QLatin1String(mode), selected ? QStringLiteral("selected") : QStringLiteral("unselect"));
    // One arg call fills every %1, because QString::arg replaces all occurrences of the lowest
    // marker.
    return QStringLiteral("QPushButton{background-image:url(%1n.png);border:0px;}"
                          "QPushButton:hover{background-image:url(%1m.png);border:0px;}"
                          "QPushButton:hover:!pressed{background-image:url(%1m.png);border:0px;}"
                          "QPushButton:disabled{background-image:url(%1n.png);border:0px;}"
                          "QToolTip{color:#575757;background-color:#ffffff;}")
        .arg(base);
}

void setEnabledAll(const QList<QWidget*>& widgets, bool enabled)
{
    // Entries may be null, since a control that was not found on the form keeps its nullptr
    // default in the view.
    for (QWidget* widget : widgets) {
        if (widget)
            widget->setEnabled(enabled);
    }
}

// The tool tip of a disabled control is its reason; enabled, it has its own tip back.
void explainDisabled(QWidget* control, const QString& reason)
{
    // The own tip is saved in a dynamic property at the first call, before any reason can replace
    // it. An empty tip is saved as a valid value too, so a later call does not take a reason for
    // the control's own tip. A tip set elsewhere after that first call is replaced at the next
    // one.
    const char* const ownTip = "kivOwnToolTip";
    if (!control->property(ownTip).isValid())
        control->setProperty(ownTip, control->toolTip());
    control->setToolTip(reason.isEmpty() ? control->property(ownTip).toString() : reason);
}

// Why no device of a kind can be added, or nothing when one can.
QString deviceRefusal(bool anyConnected, bool allInUse)
{
    // Tested first, so that with nothing connected this is the reason given, whatever allInUse
    // says.
    if (!anyConnected)
        return QCoreApplication::translate("MainPage", "LAB_MSG_NO_DEVICE_CONNECTED");
    if (allInUse)
        return QCoreApplication::translate("MainPage", "Every connected device of this kind is already in use.");
    return {};
}

} // namespace

CaptureControlStates::CaptureControlStates(MainPage& page, CaptureStateMachine& states)
    : m_page(page)
    , m_states(states)
{
}

// The control table of the page's widgets, by group.
QList<CaptureStateMachine::Row> CaptureControlStates::controlRows()
{
    // In single mode the way back to multi mode stays open as long as a KivWebCam device exists.
    const auto missingMulti = [this] { return m_page.getPreviewMode() == PREVIEW_MODE_SINGLE && m_page.isKivWebCamDeviceExist(); };
    // The lists copy the pointers held by m_view now, so setView has to run before this method; a
    // later setView does not reach rows already handed out.
    auto recordPanel = QList<QWidget*>{m_view.panel.cbVideoEncoder, m_view.panel.cbRecordQuality, m_view.panel.btnAddRecordQuality,
                                       m_view.panel.btnEditRecordQuality, m_view.panel.btnRemoveRecordQuality, m_view.panel.cbVideoCategory,
                                       m_view.panel.btnAddVideoCategory, m_view.panel.btnRemoveVideoCategory};
    auto streamPanel = QList<QWidget*>{m_view.panel.cbCdnSelect, m_view.panel.btnAddCdn, m_view.panel.btnEditCdn, m_view.panel.btnRemoveCdn,
                                       m_view.panel.cbStremingVideoEncoder, m_view.panel.cbStreamQuality, m_view.panel.btnAddStreamQuality,
                                       m_view.panel.btnEditStreamQuality, m_view.panel.btnRemoveStreamQuality,
                                       m_view.panel.checkBoxStreamWithRecord, m_view.panel.cbSameAsStream};
    // Each row holds its widgets, one cell per state column, and a function for its Rule cells;
    // the rows without a function have no Rule cell. The functions capture this and read the page
    // when they are called, so the object must outlive the table. The record button's rule refuses
    // while checkBoxStreamWithRecord is checked, and the stream button's rule needs a selected
    // account.
    return {
        {{m_view.btn_multi}, {E, Rule, E, D, D}, missingMulti},
        {{m_view.btn_single}, {Rule, D, Rule, D, D}, [this] { return m_page.canChange2SinglePreviewMode(); }},
        {{m_view.listDevice1}, {E, D, E, D, D}, {}},
        {{m_view.panel.btnRecord},
         {D, D, Rule, Rule, D},
         [this] { return m_view.panel.checkBoxStreamWithRecord && !m_view.panel.checkBoxStreamWithRecord->isChecked(); }},
        {{m_view.panel.btnStream}, {D, D, Rule, Rule, D}, [this] { return m_view.panel.cbCdnSelect && m_view.panel.cbCdnSelect->currentIndex() >= 0; }},
        {{m_view.panel.btnSnapshot, m_view.btnVoiceMixer, m_view.btnMainMonitor}, {D, D, E, E, D}, {}},
        {{m_view.btnMainMute, m_view.sliderVolume},
         {D, D, Rule, Rule, D},
         [this] { return AVSourceController::hasInternalAudioSource(m_page.scene().sources()); }},
        {{m_view.btnExternalMute, m_view.sliderMic},
         {D, D, Rule, Rule, D},
         [this] { return AVSourceController::hasExternalAudioSource(m_page.scene().sources()); }},
        {{m_view.btnAddChatRoom}, {D, D, D, D, D}, {}},
        {{m_view.listWidgetAVSource}, {E, D, E, Same, D}, {}},
        {{m_view.btnEditVideoSrouce}, {E, D, E, E, D}, {}},
        {recordPanel, {D, D, Same, D, D}, {}},
        {streamPanel, {D, D, Same, D, D}, {}},
        {{m_view.btnEffectPipSBar, m_view.btnEditPipSBar, m_view.btnDeletePipSBar}, {D, Same, Same, Same, Same}, {}},
        {{m_view.btnFullscreen}, {E, D, E, E, E}, {}},
    };
}

void CaptureControlStates::changeState(PREVIEW_MODE mode, KIV_UI_STATE state, bool setCursor)
{
    qDebug() << "void MainPage::changeState(PREVIEW_MODE, KIV_UI_STATE, bool)"
             << "Entry, preview mode" << mode << "ui state" << state;
    // Indexed by AVSource type. It must start at zero, because applyModePanel only increments it
    // and applyAddButtons compares it with the limits.
    int counts[8] = {};
    applyModePanel(mode, counts);
    if (setCursor) {
        // Every state other than CHANGING gets an arrow override, which replaces the busy one.
        // Override cursors form a stack, so an existing entry is changed in place; pushing a new
        // one at each state change would make the stack grow.
        const QCursor cursor(state == KIV_UI_STATE_CHANGING ? Qt::BusyCursor : Qt::ArrowCursor);
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(cursor);
        else
            QApplication::setOverrideCursor(cursor);
    }
    // A negative column skips the add buttons and the refresh of the record and stream buttons
    // further down.
    const int column = Machine::columnOf(state);
    if (!m_states.applyTable(state) && m_view.btnFullscreen)
        m_view.btnFullscreen->setEnabled(true);
    // Has to follow applyTable, because it reads the enabled flag that the table has just set.
    explainSingleModeButton();
    if (m_view.widgetNoDeviceDesc && state != KIV_UI_STATE_DEVICE_MISSING)
        m_view.widgetNoDeviceDesc->hide();
    if (column >= 0) {
        // Passes false for the missing and changing columns, which disables the add buttons
        // whatever the counts are.
        applyAddButtons(column == kIdle || column == kPreview || column == kOutput, counts);
        const bool output = column == kOutput;
        // While the page changes, the buttons show the outputs that run.
        const RecordStreamPanel& panel = m_page.recordStreamPanel();
        // With an output the state itself decides: STREAM gives recording false and streaming
        // true, STREAM_AND_RECORD gives true for both. While changing, the panel is asked, and in
        // the other columns both are false.
        const bool recording = output ? (state == KIV_UI_STATE_RECORD || state == KIV_UI_STATE_STREAM_AND_RECORD)
                                      : column == kChanging && panel.isRecording();
        const bool streaming = output ? (state == KIV_UI_STATE_STREAM || state == KIV_UI_STATE_STREAM_AND_RECORD)
                                      : column == kChanging && panel.isStreaming();
        m_page.recordStreamPanel().refreshRecordBtn(recording);
        m_page.recordStreamPanel().refreshStreamBtn(streaming);
    }
    // Comes after the table, so the stop rule has the last word on the record and stream buttons.
    if (column == kChanging)
        applyStopRule();
    // The mute and monitor buttons take their look from the saved settings each time the preview
    // or an output is entered.
    if (column == kPreview || column == kOutput) {
        m_page.audio().refreshMuteButton(CaptureAudioSettings::Main, m_page.getMainMuteFromSetting());
        m_page.audio().refreshMuteButton(CaptureAudioSettings::External, m_page.getExternalMuteFormSetting());
        m_page.audio().refreshMonitorButton(m_page.getMainMonitorFromSetting());
    }
    // The two panels have finer rules than one value per column: they depend on the selected
    // quality, category and account. They run after the table so that their result stands.
    if (column == kPreview) {
        applyRecordPanelRule();
        applyStreamPanelRule();
    }
    // Turns fullscreen off even if the failed table call above turned it on, then shows the
    // message about the missing device.
    if (column == kMissing) {
        if (m_view.btnFullscreen)
            m_view.btnFullscreen->setEnabled(false);
        m_page.showFullscreenMessage(QCoreApplication::translate("MainPage", "LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE"),
                              QCoreApplication::translate("MainPage", "LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT"));
    }
    if (column == kOutput)
        applyOutputLed(state);
    // Logged before enter, so the current and last states shown here are still those from before
    // this change.
    qDebug() << "void MainPage::changeState(PREVIEW_MODE, KIV_UI_STATE, bool)" << "m_currentUiState"
             << m_states.current() << "m_lastUiState" << m_states.last() << "state" << state;
    // Entered before changingEnded, so that a stop which waited for the end of the change meets
    // the new state, not CHANGING.
    m_states.enter(state);
    if (state != KIV_UI_STATE_CHANGING)
        m_page.recordStreamPanel().changingEnded();
}

// A running output's STOP is taken while the page changes for something else: it waits for the change's end.
void CaptureControlStates::applyStopRule()
{
    const RecordStreamPanel& panel = m_page.recordStreamPanel();
    // canStop takes true for the recording and false for the stream.
    if (m_view.panel.btnRecord)
        m_view.panel.btnRecord->setEnabled(panel.canStop(true));
    if (m_view.panel.btnStream)
        m_view.panel.btnStream->setEnabled(panel.canStop(false));
}

// Shows the panel of the mode and counts the canvas sources by kind; other modes count nothing.
void CaptureControlStates::applyModePanel(PREVIEW_MODE mode, int counts[8])
{
    // NONE shares the panel of MULTIPLE. A mode that is neither of these nor SINGLE returns with
    // both panels and the counts untouched.
    if (mode == PREVIEW_MODE_NONE || mode == PREVIEW_MODE_MULTIPLE) {
        if (m_view.widgetMultiple)
            m_view.widgetMultiple->show();
        if (m_view.widgetSingle)
            m_view.widgetSingle->hide();
        qDebug() << Q_FUNC_INFO << "hide m_view.widgetSingle";
        if (m_view.btn_multi)
            m_view.btn_multi->setStyleSheet(modeButtonLook("multi", true));
        if (m_view.btn_single)
            m_view.btn_single->setStyleSheet(modeButtonLook("single", false));
        // A picture, text or film the engine could not make takes no place on the canvas.
        for (const AVSource& source : std::as_const(m_page.scene().sources())) {
            // The type is used as an index, so every type that sourceKindOf accepts must lie
            // between 0 and 7.
            if (sourceKindOf(source.type) && !m_page.isFailedSource(source))
                ++counts[source.type];
        }
        return;
    }
    if (mode != PREVIEW_MODE_SINGLE)
        return;
    if (m_view.videoWidget)
        m_view.videoWidget->hideBorder();
    // The border and the source message belong to the multi mode canvas and are cleared before the
    // single panel is shown.
    m_page.hideSourceMessage();
    if (m_view.widgetSingle)
        m_view.widgetSingle->show();
    if (m_view.widgetMultiple)
        m_view.widgetMultiple->hide();
    qDebug() << Q_FUNC_INFO << "show m_view.widgetSingle";
    if (m_view.btn_multi)
        m_view.btn_multi->setStyleSheet(modeButtonLook("multi", false));
    if (m_view.btn_single)
        m_view.btn_single->setStyleSheet(modeButtonLook("single", true));
}

// The count rule of the add buttons; without it (device missing, changing) they are all disabled.
void CaptureControlStates::applyAddButtons(bool countRule, const int counts[8])
{
    // A disabled add button tells why in its tool tip: the page is busy, the kind is at its
    // limit, no device of the kind is connected, or every one is in use.
    auto allow = [countRule, counts](QPushButton* button, int kind, QString refusal = {}) {
        if (!button)
            return;
        const int limit = canvasLimitOf(kind);
        // A count equal to the limit already refuses: if the limit were 2, one source would still
        // allow another and two would not.
        const bool underLimit = counts[kind] < limit;
        button->setEnabled(countRule && underLimit && refusal.isEmpty());
        // The reasons are ranked: busy page, then full canvas, then device refusal. The text stays
        // empty exactly when the button was enabled, and explainDisabled then restores the
        // button's own tip.
        QString reason;
        if (!countRule)
            reason = QCoreApplication::translate("MainPage", "Not available until the preview runs.");
        else if (!underLimit)
            reason = QCoreApplication::translate("MainPage", "The canvas holds at most %1 sources of this kind.").arg(limit);
        else
            reason = refusal;
        explainDisabled(button, reason);
    };
    // Only the two device kinds pass a refusal; the others depend on the page state and their
    // limit alone.
    allow(m_view.btnAddDevice, AVSource::VIDEO_DEVICE,
          deviceRefusal(m_page.hasVideoDevices(), m_page.isAllVideoDevicesUsing()));
    allow(m_view.btnAddAudioInput, AVSource::AUDIO_DEVICE,
          deviceRefusal(m_page.hasAudioDevices(), m_page.isAllAudioDevicesUsing()));
    allow(m_view.btnIAddmage, AVSource::IMAGE);
    allow(m_view.btnAddText, AVSource::TEXT);
    allow(m_view.btnAddFilm, AVSource::FILM);
    allow(m_view.btnAddCapture, AVSource::SCREEN_CAPTURE);
}

// Single mode needs a capture card: without one the button looks disabled and says so.
void CaptureControlStates::explainSingleModeButton()
{
    if (!m_view.btn_single)
        return;
    // The effect is created on the first call and found again on later ones. The button owns it
    // once it is set, so nothing here deletes it.
    auto* dim = qobject_cast<QGraphicsOpacityEffect*>(m_view.btn_single->graphicsEffect());
    if (!dim) {
        dim = new QGraphicsOpacityEffect(m_view.btn_single);
        dim->setOpacity(0.35);
        m_view.btn_single->setGraphicsEffect(dim);
    }
    const bool enabled = m_view.btn_single->isEnabled();
    // A disabled effect draws the button normally, so the dimming is switched on just while the
    // button is disabled.
    dim->setEnabled(!enabled);
    explainDisabled(m_view.btn_single, enabled ? QString()
                                          : QCoreApplication::translate(
                                                "MainPage", "Single mode needs a connected capture device."));
}

void CaptureControlStates::applyRecordPanelRule()
{
    setEnabledAll({m_view.panel.cbVideoEncoder, m_view.panel.cbRecordQuality, m_view.panel.btnAddRecordQuality}, true);
    // A missing combo box counts as not custom, which leaves edit and remove disabled.
    const bool custom = m_view.panel.cbRecordQuality && m_view.panel.cbRecordQuality->currentIndex() >= kEditableQualityIndex;
    setEnabledAll({m_view.panel.btnEditRecordQuality, m_view.panel.btnRemoveRecordQuality}, custom);
    // Called after the encoder and quality controls are set, so what it changes on them is not
    // overwritten below.
    m_page.recordStreamPanel().choices().applyPassThroughRecordPanel();
    setEnabledAll({m_view.panel.cbVideoCategory, m_view.panel.btnAddVideoCategory}, true);
    // The category at index 0 cannot be removed, nor can anything be when no category is selected.
    if (m_view.panel.btnRemoveVideoCategory)
        m_view.panel.btnRemoveVideoCategory->setEnabled(m_page.recordStreamPanel().choices().getVideoCategorySelectedIndex() > 0);
}

void CaptureControlStates::applyStreamPanelRule()
{
    // Enabled even without an account, since adding the first one starts here.
    setEnabledAll({m_view.panel.cbCdnSelect, m_view.panel.btnAddCdn}, true);
    // Used for switching off together when there is no account; with one, these controls are
    // enabled singly below because their conditions differ.
    const QList<QWidget*> accountBound = {m_view.panel.cbStreamQuality, m_view.panel.btnAddStreamQuality, m_view.panel.btnEditStreamQuality,
                                          m_view.panel.btnRemoveStreamQuality, m_view.panel.checkBoxStreamWithRecord, m_view.panel.cbSameAsStream};
    const bool hasAccount = m_view.panel.cbCdnSelect && m_view.panel.cbCdnSelect->count() > 0;
    const QList<QString> encoders = hasAccount ? m_page.getVideoEncoderListTrForStream(false) : QList<QString>();
    if (m_view.panel.cbStremingVideoEncoder) {
        // Renames the existing items by position and neither adds nor removes any. With three
        // items and two encoders the third becomes blank, and without an account all of them do.
        for (int i = 0; i < m_view.panel.cbStremingVideoEncoder->count(); ++i)
            m_view.panel.cbStremingVideoEncoder->setItemText(i, i < encoders.size() ? encoders[i] : QString());
    }
    if (!hasAccount) {
        setEnabledAll({m_view.panel.btnEditCdn, m_view.panel.btnRemoveCdn, m_view.panel.cbStremingVideoEncoder}, false);
        setEnabledAll(accountBound, false);
        return;
    }
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    const int type = accounts->getCurrentCdnType();
    // Accounts of the Restream and YouTube types can be removed but not edited.
    if (m_view.panel.btnEditCdn)
        m_view.panel.btnEditCdn->setEnabled(type != CdnStreamingManager::CDN_TYPE_RESTREAM &&
                                 type != CdnStreamingManager::CDN_TYPE_YOUTUBE);
    setEnabledAll({m_view.panel.btnRemoveCdn, m_view.panel.cbStremingVideoEncoder, m_view.panel.cbStreamQuality, m_view.panel.btnAddStreamQuality,
                   m_view.panel.checkBoxStreamWithRecord},
                  true);
    // The index comes from the current account in the manager, not from the combo box as in the
    // record panel.
    setEnabledAll({m_view.panel.btnEditStreamQuality, m_view.panel.btnRemoveStreamQuality},
                  accounts->getCurrentCdnSQIndex() >= kEditableQualityIndex);
    // The choice only has a meaning while streaming also records, so it follows the check box, and
    // a missing check box disables it.
    if (m_view.panel.cbSameAsStream)
        m_view.panel.cbSameAsStream->setEnabled(m_view.panel.checkBoxStreamWithRecord && m_view.panel.checkBoxStreamWithRecord->isChecked());
}

void CaptureControlStates::applyOutputLed(KIV_UI_STATE state)
{
    // Streaming alone changes the LED only when getRecordReaminMin() is above 0; otherwise the LED
    // keeps its present state.
    if (state == KIV_UI_STATE_RECORD)
        m_page.changeDeviceLed(KIV_DEVICE_LED_RECORDING);
    else if (state == KIV_UI_STATE_STREAM_AND_RECORD)
        m_page.changeDeviceLed(KIV_DEVICE_LED_STREAMING_RECORDING);
    else if (state == KIV_UI_STATE_STREAM && m_page.getRecordReaminMin() > 0)
        m_page.changeDeviceLed(KIV_DEVICE_LED_STREAMING);
}

