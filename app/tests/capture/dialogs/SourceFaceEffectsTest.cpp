/*
 * Drives SourceFaceEffectsEditor against a bare widget form and checks both the AVSource record it
 * edits and the callbacks it makes. The form supplies the controls as named children, and the
 * fixture turns callbacks into text lines in a journal. A test fills the record, lets the editor
 * load it into the controls, connects them, operates a control, and then compares journal, record
 * and widgets. Editors are locals of the tests, so they go before the form and record they refer
 * to.
 */
#include "capture/dialogs/SourceFaceEffectsEditor.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The effects and filters tabs' controls as any source dialog's form names them.
class EffectsForm : public QWidget {
public:
    // The effect buttons take their names from the editor's own table, so an effect id and the
    // index of its button stay the same number.
    EffectsForm()
    {
        for (int id = 0; id < SourceFaceEffectsEditor::effectCount(); ++id)
            add<QPushButton>(SourceFaceEffectsEditor::kEffectButtons[id]);
        add<QSlider>("sliderFlugency");
        add<QLineEdit>("edFlugency");
        add<QCheckBox>("cbSkinFilterEnable");
        add<QSlider>("sliderSkinFilterSofteningSkin");
        add<QSlider>("sliderSkinFilterWhitening");
        add<QLabel>("labelSkinFilterSofteningSkin");
        add<QLabel>("labelSkinFilterWhitening");
        add<QPushButton>("btnSkinFilterCompare");
        add<QPushButton>("btnSkinFilterReset");
    }
    // The form is the Qt parent of the new widget and deletes it; the object name is what find()
    // later searches for.
    template <typename T>
    T* add(const char* name)
    {
        auto* widget = new T(this);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
    // The child must match in both name and type, otherwise the result is null, and the tests use
    // it without a check.
    template <typename T>
    T* find(const char* name)
    {
        return findChild<T*>(QLatin1String(name));
    }
};

// Records the page calls an editor makes, in order, as "call value" lines.
class EffectsEditorTest : public testing::Test {
protected:
    // With editing false, applyEffect and applyFilter stay unset, which is how the editor is given
    // add mode; the other two callbacks are set in both modes.
    SourceFaceEffectsEditor::Calls calls(bool editing)
    {
        SourceFaceEffectsEditor::Calls made;
        if (editing) {
            // The lambda reads the record when it is called, so the journal shows the new type
            // only if the editor stores it before calling.
            made.applyEffect = [this] { journal << QStringLiteral("effect %1").arg(source.faceEffectType); };
            made.applyFilter = [this] {
                journal << QStringLiteral("filter %1 %2 %3")
                               .arg(source.filterIsEnable)
                               .arg(source.filterSofteningSkinValue)
                               .arg(source.filterWhiteningValue);
            };
        }
        made.setPerformance = [this](int id, int value) { journal << QStringLiteral("performance %1 %2").arg(id).arg(value); };
        // The values come from the source passed in, not from the fixture's record, so the journal
        // tells what the editor asked to have shown.
        made.compareFilter = [this](AVSource& shown) {
            journal << QStringLiteral("compare %1 %2").arg(shown.filterSofteningSkinValue).arg(shown.filterWhiteningValue);
        };
        return made;
    }
    void open(SourceFaceEffectsEditor& editor)
    {
        // Loading comes before connecting, so filling the controls from the record is not taken
        // for user input.
        editor.load(10, 60);
        editor.connectControls();
    }

    EffectsForm form;
    AVSource source;
    QStringList journal;
};

TEST_F(EffectsEditorTest, InEditModeAnEffectAppliesAtOnceAndInAddModeItIsOnlyKept)
{
    {
        SourceFaceEffectsEditor editing(&form, source, calls(true));
        open(editing);
        form.find<QPushButton>("btnFaceEffectCrown")->click();
        EXPECT_EQ(journal, QStringList{QStringLiteral("effect 12")});
        EXPECT_EQ(source.faceEffectType, 12);
    }
    journal.clear();
    EffectsForm other;
    AVSource adding;
    // Empty callbacks stand for add mode: the click still has to reach the record, here as type
    // 14, without anything to call.
    SourceFaceEffectsEditor added(&other, adding, {});
    added.load(10, 60);
    added.connectControls();
    other.find<QPushButton>("btnFaceEffectPig")->click();
    EXPECT_EQ(adding.faceEffectType, 14);
    EXPECT_TRUE(journal.isEmpty());
}

TEST_F(EffectsEditorTest, FilterOffDisablesItsControlsAndRemovesTheFilter)
{
    source.filterIsEnable = true;
    source.filterSofteningSkinValue = 80;
    SourceFaceEffectsEditor editor(&form, source, calls(true));
    open(editor);
    EXPECT_TRUE(journal.isEmpty());
    form.find<QCheckBox>("cbSkinFilterEnable")->click();

    // Switching off changes the flag to 0 but still carries softening 80, so the strength is kept
    // in the record and on the disabled slider.
    EXPECT_EQ(journal, QStringList{QStringLiteral("filter 0 80 0")});
    EXPECT_FALSE(form.find<QSlider>("sliderSkinFilterSofteningSkin")->isEnabled());
    EXPECT_FALSE(form.find<QSlider>("sliderSkinFilterWhitening")->isEnabled());
    EXPECT_FALSE(form.find<QPushButton>("btnSkinFilterCompare")->isEnabled());
    EXPECT_EQ(form.find<QSlider>("sliderSkinFilterSofteningSkin")->value(), 80);
}

TEST_F(EffectsEditorTest, ResetGivesTheDefaultsAndCompareLeavesTheValues)
{
    source.filterIsEnable = true;
    source.filterSofteningSkinValue = 80;
    source.filterWhiteningValue = 30;
    SourceFaceEffectsEditor editor(&form, source, calls(true));
    open(editor);
    QTest::mousePress(form.find<QPushButton>("btnSkinFilterCompare"), Qt::LeftButton);
    QTest::mouseRelease(form.find<QPushButton>("btnSkinFilterCompare"), Qt::LeftButton);
    // Pressing shows the source with both strengths at 0 and releasing shows 80 and 30 again. The
    // extra parentheses keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(journal, (QStringList{QStringLiteral("compare 0 0"), QStringLiteral("compare 80 30")}));
    journal.clear();
    form.find<QPushButton>("btnSkinFilterReset")->click();

    EXPECT_EQ(source.filterSofteningSkinValue, 50);
    EXPECT_EQ(source.filterWhiteningValue, 0);
    EXPECT_EQ(form.find<QLabel>("labelSkinFilterSofteningSkin")->text(), QStringLiteral("50"));
    EXPECT_EQ(form.find<QLabel>("labelSkinFilterWhitening")->text(), QStringLiteral("0"));
    // last() needs a non-empty list, hence the fatal check. Only the final call is compared, so
    // the reset may apply more than once on its way to 50 and 0.
    ASSERT_FALSE(journal.isEmpty());
    EXPECT_EQ(journal.last(), QStringLiteral("filter 1 50 0"));
}

TEST_F(EffectsEditorTest, FluencyGoesToTheEngineInBothModesWithinItsRange)
{
    source.srcId = 5;
    source.faceEffectPerformance = 30;
    SourceFaceEffectsEditor editor(&form, source, calls(false));
    open(editor);
    auto* box = form.find<QLineEdit>("edFlugency");
    EXPECT_EQ(box->text(), QStringLiteral("30"));
    // Setting the text does not commit it; the Return key does. The typed 0 is below the range and
    // is raised to 10, which must then agree in the callback, the record and the box.
    box->setText(QStringLiteral("0"));
    QTest::keyClick(box, Qt::Key_Return);

    EXPECT_EQ(journal, QStringList{QStringLiteral("performance 5 10")});
    EXPECT_EQ(source.faceEffectPerformance, 10);
    EXPECT_EQ(box->text(), QStringLiteral("10"));
}

} // namespace
