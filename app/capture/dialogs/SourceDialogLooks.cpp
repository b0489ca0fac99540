/*
 * Builds the style sheet text shared by several source dialogs by joining a fixed block of general
 * rules with rules generated for the rotate and flip buttons. The general rules address widget
 * classes, while the generated ones address buttons by object name, so they win over the plain
 * QPushButton rules for those buttons. Nothing is applied here: the caller gets a string and sets
 * it on its own form. A button whose object name is not in the table keeps the general look.
 */
#include "capture/dialogs/SourceDialogLooks.h"

namespace {

// The text dialog's dark look, for the source dialogs whose forms carry none of their own.
constexpr const char* kDarkSourceForm =
    "QDialog{background-color:#151515;}"
    "QLabel{color:rgb(161,161,161);font-size:12pt;}"
    "QLineEdit{border:1px solid #A1A1A1;border-radius:2px;background-color:#1D1D1D;color:#DBDBDB;font-size:12pt;}"
    "QLineEdit:focus{border:1px solid #DD8F00;}"
    "QPushButton{color:#A1A1A1;background-color:#1D1D1D;border:1px solid #474747;border-radius:2px;min-height:22px;"
    "padding:0px 12px;}"
    "QPushButton:hover:!pressed{background-color:#47391F;border:1px solid #ff9900;}"
    "QPushButton:disabled{background-color:#262626;border:1px solid #323232;}"
    "QTabWidget::pane{background-color:#292929;border:0px;}"
    "QTabBar::tab{min-width:104px;min-height:32px;background-color:rgb(29,29,29);color:rgb(161,161,161);font-size:12pt;}"
    "QTabBar::tab:selected,QTabBar::tab:hover{background-color:rgb(41,41,41);}"
    "QTabBar{background-color:rgb(15,15,15);qproperty-drawBase:0;}"
    "QTabWidget > QWidget, QTabWidget QWidget#tab, QTabWidget QWidget#tab_2{background-color:#292929;}"
    "QSlider{height:25px;background:transparent;}"
    "QSlider::groove:horizontal{height:5px;background:rgb(92,92,92);margin-left:12px;margin-right:12px;}"
    "QSlider::sub-page:horizontal{border-image:url(:/images/component_bg_volume_adjust.png);}"
    "QSlider::add-page:horizontal{border-image:url(:/images/component_bg_volume.png);}"
    "QSlider::handle:horizontal{width:25px;height:25px;margin:-10px -12px;"
    "border-image:url(:/images/component_btn_volume_adjust_med_n.png);}"
    "QSlider::handle:horizontal:hover:!pressed{border-image:url(:/images/component_btn_volume_adjust_med_m.png);}"
    "QSlider::handle:horizontal:disabled{border-image:url(:/images/component_btn_volume_adjust_med_d.png);}"
    "QComboBox{color:#A1A1A1;font-size:12pt;background-color:#1F1F1F;border:1px solid #474747;border-radius:2px;"
    "padding:3px;}"
    "QComboBox:disabled{color:#5E5E5E;}"
    "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:22px;border:0px;}"
    "QComboBox::down-arrow{image:url(:/images/component_btn_dropdown_n.png);}"
    "QComboBox::down-arrow:disabled{image:url(:/images/component_btn_dropdown_d.png);}"
    "QComboBox QAbstractItemView{background-color:#1F1F1F;border:0px;outline:0px;color:#A1A1A1;}"
    "QComboBox QAbstractItemView::item:selected{color:#FFAA00;border:1px solid #FFAA00;}"
    "QCheckBox{color:#A1A1A1;font-size:12pt;}"
    "QCheckBox::indicator{width:22px;height:22px;}"
    "QCheckBox::indicator:unchecked{image:url(:/images/component_checkbox_uncheck_n.png);}"
    "QCheckBox::indicator:unchecked:hover{image:url(:/images/component_checkbox_uncheck_m.png);}"
    "QCheckBox::indicator:checked{image:url(:/images/component_checkbox_checked_n.png);}"
    "QCheckBox::indicator:checked:hover{image:url(:/images/component_checkbox_checked_m.png);}";

// Each rotate and flip button with the picture of what it does to the source.
const struct {
    // The button's object name in the form, used as the # selector; renaming the button in the
    // form without changing it here loses its picture.
    const char* button;
    // The middle part of the image file name, between the common prefix and the state letter.
    const char* picture;
} kTurnButtons[] = {{"btnRotateLeft", "left"}, {"btnRotateRight", "right"},
                    {"btnRotateVertical", "vertical"}, {"btnRotateHorizontal", "horizontal"}};

// The rotate and flip buttons drawn as their pictures, at the pictures' own size, in every state.
QString turnButtonLooks()
{
    // Four rules are written for each button: normal, hover, pressed and disabled.
    QString sheet;
    for (const auto& turn : kTurnButtons) {
        // The first arg fills %1 and leaves %2 for the state letter, so left and then n give
        // component_btn_rotate_left_n.png. The text ends with the closing brace, which is why the
        // rules below open one and never close it themselves.
        const QString picture = QStringLiteral("background-image:url(:/images/component_btn_rotate_%1_%2.png);}")
                                    .arg(QLatin1String(turn.picture));
        const QString button = QStringLiteral("QPushButton#") + QLatin1String(turn.button);
        // Minimum and maximum are equal to pin the size, and the zero padding and border override
        // the general button rule, which would otherwise add space around the picture.
        sheet += button + QStringLiteral("{min-width:50px;max-width:50px;min-height:40px;max-height:40px;padding:0px;"
                                         "border:0px;background-color:transparent;")
                 + picture.arg(QLatin1Char('n'));
        // Leaving out the pressed state keeps this rule from competing with the pressed picture
        // while the pointer is over the button.
        sheet += button + QStringLiteral(":hover:!pressed{") + picture.arg(QLatin1Char('m'));
        sheet += button + QStringLiteral(":pressed{") + picture.arg(QLatin1Char('c'));
        sheet += button + QStringLiteral(":disabled{") + picture.arg(QLatin1Char('d'));
    }
    return sheet;
}

} // namespace

QString sourceDialogLooks()
{
    // QLatin1String makes the plain C string join as a QString.
    return QLatin1String(kDarkSourceForm) + turnButtonLooks();
}
