#pragma once

#include "models/PreviewTypes.h"

#include <QList>

#include <functional>

class QWidget;

// The capture page's user-interface state: the state it is in, the state before a change (99),
// and the control table that says which controls each state enables. The rules are data: one row
// per group of controls, one flag per column of states.
class CaptureStateMachine {
public:
    // Columns of the table: idle, device missing, preview, recording or streaming, changing.
    enum Column { kIdle = 0, kMissing, kPreview, kOutput, kChanging, kColumns };
    // Enabled, disabled, left as it is, or decided by the row's rule.
    enum Flag { E, D, Same, Rule };
    struct Row {
        QList<QWidget*> widgets;
        Flag flags[kColumns];
        std::function<bool()> rule;
    };

    // The column of a state; -1 for a value outside the table.
    static int columnOf(KIV_UI_STATE state);

    void setRows(QList<Row> rows) { m_rows = std::move(rows); }
    // Enables or disables the rows' widgets by the state's column; false for a state outside it.
    bool applyTable(KIV_UI_STATE state) const;
    // Takes the state; the state left is remembered unless it was the changing state.
    void enter(KIV_UI_STATE state);
    KIV_UI_STATE current() const { return m_current; }
    KIV_UI_STATE last() const { return m_last; }
    bool isChanging() const { return m_current == KIV_UI_STATE_CHANGING; }

private:
    // The capture page's tests set the states directly.
    friend class MainPageTestAccess;

    QList<Row> m_rows;
    KIV_UI_STATE m_current = KIV_UI_STATE_IDLE;
    KIV_UI_STATE m_last = KIV_UI_STATE_IDLE;
};
