/*
 * A plain record of a text source's content and look, with public fields that start as plain white
 * text aligned to the top left.
 */
#pragma once

#include <QString>

// How a text source looks.
class KivGstTextParam {
public:
    enum HORIZONTAL_ALIGNMENT { HORIZONTAL_ALIGNMENT_LEFT = 0, HORIZONTAL_ALIGNMENT_CENTER = 1, HORIZONTAL_ALIGNMENT_RIGHT = 2 };
    enum VERTICAL_ALIGNMENT { VERTICAL_ALIGNMENT_TOP = 0, VERTICAL_ALIGNMENT_CENTER = 1, VERTICAL_ALIGNMENT_BOTTOM = 2 };

    QString text;
    QString family = QStringLiteral("Sans");
    int size = 32;
    // For example, 0x80FF0000 is red at about half opacity; the default is opaque white.
    unsigned int textColor = 0xFFFFFFFF; // ARGB, alpha in the top byte
    bool outline = false;
    unsigned int outlineColor = 0;
    int outlineWidth = 1;
    bool bold = false;
    bool italic = false;
    HORIZONTAL_ALIGNMENT horizontalAlignment = HORIZONTAL_ALIGNMENT_LEFT;
    VERTICAL_ALIGNMENT verticalAlignment = VERTICAL_ALIGNMENT_TOP;
};
