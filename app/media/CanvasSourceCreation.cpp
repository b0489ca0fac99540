#include "media/CanvasSourceCreation.h"

#include "devices/KivDeviceManager.h"

#include "media/KivMediaGraph.h"
#include "media/KivMediaGraphFactory.h"
#include "media/ScreenShares.h"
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

CanvasSourceCreation::CanvasSourceCreation(KivDeviceManager& devices, MediaDeviceHost& host)
    : m_devices(devices)
    , m_host(host)
{
}

bool CanvasSourceCreation::create(AVSource* source, const Target& target)
{
    qDebug() << Q_FUNC_INFO << "add pip source:" << source->title << "type: " << source->type;
    using Creator = bool (CanvasSourceCreation::*)(AVSource*, const Target&);
    static const struct {
        int type;
        Creator create;
    } kCreators[] = {
        {AVSource::VIDEO_DEVICE, &CanvasSourceCreation::createVideoDeviceSource},
        {AVSource::AUDIO_DEVICE, &CanvasSourceCreation::createAudioDeviceSource},
        {AVSource::TEXT, &CanvasSourceCreation::createTextSource},
        {AVSource::IMAGE, &CanvasSourceCreation::createImageSource},
        {AVSource::FILM, &CanvasSourceCreation::createFilmSource},
        {AVSource::SCREEN_CAPTURE, &CanvasSourceCreation::createScreenSource},
        {AVSource::CHAT_ROOM, &CanvasSourceCreation::createWidgetSource},
    };
    for (const auto& creator : kCreators) {
        if (creator.type == source->type && !(this->*creator.create)(source, target))
            return false;
    }
    return true;
}

void CanvasSourceCreation::keepForEdit(AVSource* source, int id, const Target& target)
{
    source->srcId = id;
    target.pending = *source;
}

bool CanvasSourceCreation::createVideoDeviceSource(AVSource* source, const Target& target)
{
    if (m_devices.getVideoDevIdxByDevId(source->deviceId) < 0) {
        qDebug() << Q_FUNC_INFO << "video device id not found" << source->deviceId;
        return false;
    }
    const KivGstVideoDevice device = m_devices.getVideoDeviceById(source->deviceId);
    QSize size(source->deviceSourceWidth, source->deviceSourceHeight);
    const auto format = VIDEO_FORMAT(source->deviceSourceFormat);
    KivGstFrameRate rate(source->deviceSourceFpsN, source->deviceSourceFpsD);
    if (device.product == KivGstDevice::PRODUCT_RT60B || device.product == KivGstDevice::PRODUCT_LB27) {
        if (!checkedCaptureMode(device, format, size, rate))
            return false;
    }
    qDebug() << Q_FUNC_INFO << "device" << device.id << "resolution" << size << "format" << format << "fps"
             << rate.getFrameRate() << "(" << rate.getFrameRateN() << "/" << rate.getFrameRateD() << ") decoder" << 0;
    const int id = target.graph.createVideoCaptureDeviceAsync(m_devices.getVideoDevPathByDevId(device.id), size, format,
                                                              rate, VIDEO_DECODER_SOFTWARE, kMonitorOutput, false);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "create video device source failed";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "device source id:" << id;
    keepForEdit(source, id, target);
    if (isCardWithoutSignalVideo(device.product))
        target.captureSourceId = id;
    return true;
}

bool CanvasSourceCreation::createAudioDeviceSource(AVSource* source, const Target& target)
{
    if (m_devices.getAudioDevIdxByDevId(source->deviceId) < 0) {
        qDebug() << Q_FUNC_INFO << "audio device id not found" << source->deviceId;
        return false;
    }
    const KivGstAudioDevice device = m_host.audioDeviceOf(source->deviceId);
    source->srcId = -1;
    if (device.product == KivGstDevice::PRODUCT_RT62 && !createCardAudioSource(source, device, target))
        return false;
    if (source->srcId != -1)
        return true;
    return createGeneralAudioSource(source, device, target);
}

// The capture card's audio follows its input signal; false only when it offers no rate at all.
bool CanvasSourceCreation::createCardAudioSource(AVSource* source, const KivGstAudioDevice& device,
                                                 const Target& target)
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
        source->srcId = target.graph.createAudioCaptureDeviceAsync(device.getPath(), kMonitorOutput, false,
                                                              rates.first(), AUDIO_FORMAT_F32LE, channels.first());
        qDebug("%s set audio sample rate:%d, audio channel:%d to audio device", Q_FUNC_INFO, rates.first(),
               channels.first());
        return true;
    }
    CaptureInputSignal signal;
    if (!readCardAudioSignal(source, device, target, signal) || !signal.locked)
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
    source->srcId = target.graph.createAudioCaptureDeviceAsync(device.getPath(), kMonitorOutput, false,
                                                          source->audioSampleRate, AUDIO_FORMAT_F32LE, channels);
    qDebug("%s set audio sample rate:%d, audio channel:%d to audio device", Q_FUNC_INFO, source->audioSampleRate,
           signal.channels);
    return true;
}

// Reads once, or twice when a video source of the same card is on the canvas and the first read fails.
bool CanvasSourceCreation::readCardAudioSignal(AVSource* source, const KivGstAudioDevice& device,
                                               const Target& target, CaptureInputSignal& signal)
{
    bool videoOfCard = false;
    for (const KivGstVideoDevice& video : m_devices.getVideoDeviceByMasterId(device.masterId))
        videoOfCard = videoOfCard || AVSourceController::findSourceIdByDeviceID(target.records, video.id, true) >= 0;
    bool read = m_host.readInputSignal(device.getPath(), KivGstDevice::PRODUCT_RT62, signal);
    if (!read && videoOfCard)
        read = m_host.readInputSignal(device.getPath(), KivGstDevice::PRODUCT_RT62, signal);
    if (read) {
        source->inputSampleRate = signal.sampleRate;
        source->audioChannels = signal.channels;
    }
    return read;
}

bool CanvasSourceCreation::createGeneralAudioSource(AVSource* source, const KivGstAudioDevice& device,
                                                    const Target& target)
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
        source->srcId = target.graph.createAudioCaptureDeviceAsync(path, kMonitorOutput, false, rate, format, channels);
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
    source->srcId = target.graph.createAudioCaptureDeviceAsync(path, kMonitorOutput, false, -1, AUDIO_FORMAT_S16LE, -1);
    qDebug("%s create audio capture device:%s source id:%d", Q_FUNC_INFO, qUtf8Printable(path), source->srcId);
    if (source->srcId != -1)
        return true;
    qCritical("%s create audio capture device:%s failed", Q_FUNC_INFO, qUtf8Printable(device.name));
    return false;
}

bool CanvasSourceCreation::createTextSource(AVSource* source, const Target& target)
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
    const int id = target.graph.createTextSourceAsync(param);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "create text source failed";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "create text source" << id;
    keepForEdit(source, id, target);
    return true;
}

bool CanvasSourceCreation::createImageSource(AVSource* source, const Target& target)
{
    const int id = target.graph.createImageSourceAsync(source->filePath);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "create image source failed";
        return false;
    }
    qDebug() << Q_FUNC_INFO << "add image, id =" << id;
    keepForEdit(source, id, target);
    return true;
}

bool CanvasSourceCreation::createFilmSource(AVSource* source, const Target& target)
{
    const bool autoPlay = source->isPlaybackAtLoading;
    qDebug() << Q_FUNC_INFO << "playback mode:" << source->playbackMode << "is auto playback"
             << (autoPlay ? "true" : "false");
    // The film is heard while it plays at loading, so the audio monitor follows the same flag.
    const int id = target.graph.createFilmSourceAsync(source->filePath, FILM_PLAY_MODE(source->playbackMode), autoPlay,
                                                  kMonitorOutput, autoPlay);
    if (id < 0) {
        qCritical() << Q_FUNC_INFO << "create film source failed";
        return false;
    }
    keepForEdit(source, id, target);
    return true;
}

bool CanvasSourceCreation::createScreenSource(AVSource* source, const Target& target)
{
    int id = -1;
    if (ScreenShares::isShared(*source)) {
        KivGstScreen screen;
        // A share that does not run again keeps the source's place, black and reported, as a gone
        // monitor does; the user asks the picker anew by editing it.
        if (!ScreenShares::instance().screenOf(*source, screen)) {
            screen.width = source->screenCaptureFullWidth;
            screen.height = source->screenCaptureFullHeight;
            screen.pipeWireNode = KivGstScreen::kGoneShare;
        }
        id = target.graph.createScreenCaptureSourceAsync(screen, kGrabIntervalMs, true);
    } else if (source->screenCaptureMode == AVSource::CAPTURE_FULL_SCREEN) {
        KivGstScreen screen;
        screen.id = source->screenCaptureFullId;
        screen.name = source->screenCaptureFullName;
        screen.width = source->screenCaptureFullWidth;
        screen.height = source->screenCaptureFullHeight;
        id = target.graph.createScreenCaptureSourceAsync(screen, kGrabIntervalMs, false);
    } else if (source->screenCaptureMode == AVSource::CAPTURE_WINDOW) {
        KivGstWindow window = windowOf(source->screenCaptureOwner, source->screenCaptureName, target);
        id = target.graph.createWindowCaptureSourceAsync(window, kGrabIntervalMs);
    } else {
        return true;
    }
    if (id < 0)
        return false;
    keepForEdit(source, id, target);
    return true;
}

// A restored record names its window by owner and title only: the window list gives its handle.
KivGstWindow CanvasSourceCreation::windowOf(const QString& owner, const QString& name, const Target& target)
{
    for (const KivGstWindow& window : target.factory.getWindows()) {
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

bool CanvasSourceCreation::createWidgetSource(AVSource* source, const Target& target)
{
    source->srcId = target.graph.createQWidgetSourceAsync(source->widget, kGrabIntervalMs);
    keepForEdit(source, source->srcId, target);
    return true;
}

// Replaces a size or rate that the device does not list by its first listed one.
bool CanvasSourceCreation::checkedCaptureMode(const KivGstVideoDevice& device, VIDEO_FORMAT format, QSize& size,
                                            KivGstFrameRate& rate)
{
    const QList<QSize> sizes = m_devices.getSupportResolution(device.id, format);
    if (sizes.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "device :" << device.name << "format:" << format
                    << "supported framerate count is ZERO!";
        return false;
    }
    if (!sizes.contains(size))
        size = sizes.first();
    const QList<KivGstFrameRate> rates = m_devices.getSupportFrameRate(device.id, size, format);
    if (rates.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "device :" << device.name << "format:" << format << "resolution:" << size
                    << " supported framerate count is ZERO!";
        return false;
    }
    if (!rates.contains(rate))
        rate = rates.first();
    return true;
}
