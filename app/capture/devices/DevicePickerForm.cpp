/*
 * Builds a picker dialog's widgets and layout in code and leaves pointers to them in the struct's
 * fields. The widgets belong to the dialog through Qt's parent chain, so the pointers are valid no
 * longer than the dialog. setupUi fills no list and connects no button; that is left to its
 * caller.
 */
#include "capture/devices/DevicePickerForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Set on the dialog and applied to its children. The title bar rule selects by object name and
// works only while setupUi gives that widget the same name.
const char* const kLook = "QDialog { background: #292929; } QWidget#widgetTitlebar { background: #1c1c1c; } "
                          "QListWidget { background: #141414; color: #A1A1A1; } "
                          "QListWidget::item:selected, QListWidget::item:hover { color: #FF9900; "
                          "border: 1px solid #FF9900; } QLabel, QCheckBox { color: #A1A1A1; } "
                          // Its own buttons' look: opened from another dialog, it would draw with that one's.
                          "QPushButton { color: #A1A1A1; background-color: #1D1D1D; border: 1px solid #474747; "
                          "border-radius: 2px; } "
                          "QPushButton:hover:!pressed { background-color: #47391F; border: 1px solid #FF9900; } "
                          "QPushButton:disabled { color: #5E5E5E; background-color: #262626; border: 1px solid #323232; }";

QPushButton* pickerButton(QWidget* parent, const char* name, const QString& text)
{
    auto* result = new QPushButton(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setFixedSize(89, 25);
    // Clicking or tabbing does not move the keyboard focus to the buttons, so it can stay in the
    // list.
    result->setFocusPolicy(Qt::NoFocus);
    return result;
}

} // namespace

void DevicePickerForm::setupUi(QDialog* dialog, const QString& title, const QString& listName)
{
    dialog->resize(358, 165);
    dialog->setStyleSheet(QString::fromLatin1(kLook));
    auto* layout = new QVBoxLayout(dialog);
    // No side or top margin, so that the title bar and list reach the dialog's edges.
    layout->setContentsMargins(0, 0, 0, 8);
    widgetTitlebar = new QWidget(dialog);
    widgetTitlebar->setObjectName(QStringLiteral("widgetTitlebar"));
    widgetTitlebar->setFixedHeight(34);
    // Has the style sheet's background painted on this plain container widget.
    widgetTitlebar->setAttribute(Qt::WA_StyledBackground);
    textTitlebar = new QLabel(title, widgetTitlebar);
    textTitlebar->setObjectName(QStringLiteral("textTitlebar"));
    (new QHBoxLayout(widgetTitlebar))->addWidget(textTitlebar);
    list = new QListWidget(dialog);
    list->setObjectName(listName);
    list->setFixedHeight(88);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    bottomRow = new QWidget(dialog);
    auto* row = new QHBoxLayout(bottomRow);
    // The stretch takes the spare width and pushes both buttons to the right.
    row->addStretch();
    // The struct is no QObject and has no tr(), so the translation context is named explicitly and
    // must match the one in the translation files.
    btnCancel = pickerButton(bottomRow, "btnCancel", QCoreApplication::translate("DevicePickerForm", "LAB_CANCEL"));
    btnOk = pickerButton(bottomRow, "btnOk", QCoreApplication::translate("DevicePickerForm", "LAB_OK"));
    row->addWidget(btnCancel);
    row->addWidget(btnOk);
    layout->addWidget(widgetTitlebar);
    layout->addWidget(list);
    layout->addWidget(bottomRow);
}
