#include "postediting/KIVTimerLabel.h"
#include "postediting/WidgetMediaCenter.h"
#include "postediting/WidgetMediaEditor.h"
#include "support/KeepScreenshot.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QRgb commonColour(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.cbegin(), counts.cend()).key();
}

// The glyph of a button: what stands out of the face's own colour, inside the part of the button that
// takes clicks (its disc for a round one), in pixels of the form's grab.
QRect glyphOf(const QImage& form, const QRect& area)
{
    const QRgb face = commonColour(form, area);
    QRect glyph;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (channelDistance(form.pixel(x, y), face) >= 40)
                glyph |= QRect(x, y, 1, 1);
    return glyph;
}

// A picture fills its button; a character of the form's text size is a short strip or a small mark in it.
void expectPicture(const QImage& form, QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    const QRect own = button->mask().isEmpty() ? button->rect() : button->mask().boundingRect();
    const QRect area = own.translated(button->mapTo(window, QPoint(0, 0)));
    const QRect glyph = glyphOf(form, area);
    ASSERT_FALSE(glyph.isEmpty()) << name << " shows no picture";
    const double side = std::min(area.width(), area.height());
    EXPECT_GE(glyph.height(), 0.42 * side) << name << ": glyph " << glyph.height() << " px high in " << side;
    EXPECT_GE(glyph.width(), 0.25 * side) << name << ": glyph " << glyph.width() << " px wide in " << side;
}

QImage shown(QWidget* window)
{
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    keepScreenshot(image, window->objectName());
    return image;
}

// The rows of a widget that hold a drawn pixel, as a part of its height.
double drawnHeight(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb behind = image.pixel(image.width() - 1, 0);
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (channelDistance(image.pixel(x, y), behind) > 40) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < top ? 0.0 : double(bottom - top + 1) / image.height();
}

} // namespace

TEST(PictureLooksTest, ClipEditorButtonsShowPicturesAtTheirPlaces)
{
    WidgetMediaEditor editor;
    const QImage form = shown(&editor);
    for (const char* name : {"btnTiltL", "btnTiltR", "btnFlipH", "btnFlipV", "btnDeleteClip", "btnStartFrameDec",
                             "btnStartFrameInc", "btnEndFrameDec", "btnEndFrameInc", "btnZoomIn", "btnZoomOut",
                             "btnZoomAll", "btnSnapshot", "btnSeekStart", "btnSeekPrev", "btnPlay", "btnSeekNext",
                             "btnSeekEnd", "btnOK", "btnCancel"})
        expectPicture(form, &editor, name);
}

TEST(PictureLooksTest, ClipEditorTimeDigitsFillTheirDisplays)
{
    WidgetMediaEditor editor;
    shown(&editor);
    for (const char* holder : {"widgetTimeTotal", "widgetTimeStart", "widgetTimeEnd"}) {
        auto* label = editor.findChild<QWidget*>(QLatin1String(holder))->findChild<KIVTimerLabel*>();
        ASSERT_NE(label, nullptr) << holder;
        ASSERT_FALSE(label->timerText().isEmpty()) << holder;
        EXPECT_GE(drawnHeight(label), 0.8) << holder;
    }
}

TEST(PictureLooksTest, MediaCenterButtonsShowPicturesAtTheirPlaces)
{
    WidgetMediaCenter center;
    const QImage form = shown(&center);
    for (const char* name : {"btnChangeOutputPath", "btnAddMedia", "btnRun", "btnExit"})
        expectPicture(form, &center, name);
}

TEST(PictureLooksTest, MediaCenterRunLeavesExitAndAddUncoveredAndClickable)
{
    WidgetMediaCenter center;
    shown(&center);
    auto* strip = center.findChild<QWidget*>("widgetOutput");
    auto* run = center.findChild<QPushButton*>("btnRun");
    const QImage withRun = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    run->hide();
    const QImage withoutRun = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    run->show();
    // Each neighbour with a point of it that lies inside RUN's square, beside RUN's disc.
    const struct {
        const char* name;
        int towardsRun;
    } neighbours[] = {{"btnAddMedia", 14}, {"btnExit", -14}};
    for (const auto& row : neighbours) {
        auto* neighbour = center.findChild<QPushButton*>(QLatin1String(row.name));
        const QRect place = neighbour->geometry();
        EXPECT_EQ(withRun.copy(place), withoutRun.copy(place)) << "RUN paints over " << row.name;
        const QPoint inRunSquare = place.center() + QPoint(row.towardsRun, 0);
        ASSERT_TRUE(run->geometry().contains(inRunSquare));
        EXPECT_EQ(strip->childAt(inRunSquare), neighbour) << row.name;
    }
}
