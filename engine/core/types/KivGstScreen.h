#pragma once

#include <QString>

// One monitor as the screen capture lists it: its position in the capture element's list, that
// position as text, and its size in pixels.
class KivGstScreen {
public:
    int id = 0;
    QString name;
    int width = 0;
    int height = 0;
};
