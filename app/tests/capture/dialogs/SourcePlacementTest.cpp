/*
 * Tests the position, size, crop and transparency controls that several source dialogs share. A
 * table of placement cases runs on three kinds of dialog, each wrapped in a PlacementDialog that
 * hides how it is opened and how its working record is read. The other tests work out single cases
 * by number: undoing a crop, limiting values to the canvas and counting edits. Edits reach the
 * fixture's page, while sizes of running sources come from its graph by source id.
 */
#include "../PlacementCases.h"
#include "../SourceDialogsFixture.h"

#include "capture/dialogs/DialogAddImage.h"
#include "capture/dialogs/DialogAddVideo.h"
#include "capture/dialogs/DialogEditCapture.h"
#include "capture/dialogs/SourcePlacementEditor.h"

#include <QPushButton>
#include <QSlider>

#include <functional>
#include <memory>

namespace {

// One dialog with the placement controls, opened in edit mode on a record.
struct PlacementDialog {
    const char* name;
    std::function<std::unique_ptr<QDialog>(const AVSource&, MainPage*)> open;
    // Casts the dialog to its concrete class, so it may be given only a dialog made by the same
    // entry's open.
    std::function<AVSource(QDialog*)> working;
};

// Suits dialogs whose setAVSource has the same four parameters. The type and path are set on a
// copy, so one starting record serves every kind of dialog.
template <typename Dialog>
PlacementDialog fileDialog(const char* name, int type)
{
    return {name,
            [type](const AVSource& source, MainPage* page) {
                auto dialog = std::make_unique<Dialog>();
                AVSource typed = source;
                typed.type = type;
                typed.filePath = QStringLiteral("/media/file");
                dialog->setAVSource(typed, page, false, QSize(1920, 1080));
                // Ownership passes to the caller as a base pointer, the type that the shared open
                // signature returns.
                return std::unique_ptr<QDialog>(std::move(dialog));
            },
            [](QDialog* dialog) { return static_cast<Dialog*>(dialog)->workingSource(); }};
}

// Written out separately because this dialog's setAVSource takes one argument fewer, and its
// record needs no file path.
PlacementDialog captureDialog()
{
    return {"DialogEditCapture",
            [](const AVSource& source, MainPage* page) {
                auto dialog = std::make_unique<DialogEditCapture>();
                AVSource typed = source;
                typed.type = AVSource::SCREEN_CAPTURE;
                dialog->setAVSource(typed, page, QSize(1920, 1080));
                return std::unique_ptr<QDialog>(std::move(dialog));
            },
            [](QDialog* dialog) { return static_cast<DialogEditCapture*>(dialog)->workingSource(); }};
}

using placement::box;
using placement::click;
using placement::slider;

TEST_F(SourceDialogsTest, PlacementTableHoldsOnEveryDialogWithPlacement)
{
    const PlacementDialog dialogs[] = {fileDialog<DialogAddVideo>("DialogAddVideo", AVSource::FILM),
                                       fileDialog<DialogAddImage>("DialogAddImage", AVSource::IMAGE), captureDialog()};
    for (const PlacementDialog& kind : dialogs) {
        for (const placement::Case& row : placement::kCases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + row.name);
            const bool hasImageTab = std::string(kind.name) != "DialogEditCapture";
            // Rows that use the image tab cannot run on the capture dialog, which lacks it, so
            // they are skipped there and not failed.
            if (row.imageTab && !hasImageTab)
                continue;
            AVSource source = placedSource(AVSource::FILM, 7, row.start);
            source.cropLeft = row.crop.left();
            source.cropTop = row.crop.top();
            source.cropRight = row.crop.right();
            source.cropBottom = row.crop.bottom();
            // Sizes left by the previous row would otherwise still answer for source 7. A row with
            // an invalid frame relies on the graph knowing no size at all.
            graph->sourceSizes.clear();
            if (row.frame.isValid())
                graph->sourceSizes[7] = row.frame;
            // Opened only after the record and graph are ready, and anew for each row, so no row
            // sees another's edits.
            std::unique_ptr<QDialog> dialog = kind.open(source, page.get());
            row.act(dialog.get());

            const AVSource working = kind.working(dialog.get());
            placement::expectResult(row, dialog.get(), QRect(working.x, working.y, working.width, working.height));
        }
    }
}

TEST_F(SourceDialogsTest, CropResetClearsTheMarginsAndAppliesOnceMore)
{
    // With 100 pixels cut off the left, 1820 x 1080 is shown at 910 x 540, a scale of one half.
    // Without the crop the width is 960 and the left edge moves back by 100 / 2, from 300 to 250,
    // so the right edge stays at 1210.
    AVSource source = placedSource(AVSource::IMAGE, 7, {300, 0, 910, 540});
    source.cropLeft = 100;
    graph->sourceSizes[7] = QSize(1920, 1080);
    DialogAddImage dialog;
    dialog.setAVSource(source, page.get(), false, QSize(1920, 1080));
    click(&dialog, "btnCropReset");

    ASSERT_FALSE(page->edits.isEmpty());
    const AVSource last = page->edits.last();
    EXPECT_EQ(last.cropLeft, 0);
    EXPECT_EQ(QRect(last.x, last.y, last.width, last.height), QRect(250, 0, 960, 540));
}

TEST_F(SourceDialogsTest, CropResetOfAnUnknownSizeAppliesNothing)
{
    AVSource source = placedSource(AVSource::IMAGE, 7, {300, 0, 910, 540});
    // The crop takes the whole width of 1920, which leaves 0 visible pixels and no scale to
    // compute the uncropped size from. The reset must then leave the crop as it is and send no
    // edit.
    source.cropLeft = 1920;
    graph->sourceSizes[7] = QSize(1920, 1080);
    DialogAddImage dialog;
    dialog.setAVSource(source, page.get(), false, QSize(1920, 1080));
    click(&dialog, "btnCropReset");

    EXPECT_TRUE(page->edits.isEmpty());
    EXPECT_EQ(dialog.workingSource().cropLeft, 1920);
}

TEST_F(SourceDialogsTest, OpeningShowsTheRecordWithinTheCanvasAndAppliesNothing)
{
    DialogAddVideo dialog;
    // The record is smaller than the 100 pixels the controls allow and close to the corner. The
    // boxes therefore show x as 1920 - 100 = 1820 and y as 1080 - 100 = 980.
    AVSource source = placedSource(AVSource::FILM, 7, {1900, 1050, 50, 60});
    source.playbackMode = 2;
    source.isPlaybackAtLoading = true;
    dialog.setAVSource(source, page.get(), false, QSize(1920, 1080));

    EXPECT_EQ(box(&dialog, "edX")->text(), QStringLiteral("1820"));
    EXPECT_EQ(box(&dialog, "edY")->text(), QStringLiteral("980"));
    EXPECT_EQ(box(&dialog, "edWidth")->text(), QStringLiteral("100"));
    EXPECT_EQ(slider(&dialog, "sliderWidth")->value(), 100);
    // The limits apply to what is shown; the record keeps its width of 50 until the user edits
    // something.
    EXPECT_EQ(dialog.workingSource().width, 50);
    EXPECT_TRUE(page->edits.isEmpty());
}

TEST_F(SourceDialogsTest, EachSliderMoveAppliesOnceCarryingItsPartner)
{
    DialogAddVideo dialog;
    dialog.setAVSource(placedSource(AVSource::FILM, 7, {1000, 500, 640, 360}), page.get(), false, QSize(1920, 1080));
    // Width 1000 at x 1000 would end at 2000, so x drops to 1920 - 1000 = 920 and travels in the
    // same edit. The full height of 1080 likewise forces y to 0.
    slider(&dialog, "sliderWidth")->setValue(1000);
    slider(&dialog, "sliderHeight")->setValue(1080);
    slider(&dialog, "sliderTransparency")->setValue(40);
    // The box confirms the value the slider already set, so it must not add a fourth edit.
    pressReturnIn(box(&dialog, "edTransparency"), QStringLiteral("40"));

    ASSERT_EQ(page->edits.size(), 3);
    EXPECT_EQ(page->edits.at(0).x, 920);
    EXPECT_EQ(page->edits.at(0).width, 1000);
    EXPECT_EQ(page->edits.at(1).y, 0);
    EXPECT_EQ(page->edits.at(2).transparency, 40);
    EXPECT_EQ(slider(&dialog, "sliderX")->value(), 920);
}

TEST_F(SourceDialogsTest, PlacementEditorServesAFormOfItsOwnWithItsOwnApply)
{
    // The capture-device dialog's form has the same controls; its apply is an overlay update.
    DialogAddImage form;
    AVSource working = placedSource(AVSource::VIDEO_DEVICE, 3, {100, 100, 640, 360});
    int applied = 0;
    // The dialog's own editor is cut off first, otherwise the slider would drive two editors at
    // once.
    form.placement()->disconnectControls();
    SourcePlacementEditor editor(&form, working, [&applied] { ++applied; });
    editor.load(QSize(1280, 720));
    editor.connectControls();
    // On a canvas 1280 wide, x can reach 1280 - 100 = 1180. That leaves room for a width of 100,
    // so the 640 shrinks to fit.
    slider(&form, "sliderX")->setValue(1180);

    EXPECT_EQ(working.width, 100);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(slider(&form, "sliderX")->maximum(), 1180);
}

} // namespace
