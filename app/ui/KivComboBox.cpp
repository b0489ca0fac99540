#include "ui/KivComboBox.h"

#include <QFontMetrics>

namespace {
// Room that the drop-down button and the frame take from the text.
constexpr int kReservedWidth = 28;
} // namespace

KivComboBox::KivComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void KivComboBox::addItemByElidedText(const QString& text, Qt::TextElideMode mode, const QFont& font,
                                      const QVariant& data)
{
    const int available = width() - kReservedWidth;
    const QString shown = QFontMetrics(font).elidedText(text, mode, available);
    const int index = count();
    insertItem(index, QIcon(), shown, data);
    setItemData(index, text, Qt::ToolTipRole);
}
