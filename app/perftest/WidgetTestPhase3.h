#pragma once

#include "perftest/SystemTestScreens.h"

// The busy screen of a streaming-account bandwidth check: parentless and application-modal, with
// no control that closes it; its owner hides and deletes it.
class WidgetTestPhase3 : public SystemTestWaitingScreen {
    Q_OBJECT

public:
    explicit WidgetTestPhase3(QWidget* parent = nullptr);
};
