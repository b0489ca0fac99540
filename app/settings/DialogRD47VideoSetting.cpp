/*
 * Shows four colour controls of a capture device as sliders and writes them back on confirmation.
 * One table, kDialogColours, pairs each control with its caption, its position and the
 * controller's range, read and write calls, so the same loops serve all three device kinds. An
 * init call stores the controller and its kind, connects the sliders and then loads ranges and
 * values from the device. Moving a slider or restoring defaults changes the display alone; the
 * confirm slot passes the slider values to the device. The sliders, the value labels, the control
 * records and the table share one index.
 */
#include "settings/DialogRD47VideoSetting.h"

#include "device/controllers/KivGstRD4XDeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/KivGstWC07DeviceController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <array>

namespace {

// The values are contiguous from 0, which the range check on confirm relies on; the dialog's
// initial kind of -1 lies outside.
enum DialogDeviceModel { kRD47 = 0, kRM22 = 1, kWC07 = 2 };

using ColourRange = bool (KivGstDeviceController::*)(int&, int&, int&, int&);
using ColourRead = bool (KivGstDeviceController::*)(int&);
using ColourWrite = bool (KivGstDeviceController::*)(int);
// The name becomes part of the widgets' object names and of the log text, the caption is a
// translation key, and y is the slider's top edge inside the colour widget. The member pointers
// belong to the common base class, so one table fits each controller type.
struct DialogColourCalls {
    const char* name;
    const char* caption;
    int y;
    ColourRange range;
    ColourRead read;
    ColourWrite write;
};
// Brightness, contrast, saturation and hue, in the order of reading, writing and restoring.
const std::array<DialogColourCalls, 4> kDialogColours{{
    {"Brightness", "LAB_BRIGHTNESS", 74, &KivGstDeviceController::getBrightnessSetting, &KivGstDeviceController::getBrightness,
     &KivGstDeviceController::setBrightness},
    {"Contrast", "LAB_CONTRAST", 111, &KivGstDeviceController::getContrastSetting, &KivGstDeviceController::getContrast,
     &KivGstDeviceController::setContrast},
    {"Saturation", "LAB_SATURATION", 149, &KivGstDeviceController::getSaturationSetting, &KivGstDeviceController::getSaturation,
     &KivGstDeviceController::setSaturation},
    {"Hue", "LAB_HUE", 188, &KivGstDeviceController::getHueSetting, &KivGstDeviceController::getHue, &KivGstDeviceController::setHue},
}};

QString dialogText(const char* key)
{
    return QCoreApplication::translate("DialogRD47VideoSetting", key);
}

QLabel* textLabel(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

// The object name is more than a label: connectSlotsByName uses it to find the matching slot.
// Without a focus policy the button takes no keyboard focus, neither by Tab nor by a click.
QPushButton* button(QWidget* parent, const char* name, const char* key, QRect place)
{
    auto* pushButton = new QPushButton(dialogText(key), parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    pushButton->setGeometry(place);
    pushButton->setFocusPolicy(Qt::NoFocus);
    return pushButton;
}

} // namespace

class Ui_DialogRD47VideoSetting {
public:
    QWidget* widgetTitle = nullptr;
    QWidget* widgetRD47Color = nullptr;
    QLabel* labelPCFreeDesc = nullptr;
    // Indexed like kDialogColours: entry 3, for example, is the hue slider and its number.
    QSlider* sliders[4] = {};
    QLabel* values[4] = {};
    QPushButton* btnRD47ColorAdjustRestore = nullptr;
    QPushButton* btnRD47Cancel = nullptr;
    QPushButton* btnRD47Confirm = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("DialogRD47VideoSetting"));
        dialog->setFixedSize(510, 650);
        // The selectors keep these colours to the dialog itself and to labels, so sliders and
        // buttons keep their usual look.
        dialog->setStyleSheet(QStringLiteral("QDialog{background-color:rgb(42,42,42);} QLabel{color:rgb(161,161,161);}"));
        widgetTitle = new QWidget(dialog);
        widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
        widgetTitle->setGeometry(0, 0, 510, 34);
        widgetTitle->setStyleSheet(QStringLiteral("background-color:#1D1D1D;"));
        textLabel(widgetTitle, "label_12", dialogText("LAB_SOURCE_COLOR"), {13, 10, 381, 17});
        auto* tabs = new QWidget(dialog);
        tabs->setObjectName(QStringLiteral("widgetRD47Tab"));
        tabs->setGeometry(-2, 34, 510, 33);
        button(tabs, "btnTabRD47Color", "LAB_COLOR", {0, 0, 150, 35});
        widgetRD47Color = new QWidget(dialog);
        widgetRD47Color->setObjectName(QStringLiteral("widgetRD47Color"));
        widgetRD47Color->setGeometry(0, 70, 510, 512);
        textLabel(widgetRD47Color, "label_21", dialogText("LAB_COLOR_ADJUSTMENT"), {20, 7, 340, 18});
        labelPCFreeDesc = textLabel(widgetRD47Color, "labelPCFreeDesc", dialogText("LAB_SETTING_SYNC_PC_AND_PCFREE"), {20, 40, 481, 16});
        for (int i = 0; i < 4; ++i)
            addRow(i);
        btnRD47ColorAdjustRestore = button(widgetRD47Color, "btnRD47ColorAdjustRestore", "LAB_RESTORE_DEFAULT", {370, 258, 120, 22});
        btnRD47Cancel = button(dialog, "btnRD47Cancel", "LAB_CANCEL", {240, 604, 120, 22});
        btnRD47Confirm = button(dialog, "btnRD47Confirm", "LAB_OK", {380, 604, 120, 22});
        dialog->setWindowTitle(dialogText("Dialog"));
        // Has to follow the creation and naming of the buttons. It links btnRD47Cancel and
        // btnRD47Confirm to their on_..._clicked slots; a further explicit connect would run those
        // slots twice per click. The restore button's slot does not follow that pattern and is
        // connected in initUi.
        QMetaObject::connectSlotsByName(dialog);
    }

private:
    // Needs widgetRD47Color to exist already, since it is the parent of the whole row. The label
    // offsets from row.y align the texts with the slider.
    void addRow(int i)
    {
        const DialogColourCalls& row = kDialogColours[size_t(i)];
        // Appended to fixed prefixes to form object names: "Hue" gives labelHue,
        // sliderRD47ColorHue, labelRD47ColorHue and labelPercentHue.
        const QByteArray what(row.name);
        textLabel(widgetRD47Color, QByteArray("label" + what).constData(), dialogText(row.caption), {20, row.y + 2, 80, 18});
        sliders[i] = new QSlider(Qt::Horizontal, widgetRD47Color);
        sliders[i]->setObjectName(QString::fromLatin1("sliderRD47Color" + what));
        sliders[i]->setGeometry(100, row.y, 300, 25);
        // A provisional range; initData replaces it with the one the device reports.
        sliders[i]->setRange(0, 100);
        values[i] = textLabel(widgetRD47Color, QByteArray("labelRD47Color" + what).constData(), QStringLiteral("0"), {433, row.y - 3, 40, 22});
        textLabel(widgetRD47Color, QByteArray("labelPercent" + what).constData(), QStringLiteral("%"), {480, row.y + 3, 60, 16});
    }
};

DialogRD47VideoSetting::DialogRD47VideoSetting(QWidget* parent)
    : KivDialog(parent)
    , ui(std::make_unique<Ui_DialogRD47VideoSetting>())
{
    ui->setupUi(this);
    mTitleBar = ui->widgetTitle;
}

DialogRD47VideoSetting::~DialogRD47VideoSetting() = default;

// The three init methods differ just in the kind they pass on, which decides the number scaling
// and whether the sync note is visible.
void DialogRD47VideoSetting::initRD47VideoSource(KivGstRD4XDeviceController* rd47)
{
    bind(rd47, kRD47);
}

void DialogRD47VideoSetting::initRM22VideoSource(KivGstRM22DeviceController* rm22)
{
    bind(rm22, kRM22);
}

void DialogRD47VideoSetting::initWC07VideoSource(KivGstWC07DeviceController* wc07)
{
    bind(wc07, kWC07);
}

// The order matters: showValue needs the kind, and the sliders must be connected before initData
// sets them. The controller is kept as a plain pointer and is not deleted by this dialog, so it
// has to outlive the dialog's use of it.
void DialogRD47VideoSetting::bind(KivGstDeviceController* bound, int kind)
{
    controller = bound;
    sourceKind = kind;
    initUi();
    initData();
}

void DialogRD47VideoSetting::initUi()
{
    for (int i = 0; i < 4; ++i)
        connect(ui->sliders[i], &QSlider::valueChanged, this, [this, i](int value) { showValue(i, value); });
    connect(ui->btnRD47ColorAdjustRestore, &QPushButton::clicked, this, &DialogRD47VideoSetting::onRD47ColorAdjustRestore);
}

// Serves both as the reaction to a slider and as the way to set one. Setting a new value emits
// valueChanged and re-enters this method, but the second setValue finds the value unchanged and
// emits nothing, so the recursion ends there.
void DialogRD47VideoSetting::showValue(int control, int value)
{
    ui->sliders[control]->setValue(value);
    // For a WC07 the label alone is divided by 100, as an integer: 5050 is shown as 50, while the
    // slider keeps 5050.
    ui->values[control]->setText(QString::number(sourceKind == kWC07 ? value / 100 : value));
}

void DialogRD47VideoSetting::initData()
{
    if (!controller)
        return;
    ui->labelPCFreeDesc->setVisible(sourceKind == kRD47);
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        const DialogColourCalls& calls = kDialogColours[size_t(i)];
        int minimum = 0, maximum = 0, defaultValue = 0, step = 0, value = 0;
        Control& control = controls[i];
        // The value is asked for only if the range could be read; the control counts as readable
        // when both calls succeed.
        control.read = (controller->*calls.range)(minimum, maximum, defaultValue, step) && (controller->*calls.read)(value);
        if (!control.read) {
            // The range call may have filled its outputs before the value call failed, so all are
            // cleared and the slider ends up with the range 0 to 0.
            minimum = maximum = defaultValue = step = value = 0;
            qWarning() << "void DialogRD47VideoSetting::initData()" << calls.name << "could not be read; it stays disabled";
        }
        control.defaultValue = defaultValue;
        ui->sliders[i]->setEnabled(control.read);
        // The range comes before the value, because a slider clamps a new value to its current
        // range.
        ui->sliders[i]->setRange(minimum, maximum);
        ui->sliders[i]->setSingleStep(step);
        showValue(i, value);
        shown << QString::number(value);
    }
    qDebug() << "void DialogRD47VideoSetting::initData()" << shown;
}

// Moves the sliders to the defaults remembered by initData. Controls that could not be read are
// skipped, as their default is just a zero.
void DialogRD47VideoSetting::onRD47ColorAdjustRestore()
{
    for (int i = 0; i < 4; ++i) {
        if (controls[i].read)
            showValue(i, controls[i].defaultValue);
    }
}

void DialogRD47VideoSetting::on_btnRD47Cancel_clicked()
{
    close();
}

// Sends each readable control, including those the user did not move, in table order. The dialog
// is accepted even when no controller is bound.
void DialogRD47VideoSetting::on_btnRD47Confirm_clicked()
{
    if (controller && sourceKind >= kRD47 && sourceKind <= kWC07) {
        QStringList written;
        for (int i = 0; i < 4; ++i) {
            if (!controls[i].read)
                continue;
            (controller->*kDialogColours[size_t(i)].write)(ui->sliders[i]->value());
            // This is the raw slider value, without the division used for the WC07 label.
            written << QString::number(ui->sliders[i]->value());
        }
        qDebug() << "void DialogRD47VideoSetting::on_btnRD47Confirm_clicked()" << written;
    }
    accept();
}
