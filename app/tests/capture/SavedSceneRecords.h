#pragma once

// Records of a saved scene as a test writes them before the program starts.
#include "models/AVSource.h"

#include <QRect>
#include <QString>

inline AVSource placedSource(AVSource::SourceType type, const QString& title, int zOrder, QRect place)
{
    AVSource source;
    source.type = type;
    source.title = title;
    source.zOrder = zOrder;
    // Made at different moments, as the user adds them: a source without engine id is known by this.
    source.createdTime = 1700000000000 + zOrder;
    source.x = place.x();
    source.y = place.y();
    source.width = place.width();
    source.height = place.height();
    return source;
}
