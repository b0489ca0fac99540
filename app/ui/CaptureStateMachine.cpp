/*
 * Maps a state to a table column and sets each row's widgets by the flag there. Entering a state
 * only records it, so the controls change when applyTable is called.
 */
#include "ui/CaptureStateMachine.h"

#include <QWidget>

int CaptureStateMachine::columnOf(KIV_UI_STATE state)
{
    switch (state) {
    case KIV_UI_STATE_IDLE:
        return kIdle;
    case KIV_UI_STATE_DEVICE_MISSING:
        return kMissing;
    case KIV_UI_STATE_PREVIEW:
        return kPreview;
    case KIV_UI_STATE_RECORD:
    case KIV_UI_STATE_STREAM:
    case KIV_UI_STATE_STREAM_AND_RECORD:
        return kOutput;
    case KIV_UI_STATE_CHANGING:
        return kChanging;
    }
    return -1;
}

bool CaptureStateMachine::applyTable(KIV_UI_STATE state) const
{
    const int column = columnOf(state);
    // Leaves before -1 could index the flags; no widget has been touched.
    if (column < 0)
        return false;
    for (const Row& row : m_rows) {
        const Flag flag = row.flags[column];
        if (flag == Same)
            continue;
        // A Rule flag on a row without a rule disables its widgets.
        const bool enabled = flag == E || (flag == Rule && row.rule && row.rule());
        for (QWidget* widget : row.widgets) {
            if (widget)
                widget->setEnabled(enabled);
        }
    }
    return true;
}

void CaptureStateMachine::enter(KIV_UI_STATE state)
{
    // Preview, changing, changing, idle leaves m_last at preview.
    if (m_current != KIV_UI_STATE_CHANGING)
        m_last = m_current;
    m_current = state;
}
