/*
 * Lays out the page by fixed offsets from the window's width, together with the source area's size
 * and the canvas's height as they are at the time of the call. Widgets that are null are skipped.
 */
#include "capture/parts/preview/PageLayout.h"

#include <QDebug>
#include <QListWidget>
#include <QWidget>

namespace {

int stripWidth(int windowWidth)
{
    // A strip is 232 wide in a window of 1240 and takes half of what the window has beyond that:
    // 1440 gives 200 / 2 + 232 = 332.
    return (windowWidth - 1240) / 2 + 232;
}

} // namespace

void PageLayout::fitTo(int width)
{
    const PageLayoutWidgets& w = m_widgets;
    const QSize content = w.switchContent ? w.switchContent->size() : QSize();
    const int canvasHeight = w.canvas ? w.canvas->height() : 0;
    qDebug() << Q_FUNC_INFO << " m_widgetSwitchContent:" << content;
    if (w.splitLine)
        w.splitLine->resize(width - content.width(), 2);
    if (w.mainControl) {
        w.mainControl->move(content.width(), canvasHeight);
        w.mainControl->resize(width - 220, w.mainControl->height());
    }
    if (w.rightControl)
        w.rightControl->move(width - 886, 0);
    if (w.rightBasic)
        w.rightBasic->resize(width - 498, w.rightBasic->height());
    for (QWidget* strip : w.strips) {
        if (strip)
            strip->resize(stripWidth(width), 10);
    }
    if (w.multiple) {
        w.multiple->resize(content);
        qDebug() << Q_FUNC_INFO << "m_widgetMultiple" << content << " multiple source widget:" << content;
    }
    if (w.single) {
        w.single->resize(content);
        const int barHeight = w.singleDeviceBar ? w.singleDeviceBar->height() : 0;
        // The list gets the height that the device bar leaves, plus 4; without a bar it gets the
        // full height plus 4.
        if (w.deviceList)
            w.deviceList->resize(content.width(), content.height() - barHeight + 4);
        qDebug() << Q_FUNC_INFO << " single source widget:" << content;
    }
}
