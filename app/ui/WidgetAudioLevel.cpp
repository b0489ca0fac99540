#include "ui/WidgetAudioLevel.h"

#include <QPainter>

#include <algorithm>

WidgetAudioLevel::WidgetAudioLevel(QWidget* parent)
    : QWidget(parent)
{
}

void WidgetAudioLevel::setLevel(double level)
{
    mLevel = std::clamp(level, 0.0, 1.0);
    update();
}

void WidgetAudioLevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x3a, 0x3a, 0x3a));
    const int lit = int(width() * mLevel);
    painter.fillRect(QRect(0, 0, lit, height()), QColor(0x4c, 0xd1, 0x37));
}
