/*
 * Pins how the avatar code behaves when AR is not available: the graph's constructor throws, and
 * the feature object answers each request made here with false. Some refusals are also recognised
 * by their text in the engine's log, so the tests that expect them start the engine first. The
 * parameter test stands apart and needs no engine, only a default object and a copy of it.
 */
#include "KivTestEngine.h"

#include "core/KivGstArNotEnabledException.h"
#include "effects/KivGstArAvatarParam.h"
#include "effects/KivGstArFeature.h"
#include "graph/KivGstAvatarGraph.h"

#include <gtest/gtest.h>

using namespace ZuririVEV;

namespace {
bool logHas(const char* text)
{
    return KivTestEngine::logText().contains(QString::fromUtf8(text));
}
} // namespace

TEST(AvatarGraphTest, ConstructionIsRefusedWithTheFeaturesException)
{
    KivTestEngine::start();
    try {
        // Reaching the next line means that nothing was thrown. An exception of another type isn't
        // caught below, and gtest then reports the test as failed.
        KivGstAvatarGraph graph;
        FAIL() << "an avatar graph was made";
    } catch (const KivGstArNotEnabledException& e) {
        EXPECT_STREQ(e.what(), "AR feature is not enabled");
    }
}

TEST(ArFeatureTest, OneObjectRefusesEveryRequest)
{
    KivTestEngine::start();
    KivGstArFeature* feature = KivGstArFeature::instance();
    EXPECT_EQ(KivGstArFeature::instance(), feature);

    // The request is logged before the size is checked, so an empty size leaves both lines in the
    // log.
    EXPECT_FALSE(feature->getAvatarThumbnail(QStringLiteral("/m.vrm"), AVATAR_THUMBNAIL_TYPE_HEAD, QSize(0, 0)));
    EXPECT_TRUE(logHas("Model path: /m.vrm Thumbnail Type: 0 Image size: 0 x 0"));
    EXPECT_TRUE(logHas("Invalid imageSize parameter"));
    // A valid size gets past the size check and reaches the refusal itself.
    EXPECT_FALSE(feature->getAvatarThumbnail(QStringLiteral("/m.vrm"), AVATAR_THUMBNAIL_TYPE_BODY, QSize(64, 64)));
    EXPECT_TRUE(logHas("not supported"));

    EXPECT_FALSE(feature->enableAr(QStringLiteral("/avatar/model")));
    EXPECT_TRUE(logHas("Path: /avatar/model"));
    EXPECT_FALSE(feature->enableAr(QStringLiteral("/avatar/model"), 30, QSize(640, 480), 0));
    EXPECT_FALSE(feature->disableAr());
    // Asked after both forms of enableAr, so neither of them may have switched the state on.
    EXPECT_FALSE(feature->isArFeatureEnabled());
    EXPECT_FALSE(feature->resizeAvatarWindow(QSize(320, 240), 1));
    EXPECT_FALSE(feature->enableAvatarWindowMouseEvent(true));
}

TEST(ArAvatarParamTest, ACopyOfTheDefaultHoldsTheDefaults)
{
    const KivGstArAvatarParam original;
    const KivGstArAvatarParam copy(original);
    // The copy is compared with literal values, not with the original, so a changed default fails
    // as well as a field that was not copied.
    EXPECT_EQ(copy.method, AR_METHOD_BUILT_IN);
    // A default QColor is invalid, which here stands for no custom colour.
    EXPECT_FALSE(copy.background.customColor.isValid());
    EXPECT_TRUE(copy.background.imagePath.isEmpty());
    EXPECT_EQ((std::vector<int>{copy.motionRange.head, copy.motionRange.body, copy.motionRange.eyes,
                                copy.motionRange.mouth, copy.motionRange.eyebrows}),
              (std::vector<int>{100, 100, 100, 100, 100}));
    EXPECT_EQ((std::vector<int>{copy.eyeLook.mode, copy.eyeLook.horizontal, copy.eyeLook.vertical,
                                copy.eyeLook.threshold}),
              (std::vector<int>{1, 100, 100, 40}));
    EXPECT_EQ((std::vector<int>{copy.eyeBrows.mode, copy.eyeBrows.offset, copy.eyeBrows.sensitivity}),
              (std::vector<int>{0, 0, 75}));
    EXPECT_EQ(copy.blinking.mode, 0);
    EXPECT_EQ(copy.faceLost.action, 0);
    EXPECT_EQ(copy.trackingPose.pose, 0);
}
