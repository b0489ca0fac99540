#pragma once

#include <QColor>
#include <QString>

namespace ZuririVEV {

// What the video mixer paints where no source covers the canvas.
class KivGstBackground {
public:
    // 1 to 4 fixed backgrounds, 5 the custom colour, 6 the image.
    enum COLOR {
        COLOR_NONE = 0,
        COLOR_1 = 1,
        COLOR_2 = 2,
        COLOR_3 = 3,
        COLOR_4 = 4,
        COLOR_CUSTOM = 5,
        COLOR_IMAGE = 6,
    };

    COLOR color = COLOR_NONE;
    QColor customColor; // used with COLOR_CUSTOM only
    QString imagePath;  // used with COLOR_IMAGE only
};

} // namespace ZuririVEV
