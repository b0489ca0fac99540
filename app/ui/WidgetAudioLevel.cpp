#include "ui/WidgetAudioLevel.h"

#include <QDebug>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

WidgetAudioLevel::WidgetAudioLevel(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

WidgetAudioLevel::~WidgetAudioLevel()
{
    delete m_backBuffer;
}

void WidgetAudioLevel::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void WidgetAudioLevel::setDecrementInterval(int decrement)
{
    m_decrement = decrement;
}

void WidgetAudioLevel::setImagePathOfAudioLevel(const QString& path)
{
    if (!m_levelImage.load(path))
        qWarning() << Q_FUNC_INFO << "cannot load level image" << path;
}

void WidgetAudioLevel::setImagePathOfAudioTick(const QString& path)
{
    if (!m_tickImage.load(path))
        qWarning() << Q_FUNC_INFO << "cannot load tick image" << path;
    update();
}

void WidgetAudioLevel::setAudioLevel(int level)
{
    m_tickTarget = QRect(0, 0, width(), m_tickImage.height());
    // Either case would compute the level it already shows.
    if ((m_level <= 0 && level == 0) || level == m_level + m_decrement) {
        m_buffered = false;
        update();
        return;
    }
    m_level = std::max(std::max(m_level, level) - m_decrement, m_minimum);
    computeGeometry();
    m_buffered = true;
    update();
}

void WidgetAudioLevel::computeGeometry()
{
    const int range = m_maximum - m_minimum;
    if (range <= 0) {
        // An empty range has no scale: the meter shows no level rather than dividing by zero.
        qWarning() << Q_FUNC_INFO << "empty range" << m_minimum << m_maximum;
        m_levelSource = QRect(0, 0, 0, m_levelImage.height());
        m_levelTarget = QRect(0, 7, 0, m_levelImage.height());
        return;
    }
    const float share = float(m_level) / float(range);
    m_levelSource = QRect(0, 0, int(float(m_levelImage.width()) * share), m_levelImage.height());
    m_levelTarget = QRect(0, 7, int(float(m_level) * float(width()) / float(range)), m_levelImage.height());
}

void WidgetAudioLevel::drawImages(QPainter& painter) const
{
    if (!m_tickImage.isNull())
        painter.drawImage(m_tickTarget, m_tickImage);
    if (!m_levelImage.isNull() && m_levelSource.width() > 0)
        painter.drawImage(m_levelTarget, m_levelImage, m_levelSource);
}

void WidgetAudioLevel::paintEvent(QPaintEvent*)
{
    if (!m_buffered) {
        QPainter painter(this);
        drawImages(painter);
        return;
    }
    if (!m_backBuffer || m_backBuffer->size() != size()) {
        delete m_backBuffer;
        m_backBuffer = new QPixmap(size());
        m_backBuffer->fill(Qt::transparent);
    }
    {
        QPainter buffer(m_backBuffer);
        drawImages(buffer);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_backBuffer);
    m_buffered = false;
}
