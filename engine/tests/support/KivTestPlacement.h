#pragma once

#include "core/param/KivGstOverlayParam.h"

// A source's place on the canvas: its corner and its size, every other field as it comes.
inline KivGstOverlayParam place(int x, int y, int width, int height)
{
    KivGstOverlayParam param;
    param.x = x;
    param.y = y;
    param.width = width;
    param.height = height;
    return param;
}
