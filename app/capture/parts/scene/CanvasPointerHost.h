#pragma once

#include "models/AVSource.h"

#include "capture/parts/scene/CaptureScene.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

class QListWidget;
class QWidget;
class WidgetVideo;

// What the canvas pointer handling needs of the page that owns it: its widgets, its modes and
// the scene whose operations reach the graph and the stored scene.
class CanvasPointerHost {
public:
    enum SourceButton { EFFECT_BUTTON, EDIT_BUTTON, DELETE_BUTTON };

    virtual ~CanvasPointerHost() = default;

    virtual WidgetVideo* previewSurface() = 0;
    // The scene whose records the pointer picks and moves.
    virtual CaptureScene& scene() = 0;
    // The page's current source, which a pick or an edit replaces.
    virtual AVSource currentSource() = 0;
    virtual void setCurrentSource(const AVSource& source) = 0;
    virtual QListWidget* sourceListWidget() = 0;
    virtual QWidget* sourceButton(SourceButton which) = 0;
    virtual QSize canvasSize() = 0;
    virtual bool isMultipleMode() = 0;
    virtual bool isChangingState() = 0;
    virtual bool isFullWindow() = 0;
    // A pointer move over the full-screen preview shows the pointer and restarts its hiding.
    virtual void restartCursorHiding() = 0;
    // The engine's picture size of a source; 0 x 0 when the engine does not know it.
    virtual QSize nativeSourceSize(int sourceId) = 0;
    virtual bool sourceAvailable(AVSource& source) = 0;
    virtual bool isMakerVideoDevice(const QString& deviceId) = 0;
    virtual void showSourceMessage(const QString& text) = 0;
    virtual void hideSourceMessage() = 0;
};

// The pointer's own gesture state; the page's menus set its crop mode and aspect ratio.
struct CanvasPointerState {
    QPoint dragPoint{-1, -1};
    int dragType = 0;
    bool cropMode = false;
    float aspectRatio = 0.0f;
};
