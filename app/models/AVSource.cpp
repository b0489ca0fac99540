#include "models/AVSource.h"

#include "effects/KivGstBgRemovalChromaKeyParam.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using ChromaKey = ZuririVEV::KivGstBgRemovalChromaKeyParam;

// Result of each rotate-and-flip action (rotate right, rotate left, flip horizontally, flip
// vertically) from each state; where two states show the same picture this fixes the number.
constexpr int kRotateFlipTransitions[16][4] = {
    {4, 12, 1, 2},   {13, 5, 0, 3},  {14, 6, 3, 0},   {12, 4, 2, 1},
    {8, 0, 5, 6},    {10, 2, 4, 7},  {2, 10, 7, 4},   {0, 8, 6, 5},
    {12, 4, 9, 10},  {5, 13, 8, 11}, {13, 5, 11, 8},  {4, 12, 10, 9},
    {0, 8, 13, 14},  {2, 10, 12, 15}, {10, 2, 15, 12}, {8, 0, 14, 13},
};

// Margins in the order left, top, right, bottom.
using Margins = std::array<int, 4>;
enum { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

// For each state: which canvas margin becomes each margin of the source's own orientation.
constexpr int kCanvasToSource[16][4] = {
    {0, 1, 2, 3}, {2, 1, 0, 3}, {0, 3, 2, 1}, {2, 3, 0, 1},
    {1, 2, 3, 0}, {1, 0, 3, 2}, {3, 2, 1, 0}, {3, 0, 1, 2},
    {2, 3, 0, 1}, {0, 3, 2, 1}, {2, 1, 0, 3}, {0, 1, 2, 3},
    {3, 0, 1, 2}, {3, 2, 1, 0}, {1, 0, 3, 2}, {1, 2, 3, 0},
};

bool isState(int state)
{
    return state >= AVSource::ROTATE_FLIP_FIRST && state <= AVSource::ROTATE_FLIP_LAST;
}

Margins marginsOf(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

QRect rectOf(const Margins& m)
{
    return QRect(QPoint(m[LEFT], m[TOP]), QPoint(m[RIGHT], m[BOTTOM]));
}

// A crop of a stored record, within 0 and the picture's side.
int clampedCrop(int crop, int side)
{
    return std::clamp(crop, 0, std::max(side, 0));
}

// A canvas coordinate or size, within the range that later integer sums of two of them keep.
int placement(double value)
{
    constexpr double kLimit = 1 << 24;
    if (std::isnan(value))
        return 0;
    return int(std::clamp(value, -kLimit, kLimit));
}

int chromaKeyDefault(void (*setting)(int&, int&, int&, int&))
{
    int minimum = 0, maximum = 0, defaultValue = 0, step = 0;
    setting(minimum, maximum, defaultValue, step);
    return defaultValue;
}

} // namespace

AVSource::AVSource()
    : createdTime(QDateTime::currentMSecsSinceEpoch())
    , smoothRange(chromaKeyDefault(&ChromaKey::getSmoothRangeSetting))
    , similarity(chromaKeyDefault(&ChromaKey::getSimilaritySetting))
    , colorSpill(chromaKeyDefault(&ChromaKey::getColorSpillSetting))
{
}

AVSource::RotateFlip AVSource::changeRotateFlip(RotateFlip state, RotateFlipAction action)
{
    qDebug() << Q_FUNC_INFO << "rotateFlip:" << int(state) << ", action:" << int(action);
    RotateFlip result = ROTATE_FLIP_FIRST;
    if (isState(state) && action >= ROTATE_RIGHT && action <= FLIP_VERTICALLY)
        result = RotateFlip(kRotateFlipTransitions[state][action]);
    qDebug() << Q_FUNC_INFO << "changed result:" << int(result);
    return result;
}

void AVSource::convertRotateFlip(RotateFlip state, KivGstOverlayParam::SOURCE_ROTATE& rotate,
                                 KivGstOverlayParam::SOURCE_FLIP& flip)
{
    if (!isState(state))
        return;
    rotate = KivGstOverlayParam::SOURCE_ROTATE(state / 4);
    flip = KivGstOverlayParam::SOURCE_FLIP(state % 4);
}

QRect AVSource::convertCropRect(QRect margins, KivGstOverlayParam::SOURCE_ROTATE rotate,
                                KivGstOverlayParam::SOURCE_FLIP flip)
{
    const auto [l, t, r, b] = marginsOf(margins);
    Margins m = {l, t, r, b};
    switch (rotate) {
    case KivGstOverlayParam::SOURCE_ROTATE_90:
        m = {b, l, t, r};
        break;
    case KivGstOverlayParam::SOURCE_ROTATE_180:
        m = {r, b, l, t};
        break;
    case KivGstOverlayParam::SOURCE_ROTATE_270:
        m = {t, r, b, l};
        break;
    default:
        break;
    }
    if (flip == KivGstOverlayParam::SOURCE_FLIP_HORIZONTAL || flip == KivGstOverlayParam::SOURCE_FLIP_BOTH)
        std::swap(m[LEFT], m[RIGHT]);
    if (flip == KivGstOverlayParam::SOURCE_FLIP_VERTICAL || flip == KivGstOverlayParam::SOURCE_FLIP_BOTH)
        std::swap(m[TOP], m[BOTTOM]);
    return rectOf(m);
}

QRect AVSource::resetRotateFlip(QRect margins, RotateFlip state)
{
    if (!isState(state))
        return margins;
    const Margins canvas = marginsOf(margins);
    Margins source{};
    for (int i = 0; i < 4; ++i)
        source[i] = canvas[kCanvasToSource[state][i]];
    return rectOf(source);
}

void AVSource::resetCrop(QSize size)
{
    // Crops come from scene records: each is clamped to the picture before any sum is made.
    const Margins source = {clampedCrop(cropLeft, size.width()), clampedCrop(cropTop, size.height()),
                            clampedCrop(cropRight, size.width()), clampedCrop(cropBottom, size.height())};
    const double sumX = double(source[LEFT]) + double(source[RIGHT]);
    const double sumY = double(source[TOP]) + double(source[BOTTOM]);
    const double visibleWidth = double(size.width()) - sumX;
    const double visibleHeight = double(size.height()) - sumY;
    if (isState(rotateFlip) && (visibleWidth <= 0 || visibleHeight <= 0)) {
        // The crop leaves nothing of a picture this size: there is no scale to widen by.
        qWarning() << Q_FUNC_INFO << "crop" << cropLeft << cropTop << cropRight << cropBottom
                   << "covers the whole picture of" << size;
    } else if (isState(rotateFlip)) {
        const bool quarterTurn = (rotateFlip / 4) % 2 == 1;
        const double fx = double(quarterTurn ? height : width) / visibleWidth;
        const double fy = double(quarterTurn ? width : height) / visibleHeight;
        // The source margins that lie at the canvas's left and top edges.
        Margins atCanvas{};
        for (int i = 0; i < 4; ++i)
            atCanvas[kCanvasToSource[rotateFlip][i]] = source[i];
        x = placement(double(x) - double(atCanvas[LEFT]) * fx);
        y = placement(double(y) - double(atCanvas[TOP]) * fy);
        width = placement(double(width) + (quarterTurn ? sumY : sumX) * fx);
        height = placement(double(height) + (quarterTurn ? sumX : sumY) * fy);
    }
    cropLeft = cropRight = cropTop = cropBottom = 0;
}
