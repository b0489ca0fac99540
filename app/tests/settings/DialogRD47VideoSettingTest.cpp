/*
 * Drives the video settings dialog against a controller that answers from memory. Values and
 * readable flags set on the fake reach the dialog through the getters, show up as sliders and
 * labels, and whatever the dialog sends back is read from the fake's list of writes. Modal runs
 * need their answer set up before exec(), because exec() returns only once the dialog has closed.
 */
#include "SettingPageFixture.h"

#include "settings/DialogRD47VideoSetting.h"

#include "device/controllers/KivGstWC07DeviceController.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A WC07 whose picture controls answer from memory and record every write in order.
class RecordingWC07 : public KivGstWC07DeviceController {
public:
    // Indexed by the numbers given to the macro below. 4999 tells truncation from rounding: 4999 /
    // 100 must show as 49, where rounding would show 50.
    int values[4] = {5000, 10000, 4999, 5000};
    // A false entry makes both getters of that control return false, though they still fill in
    // their outputs.
    bool readable[4] = {true, true, true, true};
    QStringList writes;

// One use builds the three overrides of one control. The setter records name and value but leaves
// values[] alone, so a second dialog on the same fake reads the starting values again.
#define KIV_RECORDING_CONTROL(Name, index)                                                          \
    bool get##Name##Setting(int& minimum, int& maximum, int& defaultValue, int& step) override      \
    {                                                                                               \
        minimum = 0;                                                                                \
        maximum = 10000;                                                                            \
        defaultValue = 5000;                                                                        \
        step = 1;                                                                                   \
        return readable[index];                                                                     \
    }                                                                                               \
    bool get##Name(int& value) override                                                             \
    {                                                                                               \
        value = values[index];                                                                      \
        return readable[index];                                                                     \
    }                                                                                               \
    bool set##Name(int value) override                                                              \
    {                                                                                               \
        writes << QStringLiteral(#Name "=%1").arg(value);                                           \
        return true;                                                                                \
    }
    KIV_RECORDING_CONTROL(Brightness, 0)
    KIV_RECORDING_CONTROL(Contrast, 1)
    KIV_RECORDING_CONTROL(Saturation, 2)
    KIV_RECORDING_CONTROL(Hue, 3)
#undef KIV_RECORDING_CONTROL
};

QLabel* valueLabel(DialogRD47VideoSetting& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(QString::fromLatin1(name));
}

} // namespace

TEST(DialogRD47VideoSetting, Wc07ValuesShowInHundredthsAndOnlyConfirmWritesInOrder)
{
    KivTestEngine::start();
    RecordingWC07 wc07;
    {
        DialogRD47VideoSetting dialog;
        dialog.initWC07VideoSource(&wc07);
        EXPECT_EQ(valueLabel(dialog, "labelRD47ColorBrightness")->text(), QStringLiteral("50"));
        EXPECT_EQ(valueLabel(dialog, "labelRD47ColorContrast")->text(), QStringLiteral("100"));
        EXPECT_EQ(valueLabel(dialog, "labelRD47ColorSaturation")->text(), QStringLiteral("49"));
        // isVisibleTo() asks whether the label would show once the dialog does. isVisible() would
        // be false for any child here, as the dialog is not shown yet.
        EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("labelPCFreeDesc"))->isVisibleTo(&dialog));
        // Restore then Cancel: the device keeps what it had.
        ModalAnswers answers({[](QDialog* shown) {
            QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("btnRD47ColorAdjustRestore")), Qt::LeftButton);
            QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("btnRD47Cancel")), Qt::LeftButton);
        }});
        dialog.exec();
        // Contrast went from 10000 to the default 5000, shown as 50, so Restore did act on the
        // dialog before Cancel closed it.
        EXPECT_EQ(valueLabel(dialog, "labelRD47ColorContrast")->text(), QStringLiteral("50"));
    }
    // The first dialog is already destroyed here, so a write made while closing would be caught as
    // well.
    EXPECT_TRUE(wc07.writes.isEmpty());

    DialogRD47VideoSetting dialog;
    dialog.initWC07VideoSource(&wc07);
    dialog.findChild<QSlider*>(QStringLiteral("sliderRD47ColorHue"))->setValue(7000);
    EXPECT_TRUE(wc07.writes.isEmpty()) << "moving a slider writes nothing";
    ModalAnswers answers({[](QDialog* shown) {
        QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("btnRD47Confirm")), Qt::LeftButton);
    }});
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // Confirm writes all four controls, also the three that were not moved. Saturation goes back
    // as 4999 and not 4900, so the exact value survives its shortened label.
    EXPECT_EQ(wc07.writes, (QStringList{"Brightness=5000", "Contrast=10000", "Saturation=4999", "Hue=7000"}));
}

TEST(DialogRD47VideoSetting, AControlThatWasNotReadStaysDisabledAndUnwritten)
{
    KivTestEngine::start();
    RecordingWC07 wc07;
    // Index 1 is Contrast.
    wc07.readable[1] = false;
    DialogRD47VideoSetting dialog;
    dialog.initWC07VideoSource(&wc07);
    EXPECT_FALSE(dialog.findChild<QSlider*>(QStringLiteral("sliderRD47ColorContrast"))->isEnabled());
    EXPECT_TRUE(dialog.findChild<QSlider*>(QStringLiteral("sliderRD47ColorHue"))->isEnabled());
    ModalAnswers answers({[](QDialog* shown) {
        QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("btnRD47ColorAdjustRestore")), Qt::LeftButton);
        QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("btnRD47Confirm")), Qt::LeftButton);
    }});
    dialog.exec();
    // Restore took Saturation from 4999 to 5000 and Confirm wrote it, while Contrast has no entry:
    // a default is not written to a control whose value could not be read.
    EXPECT_EQ(wc07.writes, (QStringList{"Brightness=5000", "Saturation=5000", "Hue=5000"}));
}
