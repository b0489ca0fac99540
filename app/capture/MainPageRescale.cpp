#include "capture/MainPage.h"

#include <QDebug>

namespace {

// Canvas sources are placed in canvas pixels; audio devices have no place on it.
bool isPlaced(int type)
{
    switch (type) {
    case AVSource::VIDEO_DEVICE:
    case AVSource::TEXT:
    case AVSource::IMAGE:
    case AVSource::FILM:
    case AVSource::SCREEN_CAPTURE:
    case AVSource::CHAT_ROOM:
        return true;
    }
    return false;
}

int scaled(int value, float factor)
{
    return int(float(value) * factor);
}

} // namespace

void MainPage::resizeAVSourcebyCanvas(QSize storedCanvas)
{
    const QSize current = getMiltiplePreviewResolution();
    // A scene stored without a usable canvas size, or a canvas that cannot be read now, keeps its
    // places: there is no factor to scale by.
    if (storedCanvas.width() <= 0 || storedCanvas.height() <= 0 || current.width() <= 0 || current.height() <= 0) {
        qDebug() << Q_FUNC_INFO << "no canvas to scale from" << storedCanvas << "to" << current;
        return;
    }
    const float fx = float(current.width()) / float(storedCanvas.width());
    const float fy = float(current.height()) / float(storedCanvas.height());
    for (AVSource& source : m_scene->records()) {
        source.x = scaled(source.x, fx);
        source.y = scaled(source.y, fy);
        source.width = scaled(source.width, fx);
        source.height = scaled(source.height, fy);
        source.cropLeft = scaled(source.cropLeft, fx);
        source.cropRight = scaled(source.cropRight, fx);
        source.cropTop = scaled(source.cropTop, fy);
        source.cropBottom = scaled(source.cropBottom, fy);
    }
}

void MainPage::resizeMiltipleAVSource(QList<AVSource>* sources, QSize currentResolution, QSize newResolution)
{
    qDebug() << Q_FUNC_INFO << "currentResolution " << currentResolution.width() << currentResolution.height();
    qDebug() << Q_FUNC_INFO << "newResolution " << newResolution.width() << newResolution.height();
    if (currentResolution == newResolution) {
        qDebug() << Q_FUNC_INFO << "resolution not change";
        return;
    }
    if (!sources || currentResolution.width() <= 0 || currentResolution.height() <= 0) {
        qCritical() << Q_FUNC_INFO << "cannot scale from" << currentResolution;
        return;
    }
    for (int i = 0; i < sources->size(); ++i) {
        AVSource source = sources->at(i);
        if (!isPlaced(source.type))
            continue;
        source.width = source.width * newResolution.width() / currentResolution.width();
        source.height = source.height * newResolution.height() / currentResolution.height();
        source.x = source.x * newResolution.width() / currentResolution.width();
        source.y = source.y * newResolution.height() / currentResolution.height();
        qDebug() << Q_FUNC_INFO << source.width << source.height << source.x << source.y;
        sources->replace(i, source);
    }
}
