#pragma once

#include "capture/CaptureStateMachine.h"
#include "capture/PreviewTypes.h"

#include <QList>

class MainPage;

// What a state change of the capture page does to its controls: the control table that the
// state machine applies, the mode panels, the add buttons with their reasons, the record and
// stream panels' own rules and the cards' LEDs while an output runs.
class CaptureControlStates {
public:
    explicit CaptureControlStates(MainPage& page);

    // The control table of the page's widgets, by group.
    QList<CaptureStateMachine::Row> controlRows();
    void changeState(PREVIEW_MODE mode, KIV_UI_STATE state, bool setCursor);

private:
    void applyModePanel(PREVIEW_MODE mode, int counts[8]);
    void applyAddButtons(bool countRule, const int counts[8]);
    void explainSingleModeButton();
    void applyRecordPanelRule();
    void applyStreamPanelRule();
    void applyOutputLed(KIV_UI_STATE state);

    MainPage& m_page;
};
