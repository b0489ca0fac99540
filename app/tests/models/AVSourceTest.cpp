/*
 * Checks the defaults of an AVSource and the geometry of its rotate-flip states and crops. A state
 * from 0 to 15 is four times the number of clockwise quarter turns plus a flip value, where bit 1
 * mirrors left to right and bit 2 top to bottom. The helpers build the expected pictures
 * separately as QTransform matrices, against which changeRotateFlip() is compared. The later tests
 * take crop margins to the canvas and back, and run resetCrop() on ordinary, extreme and empty
 * input.
 */
#include "models/AVSource.h"

#include <QDateTime>
#include <QTransform>

#include <gtest/gtest.h>

#include <limits>

namespace {

using Rotate = KivGstOverlayParam::SOURCE_ROTATE;
using Flip = KivGstOverlayParam::SOURCE_FLIP;

// The picture a state shows: rotate by quarter turns clockwise (y points down), then mirror.
QTransform pictureOf(int state)
{
    // Qt treats a point as a row vector, so this matrix sends (1, 0) to (0, 1): right becomes
    // down, a clockwise turn when y points down.
    const QTransform quarterTurn(0, 1, -1, 0, 0, 0);
    QTransform picture;
    for (int i = 0; i < state / 4; ++i)
        picture = picture * quarterTurn;
    const int flip = state % 4;
    const QTransform mirror(flip & 1 ? -1 : 1, 0, 0, flip & 2 ? -1 : 1, 0, 0);
    // The left factor acts first, so the mirror applies to the picture already turned. State 13
    // has 13 / 4 = 3 turns and 13 % 4 = 1, a left-right mirror.
    return picture * mirror;
}

// The matrix of a single action as seen on the canvas, to be multiplied on the right of a state's
// picture. Everything but the three named actions is taken as the vertical flip.
QTransform actionOf(int action)
{
    switch (action) {
    case AVSource::ROTATE_RIGHT:
        return QTransform(0, 1, -1, 0, 0, 0);
    case AVSource::ROTATE_LEFT:
        return QTransform(0, -1, 1, 0, 0, 0);
    case AVSource::FLIP_HORIZONTALLY:
        return QTransform(-1, 0, 0, 1, 0, 0);
    default:
        return QTransform(1, 0, 0, -1, 0, 0);
    }
}

QRect margins(int left, int top, int right, int bottom)
{
    // Carries four margins, not an area. The two-point constructor returns the numbers as given,
    // while one taking a width would make right() equal to x + width - 1.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

AVSource::RotateFlip state(int value)
{
    return AVSource::RotateFlip(value);
}

} // namespace

TEST(AVSourceTest, NewRecordHasTheDefaults)
{
    // The clock is read on both sides of the construction, so createdTime is checked against a
    // range and not an exact value.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const AVSource source;
    EXPECT_GE(source.createdTime, before);
    EXPECT_LE(source.createdTime, QDateTime::currentMSecsSinceEpoch());
    EXPECT_EQ(source.type, 0);
    EXPECT_EQ(source.srcId, -1);
    EXPECT_EQ(source.zOrder, -1);
    EXPECT_EQ(QSize(source.deviceSourceWidth, source.deviceSourceHeight), QSize(1920, 1080));
    EXPECT_EQ(source.deviceSourceFormat, VIDEO_FORMAT_NV12);
    // Taken as a fraction, 5000000 / 83333 is about 60.0002.
    EXPECT_EQ(source.deviceSourceFpsN, 5000000);
    EXPECT_EQ(source.deviceSourceFpsD, 83333);
    EXPECT_EQ(QRect(source.x, source.y, source.width, source.height), QRect(100, 100, 640, 360));
    EXPECT_TRUE(source.keepAspectRatio);
    EXPECT_EQ(source.fontSize, 48u);
    EXPECT_EQ(source.textColor, 0xFFFFFFFFu);
    EXPECT_TRUE(source.useOutline);
    EXPECT_EQ(source.outlineColor, 0xFF000000u);
    EXPECT_EQ(source.outlineWidth, 2u);
    EXPECT_EQ(source.backgroundColor, QColor(0, 177, 64));
    EXPECT_EQ(source.smoothRange, 15);
    EXPECT_EQ(source.similarity, 50);
    EXPECT_EQ(source.colorSpill, 60);
    EXPECT_EQ(source.volume, 80);
    EXPECT_TRUE(source.isMonitor);
    EXPECT_TRUE(source.isAutomaticAdd);
    EXPECT_TRUE(source.faceEffectIsEnable);
    EXPECT_FALSE(source.filterIsEnable);
    EXPECT_EQ(source.filterSofteningSkinValue, 50);
    EXPECT_TRUE(source.screenCaptureIsHideApp);
    EXPECT_EQ(source.playbackMode, 1);
    EXPECT_EQ(source.audioSampleRate, -1);
    EXPECT_EQ(source.widget, nullptr);
}

TEST(AVSourceTest, EveryTransitionShowsThePictureWithTheActionApplied)
{
    // Covers all 64 pairs. Pictures are compared and not state numbers, because sixteen states
    // show only eight pictures: state 3, mirrored both ways, looks the same as state 8, half a
    // turn.
    for (int from = 0; from < 16; ++from) {
        for (int action = 0; action < 4; ++action) {
            const int to = AVSource::changeRotateFlip(state(from), AVSource::RotateFlipAction(action));
            EXPECT_EQ(pictureOf(to), pictureOf(from) * actionOf(action)) << from << " action " << action;
        }
    }
}

TEST(AVSourceTest, TransitionsFollowTheTableWhereTwoStatesShowOnePicture)
{
    // Fixes which number is chosen when two would look the same. A right turn from 1 gives 13,
    // although 6 shows the same picture, and four right turns from 1 end at 10, not back at 1.
    const struct {
        int from;
        AVSource::RotateFlipAction action;
        QList<int> steps;
    } cases[] = {
        {0, AVSource::FLIP_HORIZONTALLY, {1, 0}},
        {0, AVSource::ROTATE_RIGHT, {4, 8, 12, 0}},
        {1, AVSource::ROTATE_RIGHT, {13, 2, 14, 10}},
        {3, AVSource::ROTATE_LEFT, {4, 0, 12, 8}},
    };
    for (const auto& c : cases) {
        AVSource::RotateFlip current = state(c.from);
        for (int expected : c.steps) {
            current = AVSource::changeRotateFlip(current, c.action);
            EXPECT_EQ(int(current), expected) << "from " << c.from;
        }
    }
    // An unknown action or a state outside 0 to 15 gives 0, the picture without turn or mirror.
    EXPECT_EQ(AVSource::changeRotateFlip(state(0), AVSource::RotateFlipAction(4)), 0);
    EXPECT_EQ(AVSource::changeRotateFlip(state(16), AVSource::ROTATE_RIGHT), 0);
    EXPECT_EQ(AVSource::changeRotateFlip(state(-1), AVSource::ROTATE_RIGHT), 0);
}

TEST(AVSourceTest, StateSplitsIntoRotationAndFlip)
{
    Rotate rotate = KivGstOverlayParam::SOURCE_ROTATE_NONE;
    Flip flip = KivGstOverlayParam::SOURCE_FLIP_NONE;
    AVSource::convertRotateFlip(state(13), rotate, flip);
    EXPECT_EQ(rotate, KivGstOverlayParam::SOURCE_ROTATE_270);
    EXPECT_EQ(flip, KivGstOverlayParam::SOURCE_FLIP_HORIZONTAL);
    // 16 is out of range, so both outputs keep what the call for 13 left in them. A caller has to
    // initialise them beforehand.
    AVSource::convertRotateFlip(state(16), rotate, flip);
    EXPECT_EQ(rotate, KivGstOverlayParam::SOURCE_ROTATE_270);
    EXPECT_EQ(flip, KivGstOverlayParam::SOURCE_FLIP_HORIZONTAL);
}

TEST(AVSourceTest, CropMarginsGoToTheCanvasAndBackUnchanged)
{
    // Four different margins, so a wrong swap shows in every state.
    const QRect source = margins(1, 2, 3, 4);
    for (int s = 0; s < 16; ++s) {
        Rotate rotate = KivGstOverlayParam::SOURCE_ROTATE_NONE;
        Flip flip = KivGstOverlayParam::SOURCE_FLIP_NONE;
        AVSource::convertRotateFlip(state(s), rotate, flip);
        const QRect canvas = AVSource::convertCropRect(source, rotate, flip);
        EXPECT_EQ(AVSource::resetRotateFlip(canvas, state(s)), source) << "state " << s;
    }
    // Turning 1, 2, 3, 4 by 270 degrees gives 2, 3, 4, 1 as left, top, right, bottom. The mirror
    // then swaps left and right, which makes 4, 3, 2, 1.
    EXPECT_EQ(AVSource::convertCropRect(source, KivGstOverlayParam::SOURCE_ROTATE_270,
                                        KivGstOverlayParam::SOURCE_FLIP_HORIZONTAL),
              margins(4, 3, 2, 1));
    EXPECT_EQ(AVSource::convertCropRect(source, KivGstOverlayParam::SOURCE_ROTATE_90, KivGstOverlayParam::SOURCE_FLIP_NONE),
              margins(4, 1, 2, 3));
    // For an invalid state the margins come back as they went in.
    EXPECT_EQ(AVSource::resetRotateFlip(source, state(16)), source);
}

TEST(AVSourceTest, ResetCropShowsTheWholePicture)
{
    // In the first row 1920 - 480 - 480 = 960 columns fill 640, a scale of 2/3. The whole picture
    // is then 1280 by 720, and its corner moves out by 320 and 180 to -220, -80. In the
    // quarter-turn row the scale is 270 / 540 = 1/2 and the bottom margin lies at the canvas's
    // left, so x is 100 - 270 = -170. State 17 is invalid: its crop is cleared but its placement
    // stays.
    const struct {
        int state;
        QRect crop; // left, top, right, bottom
        QRect before;
        QRect after;
    } cases[] = {
        {0, margins(480, 270, 480, 270), {100, 100, 640, 360}, {-220, -80, 1280, 720}},
        // Half a turn puts the right margin at the canvas's left and the bottom one at its top.
        {8, margins(0, 0, 480, 270), {100, 100, 960, 540}, {-220, -80, 1280, 720}},
        // A quarter turn: the picture's height runs across the canvas.
        {4, margins(0, 0, 0, 540), {100, 100, 270, 960}, {-170, 100, 540, 960}},
        {17, margins(10, 10, 10, 10), {100, 100, 640, 360}, {100, 100, 640, 360}},
    };
    for (const auto& c : cases) {
        AVSource source;
        source.rotateFlip = state(c.state);
        source.cropLeft = c.crop.left();
        source.cropTop = c.crop.top();
        source.cropRight = c.crop.right();
        source.cropBottom = c.crop.bottom();
        source.x = c.before.x();
        source.y = c.before.y();
        source.width = c.before.width();
        source.height = c.before.height();
        // The size is that of the picture before turning, for the quarter turn as well.
        source.resetCrop(QSize(1920, 1080));
        EXPECT_EQ(QRect(source.x, source.y, source.width, source.height), c.after) << "state " << c.state;
        EXPECT_EQ(margins(source.cropLeft, source.cropTop, source.cropRight, source.cropBottom), margins(0, 0, 0, 0));
    }
}

// Stored records may hold any number: crops are clamped to the picture before they are summed, and
// the widened rectangle stays within 2^24 instead of wrapping to the other end of the integers.
TEST(AVSourceTest, ResetCropOfExtremeRecordsNeitherOverflowsNorWraps)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kLimit = 1 << 24;
    // The first crop is cut to the picture's width and leaves nothing visible, so the placement
    // stays; negative crops count as 0. In the third row one column of 1920 fills about 2^30, so
    // the full width would come near 2^41. In the last the scale is 1, and moving x left by 100
    // would pass the smallest integer.
    const struct {
        const char* name;
        QRect crop; // left, top, right, bottom
        QRect before;
        QRect after;
    } cases[] = {
        {"crops summing past the integers", margins(kMax, 0, 1, 0), {100, 100, 640, 360}, {100, 100, 640, 360}},
        {"negative crops", margins(kMin, kMin, 0, 0), {100, 100, 640, 360}, {100, 100, 640, 360}},
        {"a sliver widened past the integers", margins(1919, 0, 0, 0), {100, 100, kMax / 2, 360},
         {-kLimit, 100, kLimit, 360}},
        {"a placement at the far end", margins(100, 0, 0, 0), {kMin + 5, 100, 1820, 360}, {-kLimit, 100, 1920, 360}},
    };
    for (const auto& c : cases) {
        AVSource source;
        source.cropLeft = c.crop.left();
        source.cropTop = c.crop.top();
        source.cropRight = c.crop.right();
        source.cropBottom = c.crop.bottom();
        source.x = c.before.x();
        source.y = c.before.y();
        source.width = c.before.width();
        source.height = c.before.height();
        source.resetCrop(QSize(1920, 1080));
        EXPECT_EQ(QRect(source.x, source.y, source.width, source.height), c.after) << c.name;
    }
}

TEST(AVSourceTest, ResetCropOfACropCoveringThePictureOnlyClearsTheCrop)
{
    // The side crops add up to 960: all of the first width, more than the second, and the third
    // picture is empty. No visible part is left to take a scale from, so the default placement
    // must stay.
    for (const QSize size : {QSize(960, 1080), QSize(800, 600), QSize(0, 0)}) {
        AVSource source;
        source.cropLeft = 480;
        source.cropRight = 480;
        source.cropTop = 10;
        source.resetCrop(size);
        EXPECT_EQ(QRect(source.x, source.y, source.width, source.height), QRect(100, 100, 640, 360));
        EXPECT_EQ(source.cropLeft + source.cropRight + source.cropTop + source.cropBottom, 0);
    }
}
