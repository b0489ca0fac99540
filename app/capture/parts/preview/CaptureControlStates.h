#pragma once

#include "controls/RecordStreamPanel.h"
#include "models/PreviewTypes.h"
#include "ui/CaptureStateMachine.h"

#include <QList>

class MainPage;
class QListWidget;
class QPushButton;
class QSlider;
class QWidget;
class WidgetVideo;

// The page's controls that its states switch, found on the form.
struct CaptureControlsView {
    QPushButton* btnAddAudioInput = nullptr;
    QPushButton* btnAddCapture = nullptr;
    QPushButton* btnAddChatRoom = nullptr;
    QPushButton* btnAddDevice = nullptr;
    QPushButton* btnAddFilm = nullptr;
    QPushButton* btnAddText = nullptr;
    QPushButton* btnDeletePipSBar = nullptr;
    QPushButton* btnEditPipSBar = nullptr;
    QPushButton* btnEditVideoSrouce = nullptr;
    QPushButton* btnEffectPipSBar = nullptr;
    QPushButton* btnExternalMute = nullptr;
    QPushButton* btnFullscreen = nullptr;
    QPushButton* btnIAddmage = nullptr;
    QPushButton* btnMainMonitor = nullptr;
    QPushButton* btnMainMute = nullptr;
    QPushButton* btnVoiceMixer = nullptr;
    QPushButton* btn_multi = nullptr;
    QPushButton* btn_single = nullptr;
    QListWidget* listDevice1 = nullptr;
    QListWidget* listWidgetAVSource = nullptr;
    QSlider* sliderMic = nullptr;
    QSlider* sliderVolume = nullptr;
    WidgetVideo* videoWidget = nullptr;
    QWidget* widgetMultiple = nullptr;
    QWidget* widgetNoDeviceDesc = nullptr;
    QWidget* widgetSingle = nullptr;
    RecordStreamForm panel;
};

// What a state change of the capture page does to its controls: the control table that the
// state machine applies, the mode panels, the add buttons with their reasons, the record and
// stream panels' own rules and the cards' LEDs while an output runs.
class CaptureControlStates {
public:
    // The page's public operations and the state machine it owns.
    CaptureControlStates(MainPage& page, CaptureStateMachine& states);

    // The controls, once the page has found them on its form.
    void setView(const CaptureControlsView& view) { m_view = view; }

    // The control table of the page's widgets, by group.
    QList<CaptureStateMachine::Row> controlRows();
    void changeState(PREVIEW_MODE mode, KIV_UI_STATE state, bool setCursor);

private:
    void applyModePanel(PREVIEW_MODE mode, int counts[8]);
    void applyAddButtons(bool countRule, const int counts[8]);
    void explainSingleModeButton();
    void applyRecordPanelRule();
    void applyStreamPanelRule();
    void applyStopRule();
    void applyOutputLed(KIV_UI_STATE state);

    MainPage& m_page;
    CaptureStateMachine& m_states;
    CaptureControlsView m_view;
};
