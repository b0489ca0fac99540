/*
 * Declares a tile that knows its index and look but not its neighbours. Keeping a single tile
 * selected is left to the owner.
 */
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// One chat theme's tile: thumbnail, name and a selected look; a click reports its index.
class WidgetRestreamThemeItem : public QWidget {
    Q_OBJECT

public:
    explicit WidgetRestreamThemeItem(QWidget* parent = nullptr);

    // Changes the look and the flag without emitting selected(), so the owner can call it from its
    // own handler without a loop.
    void setSelected(bool selected);
    bool isSelected() const { return mSelected; }
    void setIcon(const QString& path);
    void setText(const QString& text);
    void setIndex(int index) { mIndex = index; }
    int index() const { return mIndex; }
    QPushButton* button() const { return mButton; }
    QString backgroundPath() const { return mBackgroundPath; }

Q_SIGNALS:
    void selected(int index);

private:
    QLabel* mBackground;
    QLabel* mIcon;
    QLabel* mName;
    QPushButton* mButton;
    QString mBackgroundPath;
    bool mSelected = false;
    int mIndex = 0;
};
