#pragma once

#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QRect>

// One face found by the landmark detector: its 68 points in the detector's order and its box.
class KivGstFaceLandmark {
public:
    static constexpr int kPointCount = 68;

    QList<QPoint> points;
    QRect face;
};

Q_DECLARE_METATYPE(KivGstFaceLandmark)
