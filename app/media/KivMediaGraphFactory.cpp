#include "media/KivMediaGraphFactory.h"

#include "graph/variants/KivGstPipGraph.h"
#include "graph/variants/KivGstSimpleGraph.h"
#include "media/KivEngineMediaGraph.h"
#include "source/ScreenCaptureSource.h"
#include "source/WindowCaptureSource.h"

KivMediaGraph* KivEngineMediaGraphFactory::createSingleGraph(bool preview)
{
    return new KivEngineMediaGraph(new KivGstSimpleGraph(preview));
}

KivMediaGraph* KivEngineMediaGraphFactory::createCanvasGraph(const QSize& canvasSize, bool preview)
{
    return new KivEngineMediaGraph(new ZuririVEV::Graph::KivGstPipGraph(canvasSize, preview));
}

QList<KivGstWindow> KivEngineMediaGraphFactory::getWindows()
{
    QList<KivGstWindow> windows;
    WindowCaptureSource::getWindows(windows);
    return windows;
}

QList<KivGstScreen> KivEngineMediaGraphFactory::getScreens()
{
    QList<KivGstScreen> screens;
    ScreenCaptureSource::getScreens(screens);
    return screens;
}
