/*
 * Paints a list row in two layers: the style draws ground and frame from an option stripped of
 * text and icon, then the picture and the column texts go on top. The values come from
 * LibraryListModel through its roles, and asking for the thumbnail role starts its reading, so
 * painting drives the loading of pictures.
 */
#include "library/LibraryRowDelegate.h"

#include "library/LibraryListModel.h"

#include <QIcon>
#include <QImage>
#include <QPainter>

namespace {

const QColor kText(0xA1, 0xA1, 0xA1);
const QColor kSelectedText(0xFF, 0x99, 0x00);
constexpr int kIconSize = 22;
constexpr int kIconLeft = 3;
constexpr int kPointSize = 13;

int stretchBefore(int column)
{
    int sum = 0;
    for (int i = 0; i < column; ++i)
        sum += LibraryRowDelegate::kColumnStretches[i];
    return sum;
}

} // namespace

// Both edges come from running sums of the stretches, so a column ends exactly where the next
// begins, whatever the rounding. A row 740 px wide at x 0 shares out 700 px in 7 parts: the name
// takes 40 to 340, the date 340 to 440.
QRect LibraryRowDelegate::columnRect(const QRect& row, int column)
{
    const int total = stretchBefore(int(std::size(kColumnStretches)));
    const int width = std::max(row.width() - kTextLeft, 0);
    const int left = row.left() + kTextLeft + width * stretchBefore(column) / total;
    const int right = row.left() + kTextLeft + width * stretchBefore(column + 1) / total;
    return QRect(left, row.top(), right - left, row.height());
}

QFont LibraryRowDelegate::rowFont(const QFont& base)
{
    QFont font(base);
    font.setPointSize(kPointSize);
    return font;
}

QSize LibraryRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(0, kRowHeight);
}

void LibraryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem panel(option);
    // Fills in the text and icon from the model, so they are cleared after it; otherwise the style
    // would draw them beneath the columns.
    initStyleOption(&panel, index);
    panel.text.clear();
    panel.icon = QIcon();
    panel.features &= ~QStyleOptionViewItem::HasDisplay & ~QStyleOptionViewItem::HasDecoration;
    // The list's style sheet draws the row's frame and ground (selected and hovered rows framed).
    QStyle* style = option.widget ? option.widget->style() : nullptr;
    if (style)
        style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, option.widget);

    painter->save();
    const QRect row = option.rect;
    const QImage thumbnail = index.data(LibraryListModel::DamagedRole).toBool()
                                 ? QImage()
                                 : index.data(LibraryListModel::ThumbnailRole).value<QImage>();
    if (!thumbnail.isNull()) {
        // Centred in the margin: a 36 x 20 thumbnail in a 30 px row sits 2 px from the left and 5
        // px from the top.
        const QPoint at(row.left() + (kTextLeft - thumbnail.width()) / 2, row.top() + (row.height() - thumbnail.height()) / 2);
        painter->drawImage(at, thumbnail);
    } else {
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        icon.paint(painter, QRect(row.left() + kIconLeft, row.top() + (row.height() - kIconSize) / 2, kIconSize, kIconSize));
    }
    const bool marked = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    painter->setPen(marked ? kSelectedText : kText);
    // Set before the texts, as fontMetrics() below measures with the painter's current font.
    painter->setFont(rowFont(option.font));
    for (int column = 0; column < LibraryListModel::ColumnCount; ++column) {
        const QRect cell = columnRect(row, column);
        const QString text = index.data(LibraryListModel::textRole(column)).toString();
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, cell.width()));
    }
    painter->restore();
}
