#include "effects/DrawQuad.h"

#include <QMutexLocker>

#include <algorithm>

namespace ZuririVEV {

namespace {

// The dark grey ring around each corner marker.
const float kCircleBorder = 67.0f / 255.0f;

void setCorner(GstStructure* uniforms, const char* x, const char* y, const QPoint& corner,
               const QSize& frame)
{
    gst_structure_set(uniforms, x, G_TYPE_FLOAT, float(corner.x()) / float(frame.width()), y,
                      G_TYPE_FLOAT, float(corner.y()) / float(frame.height()), nullptr);
}

} // namespace

DrawQuad::DrawQuad(const QSize& frameSize, GstElement* element)
    : mFrameSize(frameSize), mElement(KivGst::share(element))
{
}

DrawQuad::~DrawQuad() = default;

GstStructure* DrawQuad::makeUniforms(const QSize& frame, const QSize& window,
                                     const KivGstQuad& quad, const QColor& colour)
{
    GstStructure* uniforms = gst_structure_new("uniforms", "enable", G_TYPE_INT, 1, nullptr);
    setCorner(uniforms, "tl_x", "tl_y", quad.topLeft, frame);
    setCorner(uniforms, "tr_x", "tr_y", quad.topRight, frame);
    setCorner(uniforms, "bl_x", "bl_y", quad.bottomLeft, frame);
    setCorner(uniforms, "br_x", "br_y", quad.bottomRight, frame);
    // Lines about two preview pixels wide; markers scale with the frame against the window.
    const float innerRadius =
        float(std::min(frame.width(), frame.height())) * 12.5f / float(window.width()) * 0.5f;
    gst_structure_set(uniforms, "color_r", G_TYPE_FLOAT, float(colour.redF()), "color_g",
                      G_TYPE_FLOAT, float(colour.greenF()), "color_b", G_TYPE_FLOAT,
                      float(colour.blueF()), "line_width", G_TYPE_FLOAT,
                      2.0f / float(window.width()), "line_height", G_TYPE_FLOAT,
                      2.0f / float(window.height()), "width", G_TYPE_FLOAT, float(frame.width()),
                      "height", G_TYPE_FLOAT, float(frame.height()), "inner_radius", G_TYPE_FLOAT,
                      innerRadius, "outer_radius", G_TYPE_FLOAT, 2.0f * innerRadius,
                      "circle_border_color_r", G_TYPE_FLOAT, kCircleBorder,
                      "circle_border_color_g", G_TYPE_FLOAT, kCircleBorder,
                      "circle_border_color_b", G_TYPE_FLOAT, kCircleBorder, nullptr);
    return uniforms;
}

void DrawQuad::draw(const QSize& windowSize, const KivGstQuad& quad, const QColor& colour)
{
    QMutexLocker lock(&mMutex);
    mQuad = quad;
    mColour = colour;
    mDrawing = true;
    redraw(windowSize);
}

void DrawQuad::draw(const QSize& windowSize)
{
    QMutexLocker lock(&mMutex);
    redraw(windowSize);
}

void DrawQuad::update(const QSize& windowSize)
{
    QMutexLocker lock(&mMutex);
    redraw(windowSize);
}

void DrawQuad::redraw(const QSize& windowSize)
{
    // A frame or window without pixels has no place to draw into.
    if (!mDrawing || !mElement || mFrameSize.isEmpty() || windowSize.isEmpty())
        return;
    g_autoptr(GstStructure) uniforms = makeUniforms(mFrameSize, windowSize, mQuad, mColour);
    g_object_set(mElement.get(), "uniforms", uniforms, nullptr);
}

void DrawQuad::stop()
{
    QMutexLocker lock(&mMutex);
    if (mElement) {
        g_autoptr(GstStructure) uniforms = gst_structure_new("uniforms", "enable", G_TYPE_INT, 0, nullptr);
        g_object_set(mElement.get(), "uniforms", uniforms, nullptr);
    }
    mDrawing = false;
}

GstElement* DrawQuad::getElement()
{
    return KivGst::share(mElement.get()).release();
}

} // namespace ZuririVEV
