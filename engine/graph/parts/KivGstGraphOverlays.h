#pragma once

#include "core/types/KivGstTypes.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <gst/gst.h>

class KivGstGraphElementChanges;
class KivGstGraphPreview;
namespace ZuririVEV {
struct KivGstQuad;
}

// What the graph draws over its picture: a quad and a picture over the preview, put in and taken
// out of the preview branch as live element changes, and whether the variant shows its grid.
class KivGstGraphOverlays {
public:
    KivGstGraphOverlays(KivGstGraphPreview& preview, KivGstGraphElementChanges& changes);
    KivGstGraphOverlays(const KivGstGraphOverlays&) = delete;
    KivGstGraphOverlays& operator=(const KivGstGraphOverlays&) = delete;

    // ---- The quad, in the preview window's coordinates, over a canvas of canvasSize
    void drawQuad(const ZuririVEV::KivGstQuad& quad, const QColor& colour, bool running,
                  VIDEO_OUTPUT output, QSize canvasSize);
    void stopDrawQuad();

    // ---- The picture: a JPEG or an 8-bit RGB or RGBA PNG file
    void drawImage(const QString& path, const QRect& rect, double alpha, VIDEO_OUTPUT output);
    void updateImage(const QRect& rect, double alpha);
    void imageParam(QRect& rect, double& alpha) const;
    void stopDrawImage();
    // The pipeline took the picture's element with it.
    void forgetPipelineElements() { mImageOverlay = nullptr; }

    // ---- The grid, which the variant draws on its canvas
    bool gridShown() const { return mGridShown; }
    void setGridShown(bool shown) { mGridShown = shown; }

private:
    void startDrawQuad(VIDEO_OUTPUT output, QSize canvasSize);
    bool insertImageOverlay(VIDEO_OUTPUT output);

    KivGstGraphPreview& mPreview;
    KivGstGraphElementChanges& mChanges;
    GstElement* mImageOverlay = nullptr;
    bool mGridShown = false;
};
