/*
 * Builds the source list for a multiple-source measurement, giving every visible row a fixed place
 * and layer. The zOrder values form the stack: measured device 1, cameras 2, image 3, captions 4
 * and 5, so the videos show through the image's windows and the text stays on top. One row object
 * of each kind is refilled as build goes along; append stores a copy, so later changes leave the
 * rows already in the list alone.
 */
#include "perftest/MeasurementScene.h"

#include "devices/KivDeviceManager.h"

#include <QDebug>
#include <QFontDatabase>

namespace {

void place(AVSource& row, int x, int y, int width, int height)
{
    row.x = x;
    row.y = y;
    row.width = width;
    row.height = height;
}

// Leaves the rectangle alone; the caller sets it with place.
void setCaption(AVSource& caption, const QString& title, const QString& text, int zOrder)
{
    caption.type = AVSource::TEXT;
    caption.title = title;
    caption.text = text;
    caption.textFamily = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    caption.fontSize = 30;
    caption.textAlignH = 0;
    caption.textAlignV = 0;
    caption.zOrder = zOrder;
}

// The camera's first format, size and rate; false when it reports none of them.
bool firstMode(KivDeviceManager& devices, const QString& id, AVSource& row)
{
    // Each query narrows the next: sizes are asked for the first format, rates for the first size
    // in that format, so the three values belong together. The row is written only once all three
    // lists have an entry, and a false return leaves it unchanged.
    const QList<VIDEO_FORMAT> formats = devices.getSupportFormat(id);
    qDebug() << Q_FUNC_INFO << "built-in video device:" << row.title << "available video format count:" << formats.size();
    if (formats.isEmpty())
        return false;
    const QList<QSize> sizes = devices.getSupportResolution(id, formats.first());
    if (sizes.isEmpty())
        return false;
    const QList<KivGstFrameRate> rates = devices.getSupportFrameRate(id, sizes.first(), formats.first());
    if (rates.isEmpty())
        return false;
    qDebug() << Q_FUNC_INFO << "video format:" << formats.first() << "resolution:" << sizes.first().width() << "X"
             << sizes.first().height() << "framerate:" << rates.first().getFrameRateN() << "X" << rates.first().getFrameRateD();
    row.deviceSourceFormat = formats.first();
    row.deviceSourceWidth = sizes.first().width();
    row.deviceSourceHeight = sizes.first().height();
    row.deviceSourceFpsN = rates.first().getFrameRateN();
    row.deviceSourceFpsD = rates.first().getFrameRateD();
    return true;
}

} // namespace

QList<AVSource> MeasurementScene::build(KivDeviceManager& devices, const MeasuredDevice& measured,
                                        const QString& picturePath)
{
    QList<AVSource> scene;
    const KivGstVideoDevice device = devices.getVideoDeviceById(measured.id);
    AVSource video;
    video.type = AVSource::VIDEO_DEVICE;
    video.title = QStringLiteral("KIV Video Device");
    video.deviceId = measured.id;
    video.masterDeviceId = device.masterId;
    video.deviceSourceWidth = measured.width;
    video.deviceSourceHeight = measured.height;
    video.deviceSourceFpsN = measured.fpsN;
    video.deviceSourceFpsD = measured.fpsD;
    video.deviceSourceFormat = measured.format;
    video.zOrder = 1;
    // The rectangle ends at x 1864 and y 906; its caption starts just below, at y 915.
    place(video, 976, 406, 888, 500);
    scene.append(video);

    AVSource audio;
    for (const QString& id : devices.getAudioDeviceIdList()) {
        const KivGstAudioDevice input = devices.getAudioDeviceById(id);
        // A card's audio half carries its own id here; the shared master id ties it to the picture.
        const bool sameCard = input.id == measured.id || (!device.masterId.isEmpty() && input.masterId == device.masterId);
        // The card's own sound and the built-in inputs stay; an unrelated plugged-in microphone is
        // dropped. Without the isEmpty test above, a card with no master id would match every
        // input that has none either.
        if (!sameCard && !input.builtIn)
            continue;
        const bool external = devices.isExternalAudioDevice(id);
        audio.type = AVSource::AUDIO_DEVICE;
        audio.title = devices.getDeviceProductName(input);
        audio.deviceId = input.id;
        audio.masterDeviceId = input.masterId;
        audio.audioSubtype = external ? AVSource::AUDIO_SUBTYPE_EXTERNAL : AVSource::AUDIO_SUBTYPE_INTERNAL;
        qDebug() << Q_FUNC_INFO << audio.title << (external ? "is external device!" : "is internal device!");
        scene.append(audio);
    }

    AVSource decoration;
    setCaption(decoration, QStringLiteral("Device Source"), devices.getDeviceProductName(device), 4);
    place(decoration, 990, 915, 843, 60);
    scene.append(decoration);

    for (const QString& id : devices.getVideoDeviceIdList()) {
        const KivGstVideoDevice camera = devices.getVideoDeviceById(id);
        if (!camera.builtIn)
            continue;
        // The row still holds the measured device's values, so whatever differs must be
        // overwritten: title and ids here, the capture mode in firstMode, then layer and place.
        // The type stays VIDEO_DEVICE.
        video.title = devices.getDeviceProductName(camera);
        video.deviceId = camera.id;
        video.masterDeviceId = camera.masterId;
        if (!firstMode(devices, id, video)) {
            qWarning() << Q_FUNC_INFO << "built-in camera without a capture mode is left out:" << video.title;
            continue;
        }
        video.zOrder = 2;
        // Each built-in camera gets this same rectangle and layer. It ends at x 946, 30 short of
        // the measured device's left edge at 976.
        place(video, 58, 160, 888, 500);
        scene.append(video);
    }

    // Added whether or not a camera made it into the list.
    setCaption(decoration, QStringLiteral("Facetime Source"), QStringLiteral("Facetime Source"), 5);
    place(decoration, 65, 685, 843, 60);
    scene.append(decoration);

    decoration.type = AVSource::IMAGE;
    decoration.title = QStringLiteral("Image Source");
    decoration.filePath = picturePath;
    decoration.zOrder = 3;
    place(decoration, 0, 0, 1920, 1080);
    scene.append(decoration);
    return scene;
}
