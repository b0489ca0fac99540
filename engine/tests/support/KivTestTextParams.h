#pragma once

#include "core/param/KivGstMarqueeParam.h"
#include "core/param/KivGstTextParam.h"

#include <QString>

// A text of the given size (the parameter's own default size when left out).
inline KivGstTextParam textParam(const QString& text, int size = KivGstTextParam().size)
{
    KivGstTextParam param;
    param.text = text;
    param.size = size;
    return param;
}

inline KivGstMarqueeParam marqueeParam(int direction, int speed)
{
    KivGstMarqueeParam param;
    param.direction = direction;
    param.pixelsPerSecond = speed;
    return param;
}
