// Live edits of a canvas source and the single-mode copy-protection warning.
#include "capture/devices/DeviceSourceEdits.h"

#include "capture/parts/scene/CaptureScene.h"
#include "capture/parts/preview/WidgetVideo.h"
#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"
#include "models/SourceKind.h"

#include <QDebug>

namespace {

const char* const kMacrovisionWarningPicture = ":/images/component_pic_warning512.png";
// Built from two corner points, and QRect counts both corners in, so the area is 818 wide and 641
// high.
const QRect kMacrovisionTooltipArea(QPoint(0, 0), QPoint(817, 640));

} // namespace

DeviceSourceEdits::DeviceSourceEdits(DeviceEditHost& host, KivMediaController& media, CaptureScene& scene,
                                     GraphAccess graph)
    : m_host(host)
    , m_media(media)
    , m_scene(scene)
    , m_graph(std::move(graph))
{
}

// A live edit of the device dialog: the record is stored and becomes the current source before
// anything reaches the graph. False for a null record.
bool DeviceSourceEdits::takeLiveEdit(const AVSource* source, const char* signature)
{
    qDebug() << signature << "entry";
    if (!source) {
        qCritical() << signature << "Error: avSource is null!";
        return false;
    }
    // Storing comes first so that the edit is kept in the scene even when the graph cannot take it
    // afterwards.
    m_host.storeSource(*source);
    m_host.setCurrentSource(*source);
    return true;
}

// Needs a graph of the GRAPH_TYPE_PIP type. The device lookup applies only to sources that need a
// video device; others go straight to the scene, whose answer is returned.
bool DeviceSourceEdits::placeSource(const AVSource& source)
{
    KivMediaGraph* graph = m_graph();
    if (!graph || graph->getType() != GRAPH_TYPE_PIP) {
        qWarning() << Q_FUNC_INFO << "no canvas graph";
        return false;
    }
    if (sourceNeedOf(source.type) == SourceNeed::VideoDevice && m_media.getVideoDevIdxByDevId(source.deviceId) < 0) {
        qCritical() << Q_FUNC_INFO << "device not found!";
        return false;
    }
    return m_scene.sendPlacement(source);
}

// Neither stores the record nor makes it current, and a refused placement is not reported to the
// caller.
void DeviceSourceEdits::editLiveSource(const AVSource& source)
{
    m_media.editSourceContent(source);
    placeSource(source);
}

// False stands for a null record only. When the placement fails the edit has still been stored, so
// the result is true and just the border update is left out.
bool DeviceSourceEdits::setOverlay(const AVSource* source)
{
    if (!takeLiveEdit(source, Q_FUNC_INFO))
        return false;
    if (!placeSource(*source))
        return true;
    qDebug() << Q_FUNC_INFO << "update border's retangle";
    m_host.showBorderOf(m_host.currentSource());
    return true;
}

bool DeviceSourceEdits::enableRemoveBackground(const AVSource* source)
{
    if (!takeLiveEdit(source, Q_FUNC_INFO))
        return false;
    m_scene.sendKeying(*source);
    return true;
}

// The record is stored before the effect is sent and becomes the current source after it.
// editSkinFilter leaves the current source alone.
void DeviceSourceEdits::editFaceEffect(AVSource& source)
{
    m_host.storeSource(source);
    m_media.editFaceEffect(source);
    m_host.setCurrentSource(source);
}

void DeviceSourceEdits::editSkinFilter(AVSource& source)
{
    m_host.storeSource(source);
    m_media.editSkinFilter(source);
}

void DeviceSourceEdits::initVideoEffect()
{
    for (int i = 0; i < m_scene.sources().size(); ++i) {
        if (!isVideoDeviceKind(m_scene.sources().at(i).type))
            continue;
        // A copy, because the edits take a changeable reference and storing replaces the record in
        // the list being walked. Each editFaceEffect also sets the current source, so with two
        // cards in the scene the second is current at the end.
        AVSource entry = m_scene.sources().at(i);
        editFaceEffect(entry);
        editSkinFilter(entry);
    }
}

void DeviceSourceEdits::showMacrovisionWarning(const QString& tip)
{
    WidgetVideo* surface = m_host.previewSurface();
    // The icon is requested before the surface is tested, so it is attempted even without a
    // surface. The tooltip is set only when both are there.
    if (!m_media.showMacrovisionWarningIcon(QString::fromLatin1(kMacrovisionWarningPicture)) || !surface)
        return;
    surface->setTooltipString(tip);
    surface->setTooltipDisplayRect(kMacrovisionTooltipArea);
}

void DeviceSourceEdits::hideMacrovisionWarning()
{
    WidgetVideo* surface = m_host.previewSurface();
    if (!m_media.hideMacrovisionWarningIcon() || !surface)
        return;
    // An empty text and a null rectangle undo what showMacrovisionWarning set.
    surface->setTooltipString(QString());
    surface->setTooltipDisplayRect(QRect());
}
