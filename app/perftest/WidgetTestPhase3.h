#pragma once

#include <QWidget>

// The system test's progress screen: a frameless, application-modal busy indicator with
// "Analyzing…"; it has no control that closes it, its owner hides and deletes it.
class WidgetTestPhase3 : public QWidget {
    Q_OBJECT

public:
    explicit WidgetTestPhase3(QWidget* parent = nullptr);
};
