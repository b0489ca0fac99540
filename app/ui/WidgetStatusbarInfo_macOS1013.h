#pragma once

#include <QColor>
#include <QWidget>

// The status bar's figures at the top right of the window; empty until they are first set.
class WidgetStatusbarInfo_macOS1013 : public QWidget {
    Q_OBJECT

public:
    // One item of the bar: its value (negative hides it) and its colour.
    struct Item {
        float value = -1.0f;
        QColor color;
    };
    enum ItemIndex { UploadSpeed = 0, RemainingTime, Cpu, Memory, Fps, ItemCount };

    explicit WidgetStatusbarInfo_macOS1013(QWidget* parent = nullptr);

    void setInfo(float uploadSpeed, QColor uploadColor, int remainingMinutes, QColor remainingColor, float cpu,
                 QColor cpuColor, float memory, QColor memoryColor, float fps, QColor fpsColor);
    Item item(ItemIndex index) const { return mItems[index]; }
    bool isItemShown(ItemIndex index) const { return mItems[index].value >= 0; }

private:
    Item mItems[ItemCount];
};
