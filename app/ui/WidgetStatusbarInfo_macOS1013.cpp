#include "ui/WidgetStatusbarInfo_macOS1013.h"

WidgetStatusbarInfo_macOS1013::WidgetStatusbarInfo_macOS1013(QWidget* parent)
    : QWidget(parent)
{
}

void WidgetStatusbarInfo_macOS1013::setInfo(float uploadSpeed, QColor uploadColor, int remainingMinutes,
                                            QColor remainingColor, float cpu, QColor cpuColor, float memory,
                                            QColor memoryColor, float fps, QColor fpsColor)
{
    mItems[UploadSpeed] = {uploadSpeed, uploadColor};
    mItems[RemainingTime] = {float(remainingMinutes), remainingColor};
    mItems[Cpu] = {cpu, cpuColor};
    mItems[Memory] = {memory, memoryColor};
    mItems[Fps] = {fps, fpsColor};
    update();
}
