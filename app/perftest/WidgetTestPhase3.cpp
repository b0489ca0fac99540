/*
 * Builds a waiting screen with text sized in points and an optional parent.
 */
#include "perftest/WidgetTestPhase3.h"

WidgetTestPhase3::WidgetTestPhase3(QWidget* parent)
    : SystemTestWaitingScreen("WidgetTestPhase3", tr("LAB_19_P3_01"), tr("LAB_19_P3_02"), "lblText1", "pt")
{
    // Passing the flags keeps it a window; setParent(parent) alone would clear them.
    if (parent)
        setParent(parent, windowFlags());
}
