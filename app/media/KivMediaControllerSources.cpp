#include "media/KivMediaController.h"

#include "media/KivMediaGraph.h"
#include "media/KivMediaGraphFactory.h"
#include "models/AVSourceController.h"

#include <QDebug>

namespace {

// Screens, windows and the chat-room page are grabbed every this many milliseconds.
constexpr int kGrabIntervalMs = 50;
const QString kMonitorOutput = QStringLiteral("default");

bool isCardWithoutSignalVideo(KivGstDevice::PRODUCT product)
{
    return product == KivGstDevice::PRODUCT_RM22 || product == KivGstDevice::PRODUCT_RD48 ||
           product == KivGstDevice::PRODUCT_RD47;
}

template <typename T>
T preferred(const QList<T>& offered, const T& wanted)
{
    return offered.contains(wanted) ? wanted : offered.first();
}

} // namespace

bool KivMediaController::readInputSignal(const QString& path, KivGstDevice::PRODUCT product, InputSignal& signal)
{
    bool progressive = false;
    bool hdcp = false;
    KivGstDeviceStates::VRR_TYPE vrr{};
    return getInputSignal(path, product, signal.locked, signal.width, signal.height, progressive, signal.framerate,
                          signal.sampleRate, signal.channels, hdcp, vrr);
}

KivGstAudioDevice KivMediaController::audioDeviceOf(const QString& deviceId)
{
    return getAudioDeviceById(deviceId);
}

bool KivMediaController::createSource(AVSource* source)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "add pip source:" << source->title << "type: " << source->type;
    m_sourceInEdit = AVSource();
    using Creator = bool (KivMediaController::*)(AVSource*);
    static const struct {
        int type;
        Creator create;
    } kCreators[] = {
        {AVSource::VIDEO_DEVICE, &KivMediaController::createVideoDeviceSource},
        {AVSource::AUDIO_DEVICE, &KivMediaController::createAudioDeviceSource},
        {AVSource::TEXT, &KivMediaController::createTextSource},
        {AVSource::IMAGE, &KivMediaController::createImageSource},
        {AVSource::FILM, &KivMediaController::createFilmSource},
        {AVSource::SCREEN_CAPTURE, &KivMediaController::createScreenSource},
        {AVSource::CHAT_ROOM, &KivMediaController::createWidgetSource},
    };
    for (const auto& creator : kCreators) {
        if (creator.type == source->type && !(this->*creator.create)(source))
            return false;
    }
    clampEditToCanvas();
    return true;
}

// Only the pending copy is clamped: the caller's record keeps the size it asked for.
void KivMediaController::clampEditToCanvas()
{
    if (m_sourceInEdit.width > m_graphSize.width()) {
        qCritical() << Q_FUNC_INFO << "source's width is over canvas";
        m_sourceInEdit.width = m_graphSize.width();
    }
    if (m_sourceInEdit.height > m_graphSize.height()) {
        qCritical() << Q_FUNC_INFO << "source's height is over canvas";
        m_sourceInEdit.height = m_graphSize.height();
    }
}

void KivMediaController::keepForEdit(AVSource* source, int id)
{
    source->srcId = id;
    m_sourceInEdit = *source;
}

bool KivMediaController::createVideoDeviceSource(AVSource* source)
{
    if (getVideoDevIdxByDevId(source->deviceId) < 0) {
        qDebug() << Q_FUNC_INFO << "video device id not found" << source->deviceId;
        return false;
    }
    const KivGstVideoDevice device = getVideoDeviceById(source->deviceId);
    QSize size(source->deviceSourceWidth, source->deviceSourceHeight);
    const auto format = VIDEO_FORMAT(source->deviceSourceFormat);
    KivGstFrameRate rate(source->deviceSourceFpsN, source->deviceSourceFpsD);
    if (device.product == KivGstDevice::PRODUCT_RT60B || device.product == KivGstDevice::PRODUCT_LB27) {
        if (!checkedCaptureMode(device, format, size, rate))
            return false;
    }
    qDebug() << Q_FUNC_INFO << "device" << device.id << "resolution" << size << "format" << format << "fps"
             << rate.getFrameRate() << "(" << rate.getFrameRateN() << "/" << rate.getFrameRateD() << ") decoder" << 0;
    const int id = m_graph->createVideoCaptureDeviceAsync(getVideoDevPathByDevId(device.id), size, format, rate,
                                                         VIDEO_DECODER_SOFTWARE, kMonitorOutput, false);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "create video device source failed";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "device source id:" << id;
    keepForEdit(source, id);
    if (isCardWithoutSignalVideo(device.product))
        m_captureSourceId = id;
    return true;
}

bool KivMediaController::createAudioDeviceSource(AVSource* source)
{
    if (getAudioDevIdxByDevId(source->deviceId) < 0) {
        qDebug() << Q_FUNC_INFO << "audio device id not found" << source->deviceId;
        return false;
    }
    const KivGstAudioDevice device = audioDeviceOf(source->deviceId);
    source->srcId = -1;
    if (device.product == KivGstDevice::PRODUCT_RT62 && !createCardAudioSource(source, device))
        return false;
    if (source->srcId != -1)
        return true;
    return createGeneralAudioSource(source, device);
}

// The capture card's audio follows its input signal; false only when it offers no rate at all.
bool KivMediaController::createCardAudioSource(AVSource* source, const KivGstAudioDevice& device)
{
    source->audioFormat = AUDIO_FORMAT_F32LE;
    const QList<int> rates = device.getSupportedSampleRate(AUDIO_FORMAT_F32LE);
    if (!device.supportToDetectSourceSinal()) {
        qDebug("%s not support to detect input signal!", Q_FUNC_INFO);
        const QList<int> channels = rates.isEmpty() ? QList<int>()
                                                    : device.getSupportedChannel(rates.first(), AUDIO_FORMAT_F32LE);
        // Without listed rates or channels the general path decides.
        if (channels.isEmpty())
            return true;
        source->audioSampleRate = rates.first();
        source->srcId = m_graph->createAudioCaptureDeviceAsync(device.getPath(), kMonitorOutput, false,
                                                              rates.first(), AUDIO_FORMAT_F32LE, channels.first());
        qDebug("%s set audio sample rate:%d, audio channel:%d to audio device", Q_FUNC_INFO, rates.first(),
               channels.first());
        return true;
    }
    InputSignal signal;
    if (!readCardAudioSignal(source, device, signal) || !signal.locked)
        return true;
    qDebug("%s create audio capture device:%s source id:%d by current input signal!", Q_FUNC_INFO,
           qUtf8Printable(device.name), source->srcId);
    qDebug("%s current input signal, audio sample rate:%d, audio channel:%d", Q_FUNC_INFO, signal.sampleRate,
           signal.channels);
    const int channels = signal.channels >= 3 ? 8 : 2;
    qDebug("%s current audio sample rate by setting:%d", Q_FUNC_INFO, source->audioSampleRate);
    if (source->audioSampleRate == -1)
        source->audioSampleRate = signal.sampleRate;
    qDebug("%s current audio sample rate by setting:%d", Q_FUNC_INFO, source->audioSampleRate);
    qDebug("%s current audio format by setting:%d", Q_FUNC_INFO, source->audioFormat);
    if (rates.contains(source->audioSampleRate)) {
        source->audioSampleRate = signal.sampleRate;
    } else {
        qDebug() << Q_FUNC_INFO << "not found supported sample rate, using default value";
        if (rates.isEmpty()) {
            qCritical() << Q_FUNC_INFO << "not found supported sample rate!";
            return false;
        }
        source->audioSampleRate = rates.first();
    }
    source->srcId = m_graph->createAudioCaptureDeviceAsync(device.getPath(), kMonitorOutput, false,
                                                          source->audioSampleRate, AUDIO_FORMAT_F32LE, channels);
    qDebug("%s set audio sample rate:%d, audio channel:%d to audio device", Q_FUNC_INFO, source->audioSampleRate,
           signal.channels);
    return true;
}

// Reads once, or twice when a video source of the same card is on the canvas and the first read fails.
bool KivMediaController::readCardAudioSignal(AVSource* source, const KivGstAudioDevice& device, InputSignal& signal)
{
    bool videoOfCard = false;
    for (const KivGstVideoDevice& video : getVideoDeviceByMasterId(device.masterId))
        videoOfCard = videoOfCard || AVSourceController::findSourceIdByDeviceID(sceneRecords(), video.id, true) >= 0;
    bool read = readInputSignal(device.getPath(), KivGstDevice::PRODUCT_RT62, signal);
    if (!read && videoOfCard)
        read = readInputSignal(device.getPath(), KivGstDevice::PRODUCT_RT62, signal);
    if (read) {
        source->inputSampleRate = signal.sampleRate;
        source->audioChannels = signal.channels;
    }
    return read;
}

bool KivMediaController::createGeneralAudioSource(AVSource* source, const KivGstAudioDevice& device)
{
    source->srcId = -1;
    const QString path = device.getPath();
    const QList<AUDIO_FORMAT> formats = device.getSupportedFormat();
    const AUDIO_FORMAT format = formats.isEmpty() ? AUDIO_FORMAT_S16LE : preferred(formats, AUDIO_FORMAT_S16LE);
    const QList<int> rates = formats.isEmpty() ? QList<int>() : device.getSupportedSampleRate(format);
    const int rate = rates.isEmpty() ? -1 : preferred(rates, 48000);
    const QList<int> channelList = rates.isEmpty() ? QList<int>() : device.getSupportedChannel(rate, format);
    if (formats.isEmpty())
        qWarning() << Q_FUNC_INFO << "cannot get audio format:" << device.name;
    else if (rates.isEmpty())
        qWarning() << Q_FUNC_INFO << "cannot get audio sample rate" << device.name;
    else if (channelList.isEmpty())
        qWarning() << Q_FUNC_INFO << "cannot get audio channel" << device.name;
    if (!channelList.isEmpty()) {
        const int channels = preferred(channelList, 2);
        source->srcId = m_graph->createAudioCaptureDeviceAsync(path, kMonitorOutput, false, rate, format, channels);
        source->audioSampleRate = rate;
        source->inputSampleRate = rate;
        source->audioFormat = format;
        source->audioChannels = channels;
        qDebug("%s create audio capture device:%s source id:%d", Q_FUNC_INFO, qUtf8Printable(device.name),
               source->srcId);
        qDebug("%s audio sample rate:%d, audio channel:%d", Q_FUNC_INFO, rate, channels);
    }
    if (source->srcId != -1)
        return true;
    source->srcId = m_graph->createAudioCaptureDeviceAsync(path, kMonitorOutput, false, -1, AUDIO_FORMAT_S16LE, -1);
    qDebug("%s create audio capture device:%s source id:%d", Q_FUNC_INFO, qUtf8Printable(path), source->srcId);
    if (source->srcId != -1)
        return true;
    qCritical("%s create audio capture device:%s failed", Q_FUNC_INFO, qUtf8Printable(device.name));
    return false;
}

bool KivMediaController::createTextSource(AVSource* source)
{
    KivGstTextParam param;
    param.text = source->text;
    param.family = source->textFamily;
    param.size = int(source->fontSize);
    param.textColor = source->textColor;
    param.outline = source->useOutline;
    param.outlineColor = source->outlineColor;
    param.outlineWidth = int(source->outlineWidth);
    param.bold = source->isBorder;
    param.italic = source->isItalic;
    param.horizontalAlignment = KivGstTextParam::HORIZONTAL_ALIGNMENT(source->textAlignH);
    param.verticalAlignment = KivGstTextParam::VERTICAL_ALIGNMENT(source->textAlignV);
    const int id = m_graph->createTextSourceAsync(param);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "create text source failed";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "create text source" << id;
    keepForEdit(source, id);
    return true;
}

bool KivMediaController::createImageSource(AVSource* source)
{
    const int id = m_graph->createImageSourceAsync(source->filePath);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "create image source failed";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "add image, id =" << id;
    keepForEdit(source, id);
    return true;
}

bool KivMediaController::createFilmSource(AVSource* source)
{
    const bool autoPlay = source->isPlaybackAtLoading;
    qDebug() << Q_FUNC_INFO << "playback mode:" << source->playbackMode << "is auto playback"
             << (autoPlay ? "true" : "false");
    // The film is heard while it plays at loading, so the audio monitor follows the same flag.
    const int id = m_graph->createFilmSourceAsync(source->filePath, FILM_PLAY_MODE(source->playbackMode), autoPlay,
                                                  kMonitorOutput, autoPlay);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "create film source failed";
        return false;
    }
    keepForEdit(source, id);
    return true;
}

bool KivMediaController::createScreenSource(AVSource* source)
{
    int id = -1;
    if (source->screenCaptureMode == AVSource::CAPTURE_FULL_SCREEN) {
        KivGstScreen screen;
        screen.id = source->screenCaptureFullId;
        screen.name = source->screenCaptureFullName;
        screen.width = source->screenCaptureFullWidth;
        screen.height = source->screenCaptureFullHeight;
        id = m_graph->createScreenCaptureSourceAsync(screen, kGrabIntervalMs, false);
    } else if (source->screenCaptureMode == AVSource::CAPTURE_WINDOW) {
        KivGstWindow window = windowOf(source->screenCaptureOwner, source->screenCaptureName);
        id = m_graph->createWindowCaptureSourceAsync(window, kGrabIntervalMs);
    } else {
        return true;
    }
    if (id < 0)
        return false;
    placeNewSource(source, id);
    return true;
}

// A restored record names its window by owner and title only: the window list gives its handle.
KivGstWindow KivMediaController::windowOf(const QString& owner, const QString& name)
{
    for (const KivGstWindow& window : m_graphFactory->getWindows()) {
        if (window.owner == owner && window.name == name)
            return window;
    }
    qWarning() << Q_FUNC_INFO << "no window of" << owner << "named" << name;
    KivGstWindow missing;
    missing.owner = owner;
    missing.name = name;
    missing.width = -1;
    missing.height = -1;
    return missing;
}

bool KivMediaController::createWidgetSource(AVSource* source)
{
    source->srcId = m_graph->createQWidgetSourceAsync(source->widget, kGrabIntervalMs);
    placeNewSource(source, source->srcId);
    return true;
}

void KivMediaController::placeNewSource(AVSource* source, int id)
{
    KivGstOverlayParam overlay = m_graph->getOverlayInfo(id);
    overlay.x = source->x;
    overlay.y = source->y;
    overlay.width = source->width;
    overlay.height = source->height;
    overlay.alpha = 1.0 - source->transparency / 100.0;
    if (source->zOrder > 0)
        overlay.zOrder = source->zOrder;
    m_graph->setOverlayInfo(id, overlay);
    keepForEdit(source, id);
}
