#pragma once

#include <QList>
#include <QWidget>

class WidgetRestreamThemeItem;

// The 27 chat themes as a grid of tiles, exactly one of them selected.
class WidgetRestreamThemeList : public QWidget {
    Q_OBJECT

public:
    explicit WidgetRestreamThemeList(QWidget* parent = nullptr);

    // Selects index from outside and reports it, also when it did not change; out of range does nothing.
    void setThemeIndex(int index);
    int themeIndex() const { return mCurrent; }
    WidgetRestreamThemeItem* item(int index) const { return mItems.value(index); }

Q_SIGNALS:
    void themeDidSelected(int index);

private:
    void onItemSelected(int index);
    void select(int index);

    QList<WidgetRestreamThemeItem*> mItems;
    int mCurrent = 0;
};
