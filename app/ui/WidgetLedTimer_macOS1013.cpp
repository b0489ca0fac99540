#include "ui/WidgetLedTimer_macOS1013.h"

#include <QPainter>

WidgetLedTimer_macOS1013::WidgetLedTimer_macOS1013(QWidget* parent)
    : QWidget(parent)
{
}

void WidgetLedTimer_macOS1013::setSeconds(int seconds)
{
    mSeconds = qMax(0, seconds);
    update();
}

QString WidgetLedTimer_macOS1013::text() const
{
    return QStringLiteral("%1:%2:%3")
        .arg(mSeconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(mSeconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(mSeconds % 60, 2, 10, QLatin1Char('0'));
}

void WidgetLedTimer_macOS1013::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(qMax(10, height() * 2 / 3));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0xa1, 0xa1, 0xa1));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
