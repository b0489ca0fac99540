#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

// Whether a word-wrapped text fits the room: no word runs past its right edge (a soft hyphen is a
// place to break), and its lines fit the height.
inline bool wrappedTextFits(const QLabel* label, const QRect& room)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal height = 0;
    bool wide = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        wide = wide || line.naturalTextWidth() > room.width();
        height += line.height();
    }
    layout.endLayout();
    return !wide && height <= room.height();
}

// The visible texts under root that do not fit their label or button, as "name: text".
inline QStringList cutTexts(QWidget* root)
{
    QStringList cut;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const QRect room = label->contentsRect();
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(room.width()) <= room.height() && wrappedTextFits(label, room)
                                            : label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
        if (!fits)
            cut << label->objectName() + ": " + label->text();
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        if (button->fontMetrics().horizontalAdvance(button->text()) > button->width() - 4)
            cut << button->objectName() + ": " + button->text();
    }
    return cut;
}
