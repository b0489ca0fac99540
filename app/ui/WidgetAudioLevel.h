/*
 * Holds the state of a level meter: the level with its range and fall step, the two images, and
 * the source and target rectangles for drawing them; the getters hand out copies of the current
 * values.
 */
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

class QPixmap;

// A horizontal audio level meter: shows a peak level that falls back by a fixed step per update.
class WidgetAudioLevel : public QWidget {
    Q_OBJECT

public:
    explicit WidgetAudioLevel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~WidgetAudioLevel() override;

    void setRange(int minimum, int maximum);
    void setDecrementInterval(int decrement);
    void setImagePathOfAudioLevel(const QString& path);
    void setImagePathOfAudioTick(const QString& path);
    void setAudioLevel(int level);

    int shownLevel() const { return m_level; }
    QRect levelSourceRect() const { return m_levelSource; }
    QRect levelTargetRect() const { return m_levelTarget; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void computeGeometry();
    void drawImages(QPainter& painter) const;

    int m_minimum = 0;
    int m_maximum = 100;
    // With the default range, 33 updates of 3 bring a level of 100 down to 1, so the bottom takes
    // a 34th.
    int m_decrement = 3;
    int m_level = 0;
    bool m_buffered = false;
    QImage m_tickImage;
    QImage m_levelImage;
    QRect m_levelSource;
    QRect m_levelTarget;
    QRect m_tickTarget;
    QPixmap* m_backBuffer = nullptr;
};
