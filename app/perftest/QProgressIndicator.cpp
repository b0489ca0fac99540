/*
 * Draws a spinner driven by a QObject timer: each tick advances one angle and asks for a repaint,
 * and paintEvent derives all twelve capsules from that angle. A timer id of -1 means stopped.
 */
#include "perftest/QProgressIndicator.h"

#include <QPainter>

QProgressIndicator::QProgressIndicator(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void QProgressIndicator::startAnimation()
{
    m_angle = 0;
    // A second start resets the angle but keeps the running timer, so no timer is leaked.
    if (m_timerId == -1)
        m_timerId = startTimer(m_delay);
}

void QProgressIndicator::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    update();
}

void QProgressIndicator::setAnimationDelay(int delay)
{
    // A running timer keeps its interval, so it is replaced to apply the new delay at once.
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_delay = delay;
        m_timerId = startTimer(m_delay);
        return;
    }
    m_delay = delay;
}

void QProgressIndicator::setDisplayedWhenStopped(bool state)
{
    m_displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void QProgressIndicator::timerEvent(QTimerEvent*)
{
    // Twelve ticks make a turn: 330 wraps to 0, after 480 ms at the default delay.
    m_angle = (m_angle + 30) % 360;
    update();
}

QProgressIndicator::Geometry QProgressIndicator::geometryFor(int w)
{
    // For w = 20 the radii are 9 and 3, so a capsule is 6 high, 2 wide and has corner radius 1.
    Geometry g{};
    g.outerRadius = int((w - 1) * 0.5);
    g.innerRadius = int((w - 1) * 0.5 * 0.38);
    g.capsuleHeight = g.outerRadius - g.innerRadius;
    g.capsuleWidth = int(g.capsuleHeight * (w > 32 ? 0.23 : 0.35));
    g.cornerRadius = g.capsuleWidth / 2;
    return g;
}

void QProgressIndicator::paintEvent(QPaintEvent*)
{
    if (!isAnimated() && !m_displayedWhenStopped)
        return;
    const Geometry g = geometryFor(qMin(width(), height()));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        QColor color = m_color;
        // Alpha falls from 1 for the leading capsule to 1/12 for the last.
        color.setAlphaF(1.0f - float(i) / 12.0f);
        painter.setBrush(color);
        // Without save and restore the shifts and turns would add up from capsule to capsule.
        painter.save();
        painter.translate((width() - 1) / 2, (height() - 1) / 2);
        painter.rotate(m_angle - 30 * i);
        painter.drawRoundedRect(int(-g.capsuleWidth * 0.5), -g.outerRadius, g.capsuleWidth, g.capsuleHeight,
                                g.cornerRadius, g.cornerRadius);
        painter.restore();
    }
}
