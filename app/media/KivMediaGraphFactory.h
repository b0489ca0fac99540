#pragma once

#include "core/types/KivGstScreen.h"
#include "core/types/KivGstWindow.h"

#include <QList>
#include <QSize>

class KivMediaGraph;

// Makes the media controller's graphs and answers the engine's window and screen lists, which
// need no graph. The controller owns one; tests hand it a factory of recording fakes.
class KivMediaGraphFactory {
public:
    virtual ~KivMediaGraphFactory() = default;

    // The single-source graph of one capture device; the caller owns it.
    virtual KivMediaGraph* createSingleGraph(bool preview) = 0;
    // The canvas graph of the given size; the caller owns it.
    virtual KivMediaGraph* createCanvasGraph(const QSize& canvasSize, bool preview) = 0;
    virtual QList<KivGstWindow> getWindows() = 0;
    virtual QList<KivGstScreen> getScreens() = 0;
};

// The factory of the application: graphs over the engine.
class KivEngineMediaGraphFactory : public KivMediaGraphFactory {
public:
    KivMediaGraph* createSingleGraph(bool preview) override;
    KivMediaGraph* createCanvasGraph(const QSize& canvasSize, bool preview) override;
    QList<KivGstWindow> getWindows() override;
    QList<KivGstScreen> getScreens() override;
};
