/*
 * Creates graph sources from source records and picks a device frame rate for a whole number of
 * frames per second. createSource branches on the record's type, and each branch yields a graph id
 * or leaves it at -1, so that all failures end in one place. Creation is asynchronous: the record
 * is kept in m_sourceInEdit until the graph's report arrives.
 */
#include "media/KivMediaController.h"

#include "media/KivMediaGraph.h"

#include <QDebug>

namespace {

// One capture every 33 ms is about 30 per second, as 1000 / 33 is 30.3.
constexpr int kWidgetCaptureIntervalMs = 33;
constexpr int kAudioSampleRate = 48000;
constexpr int kAudioChannels = 2;
const char* const kOutputDevice = "default";

KivGstTextParam textParamOf(const AVSource& source)
{
    KivGstTextParam param;
    param.text = source.text;
    // An empty family keeps the default of KivGstTextParam instead of overwriting it with nothing.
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

// The pointer must not be null, as it is read without a check. On success srcId is written into
// the caller's record; on failure the record and m_sourceInEdit stay as they were.
bool KivMediaController::createSource(AVSource* source)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        return false;
    }
    const QString output = QLatin1String(kOutputDevice);
    // Stays -1 for an unknown device, a chat room without a widget or a type with no case below,
    // so all of them reach the error branch.
    int id = -1;
    switch (source->type) {
    case AVSource::VIDEO_DEVICE: {
        const KivGstVideoDevice device = getVideoDeviceById(source->deviceId);
        if (device.id.isEmpty())
            break;
        // The mode is taken from the record as it stands; getDefaultParameterOfVideoDevice is one
        // way to fill these fields.
        id = m_graph->createVideoCaptureDeviceAsync(
            device.getPath(), QSize(source->deviceSourceWidth, source->deviceSourceHeight),
            VIDEO_FORMAT(source->deviceSourceFormat), KivGstFrameRate(source->deviceSourceFpsN, source->deviceSourceFpsD),
            VIDEO_DECODER_SOFTWARE, output, false);
        break;
    }
    case AVSource::AUDIO_DEVICE: {
        const KivGstAudioDevice device = getAudioDeviceById(source->deviceId);
        if (!device.id.isEmpty())
            id = m_graph->createAudioCaptureDeviceAsync(device.getPath(), output, false, kAudioSampleRate,
                                                       AUDIO_FORMAT_S16LE, kAudioChannels);
        break;
    }
    case AVSource::TEXT: {
        KivGstTextParam param = textParamOf(*source);
        id = m_graph->createTextSourceAsync(param);
        break;
    }
    case AVSource::IMAGE:
        id = m_graph->createImageSourceAsync(source->filePath);
        break;
    case AVSource::FILM:
        id = m_graph->createFilmSourceAsync(source->filePath, FILM_PLAY_MODE(source->playbackMode),
                                            source->isPlaybackAtLoading, output, source->isMonitor);
        break;
    case AVSource::CHAT_ROOM:
        if (source->widget)
            id = m_graph->createQWidgetSourceAsync(source->widget, kWidgetCaptureIntervalMs);
        break;
    }
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "source of type" << source->type << "not created:" << source->title;
        return false;
    }
    // Set before the copy below, so that m_sourceInEdit carries the new id too. The creation
    // report is queued, so its handler finds both in place.
    source->srcId = id;
    // Placed as soon as the graph reports it created.
    m_sourceInEdit = *source;
    return true;
}

// Finds the device's exact fraction for a rounded rate: for fps 30, 30000/1001 is 29.97, rounds to
// 30 and matches. The first match in the device's order wins, so 30/1 listed later would not be
// chosen.
KivGstFrameRate KivMediaController::convertFrameRate(QString deviceId, VIDEO_FORMAT format, QSize size, int fps)
{
    for (const KivGstFrameRate& rate : getSupportFrameRate(deviceId, size, format)) {
        // The zero test must come first, as it guards the division.
        if (rate.getFrameRateD() != 0 && qRound(double(rate.getFrameRateN()) / rate.getFrameRateD()) == fps)
            return rate;
    }
    // No match is reported as 0/0. A matching rate never has a denominator of 0, so callers can
    // test for that.
    return KivGstFrameRate(0, 0);
}
