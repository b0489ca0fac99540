// Capture-device sources of the canvas: re-creation when the device returns (the plug handling's), live placement,
// chroma key, face effect and skin filter, and the copy-protection warning of single mode.
#include "capture/MainPage.h"

#include "media/KivMediaGraph.h"

#include "capture/DevicePlugHandling.h"
#include "capture/WidgetVideo.h"
#include "models/AVSourceController.h"

#include <QDebug>

namespace {

const char* const kMacrovisionWarningPicture = ":/images/component_pic_warning512.png";
// A QRect built from two corners includes both, so this area is 818 by 641 pixels.
const QRect kMacrovisionTooltipArea(QPoint(0, 0), QPoint(817, 640));

} // namespace

// The record comes by value since replugCanvasSource passes an element of the scene's list, which
// may change while the source is made again.
void MainPage::resetAVSource4Device(AVSource source)
{
    m_devicePlug->resetDeviceSource(source);
}

// A live edit of the device dialog: the record is stored and becomes the current source before
// anything reaches the graph. False for a null record.
bool MainPage::takeLiveEdit(const AVSource* source, const char* signature)
{
    qDebug() << signature << "entry";
    if (!source) {
        qCritical() << signature << "Error: avSource is null!";
        return false;
    }
    storeAVSource(*source);
    m_videoSource = *source;
    return true;
}

// False means that no placement was sent because the graph is not a canvas or the video device is
// not attached; otherwise the scene's own result is returned.
bool MainPage::placeSource(const AVSource& source)
{
    if (!m_graph || m_graph->getType() != GRAPH_TYPE_PIP) {
        qWarning() << Q_FUNC_INFO << "no canvas graph";
        return false;
    }
    if (source.type == AVSource::VIDEO_DEVICE && getVideoDevIdxByDevId(source.deviceId) < 0) {
        qCritical() << Q_FUNC_INFO << "device not found!";
        return false;
    }
    return m_scene->sendPlacement(source);
}

void MainPage::editLiveSource(const AVSource& source)
{
    editSourceContent(source);
    placeSource(source);
}

bool MainPage::setOverlay(AVSource* source)
{
    if (!takeLiveEdit(source, Q_FUNC_INFO))
        return false;
    // A placement that fails still counts as a handled edit, as the record is already stored.
    // False is kept for a null record; only the border update is skipped.
    if (!placeSource(*source))
        return true;
    qDebug() << Q_FUNC_INFO << "update border's retangle";
    showBorderOf(m_videoSource);
    return true;
}

bool MainPage::enableRemoveBackground(AVSource* source)
{
    if (!takeLiveEdit(source, Q_FUNC_INFO))
        return false;
    m_scene->sendKeying(*source);
    return true;
}

void MainPage::editFaceEffect(AVSource& source)
{
    storeAVSource(source);
    // The class name is needed: a plain call would enter this method again without end.
    KivMediaController::editFaceEffect(source);
    // Copied after the call, so the current source also has what the controller may have changed
    // in the record.
    m_videoSource = source;
}

void MainPage::editSkinFilter(AVSource& source)
{
    storeAVSource(source);
    KivMediaController::editSkinFilter(source);
}

// Unlike editSkinFilter this does not store the record, so a comparison leaves the saved filter as
// it is.
void MainPage::compareSkinFilter(AVSource& source)
{
    KivMediaController::editSkinFilter(source);
}

void MainPage::initVideoEffect()
{
    for (int i = 0; i < m_scene->records().size(); ++i) {
        if (m_scene->records().at(i).type != AVSource::VIDEO_DEVICE)
            continue;
        // A copy, because both edits store the record while the loop is still walking the list.
        AVSource entry = m_scene->records().at(i);
        editFaceEffect(entry);
        editSkinFilter(entry);
    }
}

void MainPage::showWC07MacrovisionWarningForSingleMode(QString tip)
{
    // The tooltip belongs to the icon and is set only when the icon could be shown.
    if (!showMacrovisionWarningIcon(QString::fromLatin1(kMacrovisionWarningPicture)) || !m_videoWidget)
        return;
    m_videoWidget->setTooltipString(tip);
    m_videoWidget->setTooltipDisplayRect(kMacrovisionTooltipArea);
}

void MainPage::hideWC07MacrovisionWarningForSingleMode()
{
    if (!hideMacrovisionWarningIcon() || !m_videoWidget)
        return;
    // An empty text and a null rectangle undo what the show method set.
    m_videoWidget->setTooltipString(QString());
    m_videoWidget->setTooltipDisplayRect(QRect());
}
