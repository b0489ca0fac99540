#include "KivTestEngine.h"

#include "core/param/KivGstAvatarParam.h"
#include "core/param/KivGstBeautyFaceParam.h"
#include "core/param/KivGstMarqueeParam.h"
#include "core/param/KivGstOverlayParam.h"
#include "core/param/KivGstTextParam.h"
#include "core/param/KivGstVideoMixerParam.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>

TEST(CanvasParamTest, NewOverlaySitsUncutAndOpaqueAtTheOrigin)
{
    KivTestEngine::start();
    const KivGstOverlayParam overlay;
    EXPECT_EQ(overlay.x, 0);
    EXPECT_EQ(overlay.y, 0);
    EXPECT_EQ(overlay.width, 0);
    EXPECT_EQ(overlay.height, 0);
    EXPECT_EQ(overlay.rotate, KivGstOverlayParam::SOURCE_ROTATE_NONE);
    EXPECT_EQ(overlay.flip, KivGstOverlayParam::SOURCE_FLIP_NONE);
    EXPECT_DOUBLE_EQ(overlay.alpha, 1.0);
    EXPECT_EQ(overlay.zOrder, 0);
    EXPECT_EQ(overlay.crop, KivGstCropParam());

    // The crop member logs its pair first, then the overlay its own.
    const QString log = KivTestEngine::logText();
    const QRegularExpression order(QStringLiteral(
        "OverlayParam:KivGstCropParam:\\d+ Enter\\n.*OverlayParam:KivGstCropParam:\\d+ Leave\\n"
        ".*OverlayParam:KivGstOverlayParam:\\d+ Enter\\n.*OverlayParam:KivGstOverlayParam:\\d+ Leave"));
    EXPECT_TRUE(order.match(log).hasMatch()) << log.toStdString();
}

TEST(CanvasParamTest, CropsDifferingInOneEdgeAreUnequal)
{
    KivTestEngine::start();
    KivGstCropParam a;
    KivGstCropParam b;
    a.left = b.left = 4;
    EXPECT_TRUE(a == b);
    b.bottom = 1;
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a == b);
}

TEST(CanvasParamTest, TextMarqueeAndMixerDefaults)
{
    const KivGstTextParam text;
    EXPECT_TRUE(text.text.isEmpty());
    EXPECT_EQ(text.family, QStringLiteral("Sans"));
    EXPECT_EQ(text.size, 32);
    EXPECT_EQ(text.textColor, 0xFFFFFFFFu);
    EXPECT_FALSE(text.outline);
    EXPECT_EQ(text.outlineColor, 0u);
    EXPECT_EQ(text.outlineWidth, 1);
    EXPECT_FALSE(text.bold || text.italic);
    EXPECT_EQ(text.horizontalAlignment, KivGstTextParam::HORIZONTAL_ALIGNMENT_LEFT);
    EXPECT_EQ(text.verticalAlignment, KivGstTextParam::VERTICAL_ALIGNMENT_TOP);

    const KivGstMarqueeParam marquee;
    EXPECT_EQ(marquee.direction, 0);
    EXPECT_EQ(marquee.pixelsPerSecond, 100);

    const ZuririVEV::Graph::KivGstVideoMixerParam mixer;
    EXPECT_EQ(mixer.background.color, ZuririVEV::KivGstBackground::COLOR_NONE);
    EXPECT_FALSE(mixer.background.customColor.isValid());
    EXPECT_TRUE(mixer.background.imagePath.isEmpty());
    EXPECT_EQ(mixer.frameRate, KivGstFrameRate());
    EXPECT_EQ(mixer.latency, 0u);
}

TEST(CanvasParamTest, BeautyFaceRangesNeedNoObject)
{
    KivTestEngine::start();
    int min = -1, max = -1, def = -1;
    KivGstBeautyFaceParam::getSoftenSkinSetting(min, max, def);
    EXPECT_EQ((std::array{min, max, def}), (std::array{0, 100, 50}));
    KivGstBeautyFaceParam::getSkinAlphaSetting(min, max, def);
    EXPECT_EQ((std::array{min, max, def}), (std::array{0, 100, 45}));

    const KivGstBeautyFaceParam param(70, 30);
    KivGstBeautyFaceParam copy(param);
    EXPECT_EQ(copy.toString(), QStringLiteral("similarity: 70, smooth range: 30"));
    copy = KivGstBeautyFaceParam(10, 20);
    EXPECT_EQ(copy.softenSkin, 10);
    EXPECT_EQ(copy.skinAlpha, 20);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("BeautyFaceParam:getSkinAlphaSetting:")));
}

TEST(CanvasParamTest, AssignedAvatarCarriesItsBackgroundFlag)
{
    KivGstAvatarParam plain(QStringLiteral("/avatars/cat.png"));
    EXPECT_FALSE(plain.hasBackgroundColor);
    EXPECT_FALSE(plain.backgroundColor.isValid());
    const KivGstAvatarParam coloured(QStringLiteral("/avatars/dog.png"), QColor(Qt::green));
    EXPECT_TRUE(coloured.hasBackgroundColor);

    plain = coloured;
    EXPECT_EQ(plain.avatarPath, QStringLiteral("/avatars/dog.png"));
    EXPECT_EQ(plain.backgroundColor, QColor(Qt::green));
    EXPECT_TRUE(plain.hasBackgroundColor);
}
