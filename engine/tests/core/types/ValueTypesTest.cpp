/*
 * Pins down the small value types for frame rates and source information, and the renderer that
 * wraps a QWidget. The tests set a value, read it back and check the state before anything was
 * set. A frame rate keeps its numerator and denominator next to a text form, and one setter has to
 * keep these in step.
 */
#include "KivTestEngine.h"

#include "core/types/KivGstFrameRate.h"
#include "core/display/KivGstQWidgetRenderer.h"
#include "core/param/KivGstSourceInfo.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(ValueTypesTest, FrameRateTextHasTwoDecimals)
{
    // The text is rounded, not cut: 24000/1001 is 23.976 and reads 23.98, while 1/3 reads 0.33.
    const struct {
        int n, d;
        const char* text;
    } cases[] = {
        {30, 1, "30.00"},     {30000, 1001, "29.97"}, {60000, 1001, "59.94"},
        {24000, 1001, "23.98"}, {25, 1, "25.00"},     {1, 3, "0.33"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KivGstFrameRate(c.n, c.d).getFrameRate().toStdString(), c.text) << c.n << "/" << c.d;
}

TEST(ValueTypesTest, FrameRateDefaultsAndSetter)
{
    KivGstFrameRate rate;
    // An unset rate has an empty text, not "0.00", and its 0/0 is never divided.
    EXPECT_TRUE(rate.getFrameRate().isEmpty());
    EXPECT_EQ(rate.getFrameRateN(), 0);
    EXPECT_EQ(rate.getFrameRateD(), 0);
    rate.setFrameRate(60, 1);
    EXPECT_EQ(rate.getFrameRate(), QStringLiteral("60.00"));
    EXPECT_EQ(rate.getFrameRateN(), 60);
    EXPECT_EQ(rate.getFrameRateD(), 1);
}

TEST(ValueTypesTest, FrameRatesCompareAsWritten)
{
    // Both are 30 frames a second, but the fractions are not reduced before comparing, so 30/1 and
    // 60/2 differ.
    EXPECT_NE(KivGstFrameRate(30, 1), KivGstFrameRate(60, 2));
    KivGstFrameRate changed(25, 1);
    changed.setFrameRate(30, 1);
    EXPECT_EQ(changed, KivGstFrameRate(30, 1));
}

TEST(ValueTypesTest, NewSourceInfoIsEmpty)
{
    // The engine is started because setVideoFormat() writes the log line looked for at the end.
    KivTestEngine::start();
    KivGstSourceInfo info;
    EXPECT_EQ(info.getSize(), QSize(0, 0));
    EXPECT_TRUE(info.getFrameRate().isEmpty());
    EXPECT_EQ(info.getFrameRateN(), 0);
    EXPECT_EQ(info.getFrameRateD(), 0);
    EXPECT_EQ(info.getVideoFormat(), VIDEO_FORMAT_YUY2);

    info.setSize(QSize(1920, 1080));
    info.setFrameRate(30000, 1001);
    info.setVideoFormat(VIDEO_FORMAT_NV12);
    EXPECT_EQ(info.getSize(), QSize(1920, 1080));
    EXPECT_EQ(info.getFrameRate(), QStringLiteral("29.97"));
    EXPECT_EQ(info.getVideoFormat(), VIDEO_FORMAT_NV12);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("SourceInfo:setVideoFormat:")));
}

TEST(ValueTypesTest, WidgetRendererShowsAndSizesItsWidget)
{
    // A renderer without a widget accepts setVisible() and reports an invalid size, which differs
    // from the valid 0x0 of a new source info.
    KivGstQWidgetRenderer empty(nullptr);
    empty.setVisible(true);
    EXPECT_EQ(empty.getType(), KivGstRenderer::TYPE_QWIDGET);
    EXPECT_FALSE(empty.getSize().isValid());

    QWidget view;
    view.resize(320, 180);
    KivGstQWidgetRenderer renderer(&view);
    renderer.setVisible(true);
    EXPECT_TRUE(view.isVisible());
    renderer.setVisible(false);
    EXPECT_FALSE(view.isVisible());
    // The size is still the widget's own after hiding it.
    EXPECT_EQ(renderer.getSize(), QSize(320, 180));
}
