#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <algorithm>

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

// The visible texts under root, as "name: text", that are not light ink on a dark ground in shot, a
// grab of root: the middle grey of their place is light, or nothing in it is.
inline QStringList unreadableTexts(QWidget* root, const QImage& shot)
{
    QStringList wrong;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            text = list->currentText();
        // A widget in a zero-height row is hidden by its row, not shown.
        if (text.isEmpty() || !widget->isVisible() || widget->visibleRegion().isEmpty())
            continue;
        const QRect place = QRect(widget->mapTo(root, QPoint(0, 0)), widget->size()).intersected(shot.rect());
        QList<int> greys;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                greys << qGray(shot.pixel(x, y));
        std::sort(greys.begin(), greys.end());
        if (greys.isEmpty() || greys.at(greys.size() / 2) > 90 || greys.last() < 130)
            wrong << widget->objectName() + QStringLiteral(": ") + text;
    }
    return wrong;
}
