#pragma once

#include "core/handles/KivGstHandle.h"
#include "effects/KivGstQuad.h"

#include <QColor>
#include <QMutex>
#include <QSize>

#include <gst/gst.h>

namespace ZuririVEV {

// Draws a quadrilateral's outline and corner markers over the preview by setting the uniforms
// of a draw-quad element (a glshader with the draw-quad program, or the Vulkan draw-quad filter).
class DrawQuad {
public:
    DrawQuad(const QSize& frameSize, GstElement* element);
    ~DrawQuad();
    DrawQuad(const DrawQuad&) = delete;
    DrawQuad& operator=(const DrawQuad&) = delete;

    // Stores the quad and colour and draws them for a preview of that size.
    void draw(const QSize& windowSize, const KivGstQuad& quad, const QColor& colour);
    // Draws again; nothing until a quad was given.
    void draw(const QSize& windowSize);
    // Draws again for a new preview size.
    void update(const QSize& windowSize);
    // Hides the overlay until the next quad.
    void stop();
    // A new reference to the element.
    GstElement* getElement();

    // The "uniforms" structure for that quad, colour and sizes (a new structure).
    static GstStructure* makeUniforms(const QSize& frameSize, const QSize& windowSize,
                                      const KivGstQuad& quad, const QColor& colour);

private:
    void redraw(const QSize& windowSize);

    QSize mFrameSize;
    KivGst::Handle<GstElement> mElement;
    bool mDrawing = false;
    KivGstQuad mQuad;
    QColor mColour;
    QMutex mMutex;
};

} // namespace ZuririVEV
