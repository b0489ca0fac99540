/*
 * Checks how SourceKeyingEditor maps a stored key colour to its controls, samples a colour from a
 * captured frame, manages the application's override cursor and bounds its values. The tests run
 * it on a visible form with real geometry, because sampling depends on where the cursor lies over
 * the image button. Capturing is replaced by lambdas that save a small generated picture to the
 * path the editor hands them. A counter records each apply, so tests can tell a user's edit from
 * mere loading.
 */
#include "capture/dialogs/SourceKeyingEditor.h"

#include "support/AppTestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The background tab's controls as any source dialog's form names them.
class KeyingForm : public QWidget {
public:
    KeyingForm()
    {
        auto* layout = new QHBoxLayout(this);
        keyingType = add<QComboBox>("cbKeyingType");
        // Index 0 means no keying and index 1 chroma keying; the tests select by index, not by
        // these texts.
        keyingType->addItems({QStringLiteral("LAB_NONE"), QStringLiteral("LAB_CHROMAKEY")});
        colour = add<QComboBox>("cbBackgroundColor");
        colour->addItems({QStringLiteral("LAB_RED"), QStringLiteral("LAB_GREEN"), QStringLiteral("LAB_BLUE"),
                          QStringLiteral("LAB_CUSTOM")});
        swatch = add<QLabel>("labelColor");
        sampler = add<QPushButton>("btnBackgroundColor");
        image = add<QPushButton>("btnCaptureImage");
        // The fixed size gives the sampling test an exact scale: a 320 x 180 frame shrinks by half
        // in both directions.
        image->setFixedSize(160, 90);
        for (const char* name : {"sliderSmoothRange", "sliderSimilarity", "sliderColorSpill"})
            add<QSlider>(name);
        for (const char* name : {"edSmoothRange", "edSimilarity", "edColorSpill"})
            add<QLineEdit>(name);
        reset = add<QPushButton>("btnKeyingEffectsReset");
        // The layout is itself a child of the form, so the cast is needed to skip it. The widgets
        // already belong to the form, so laying them out does not change the list being walked.
        for (QObject* child : children()) {
            if (auto* widget = qobject_cast<QWidget*>(child))
                layout->addWidget(widget);
        }
    }

    template <typename T>
    T* add(const char* name)
    {
        auto* widget = new T(this);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
    template <typename T>
    T* find(const char* name)
    {
        return findChild<T*>(QLatin1String(name));
    }

    QComboBox* keyingType = nullptr;
    QComboBox* colour = nullptr;
    QLabel* swatch = nullptr;
    QPushButton* sampler = nullptr;
    QPushButton* image = nullptr;
    QPushButton* reset = nullptr;
};

class SourceKeyingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Keying starts switched on so that the tests can work the controls, which are disabled
        // when it is off.
        source.isKeyingEffects = true;
        // isVisible() is true for a child only while its ancestors are shown, so the form must be
        // on screen for the visibility checks.
        form.show();
    }
    void TearDown() override
    {
        // The override cursors form one stack for the whole application, so a leftover would leak
        // into the next test.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    // Pops the override cursors set since the start and answers how many there were.
    static int popOverrideCursors()
    {
        int count = 0;
        // One restore removes one level. A cursor pushed twice therefore counts as 2, which a look
        // at the current cursor alone would not reveal.
        for (; QApplication::overrideCursor(); ++count)
            QApplication::restoreOverrideCursor();
        return count;
    }
    void open()
    {
        editor.load();
        editor.connectControls();
    }

    // The editor is declared last because it refers to the form, the record and the counter;
    // members are destroyed in reverse order, so it goes first.
    AppTestEnvironment environment;
    KeyingForm form;
    AVSource source;
    int applied = 0;
    SourceKeyingEditor editor{&form, source, [this] { ++applied; }};
};

TEST_F(SourceKeyingTest, TheStoredColourChoosesItsListItem)
{
    // The strongest channel does not decide: (10, 200, 30) is mostly green, yet expects the red
    // item. The rows agree with taking the first non-zero channel in the order red, green, blue,
    // with black giving the custom item.
    const struct {
        QColor colour;
        int item;
    } cases[] = {{QColor(0, 0, 0), SourceKeyingEditor::COLOUR_CUSTOM},
                 {QColor(10, 200, 30), SourceKeyingEditor::COLOUR_RED},
                 {QColor(0, 177, 64), SourceKeyingEditor::COLOUR_GREEN},
                 {QColor(0, 0, 9), SourceKeyingEditor::COLOUR_BLUE}};
    for (const auto& row : cases) {
        source.backgroundColor = row.colour;
        editor.load();
        EXPECT_EQ(form.colour->currentIndex(), row.item) << row.colour.name().toStdString();
        EXPECT_EQ(form.image->isVisible(), row.item == SourceKeyingEditor::COLOUR_CUSTOM);
    }
    // The controls were never connected here, and load() itself must not apply anything.
    EXPECT_EQ(applied, 0);
}

TEST_F(SourceKeyingTest, ASampledPixelBecomesTheKeyColour)
{
    source.srcId = 4;
    open();
    form.colour->setCurrentIndex(SourceKeyingEditor::COLOUR_CUSTOM);
    EXPECT_EQ(form.swatch->styleSheet(), QStringLiteral("background-color: transparent;"));
    QString captured;
    // Plays the capture: it writes the frame where the editor asks and reports success only for
    // source 4, so passing another id makes the capture fail.
    editor.setCaptureFrame([&captured](int sourceId, const QString& path) {
        QImage frame(320, 180, QImage::Format_RGB32);
        frame.fill(QColor(10, 20, 30));
        // One differing pixel on a plain fill. Its exact colour comes back only if the frame is
        // scaled without blending neighbours and the click is mapped to the right point.
        frame.setPixelColor(QPoint(100, 50), QColor(250, 128, 6));
        captured = path;
        return sourceId == 4 && frame.save(path);
    });
    form.sampler->click();
    ASSERT_FALSE(editor.keyingImage().isNull());
    // The file only carries the frame to the editor, which must have read the picture and removed
    // the file by the time the click returns.
    EXPECT_FALSE(QFile::exists(captured)) << "the captured frame outlived the capture";
    EXPECT_TRUE(editor.isTracking());

    // The frame is scaled to the 160 x 90 button: canvas pixel (100, 50) is button point (50, 25).
    QCursor::setPos(form.image->mapToGlobal(QPoint(50, 25)));
    // click() carries no position, so the editor has to take the point from the cursor, which is
    // why the cursor is moved first.
    form.image->click();
    EXPECT_EQ(source.backgroundColor, QColor(250, 128, 6));
    EXPECT_EQ(form.swatch->styleSheet(), QStringLiteral("background-color: rgb(250, 128, 6);"));

    // Choosing a listed colour ends the sampling: tracking stops, the image button is hidden, and
    // the sampled colour gives way to pure blue.
    form.colour->setCurrentIndex(SourceKeyingEditor::COLOUR_BLUE);
    EXPECT_FALSE(editor.isTracking());
    EXPECT_TRUE(form.image->isHidden());
    EXPECT_EQ(form.swatch->styleSheet(), QStringLiteral("background-color: rgb(0, 0, 255);"));
}

TEST_F(SourceKeyingTest, AClickBeforeAnyCaptureChangesNothing)
{
    // Black loads as the custom item, so the image button is showing and can be clicked although
    // it holds no frame.
    source.backgroundColor = QColor(0, 0, 0);
    open();
    QCursor::setPos(form.image->mapToGlobal(QPoint(20, 20)));
    form.image->click();
    EXPECT_EQ(source.backgroundColor, QColor(0, 0, 0));
    EXPECT_EQ(applied, 0);
}

TEST_F(SourceKeyingTest, TheEyedropperIsSetOnEnteringAndTheArrowOnLeaving)
{
    source.backgroundColor = QColor(0, 0, 0);
    open();
    editor.setCaptureFrame([](int, const QString& path) {
        QImage frame(64, 36, QImage::Format_RGB32);
        frame.fill(Qt::green);
        return frame.save(path);
    });
    form.sampler->click();
    ASSERT_TRUE(editor.isTracking());
    ASSERT_FALSE(SourceKeyingEditor::eyedropperCursor().pixmap().isNull()) << "the cursor picture is missing";

    // Two events at the same inside point: the second must find the eyedropper already set and not
    // push another cursor.
    QCursor::setPos(form.image->mapToGlobal(QPoint(30, 30)));
    editor.onTrackingMouseEvent();
    editor.onTrackingMouseEvent();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_EQ(QApplication::overrideCursor()->hotSpot(), QPoint(5, 30));
    // Negative button coordinates lie outside its top left corner, so this counts as leaving.
    QCursor::setPos(form.image->mapToGlobal(QPoint(-40, -40)));
    editor.onTrackingMouseEvent();
    editor.onTrackingMouseEvent();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    // Four events, one entry and one exit still leave a single level on the stack, so the arrow
    // has to replace the eyedropper rather than lie on top of it.
    EXPECT_EQ(popOverrideCursors(), 1);
}

// However often the pointer crosses the frame, the application has its own cursor back once the
// sampler stops: when its dialog hides (Escape, a device change) or goes.
TEST_F(SourceKeyingTest, TheSamplersCursorGoesWithItsDialog)
{
    // Both ways of closing share one signature; hiding uses the form and destroying uses the
    // editor's owner, so each lambda ignores the other argument.
    const struct {
        const char* how;
        std::function<void(KeyingForm&, std::unique_ptr<SourceKeyingEditor>&)> close;
    } cases[] = {{"hidden", [](KeyingForm& f, std::unique_ptr<SourceKeyingEditor>&) { f.hide(); }},
                 {"destroyed", [](KeyingForm&, std::unique_ptr<SourceKeyingEditor>& e) { e.reset(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        KeyingForm dialog;
        dialog.show();
        AVSource working;
        working.isKeyingEffects = true;
        working.backgroundColor = QColor(0, 0, 0);
        // Held by pointer so that the second case can destroy the editor while its dialog is still
        // alive. It refers to the record declared above, which outlives it.
        auto sampler = std::make_unique<SourceKeyingEditor>(&dialog, working, [] {});
        sampler->load();
        sampler->connectControls();
        sampler->setCaptureFrame([](int, const QString& path) {
            QImage frame(64, 36, QImage::Format_RGB32);
            frame.fill(Qt::green);
            return frame.save(path);
        });
        dialog.sampler->click();
        ASSERT_TRUE(sampler->isTracking());
        // If each entry and exit pushed a cursor, three crossings would leave six levels, and a
        // single restore at the end would not be enough.
        for (int crossing = 0; crossing < 3; ++crossing) {
            QCursor::setPos(dialog.image->mapToGlobal(QPoint(30, 30)));
            sampler->onTrackingMouseEvent();
            QCursor::setPos(dialog.image->mapToGlobal(QPoint(-40, -40)));
            sampler->onTrackingMouseEvent();
        }
        // Ends inside the frame, so the sampler's own cursor is in force at the moment of closing.
        QCursor::setPos(dialog.image->mapToGlobal(QPoint(30, 30)));
        sampler->onTrackingMouseEvent();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        c.close(dialog, sampler);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Should the check before it fail, this tells how many levels were left and clears them
        // before the next case.
        EXPECT_EQ(popOverrideCursors(), 0);
    }
}

TEST_F(SourceKeyingTest, ValuesAreBoundedAndTheResetRestoresTheDefaults)
{
    source.similarity = 250;
    source.smoothRange = 30;
    open();
    form.colour->setCurrentIndex(SourceKeyingEditor::COLOUR_BLUE);
    // The stored 250 comes out as 50, which is also the value the reset gives, whereas the typed
    // 150 further down stops at the upper bound of 100.
    EXPECT_EQ(source.similarity, 50);
    EXPECT_EQ(form.find<QLineEdit>("edSimilarity")->text(), QStringLiteral("50"));

    auto* smooth = form.find<QLineEdit>("edSmoothRange");
    smooth->setText(QStringLiteral("150"));
    QTest::keyClick(smooth, Qt::Key_Return);
    EXPECT_EQ(source.smoothRange, 100);
    EXPECT_EQ(smooth->text(), QStringLiteral("100"));

    // The edits above have already applied, so the count restarts to measure the reset alone.
    applied = 0;
    form.reset->click();
    EXPECT_EQ(form.keyingType->currentIndex(), 0);
    EXPECT_EQ(form.colour->currentIndex(), SourceKeyingEditor::COLOUR_GREEN);
    // The reset also switches keying off, in step with the type list going back to index 0.
    EXPECT_FALSE(source.isKeyingEffects);
    EXPECT_EQ(source.backgroundColor, QColor(0, 177, 64));
    EXPECT_EQ(QList<int>({source.smoothRange, source.similarity, source.colorSpill}), QList<int>({15, 50, 60}));
    EXPECT_EQ(form.find<QLineEdit>("edColorSpill")->text(), QStringLiteral("60"));
    // The reset changes two lists and three values, yet applies once, so the control changes it
    // causes must not each apply on their own.
    EXPECT_EQ(applied, 1);
}

TEST_F(SourceKeyingTest, KeyingOffDisablesItsControls)
{
    open();
    form.keyingType->setCurrentIndex(0);
    EXPECT_FALSE(source.isKeyingEffects);
    EXPECT_FALSE(form.colour->isEnabled());
    EXPECT_FALSE(form.find<QSlider>("sliderSimilarity")->isEnabled());
    // Even the reset button is disabled, so with keying off the type list is the way back in.
    EXPECT_FALSE(form.reset->isEnabled());
    EXPECT_EQ(applied, 1);
}

} // namespace
