#pragma once

#include <QStyledItemDelegate>

// Draws one row of the library's file list: the file's thumbnail (or the mark of its kind, or of a
// damaged file), then its name, date, type, size and length, each under its heading.
class LibraryRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where a column's text goes in a row: the headings' 40 px margin, then their shares of the width.
    static QRect columnRect(const QRect& row, int column);
    // The rows' one font, selected or not.
    static QFont rowFont(const QFont& base);

    static constexpr int kRowHeight = 30;
    // The headings' shares of the width: name, date, type, size, length.
    static constexpr int kColumnStretches[] = {3, 1, 1, 1, 1};
    static constexpr int kTextLeft = 40;
};
