#pragma once

#include <QListWidget>

// The editing list of the media center. Reordering by drag and drop is not offered: the rows
// keep the order of the controller's editing list.
class WidgetEditingList : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

Q_SIGNALS:
    void switchItems(int previous, int current);
    void itemWidgetUpdated(int row);
};
