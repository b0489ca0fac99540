#pragma once

#include <QRect>
#include <QSize>

// Where the capture page puts its preview and controls for a given window, canvas or screen.
class CapturePageGeometry {
public:
    // The largest rectangle of picture's aspect centred in an area of the given size (area
    // coordinates); a picture without size counts as 16:9.
    static QRect fitPreview(QSize area, QSize picture);
    // The same on a screen's available geometry; a picture without size fills the screen.
    static QRect fitFullWindow(QRect screen, QSize picture);
    // Width of the volume sliders and level meters for a window width (232 at 1240).
    static int sliderWidth(int windowWidth) { return (windowWidth - 1240) / 2 + 232; }

private:
    static QSize fitSize(QSize area, QSize picture);
};
