// The two device dialogs' forms as built, offscreen: names, classes, places, raw label keys, the
// face-effect group, the suspension of the dialogs' reactions, and the eliding device list.
#include "../../FakeDeviceServices.h"

#include "capture/devices/dialogs/DialogAddDevice.h"
#include "capture/devices/dialogs/DialogEditVideoDeviceSetting.h"
#include "support/ShownPicture.h"
#include "ui/KivComboBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// One expected widget: its object name, a class it must be or derive from, and its place within
// its parent.
struct Placed {
    const char* name;
    const char* className;
    QRect geometry;
};

// A missing widget ends this helper at once, because ASSERT returns from the function it stands
// in. The calling test goes on, so one missing name hides the results for the rest of the table
// but not the checks after the call.
void expectPlaced(QWidget* dialog, const QList<Placed>& widgets)
{
    for (const Placed& expected : widgets) {
        auto* widget = dialog->findChild<QWidget*>(QLatin1String(expected.name));
        ASSERT_NE(widget, nullptr) << expected.name;
        // Using inherits() accepts a subclass: a KivComboBox would pass where the table says
        // QComboBox, but not the other way round.
        EXPECT_TRUE(widget->inherits(expected.className)) << expected.name << " is " << widget->metaObject()->className();
        EXPECT_EQ(widget->geometry(), expected.geometry) << expected.name;
    }
}

// Positions count from each widget's own parent, as QWidget::geometry gives them, so equal numbers
// need not be the same spot. The label at (16, 18) would lie on the title bar, which spans y 3 to
// 36, if both had the same parent.
const QList<Placed> kSettingsForm{
    {"btnOk", "QPushButton", {389, 719, 119, 25}},
    {"widgetTitlebar", "QWidget", {3, 3, 520, 34}},
    {"textTitlebar", "QLabel", {10, 7, 151, 17}},
    {"widget_2", "QWidget", {3, 39, 520, 144}},
    {"label", "QLabel", {16, 18, 491, 18}},
    {"label_2", "QLabel", {16, 80, 491, 18}},
    {"edTitle", "QLineEdit", {16, 102, 347, 20}},
    {"cbDevice", "QComboBox", {16, 40, 347, 22}},
    {"widget_3", "QWidget", {3, 35, 520, 2}},
    {"btnCancel", "QPushButton", {260, 719, 119, 25}},
    {"widget_4", "QWidget", {3, 699, 520, 62}},
    {"tabView", "QTabWidget", {3, 184, 520, 515}},
    {"textQuality", "QLabel", {14, 25, 351, 18}},
    {"textResolution", "QLabel", {28, 158, 331, 18}},
    {"cbResolution", "QComboBox", {28, 182, 335, 22}},
    {"textFramerate", "QLabel", {28, 224, 331, 18}},
    {"cbFramerate", "QComboBox", {28, 248, 335, 22}},
    {"textDecodeFormat", "QLabel", {28, 61, 331, 18}},
    {"textFormatDescription", "QLabel", {28, 120, 471, 18}},
    {"cbDecodeFormat", "QComboBox", {28, 85, 335, 22}},
    {"widgetVideoInputSourceType", "QWidget", {15, 25, 490, 125}},
    {"textQuality_2", "QLabel", {0, 0, 351, 18}},
    {"rbSVideo", "QRadioButton", {20, 27, 161, 22}},
    {"rbComponent", "QRadioButton", {20, 54, 171, 22}},
    {"labelSplitLine_1", "QLabel", {0, 86, 490, 1}},
    {"textQuality_3", "QLabel", {0, 102, 351, 18}},
    {"textInputSourceInfoTitle", "QLabel", {28, 290, 331, 18}},
    {"textInputSourceInfo", "QLabel", {28, 315, 331, 22}},
    {"widgetColorAdjustment", "QWidget", {0, 210, 520, 271}},
    {"labelColorAdjustment", "QLabel", {14, 25, 340, 18}},
    {"btnColorAdjustRestore", "QPushButton", {371, 235, 120, 25}},
    {"labelBrigthness", "QLabel", {17, 62, 80, 18}},
    {"sliderColorBrightness", "QSlider", {97, 62, 300, 25}},
    {"labelColorBrightness", "QLabel", {430, 62, 40, 22}},
    {"labelContrast", "QLabel", {17, 98, 80, 18}},
    {"sliderColorContrast", "QSlider", {97, 98, 300, 25}},
    {"labelColorContrast", "QLabel", {430, 98, 40, 22}},
    {"labelSaturation", "QLabel", {17, 134, 80, 18}},
    {"sliderColorSaturation", "QSlider", {97, 134, 300, 25}},
    {"labelColorSaturation", "QLabel", {430, 134, 40, 22}},
    {"labelHue", "QLabel", {17, 170, 80, 18}},
    {"sliderColorHue", "QSlider", {97, 170, 300, 25}},
    {"labelColorHue", "QLabel", {430, 170, 40, 22}},
    {"widgetColorRange", "QWidget", {0, 0, 520, 210}},
    {"labelColorRange", "QLabel", {14, 25, 340, 18}},
    {"radioButtonStandardRange", "QRadioButton", {17, 91, 341, 22}},
    {"radioButtonFullRange", "QRadioButton", {17, 127, 351, 22}},
    {"btnColorRangeReset", "QPushButton", {364, 163, 120, 25}},
    {"labelSplitLineColor", "QWidget", {14, 209, 490, 1}},
    {"radioButtonAutoRange", "QRadioButton", {17, 55, 341, 22}},
};

TEST(DeviceDialogForms, SettingsFormWithoutAPage)
{
    // Without services there is no device to read, so what the checks below see is the form as it
    // was built.
    DialogEditVideoDeviceSetting dialog(nullptr, nullptr);
    // The size follows from the table: 3 + 520 + 3 gives the width 526, and the bottom panel ends
    // at 699 + 62 = 761, which with a margin of 3 gives 764.
    EXPECT_EQ(dialog.size(), QSize(526, 764));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Form"));
    expectPlaced(&dialog, kSettingsForm);
    auto* tabs = dialog.findChild<QTabWidget*>("tabView");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->widget(0)->objectName(), QStringLiteral("tabSource"));
    // No translator is installed, so the keys come through as they are. A translator left
    // installed by another test would break these comparisons.
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("LAB_SOURCE"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("LAB_COLOR"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnOk")->text(), QStringLiteral("LAB_OK"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("btnOk")->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("rbComponent")->isChecked());
    EXPECT_EQ(dialog.findChild<QRadioButton*>("rbSVideo")->text(), QStringLiteral("  S-Video"));
    // This text comes from the form itself, as no device has been read that could supply a value.
    EXPECT_EQ(dialog.findChild<QLabel*>("labelColorSaturation")->text(), QStringLiteral("97"));
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbResolution")->count(), 0);
}

// Like the table above, with positions counted from each parent. The device list must be a
// KivComboBox here, the class whose long names are elided, while the settings form asks only for a
// QComboBox.
const QList<Placed> kSourceForm{
    {"btnOk", "QPushButton", {389, 719, 119, 25}},
    {"widgetTitlebar", "QWidget", {3, 3, 520, 34}},
    {"textTitlebar", "QLabel", {10, 7, 491, 17}},
    {"widget_2", "QWidget", {3, 39, 520, 144}},
    {"widget_3", "QWidget", {3, 35, 520, 2}},
    {"tabWidget", "QTabWidget", {3, 184, 520, 515}},
    {"btnCancel", "QPushButton", {260, 719, 119, 25}},
    {"widget_4", "QWidget", {3, 699, 520, 62}},
    {"label", "QLabel", {16, 18, 342, 18}},
    {"label_2", "QLabel", {16, 80, 341, 18}},
    {"edTitle", "QLineEdit", {16, 102, 347, 20}},
    {"cbDevice", "KivComboBox", {16, 40, 347, 22}},
    {"cbResolution", "QComboBox", {28, 182, 335, 22}},
    {"cbFramerate", "QComboBox", {28, 248, 335, 22}},
    {"cbDecodeFormat", "QComboBox", {28, 85, 335, 22}},
    {"textInputSourceInfoTitle", "QLabel", {30, 290, 331, 18}},
    {"textInputSourceInfo", "QLabel", {30, 315, 331, 18}},
    {"textUsb2BandwidthLimitation", "QLabel", {30, 329, 451, 151}},
    {"label_5", "QLabel", {28, 61, 106, 22}},
    {"sliderWidth", "QSlider", {150, 61, 230, 25}},
    {"edWidth", "QLineEdit", {398, 61, 50, 22}},
    {"label_12", "QLabel", {453, 187, 40, 22}},
    {"btnRotateLeft", "QPushButton", {28, 229, 50, 40}},
    {"btnRotateHorizontal", "QPushButton", {238, 229, 50, 40}},
    {"sliderTransparency", "QSlider", {150, 30, 230, 25}},
    {"btnCropReset", "QPushButton", {389, 105, 119, 25}},
    {"scrollArea", "QScrollArea", {0, 0, 520, 481}},
    {"scrollAreaCute", "QScrollArea", {32, 142, 451, 65}},
    {"btnFaceEffectCrown", "QPushButton", {356, 0, 81, 61}},
    {"btnFaceEffectPipe", "QPushButton", {178, 70, 81, 61}},
    {"cbSkinFilterEnable", "QCheckBox", {35, 25, 301, 20}},
    {"btnSkinFilterCompare", "QPushButton", {389, 179, 119, 25}},
    {"cbBackgroundColor", "QComboBox", {35, 158, 190, 22}},
    {"btnCaptureImage", "QPushButton", {245, 55, 240, 160}},
    {"labelColor", "QLabel", {50, 190, 25, 25}},
    {"btnColorAdjustRestore", "QPushButton", {371, 240, 120, 25}},
    {"radioButtonAutoRange", "QRadioButton", {17, 55, 341, 22}},
    {"labelSplitLineColor", "QWidget", {14, 209, 490, 1}},
};

TEST(DeviceDialogForms, SourceFormAsConstructed)
{
    // Built without setAVSource, so no source or device has touched the widgets yet.
    DialogAddDevice dialog;
    EXPECT_EQ(dialog.size(), QSize(526, 764));
    expectPlaced(&dialog, kSourceForm);
    auto* tabs = dialog.findChild<QTabWidget*>("tabWidget");
    // The two lists run in parallel, page i having title i, and their order is the order of the
    // tabs. A new tab needs an entry at the same place in both.
    const QStringList pages{"tabSource", "tabPosition", "tabVideo", "tabFaceEffect", "tabSkinFilter",
                            "tabKeyingEffects", "tabColor"};
    const QStringList titles{"LAB_SOURCE", "LAB_ADJUST_POSITION", "LAB_ADJUST_SOURCE", "LAB_TAB_EFFECT",
                             "LAB_TAB_FILTER", "LAB_KEYING_EFFECTS", "LAB_COLOR"};
    // Has to stop the test on a difference, since the loop below uses widget(i) without a null
    // check.
    ASSERT_EQ(tabs->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(tabs->widget(i)->objectName(), pages.at(i));
        EXPECT_EQ(tabs->tabText(i), titles.at(i));
    }
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The rotate and flip buttons are named by their tool tips only.
    auto* rotate = dialog.findChild<QPushButton*>("btnRotateLeft");
    EXPECT_TRUE(rotate->text().isEmpty());
    EXPECT_EQ(rotate->toolTip(), QStringLiteral("LAB_TIP_MIRROR_LEFT"));
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbKeyingType")->currentText(), QStringLiteral("LAB_NONE"));
    EXPECT_EQ(dialog.findChild<QComboBox*>("cbBackgroundColor")->currentText(), QStringLiteral("LAB_GREEN"));
    EXPECT_EQ(dialog.findChild<QLabel*>("label_9")->text(), QStringLiteral("px"));
    // The Cute row scrolls its own holder.
    auto* cute = dialog.findChild<QScrollArea*>("scrollAreaCute");
    // QScrollArea::widget() is the content that scrolls, so its name and size show which holder
    // the area was given. The holder is 61 high in an area of 65, and the last check makes sure
    // that no second holder was left in the form.
    EXPECT_EQ(cute->widget()->objectName(), QStringLiteral("widgetCute"));
    EXPECT_EQ(cute->widget()->size(), QSize(451, 61));
    EXPECT_EQ(dialog.findChild<QWidget*>("scrollAreaWidgetCute"), nullptr);
}

// Each rotate and flip button shows the picture of what it does: a flip top to bottom the arrows
// up and down, a flip left to right the arrows left and right.
TEST(DeviceDialogForms, TurnButtonsShowThePictureOfWhatTheyDo)
{
    DialogAddDevice dialog;
    // The dialog is shown before its buttons are grabbed.
    dialog.show();
    // Pairs a button with the middle part of its picture's file name: btnRotateLeft with left
    // leads to component_btn_rotate_left_n.png. The parts are spelled out and not derived from the
    // button names, so two swapped pictures are noticed.
    const struct {
        const char* button;
        const char* picture;
    } turns[] = {{"btnRotateLeft", "left"}, {"btnRotateRight", "right"},
                 {"btnRotateVertical", "vertical"}, {"btnRotateHorizontal", "horizontal"}};
    for (const auto& turn : turns) {
        auto* button = dialog.findChild<QPushButton*>(QLatin1String(turn.button));
        // Stops here with the button's name, because grab() on a null pointer would crash the run.
        ASSERT_NE(button, nullptr) << turn.button;
        const QImage picture(QStringLiteral(":/images/component_btn_rotate_%1_n.png").arg(QLatin1String(turn.picture)));
        EXPECT_EQ(pointsNotShown(button->grab().toImage(), picture), 0) << turn.button;
    }
}

TEST(DeviceDialogForms, FaceEffectButtonsAreExclusiveWithAfroHidden)
{
    DialogAddDevice dialog;
    dialog.show();
    // Searched by type alone, so the form is expected to hold one button group; with more, this
    // would return whichever is found first.
    auto* group = dialog.findChild<QButtonGroup*>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->buttons().size(), 17);
    // The group's id is the effect's number: a later test clicks this button and expects
    // faceEffectType 12 in the source.
    EXPECT_EQ(group->id(dialog.findChild<QAbstractButton*>("btnFaceEffectCrown")), 12);
    EXPECT_TRUE(dialog.findChild<QWidget*>("btnFaceEffectAfro")->isHidden());
    // Afro is hidden, and every button but id 10 must not be, so the test holds only while Afro is
    // the one with id 10.
    for (QAbstractButton* button : group->buttons()) {
        if (group->id(button) == 10)
            continue;
        EXPECT_FALSE(button->isHidden()) << qPrintable(button->objectName());
        // After each click all 17 buttons are compared, the hidden one included. This catches a
        // previous button that stays checked as well as a click that checks nothing.
        button->click();
        for (QAbstractButton* other : group->buttons())
            EXPECT_EQ(other->isChecked(), other == button) << qPrintable(other->objectName());
    }
}

TEST(DeviceDialogForms, ThreeSuspensionsLeaveOneRunPerClick)
{
    auto services = std::make_unique<FakeDeviceServices>();
    services->addDevice("cam", KivGstDevice::PRODUCT_NONE, {VIDEO_FORMAT_NV12}, {QSize(1920, 1080)},
                        {KivGstFrameRate(60, 1)});
    AVSource source = deviceSource("cam", 4, VIDEO_FORMAT_NV12, QSize(1920, 1080), 60, 1);
    source.title = QStringLiteral("Cam");
    DialogAddDevice dialog;
    // Taken before services is moved into the dialog, to read the recorded adds later. The dialog
    // must outlive its use.
    FakeDeviceServices* fake = services.get();
    dialog.setAVSource(source, std::move(services), true, QSize(1920, 1080));
    // Each round must remove exactly what the next connect puts back. If a disconnect left one
    // connection behind, connecting would double it, and a single click on OK would then add the
    // source more than once.
    for (int round = 0; round < 3; ++round) {
        dialog.disconnectAllSignals();
        dialog.connectAllSignals();
    }
    dialog.findChild<QAbstractButton*>("btnFaceEffectCrown")->click();
    // The clicked button's group id arrives in the edited source, so the effect buttons are
    // connected again after the rounds.
    EXPECT_EQ(dialog.editedSource().faceEffectType, 12);
    // Created just before the click, so it counts only what OK causes. Two closing paths running
    // together would emit finished twice.
    QSignalSpy closed(&dialog, &QDialog::finished);
    dialog.findChild<QPushButton*>("btnOk")->click();
    EXPECT_EQ(fake->adds.size(), 1) << "OK adds once, and the form's own close no longer runs beside it";
    EXPECT_EQ(closed.size(), 1);

    // The same check for the settings dialog, which needs no device here because Cancel alone
    // shows whether the close runs once.
    DialogEditVideoDeviceSetting settings(nullptr, nullptr);
    for (int round = 0; round < 3; ++round) {
        settings.disconnectAllSignals();
        settings.connectAllSignals();
    }
    settings.show();
    QSignalSpy settingsClosed(&settings, &QDialog::finished);
    settings.findChild<QPushButton*>("btnCancel")->click();
    EXPECT_EQ(settingsClosed.size(), 1);
}

TEST(KivComboBox, ElidesALongNameAtTheRightWithTheWholeNameAsToolTip)
{
    KivComboBox box;
    // A fixed width makes the elision certain for the long name, while the short one still fits.
    box.resize(200, 22);
    const QString name = QStringLiteral("A capture device whose name is far too long for the list");
    box.addItemByElidedText(name, Qt::ElideRight, box.font(), QStringLiteral("id-1"));
    // An item without an id: the empty QVariant shows that the data is optional.
    box.addItemByElidedText(QStringLiteral("Short"), Qt::ElideRight, box.font(), QVariant());
    ASSERT_EQ(box.count(), 2);
    // U+2026 is the single ellipsis character that Qt puts in when it elides text, not three dots.
    EXPECT_TRUE(box.itemText(0).endsWith(QChar(0x2026))) << qPrintable(box.itemText(0));
    // With the ellipsis cut off, the rest must be the beginning of the name. Eliding in the middle
    // or on the left would fail here.
    EXPECT_TRUE(name.startsWith(box.itemText(0).chopped(1)));
    EXPECT_EQ(box.itemData(0, Qt::ToolTipRole).toString(), name);
    // The id stays in the item's default data role, apart from the shortened text, so an item can
    // be traced to its device whatever the width.
    EXPECT_EQ(box.itemData(0).toString(), QStringLiteral("id-1"));
    EXPECT_EQ(box.itemText(1), QStringLiteral("Short"));
}

} // namespace
