/*
 * Drives the text overlay dialog through its widgets and checks the record it edits and the calls
 * that reach a fake page. One dialog class serves two modes chosen by a flag of setAVSource:
 * adding keeps changes in the dialog until OK, while editing applies them to the page at once and
 * cancel sends the saved record back. The tests set fields, sliders and buttons, then compare
 * editedSource() with what the page stored in adds and edits. The canvas is 1920 x 1080
 * throughout, and the expected limits follow from it.
 */
#include "../SourcesTestPage.h"

#include "capture/dialogs/DialogAddText.h"
#include "capture/parts/scene/SourceMenus.h"
#include "support/AppTestEnvironment.h"

#include "KivTestEngine.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so the dialog goes before the page it was given, and the
// environment goes last. The dialog is built with the fixture, before SetUp and before any test
// body runs.
class DialogAddTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        page = std::make_unique<SourcesTestPage>();
    }

    // Searches the fixture's own dialog, so a test that builds a second one has to call findChild
    // on that itself. A wrong name or type yields null.
    template <typename T>
    T* child(const char* name)
    {
        return dialog.findChild<T*>(QLatin1String(name));
    }
    void openForAdding() { dialog.setAVSource(AVSource(), page.get(), true, QSize(1920, 1080)); }
    void openForEditing(const AVSource& source) { dialog.setAVSource(source, page.get(), false, QSize(1920, 1080)); }
    // setText replaces the whole content without committing it. The Return key is what makes the
    // dialog take the number.
    void pressReturn(const char* field, const QString& text)
    {
        child<QLineEdit>(field)->setText(text);
        QTest::keyClick(child<QLineEdit>(field), Qt::Key_Return);
    }

    AppTestEnvironment environment;
    std::unique_ptr<SourcesTestPage> page;
    DialogAddText dialog;
};

TEST_F(DialogAddTextTest, AddingOpensWithTheNewRecordsDefaultsAndOkDisabled)
{
    openForAdding();

    EXPECT_EQ(child<QLabel>("textDialogTitle")->text(), QStringLiteral("LAB_ADD_TEXT"));
    EXPECT_FALSE(child<QPushButton>("btnOk")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>("edOverlayText")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("edTitle")->text().isEmpty());
    EXPECT_EQ(child<QLineEdit>("edX")->text(), QStringLiteral("100"));
    EXPECT_EQ(child<QLineEdit>("edY")->text(), QStringLiteral("100"));
    EXPECT_EQ(child<QLineEdit>("edWidth")->text(), QStringLiteral("640"));
    EXPECT_EQ(child<QLineEdit>("edHeight")->text(), QStringLiteral("360"));
    EXPECT_EQ(child<QLabel>("labelFontColor")->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
    EXPECT_EQ(child<QLabel>("labelOutlineColor")->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 0);"));
    EXPECT_EQ(child<QComboBox>("cbFontOutline")->currentIndex(), 0);
    // The largest x is the canvas width less the smallest width, 1920 - 100 = 1820, so even the
    // narrowest rectangle fits.
    EXPECT_EQ(child<QSlider>("sliderX")->maximum(), 1820);
    EXPECT_EQ(child<QSlider>("sliderWidth")->minimum(), 100);
}

TEST_F(DialogAddTextTest, TitleFollowsTheContentUntilTheUserTypesIntoIt)
{
    openForAdding();
    // Real key events are used because the dialog has to tell typing by the user from text it sets
    // itself.
    QTest::keyClicks(child<QLineEdit>("edOverlayText"), QStringLiteral("Hello"));
    EXPECT_EQ(child<QLineEdit>("edTitle")->text(), QStringLiteral("Hello"));
    EXPECT_TRUE(child<QPushButton>("btnOk")->isEnabled());

    child<QLineEdit>("edOverlayText")->clear();
    EXPECT_TRUE(child<QLineEdit>("edTitle")->text().isEmpty());
    EXPECT_FALSE(child<QPushButton>("btnOk")->isEnabled());

    // Typing here ends the link between the two fields: the later "Hi" in the content leaves
    // "Caption" in place.
    QTest::keyClicks(child<QLineEdit>("edTitle"), QStringLiteral("Caption"));
    // A title alone is not enough, OK also needs content.
    EXPECT_FALSE(child<QPushButton>("btnOk")->isEnabled());
    QTest::keyClicks(child<QLineEdit>("edOverlayText"), QStringLiteral("Hi"));
    EXPECT_EQ(child<QLineEdit>("edTitle")->text(), QStringLiteral("Caption"));
    EXPECT_TRUE(child<QPushButton>("btnOk")->isEnabled());
    // While adding there is no source on the page yet, so no change may be sent as an edit.
    EXPECT_TRUE(page->edits.isEmpty());
}

TEST_F(DialogAddTextTest, SlidersKeepTheRectangleOnTheCanvas)
{
    openForAdding();
    // At x 1500 there are 1920 - 1500 = 420 pixels left, so the width of 640 shrinks to 420, and
    // the slider and field follow.
    child<QSlider>("sliderX")->setValue(1500);
    EXPECT_EQ(dialog.editedSource().width, 420);
    EXPECT_EQ(child<QSlider>("sliderWidth")->value(), 420);
    EXPECT_EQ(child<QLineEdit>("edWidth")->text(), QStringLiteral("420"));

    // The side being moved wins: a width of 1920 leaves 1920 - 1920 = 0 for x, so x gives way.
    child<QSlider>("sliderWidth")->setValue(1920);
    EXPECT_EQ(dialog.editedSource().x, 0);
    EXPECT_EQ(child<QSlider>("sliderX")->value(), 0);
    EXPECT_EQ(child<QLineEdit>("edX")->text(), QStringLiteral("0"));
}

TEST_F(DialogAddTextTest, ReturnInANumberFieldIsBoundedAndNeedsAnAcceptedNumber)
{
    openForAdding();
    // Neither number is accepted: 5000 is wider than the canvas and 50 is below the minimum of
    // 100. The width stays at 640 and is not pulled to the nearest limit.
    pressReturn("edWidth", QStringLiteral("5000"));
    pressReturn("edWidth", QStringLiteral("50"));
    EXPECT_EQ(dialog.editedSource().width, 640);
    EXPECT_EQ(child<QSlider>("sliderWidth")->value(), 640);

    pressReturn("edX", QStringLiteral("50"));
    EXPECT_EQ(dialog.editedSource().x, 50);
    // 1900 lies within the canvas, so it is accepted and then bounded to 1820, and the field is
    // rewritten to show the value in use.
    pressReturn("edX", QStringLiteral("1900"));
    EXPECT_EQ(dialog.editedSource().x, 1820);
    EXPECT_EQ(child<QLineEdit>("edX")->text(), QStringLiteral("1820"));
}

TEST_F(DialogAddTextTest, AlignmentButtonsOfAGroupActAsOneChoice)
{
    openForAdding();
    child<QPushButton>("btnAligRight")->click();

    // Choosing one button has to switch the pictures of the other two in its row back to
    // unselected. The vertical row is a separate choice and keeps its 0, shown by the top button.
    EXPECT_EQ(dialog.editedSource().textAlignH, 2);
    EXPECT_TRUE(child<QPushButton>("btnAligRight")->styleSheet().contains(QStringLiteral("fright_select_n.png")));
    EXPECT_TRUE(child<QPushButton>("btnAligLeft")->styleSheet().contains(QStringLiteral("fleft_unselect_n.png")));
    EXPECT_TRUE(child<QPushButton>("btnAligMid")->styleSheet().contains(QStringLiteral("fmiddle_unselect_n.png")));
    EXPECT_EQ(dialog.editedSource().textAlignV, 0);
    EXPECT_TRUE(child<QPushButton>("btnAligTop")->styleSheet().contains(QStringLiteral("fup_select_n.png")));
}

TEST_F(DialogAddTextTest, BoldClickedTwiceIsOffAgainAndEachClickIsAppliedWhenEditing)
{
    openForEditing(makeSource(AVSource::TEXT, 7, 1, QStringLiteral("Caption")));
    child<QPushButton>("btnFbold")->click();
    EXPECT_TRUE(dialog.editedSource().isBorder);
    child<QPushButton>("btnFbold")->click();

    EXPECT_FALSE(dialog.editedSource().isBorder);
    EXPECT_TRUE(child<QPushButton>("btnFbold")->styleSheet().contains(QStringLiteral("fbold_unselect_n.png")));
    // One edit per click, each with the state after that click: on, then off.
    ASSERT_EQ(page->edits.size(), 2);
    EXPECT_TRUE(page->edits.at(0).isBorder);
    EXPECT_FALSE(page->edits.at(1).isBorder);
}

TEST_F(DialogAddTextTest, AFamilyWithoutSmoothSizesOffersTheFourDefaultSizes)
{
    openForAdding();
    QComboBox* families = child<QComboBox>("cbFontFamily");
    // A made-up family has no smooth sizes to offer, so the dialog has to fall back to its default
    // list, with 48 selected.
    families->addItem(QStringLiteral("No Such Family 27"));
    families->setCurrentIndex(families->count() - 1);

    QComboBox* sizes = child<QComboBox>("cbFontSize");
    QStringList texts;
    for (int i = 0; i < sizes->count(); ++i)
        texts << sizes->itemText(i);
    EXPECT_EQ(texts, QStringList({"24", "48", "64", "96"}));
    EXPECT_EQ(sizes->currentText(), QStringLiteral("48"));
    EXPECT_EQ(dialog.editedSource().textFamily, QStringLiteral("No Such Family 27"));
}

TEST_F(DialogAddTextTest, OkHandsATextRecordToTheAddAndStaysOpenWhenRefused)
{
    openForAdding();
    dialog.show();
    QTest::keyClicks(child<QLineEdit>("edOverlayText"), QStringLiteral("Hello"));
    // A refusal must leave the dialog open with its content, so the same click can succeed later.
    // The page records both attempts, hence two adds at the end.
    page->acceptAdds = false;
    child<QPushButton>("btnOk")->click();

    ASSERT_EQ(page->adds.size(), 1);
    EXPECT_EQ(page->adds.at(0).type, int(AVSource::TEXT));
    EXPECT_EQ(page->adds.at(0).text, QStringLiteral("Hello"));
    EXPECT_EQ(page->adds.at(0).title, QStringLiteral("Hello"));
    EXPECT_EQ(QRect(page->adds.at(0).x, page->adds.at(0).y, page->adds.at(0).width, page->adds.at(0).height),
              QRect(100, 100, 640, 360));
    EXPECT_TRUE(dialog.isVisible());

    page->acceptAdds = true;
    child<QPushButton>("btnOk")->click();
    EXPECT_EQ(page->adds.size(), 2);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

TEST_F(DialogAddTextTest, OkRefusesAnEmptiedHeightField)
{
    openForAdding();
    dialog.show();
    QTest::keyClicks(child<QLineEdit>("edOverlayText"), QStringLiteral("Hello"));
    // The content is valid and OK is enabled, so the empty height alone has to stop the add.
    child<QLineEdit>("edHeight")->clear();
    child<QPushButton>("btnOk")->click();

    EXPECT_TRUE(page->adds.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogAddTextTest, EditingAppliesEachChangeAndCancelPutsTheSavedRecordBack)
{
    AVSource source = makeSource(AVSource::TEXT, 7, 1, QStringLiteral("Caption"));
    source.text = QStringLiteral("Hi");
    openForEditing(source);
    EXPECT_EQ(child<QLabel>("textDialogTitle")->text(), QStringLiteral("LAB_EDIT_TEXT"));
    EXPECT_TRUE(child<QPushButton>("btnOk")->isEnabled());

    // Clearing the content is applied at once even though it disables OK, so the page shows an
    // empty text until cancel restores "Hi".
    child<QLineEdit>("edOverlayText")->clear();
    ASSERT_EQ(page->edits.size(), 1);
    EXPECT_TRUE(page->edits.last().text.isEmpty());
    EXPECT_FALSE(child<QPushButton>("btnOk")->isEnabled());

    child<QPushButton>("btnCancel")->click();
    ASSERT_EQ(page->edits.size(), 2);
    EXPECT_EQ(page->edits.last().text, QStringLiteral("Hi"));
    // The restored record goes back under the id it was opened with.
    EXPECT_EQ(page->edits.last().srcId, 7);
}

TEST_F(DialogAddTextTest, EditingKeepsTheSourcesOwnXBeyondTheSliderUntilItMoves)
{
    AVSource source = makeSource(AVSource::TEXT, 7, 1, QStringLiteral("Caption"));
    // 1850 is beyond the slider's limit of 1820. The widgets show the bounded value, but filling
    // them must not write it into the record or send an edit, or merely opening the dialog would
    // move the source.
    source.x = 1850;
    openForEditing(source);

    EXPECT_EQ(child<QLineEdit>("edX")->text(), QStringLiteral("1820"));
    EXPECT_EQ(child<QSlider>("sliderX")->value(), 1820);
    EXPECT_EQ(dialog.editedSource().x, 1850);
    EXPECT_TRUE(page->edits.isEmpty());
}

// Stands apart from the fixture because the fixture's dialog exists before a test body runs, and
// here the translator has to be installed before the dialog is built.
TEST(DialogAddTextEnglishTest, AddingIsTitledAddTextInEnglish)
{
    KivTestEngine::start();
    AppTestEnvironment environment;
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/brevant_en.qm")));
    QCoreApplication::installTranslator(&english);
    SourcesTestPage page;
    DialogAddText dialog;
    dialog.setAVSource(AVSource(), &page, true, QSize(1920, 1080));

    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("textDialogTitle"))->text(), QStringLiteral("Add Text"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->text(), QStringLiteral("OK"));
    // The source menu is built while the translator is active, so its first entry is checked in
    // English too.
    std::unique_ptr<QMenu> menu = page.sourceMenus().build(false);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Edit"));
    QCoreApplication::removeTranslator(&english);
}

} // namespace

namespace {

// The pictures a style sheet names with url(:/...).
QStringList picturesNamedBy(const QString& styleSheet)
{
    QStringList pictures;
    // The group captures the path without the wrapper: "url(:/a/b.png)" gives ":/a/b.png". Paths
    // that do not start with ":/" are skipped. Being static, the pattern is built once.
    static const QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
    for (auto it = url.globalMatch(styleSheet); it.hasNext();)
        pictures << it.next().captured(1);
    return pictures;
}

} // namespace

// A style button whose picture is missing draws nothing at all: every picture each button names,
// off and on, must be in the resources.
TEST_F(DialogAddTextTest, EveryPictureOfTheStyleButtonsIsThereInBothStates)
{
    const char* buttons[] = {"btnFbold", "btnFitalics", "btnAligLeft", "btnAligCenter", "btnAligRight",
                             "btnAligTop", "btnAligMid", "btnAligDown"};
    for (bool clicked : {false, true}) {
        // Opens the same dialog again for the second pass, so each pass starts from the defaults
        // of a new record.
        openForAdding();
        for (const char* name : buttons) {
            auto* button = child<QPushButton>(name);
            ASSERT_NE(button, nullptr) << name;
            if (clicked)
                button->click();
            const QStringList pictures = picturesNamedBy(button->styleSheet());
            // Without this check a sheet that names no picture would pass, since the loop below
            // would have nothing to test.
            EXPECT_FALSE(pictures.isEmpty()) << name;
            for (const QString& picture : pictures)
                EXPECT_FALSE(QPixmap(picture).isNull()) << name << " " << picture.toStdString();
        }
    }
}

// Return in a number field runs the field's own slot only: the dialog's default button is not
// pressed, so nothing is added and the dialog stays open, in both modes.
TEST_F(DialogAddTextTest, ReturnInANumberFieldLeavesTheDialogOpenInBothModes)
{
    openForAdding();
    dialog.show();
    QTest::keyClicks(child<QLineEdit>("edOverlayText"), QStringLiteral("Hello"));
    // OK has to be enabled here, otherwise a stray press of the default button would do nothing
    // and the test would prove nothing.
    ASSERT_TRUE(child<QPushButton>("btnOk")->isEnabled());
    for (const char* field : {"edX", "edY", "edWidth", "edHeight"}) {
        child<QLineEdit>(field)->setFocus();
        // 300 is valid in all four fields: it is under the limit of 1820 for x and above the
        // minimum width of 100.
        pressReturn(field, QStringLiteral("300"));
        EXPECT_TRUE(dialog.isVisible()) << field;
    }
    EXPECT_TRUE(page->adds.isEmpty());
    EXPECT_EQ(dialog.editedSource().x, 300);
    EXPECT_EQ(dialog.editedSource().height, 300);

    // A second dialog is used for editing, because the fixture's is still open for adding. Both
    // share the page, whose edits are still empty, as adding sends none.
    DialogAddText editor;
    AVSource source = makeSource(AVSource::TEXT, 7, 1, QStringLiteral("Caption"));
    source.text = QStringLiteral("Hi");
    editor.setAVSource(source, page.get(), false, QSize(1920, 1080));
    editor.show();
    auto* edY = editor.findChild<QLineEdit*>(QStringLiteral("edY"));
    edY->setFocus();
    edY->setText(QStringLiteral("240"));
    QTest::keyClick(edY, Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible());
    // Return has to commit the number as well as keep the dialog open. The assertion also protects
    // the call to last() on the next line from an empty list.
    ASSERT_FALSE(page->edits.isEmpty());
    EXPECT_EQ(page->edits.last().y, 240);
}
