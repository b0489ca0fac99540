/*
 * Supplies the dark combo box rules and adds items whose names are shortened to the box's width.
 */
#include "ui/KivComboBox.h"

#include <QAbstractItemView>
#include <QFontMetrics>

namespace {
// Room that the drop-down button and the frame take from the text.
constexpr int kReservedWidth = 28;
} // namespace

QString KivComboBox::darkLooks()
{
    return QStringLiteral(
        "QComboBox{color:#A1A1A1;background-color:#1F1F1F;border:1px solid #474747;border-radius:2px;padding-left:3px;}"
        "QComboBox:disabled{color:#5E5E5E;}"
        "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:22px;border:0px;}"
        "QComboBox::down-arrow{image:url(:/images/component_btn_dropdown_n.png);}"
        "QComboBox::down-arrow:disabled{image:url(:/images/component_btn_dropdown_d.png);}"
        "QComboBox QAbstractItemView{background-color:#1F1F1F;border:1px solid #474747;outline:0px;color:#A1A1A1;"
        "selection-background-color:#47391F;selection-color:#FFAA00;}");
}

void KivComboBox::darkenListFrame(QComboBox* box)
{
    // view() creates the list if there is none yet, so this also works before the list was ever
    // opened.
    QWidget* frame = box->view()->parentWidget();
    if (!frame)
        return;
    // The rule must sit on the list's own window: the page's rules do not reach it.
    frame->setStyleSheet(QStringLiteral("QComboBoxPrivateContainer{background-color:#1F1F1F;border:1px solid #474747;}"));
}

KivComboBox::KivComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

// The width is taken once, at the call: a box 200 px wide leaves 172 px for the text, and a later
// resize does not shorten it anew. Size the box first, and pass the font it draws with.
void KivComboBox::addItemByElidedText(const QString& text, Qt::TextElideMode mode, const QFont& font,
                                      const QVariant& data)
{
    const int available = width() - kReservedWidth;
    const QString shown = QFontMetrics(font).elidedText(text, mode, available);
    const int index = count();
    insertItem(index, QIcon(), shown, data);
    // itemText() gives the shortened name, so code that needs the whole one reads this role or the
    // item's data.
    setItemData(index, text, Qt::ToolTipRole);
}
