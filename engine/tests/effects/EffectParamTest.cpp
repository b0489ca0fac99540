/*
 * Checks the effect parameters and the geometry behind keystone correction without building any
 * video element. The parameter tests cover defaults, accepted ranges and effects, copying and the
 * one-line descriptions. The geometry tests check the matrix that maps a rectangle onto a quad,
 * then the ordering of four detected corners, and last the detection of a page in a synthetic
 * frame. Refused input must leave the old value or the output matrix as it was.
 */
#include "KivTestEngine.h"

#include "effects/ClassDescriptionHelper.h"
#include "effects/KivGstAutoFramingParam.h"
#include "effects/KivGstBgRemovalChromaKeyParam.h"
#include "effects/KivGstBgRemovalRtxParam.h"
#include "effects/KivGstBgRemovalVaDedIraParam.h"
#include "effects/KivGstKeystoneCorrectionParam.h"
#include "effects/PerspectiveTransform.h"
#include "effects/QuadPointsDetector.h"

#include "PaperFrameTestModel.h"

#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

using namespace ZuririVEV;

namespace {

// Corners are given row by row, top pair and then bottom pair, not around the outline. Swapping
// the last two would cross the quad's sides.
KivGstQuad quadOf(QPoint tl, QPoint tr, QPoint bl, QPoint br)
{
    KivGstQuad quad;
    quad.topLeft = tl;
    quad.topRight = tr;
    quad.bottomLeft = bl;
    quad.bottomRight = br;
    return quad;
}

TEST(BgRemovalParam, ChromaKeyStartsWithTheGreenKeyAndNeedsAnEffect)
{
    KivTestEngine::start();
    KivGstBgRemovalChromaKeyParam param;
    EXPECT_EQ(param.getColor(), QColor(0, 177, 64));
    EXPECT_EQ(param.getSimilarity(), 50);
    EXPECT_EQ(param.getSmoothRange(), 15);
    EXPECT_EQ(param.getColorSpill(), 60);
    // Without an effect the type is -1, and passing null as the out pointer asks for the type
    // alone.
    EXPECT_EQ(param.getEffect(nullptr), -1);
    EXPECT_FALSE(param.isValid());
    EXPECT_TRUE(KivTestEngine::logText().contains("Effect is not set."));

    KivGstBgRemovalTransparencyEffect transparency;
    ASSERT_TRUE(param.setEffect(&transparency));
    EXPECT_TRUE(param.isValid());
}

TEST(BgRemovalParam, EachKindAcceptsOnlyItsEffects)
{
    KivTestEngine::start();
    KivGstBgRemovalTransparencyEffect transparency;
    KivGstBgRemovalBlurEffect blur;
    KivGstBgRemovalImageEffect image;
    KivGstBgRemovalChromaKeyParam key;
    KivGstBgRemovalRtxParam rtx;
    KivGstBgRemovalVaDedIraParam vadedira;
    // The chroma key takes transparency only and RTX adds blur but refuses an image, while
    // VaDedIra takes an image. A null effect is refused as well.
    struct Case {
        KivGstBgRemovalBaseParam* param;
        const KivGstBgRemovalBaseEffect* effect;
        bool accepted;
    } cases[] = {
        {&key, &transparency, true}, {&key, &blur, false},     {&key, &image, false},
        {&rtx, &transparency, true}, {&rtx, &blur, true},      {&rtx, &image, false},
        {&vadedira, &image, true},   {&vadedira, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.param->setEffect(c.effect), c.accepted)
            << "type " << c.param->getType() << " effect " << (c.effect ? c.effect->getEffect() : -1);
}

TEST(BgRemovalParam, SettersRefuseValuesOutOfRangeAndKeepTheOldOne)
{
    KivTestEngine::start();
    KivGstBgRemovalChromaKeyParam key;
    EXPECT_FALSE(key.setSimilarity(201));
    EXPECT_FALSE(key.setSmoothRange(-1));
    EXPECT_EQ(key.getSimilarity(), 50);
    EXPECT_EQ(key.getSmoothRange(), 15);
    KivGstBgRemovalRtxParam rtx;
    // For the alpha threshold -1 is a legal value, unlike for the smooth range above. It also
    // survives the refused 256.
    EXPECT_TRUE(rtx.setAlphaThreshold(-1));
    EXPECT_FALSE(rtx.setAlphaThreshold(256));
    EXPECT_EQ(rtx.getAlphaThreshold(), -1);
}

TEST(BgRemovalParam, VaDedIraAndAutoFramingNeverValidateOnThisPlatform)
{
    KivTestEngine::start();
    KivGstBgRemovalVaDedIraParam removal;
    KivGstBgRemovalTransparencyEffect transparency;
    // With an effect set, a missing effect cannot be what makes the parameter invalid.
    removal.setEffect(&transparency);
    EXPECT_FALSE(removal.isValid());
    KivGstAutoFramingVaDedIraParam framing;
    EXPECT_FALSE(framing.isValid());
    EXPECT_TRUE(KivTestEngine::logText().contains("Unsupported OS"));
    EXPECT_FALSE(framing.setScalingRatio(0));
    EXPECT_EQ(framing.getScalingRatio(), 50);
}

TEST(BgRemovalParam, CopiesCarryTheirOwnEffect)
{
    KivGstBgRemovalRtxParam rtx;
    KivGstBgRemovalBlurEffect blur;
    blur.setLevel(30);
    rtx.setEffect(&blur);
    // The blur level of 30 has to travel with the copy, not just the effect's type.
    const std::unique_ptr<KivGstBgRemovalBaseParam> copy = rtx.clone();
    KivGstBgRemovalBaseEffect* effect = nullptr;
    EXPECT_EQ(copy->getEffect(&effect), BG_REMOVAL_EFFECT_BLUR);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(static_cast<KivGstBgRemovalBlurEffect*>(effect)->getLevel(), 30);
    // getEffect() hands out an effect that belongs to the caller.
    delete effect;
}

TEST(ClassDescription, ParametersAreDescribedOnOneLine)
{
    KivGstBgRemovalChromaKeyParam key;
    EXPECT_EQ(ClassDescriptionHelper::toString(&key),
              "Type: 0, ColorRGB: 0 177 64, Similarity: 50, Smooth range: 15, Color spill: 60, Effect: -1");
    KivGstBgRemovalTransparencyEffect transparency;
    key.setEffect(&transparency);
    EXPECT_TRUE(ClassDescriptionHelper::toString(&key).endsWith("Effect: 0"));
    // toString() is overloaded for several parameter types, so a bare null would be ambiguous; the
    // cast picks the removal overload.
    EXPECT_EQ(ClassDescriptionHelper::toString(static_cast<const KivGstBgRemovalBaseParam*>(nullptr)),
              "Input parameter is null.");
    KivGstAutoFramingVaDedIraParam framing;
    EXPECT_EQ(ClassDescriptionHelper::toString(&framing), "Type: 0, Mode: 0, Scaling ratio: 50");
    KivGstKeystoneCorrectionRotationParam rotation(1.5f, -2.0f);
    // Whole numbers are printed without a fraction, so -2.0 becomes -2.
    EXPECT_EQ(ClassDescriptionHelper::toString(&rotation),
              "Keystone Correction Type [Rotation]. Horizontal 1.5 Vertical -2");
    EXPECT_EQ(ClassDescriptionHelper::toString(quadOf({1, 2}, {3, 4}, {5, 6}, {7, 8})),
              "Top Left:[1,2] Top Right:[3,4] Bottom Left:[5,6] Bottom Right:[7,8]");
}

TEST(KeystoneParam, DefaultPerspectiveHasAZeroQuadAndANullRectangle)
{
    KivGstKeystoneCorrectionPerspectiveParam param;
    EXPECT_EQ(param.getType(), KEYSTONE_CORRECTION_TYPE_PERSPECTIVE);
    EXPECT_EQ(param.getQuad().bottomRight, QPoint(0, 0));
    EXPECT_TRUE(param.getOutputRect().isNull());
}

TEST(PerspectiveTransform, TheRectanglesOwnCornersGiveTheIdentity)
{
    const QRect rect(0, 0, 1920, 1080);
    float m[3][3];
    // QRect counts inclusive pixels, so the right edge of a 1920 wide rectangle is 1919 and its
    // bottom is 1079. A quad with just these corners needs no correction and gives the identity.
    PerspectiveTransform::getInversePerspectiveMatrix(quadOf({0, 0}, {1919, 0}, {0, 1079}, {1919, 1079}), rect, m);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(m[r][c], r == c ? 1.0f : 0.0f, 1e-5) << r << "," << c;
}

TEST(PerspectiveTransform, MapsTheRectanglesCornersOntoTheQuad)
{
    // The expected matrices are listed by rows. In the shift, the rectangle starts at (10, 20) and
    // the quad at (0, 0), so the last column subtracts 10 and 20 and nothing else changes.
    struct Case {
        const char* name;
        QRect rect;
        KivGstQuad quad;
        float expected[3][3];
    } cases[] = {
        {"a trapezoid", QRect(0, 0, 1920, 1080), quadOf({200, 100}, {1700, 50}, {150, 1000}, {1800, 1050}),
         {{0.696839001f, -0.0581704888f, 200.0f},
          {-0.0285498875f, 0.755230414f, 100.0f},
          {-4.98930072e-05f, -7.88752391e-05f, 1.0f}}},
        {"a shift", QRect(10, 20, 640, 480), quadOf({0, 0}, {639, 0}, {0, 479}, {639, 479}),
         {{1.0f, 0.0f, -10.0f}, {0.0f, 1.0f, -20.0f}, {0.0f, 0.0f, 1.0f}}},
    };
    for (const Case& c : cases) {
        float m[3][3];
        ASSERT_TRUE(PerspectiveTransform::getInversePerspectiveMatrix(c.quad, c.rect, m)) << c.name;
        // The entries range from about 5e-05 to 200, so the tolerance scales with each one. The
        // fixed 1e-9 covers the entries that are zero.
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(m[r][k], c.expected[r][k], 1e-9 + 2e-6 * std::abs(c.expected[r][k]))
                    << c.name << " " << r << "," << k;
        // Both arrays list the corners in the same order, so index i pairs each rectangle corner
        // with its quad corner.
        const QPoint from[4] = {c.rect.topLeft(), c.rect.topRight(), c.rect.bottomLeft(), c.rect.bottomRight()};
        const QPoint to[4] = {c.quad.topLeft, c.quad.topRight, c.quad.bottomLeft, c.quad.bottomRight};
        for (int i = 0; i < 4; ++i) {
            const double x = from[i].x(), y = from[i].y();
            // The mapping is projective, so both coordinates are divided by w. For the trapezoid's
            // top right corner (1919, 0), x is about 0.69684 * 1919 + 200 = 1537.23 and w about
            // 0.90426, which gives 1700 as the quad demands.
            const double w = m[2][0] * x + m[2][1] * y + m[2][2];
            EXPECT_NEAR((m[0][0] * x + m[0][1] * y + m[0][2]) / w, to[i].x(), 0.05) << c.name << " corner " << i;
            EXPECT_NEAR((m[1][0] * x + m[1][1] * y + m[1][2]) / w, to[i].y(), 0.05) << c.name << " corner " << i;
        }
    }
}

TEST(PerspectiveTransform, ADegenerateQuadOrRectangleIsRefusedAndTheMatrixKept)
{
    KivTestEngine::start();
    const QRect frame(0, 0, 1920, 1080);
    // Each case leaves no unique mapping: corners on one line or at one point, or a rectangle
    // without extent. The column is one pixel wide, so its left and right corners share x = 0.
    struct Case {
        const char* name;
        QRect rect;
        KivGstQuad quad;
    } cases[] = {
        {"three corners on a line", frame, quadOf({0, 0}, {1919, 0}, {960, 0}, {1919, 1079})},
        {"all corners at one point", frame, quadOf({5, 5}, {5, 5}, {5, 5}, {5, 5})},
        {"the default quad", frame, KivGstQuad()},
        {"an empty rectangle", QRect(), quadOf({0, 0}, {1919, 0}, {0, 1079}, {1919, 1079})},
        {"a one-pixel column", QRect(0, 0, 1, 1080), quadOf({0, 0}, {1919, 0}, {0, 1079}, {1919, 1079})},
    };
    for (const Case& c : cases) {
        float m[3][3];
        // Filling the matrix with 7 makes any write visible, so the exact comparison below proves
        // that it was left untouched.
        for (auto& row : m)
            for (float& value : row)
                value = 7.0f;
        EXPECT_FALSE(PerspectiveTransform::getInversePerspectiveMatrix(c.quad, c.rect, m)) << c.name;
        for (const auto& row : m)
            for (float value : row)
                EXPECT_EQ(value, 7.0f) << c.name;
    }
    EXPECT_TRUE(KivTestEngine::logText().contains("quad with three corners on one line"));
}

TEST(QuadPointsDetector, CornersAreOrderedLeftPairThenTopFirst)
{
    const KivGstQuad expected = quadOf({10, 10}, {200, 12}, {12, 300}, {210, 290});
    // Both orders hold the same four points. The two smallest x values, 10 and 12, form the left
    // pair, and within each pair the smaller y is the top corner. The result must not depend on
    // the input order.
    const std::array<QPoint, 4> orders[] = {
        {QPoint(210, 290), QPoint(10, 10), QPoint(12, 300), QPoint(200, 12)},
        {QPoint(12, 300), QPoint(200, 12), QPoint(210, 290), QPoint(10, 10)},
    };
    for (const auto& points : orders) {
        const KivGstQuad quad = QuadPointsDetector::orderCorners(points);
        EXPECT_EQ(quad.topLeft, expected.topLeft);
        EXPECT_EQ(quad.topRight, expected.topRight);
        EXPECT_EQ(quad.bottomLeft, expected.bottomLeft);
        EXPECT_EQ(quad.bottomRight, expected.bottomRight);
    }
    // Two points on the smallest x stay on the left; y decides which is on top.
    const KivGstQuad shared = QuadPointsDetector::orderCorners(
        {QPoint(5, 90), QPoint(80, 5), QPoint(5, 4), QPoint(85, 95)});
    EXPECT_EQ(shared.topLeft, QPoint(5, 4));
    EXPECT_EQ(shared.bottomLeft, QPoint(5, 90));
}

TEST(QuadPointsDetector, FindsAPageOnADarkDesk)
{
    KivTestEngine::start();
    QuadPointsDetector detector;
    KivGstQuad quad;
    // Three bytes per pixel, all black, with no padding between the rows.
    std::vector<unsigned char> frame(320 * 240 * 3, 0);
    EXPECT_FALSE(detector.detect(frame.data(), 320, 240, quad)) << "no model loaded yet";
    EXPECT_FALSE(detector.loadModel("/nonexistent/model/folder"));
    QTemporaryDir model;
    // The folder exists this time but is empty, so the load fails for want of the files.
    ASSERT_FALSE(detector.loadModel(model.path())) << "a folder without the model files";
    // Puts the model files into the same folder. The load after it also shows that earlier
    // failures do not block a later success.
    PaperFrameTestModel::write(model.path().toStdString());
    ASSERT_TRUE(detector.loadModel(model.path()));
    EXPECT_FALSE(detector.detect(frame.data(), 320, 240, quad)) << "a dark frame has no page";
    // Paints a white page from x 60 to 259 and y 40 to 199, as the loops stop before 260 and 200.
    // Those last painted pixels are why 259 and 199 are expected at the bottom right.
    for (int y = 40; y < 200; ++y)
        for (int x = 60; x < 260; ++x)
            for (int c = 0; c < 3; ++c)
                frame[(y * 320 + x) * 3 + c] = 255;
    ASSERT_TRUE(detector.detect(frame.data(), 320, 240, quad));
    // Detection is not exact to the pixel, so each coordinate may be off by up to 3.
    EXPECT_NEAR(quad.topLeft.x(), 60, 3);
    EXPECT_NEAR(quad.topLeft.y(), 40, 3);
    EXPECT_NEAR(quad.bottomRight.x(), 259, 3);
    EXPECT_NEAR(quad.bottomRight.y(), 199, 3);
}

} // namespace
