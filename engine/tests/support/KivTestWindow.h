#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// Window tests share one X server: each test program places its window apart from the others
// and raises it before grabbing, so that what is grabbed is its own content.
// A window larger than its slot leaves is moved back inside the screen: the part of a window
// beyond the screen's edge grabs black. Call it after sizing the window.
inline void placeTestWindow(QWidget& window)
{
    const int slot = int(QCoreApplication::applicationPid() % 12);
    const QRect screen = window.screen()->geometry();
    const int x = std::clamp((slot % 4) * 400, screen.left(), std::max(screen.left(), screen.right() + 1 - window.width()));
    const int y = std::clamp((slot / 4) * 300, screen.top(), std::max(screen.top(), screen.bottom() + 1 - window.height()));
    window.move(x, y);
}

// The share of pixels in the window that are not black.
inline double litShare(QWidget& window)
{
    window.raise();
    QCoreApplication::processEvents();
    const QImage image = window.screen()->grabWindow(window.winId()).toImage();
    if (image.isNull())
        return 0.0;
    qint64 lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            lit += qGray(image.pixel(x, y)) > 16;
    }
    return double(lit) / (image.width() * image.height());
}
