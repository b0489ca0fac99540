#pragma once

#include "core/param/KivGstCropParam.h"

// Where one source sits on the canvas and how it is cut, turned, mirrored and faded.
class KivGstOverlayParam {
public:
    enum SOURCE_ROTATE {
        SOURCE_ROTATE_NONE = 0,
        SOURCE_ROTATE_90 = 1,  // a quarter turn clockwise
        SOURCE_ROTATE_180 = 2,
        SOURCE_ROTATE_270 = 3, // a quarter turn counter-clockwise
    };
    enum SOURCE_FLIP {
        SOURCE_FLIP_NONE = 0,
        SOURCE_FLIP_HORIZONTAL = 1, // mirrored left to right
        SOURCE_FLIP_VERTICAL = 2,   // mirrored top to bottom
        SOURCE_FLIP_BOTH = 3,
    };

    KivGstOverlayParam();

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SOURCE_ROTATE rotate = SOURCE_ROTATE_NONE;
    SOURCE_FLIP flip = SOURCE_FLIP_NONE;
    double alpha = 1.0;
    int zOrder = 0; // higher in front
    KivGstCropParam crop;
};
