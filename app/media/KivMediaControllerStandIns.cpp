// Source operations of the media controller in their least form: the kinds the capture page's
// sources need most, and answers as the graph gives them.
#include "media/KivMediaController.h"

#include "core/param/KivGstTextParam.h"
#include "media/KivMediaGraph.h"

#include <QDebug>

namespace {

KivGstTextParam textParamOf(const AVSource& source)
{
    KivGstTextParam param;
    param.text = source.text;
    if (!source.textFamily.isEmpty())
        param.family = source.textFamily;
    param.size = int(source.fontSize);
    param.textColor = source.textColor;
    param.outline = source.useOutline;
    param.outlineColor = source.outlineColor;
    param.outlineWidth = int(source.outlineWidth);
    param.bold = source.isBorder;
    param.italic = source.isItalic;
    param.horizontalAlignment = KivGstTextParam::HORIZONTAL_ALIGNMENT(source.textAlignH);
    param.verticalAlignment = KivGstTextParam::VERTICAL_ALIGNMENT(source.textAlignV);
    return param;
}

} // namespace

bool KivMediaController::createSource(AVSource* source)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        return false;
    }
    if (!source)
        return false;
    const int id = createEngineSource(*source);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "create source failed, type:" << source->type;
        return false;
    }
    source->srcId = id;
    // The placement reaches the source once the graph reports it created.
    m_sourceInEdit = *source;
    return true;
}

int KivMediaController::createEngineSource(const AVSource& source)
{
    switch (source.type) {
    case AVSource::VIDEO_DEVICE: {
        const KivGstVideoDevice device = getVideoDeviceById(source.deviceId);
        if (device.id.isEmpty()) {
            qCritical() << Q_FUNC_INFO << "device id not found" << source.deviceId;
            return -1;
        }
        return m_graph->createVideoCaptureDeviceAsync(
            device.getPath(), QSize(source.deviceSourceWidth, source.deviceSourceHeight),
            VIDEO_FORMAT(source.deviceSourceFormat), KivGstFrameRate(source.deviceSourceFpsN, source.deviceSourceFpsD),
            VIDEO_DECODER_SOFTWARE, QStringLiteral("default"), false);
    }
    case AVSource::AUDIO_DEVICE: {
        const KivGstAudioDevice device = getAudioDeviceById(source.deviceId);
        if (device.id.isEmpty()) {
            qCritical() << Q_FUNC_INFO << "device id not found" << source.deviceId;
            return -1;
        }
        return m_graph->createAudioCaptureDeviceAsync(device.getPath(), QStringLiteral("default"), source.isMonitor,
                                                      48000, AUDIO_FORMAT_S16LE, 2);
    }
    case AVSource::TEXT: {
        KivGstTextParam param = textParamOf(source);
        return m_graph->createTextSourceAsync(param);
    }
    case AVSource::IMAGE:
        return m_graph->createImageSourceAsync(source.filePath);
    case AVSource::FILM:
        return m_graph->createFilmSourceAsync(source.filePath, FILM_PLAY_MODE(source.playbackMode),
                                              source.isPlaybackAtLoading, QStringLiteral("default"), source.isMonitor);
    default:
        qCritical() << Q_FUNC_INFO << "source kind not available:" << source.type;
        return -1;
    }
}

void KivMediaController::editFaceEffect(AVSource&)
{
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
}

void KivMediaController::editSkinFilter(AVSource&)
{
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
}

bool KivMediaController::getFilmState(int id, FILM_STATE& state)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return false;
    }
    return m_graph->getFilmState(id, state);
}

bool KivMediaController::showMacrovisionWarningIcon(QString)
{
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
    return false;
}

bool KivMediaController::hideMacrovisionWarningIcon()
{
    if (!m_graph)
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
    return false;
}
