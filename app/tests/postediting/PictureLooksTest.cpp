/*
 * Shows the forms, grabs them as images and judges the pixels: whether buttons carry pictures of a
 * fair size, whether given resource pictures are drawn, whether text stands out and whether one
 * button covers another. Mostly shown() brings a window up and returns its grab, placeIn() turns a
 * widget into a rectangle of that grab, and a colour or picture check then searches the rectangle.
 * A grab is a still image, so a test that changes a widget must grab again before it looks. Widget
 * coordinates serve directly as pixel positions, which needs a device pixel ratio of 1.
 */
#include "PictureChecks.h"

#include "postediting/KIVDlgSelectProfile.h"
#include "postediting/KIVMedia.h"
#include "postediting/KIVTimerLabel.h"
#include "postediting/WidgetEditingList.h"
#include "postediting/WidgetMediaCenter.h"
#include "postediting/WidgetMediaEditor.h"
#include "support/KeepScreenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <memory>
#include <vector>

using PictureChecks::channelDistance;
using PictureChecks::commonColour;
using PictureChecks::holdsPicture;
using PictureChecks::placeIn;

namespace {

// The glyph of a button: what stands out of the face's own colour, inside the part of the button that
// takes clicks (its disc for a round one), in pixels of the form's grab.
QRect glyphOf(const QImage& form, const QRect& area)
{
    // Works as long as the plain face covers more pixels than any single colour of the glyph.
    const QRgb face = commonColour(form, area);
    // Starts null, and uniting a null rectangle with a pixel gives just that pixel. The result is
    // the box around everything that stands out, gaps included, and it stays empty when nothing
    // does.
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
    // A failed ASSERT leaves only this helper, so the caller's loop still checks the remaining
    // buttons.
    ASSERT_NE(button, nullptr) << name;
    // A masked button is measured by the box around its mask, since the corners outside the mask
    // are not drawn.
    const QRect own = button->mask().isEmpty() ? button->rect() : button->mask().boundingRect();
    const QRect area = own.translated(button->mapTo(window, QPoint(0, 0)));
    const QRect glyph = glyphOf(form, area);
    ASSERT_FALSE(glyph.isEmpty()) << name << " shows no picture";
    const double side = std::min(area.width(), area.height());
    // Measured against the shorter side, so a wide button is not asked for a wide glyph. On a 40
    // px button the glyph must be at least 17 px high and 10 px wide.
    EXPECT_GE(glyph.height(), 0.42 * side) << name << ": glyph " << glyph.height() << " px high in " << side;
    EXPECT_GE(glyph.width(), 0.25 * side) << name << ": glyph " << glyph.width() << " px wide in " << side;
}

QImage shown(QWidget* window, const QString& shotName = {})
{
    window->show();
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return nothing.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Named after the window unless the caller gives a name, which keeps a form in a special state
    // apart from its usual shot.
    keepScreenshot(image, shotName.isEmpty() ? window->objectName() : shotName);
    return image;
}

// The rows of a widget that hold a drawn pixel, as a part of its height.
double drawnHeight(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The top right pixel stands for the background, so the widget must leave that corner undrawn.
    const QRgb behind = image.pixel(image.width() - 1, 0);
    // Top and bottom start crossed, so a widget without any drawn pixel ends with bottom above top
    // and gives 0.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (channelDistance(image.pixel(x, y), behind) > 40) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Both end rows count: in a label 14 px high, digits from row 1 to row 12 give 12 / 14, about
    // 0.86.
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
        // Searched inside its holder, because the form has several labels of this type.
        auto* label = editor.findChild<QWidget*>(QLatin1String(holder))->findChild<KIVTimerLabel*>();
        ASSERT_NE(label, nullptr) << holder;
        // An empty label would draw nothing and look like digits of the wrong size, so that case
        // is told apart first.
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
    // Grabbing the strip with and without RUN isolates what RUN paints: a pixel that differs
    // inside a neighbour's rectangle comes from it.
    const QImage withRun = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    run->hide();
    const QImage withoutRun = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Must be visible again before the childAt() check, which passes over hidden widgets and would
    // then find the neighbour in any case.
    run->show();
    // Each neighbour with a point of it that lies inside RUN's square, beside RUN's disc.
    const struct {
        const char* name;
        int towardsRun;
    } neighbours[] = {{"btnAddMedia", 14}, {"btnExit", -14}};
    for (const auto& row : neighbours) {
        auto* neighbour = center.findChild<QPushButton*>(QLatin1String(row.name));
        // Given in the parent's coordinates, which fit the strip's grab and childAt() as long as
        // the buttons are direct children of the strip.
        const QRect place = neighbour->geometry();
        EXPECT_EQ(withRun.copy(place), withoutRun.copy(place)) << "RUN paints over " << row.name;
        const QPoint inRunSquare = place.center() + QPoint(row.towardsRun, 0);
        // Guards the next check: if the layout moved the point out of RUN's square, finding the
        // neighbour there would prove nothing.
        ASSERT_TRUE(run->geometry().contains(inRunSquare));
        // childAt() respects masks, so RUN gives way here only where its round mask cuts the
        // square off.
        EXPECT_EQ(strip->childAt(inRunSquare), neighbour) << row.name;
    }
}

TEST(PictureLooksTest, FormsDrawTheirBoxArrowAndIndicatorPictures)
{
    WidgetMediaCenter center;
    WidgetMediaEditor editor;
    KIVDlgSelectProfile profiles;
    auto* merge = center.findChild<QCheckBox*>("cbMergeFiles");
    auto* clips = editor.findChild<QComboBox*>("cbRegionSelect");
    auto* folder = center.findChild<QPushButton*>("btnChangeOutputPath");
    // The rows share their windows and run in order, and what a row changes stays changed. So the
    // unchecked box comes before the checked one, the enabled arrow before the disabled one, and
    // the busy state last.
    const struct {
        QWidget* window;
        const char* widget;
        std::function<void()> act;
        const char* picture;
    } cases[] = {
        {&center, "cbMergeFiles", [] {}, "0_checkbox_uncheck"},
        {&center, "cbMergeFiles", [merge] { merge->setChecked(true); }, "0_checkbox_checked"},
        {&center, "cbFileFormat", [] {}, "0_btn_dropdown_n"},
        {&center, "cbVideoQuality", [] {}, "0_btn_dropdown_n"},
        {&editor, "cbRegionSelect", [] {}, "0_btn_dropdown_n"},
        {&profiles, "cbResolution", [] {}, "0_btn_dropdown_n"},
        {&profiles, "cbKeyFrame", [] {}, "0_btn_dropdown_n"},
        {&editor, "cbRegionSelect", [clips] { clips->setEnabled(false); }, "0_btn_dropdown_d"},
        // A running render shows the folder button pressed.
        {&center, "btnChangeOutputPath", [&center] { center.setWorkingStatus(PostEditing::Busy); }, "0_btn_videoinfo_c"},
    };
    for (const auto& row : cases) {
        row.act();
        // Grabbed anew for each row, after its action, so the image shows the state the row asks
        // for.
        const QImage form = shown(row.window);
        auto* widget = row.window->findChild<QWidget*>(QLatin1String(row.widget));
        ASSERT_NE(widget, nullptr) << row.widget;
        EXPECT_TRUE(holdsPicture(form, placeIn(row.window, widget), QLatin1String(row.picture)))
            << row.widget << " does not show " << row.picture;
    }
    // The busy state set by the last row also has to block the folder button, not just draw it
    // pressed.
    EXPECT_FALSE(folder->isEnabled());
}

TEST(PictureLooksTest, EditingListDrawsItsScrollArrowsAndTheItemsEditPicture)
{
    WidgetMediaCenter center;
    // Owns the media, while the list items get plain pointers. Growing the vector moves the smart
    // pointers, not the objects, so the pointers handed out stay valid.
    std::vector<std::unique_ptr<KIVMedia>> medias;
    for (int i = 0; i < 8; ++i) {
        medias.push_back(std::make_unique<KIVMedia>());
        medias.back()->fileInfo = QFileInfo(QStringLiteral("/films/film%1.mp4").arg(i));
        medias.back()->duration = 5000;
        center.createListItem(medias.back().get(), false);
    }
    center.hideBigAddMedia();
    const QImage form = shown(&center, QStringLiteral("widgetMediaCenter-list"));
    QScrollBar* bar = center.editingList()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible()) << "eight rows of 90 px overflow the list";
    for (const char* arrow : {"2_scrollbar_up", "2_scrollbar_down"})
        EXPECT_TRUE(holdsPicture(form, placeIn(&center, bar), QLatin1String(arrow))) << arrow;
    // Nothing light in the dark list: no white row lines, no unstyled bar.
    const QRect listArea = placeIn(&center, center.editingList());
    // Counted to the end instead of stopping at the first hit, so a failure tells a stray pixel
    // from a whole light bar.
    int light = 0;
    for (int y = listArea.top(); y <= listArea.bottom(); ++y)
        for (int x = listArea.left(); x <= listArea.right(); ++x)
            light += qGray(form.pixel(x, y)) > 200 ? 1 : 0;
    EXPECT_EQ(light, 0) << "light pixels in the editing list";
    auto* edit = center.editingList()->itemWidget(center.editingList()->item(0))->findChild<QPushButton*>("btnEdit");
    ASSERT_NE(edit, nullptr);
    // The scissors at the left end of the face, beside the button's text.
    EXPECT_TRUE(holdsPicture(form, placeIn(&center, edit), QStringLiteral("0_cutting_btn_n"), QRect(0, 0, 28, 29)));
}

// The face is the commonest colour of the area; its text is the colour farthest from it.
TEST(PictureLooksTest, OutputStripTextsAreLightOnADarkFace)
{
    WidgetMediaCenter center;
    const QImage form = shown(&center);
    auto* merge = center.findChild<QCheckBox*>("cbMergeFiles");
    auto* path = center.findChild<QLineEdit*>("leVideoFilePath");
    // An empty path would leave no text to measure, and the contrast check would fail for the
    // wrong reason.
    ASSERT_FALSE(path->text().isEmpty());
    // The check box's caption, right of its 22 px indicator.
    const QRect caption = placeIn(&center, merge).adjusted(28, 0, 0, 0);
    // The path field is shrunk by 2 px on each side so that its frame is not taken for text.
    for (const QRect& area : {caption, placeIn(&center, path).adjusted(2, 2, -2, -2)}) {
        const QRgb face = commonColour(form, area);
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink = std::max(ink, channelDistance(form.pixel(x, y), face));
        EXPECT_LT(qGray(face), 60) << "a light face at " << area.x() << "," << area.y();
        // Together with the dark face this means light text: on a face of 40, 40, 40 nothing
        // darker is more than 40 away, so a distance of 90 needs a channel of at least 130.
        EXPECT_GE(ink, 90) << "text hardly stands out at " << area.x() << "," << area.y();
    }
}

TEST(PictureLooksTest, ClipEditorCaptionsShowTheirWholeLine)
{
    WidgetMediaEditor editor;
    shown(&editor);
    for (const char* name : {"lblTotalLenTitle", "lblRegionStartTitle", "lblRegionEndTitle"}) {
        auto* caption = editor.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(caption, nullptr) << name;
        // The size hint holds a full text line, so a lower label would cut the letters off at the
        // bottom.
        EXPECT_GE(caption->height(), caption->sizeHint().height()) << name << " cuts its descenders";
    }
}
