// Scene operations of the capture page core in their least form, as the preview surface calls
// them, until the page core's own land.
#include "capture/MainPage.h"

#include "models/AVSourceController.h"

#include <QFileInfo>

QSize MainPage::getMiltiplePreviewResolution()
{
    return m_previousMultiplePreviewResolution.isValid() && !m_previousMultiplePreviewResolution.isEmpty()
               ? m_previousMultiplePreviewResolution
               : QSize(1920, 1080);
}

void MainPage::saveAVSources()
{
    if (m_avSourceController)
        m_avSourceController->saveAVSourcesByName(QStringLiteral("multiple_default"), m_avSources);
}

bool MainPage::isAVSourceExist(AVSource& source)
{
    if (source.type == AVSource::IMAGE || source.type == AVSource::FILM)
        return QFileInfo::exists(source.filePath);
    return true;
}
