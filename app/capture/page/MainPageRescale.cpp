// The forwards of the page's scene scaling to the canvas settings.
#include "capture/page/MainPage.h"

#include "media/CanvasSettings.h"

void MainPage::resizeAVSourcebyCanvas(QSize storedCanvas) { m_canvasSettings->scaleSceneFrom(storedCanvas); }

void MainPage::resizeMiltipleAVSource(QList<AVSource>* sources, QSize currentResolution, QSize newResolution)
{
    CanvasSettings::scaleSources(sources, currentResolution, newResolution);
}
