#pragma once

#include <QPoint>

namespace ZuririVEV {

// A quadrilateral in frame pixels: a detected document or a keystone area.
struct KivGstQuad {
    QPoint topLeft;
    QPoint topRight;
    QPoint bottomLeft;
    QPoint bottomRight;
};

} // namespace ZuririVEV
