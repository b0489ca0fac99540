#include "capture/parts/preview/PageLayout.h"

#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

// The window's width reaches each widget of the page: the bar and the panel move with it, the
// sliders and meters take half the extra width, the source and device lists fill their column.
TEST(PageLayout, EachWidgetFollowsTheWindowWidth)
{
    QWidget content;
    content.resize(220, 500);
    QWidget canvas;
    canvas.resize(1000, 560);
    QWidget splitLine, mainControl, rightControl, rightBasic, slider, meter, multiple, single, deviceBar;
    mainControl.resize(10, 120);
    rightBasic.resize(10, 40);
    deviceBar.resize(220, 30);
    QListWidget devices;
    PageLayout layout;
    layout.setWidgets({&content, &canvas, &splitLine, &mainControl, &rightControl, &rightBasic, {&slider, &meter, nullptr},
                       &multiple, &single, &deviceBar, &devices});

    for (const int width : {1240, 1600}) {
        layout.fitTo(width);
        EXPECT_EQ(splitLine.size(), QSize(width - 220, 2));
        EXPECT_EQ(mainControl.pos(), QPoint(220, 560));
        EXPECT_EQ(mainControl.size(), QSize(width - 220, 120));
        EXPECT_EQ(rightControl.pos(), QPoint(width - 886, 0));
        EXPECT_EQ(rightBasic.size(), QSize(width - 498, 40));
        EXPECT_EQ(slider.size(), QSize((width - 1240) / 2 + 232, 10)) << width;
        EXPECT_EQ(meter.size(), slider.size());
        EXPECT_EQ(multiple.size(), QSize(220, 500));
        EXPECT_EQ(single.size(), QSize(220, 500));
        EXPECT_EQ(devices.size(), QSize(220, 500 - 30 + 4));
    }
}

// A page whose form lacks widgets is laid out with the ones it has.
TEST(PageLayout, MissingWidgetsAreLeftOut)
{
    QWidget rightControl;
    PageLayout layout;
    PageLayoutWidgets widgets;
    widgets.rightControl = &rightControl;
    layout.setWidgets(widgets);
    layout.fitTo(1300);
    EXPECT_EQ(rightControl.pos(), QPoint(1300 - 886, 0));
    PageLayout empty;
    empty.fitTo(1300);
}
