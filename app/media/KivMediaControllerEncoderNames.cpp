/*
 * Maps between encoder names shown to the user and encoder values. The list keeps the order of the
 * shared record names and skips those without a table row.
 */
#include "media/KivMediaController.h"

#include "models/RecordConstants.h"

#include <QCoreApplication>

namespace {

// Display names of the shared record-encoder names, and the encoder value of each.
struct EncoderName {
    const char* name;
    const char* display;
    // A value of -1 marks a row that can be listed but not converted, so "VAAPI H.264" makes
    // convertVideoEncoder answer -1.
    int encoder;
};

const EncoderName kEncoderNames[] = {
    {"vtenc_h264", "H.264", VIDEO_ENCODER_VTENC_HARDWARE_H264},
    {"vtenc_h265", "H.265", VIDEO_ENCODER_VTENC_H265},
    {"vaapi_h264", "VAAPI H.264", -1},
};

QString deviceEncodingText()
{
    return QCoreApplication::translate("KivMediaController", "LAB_DEVICE_ENCODING");
}

} // namespace

QList<QString> KivMediaController::getVideoEncoderListTrForStream(bool withDeviceEncoding)
{
    QList<QString> names;
    for (const QString& name : recordVideoEncoderPassThrought) {
        if (name == QLatin1String("pass_through")) {
            if (withDeviceEncoding)
                names.append(deviceEncodingText());
            continue;
        }
        for (const EncoderName& row : kEncoderNames) {
            if (name == QLatin1String(row.name))
                names.append(QString::fromLatin1(row.display));
        }
    }
    return names;
}

int KivMediaController::convertVideoEncoder(QString name)
{
    // Compared with the translated text, so the name must come from a list built in the current
    // language.
    if (name == deviceEncodingText())
        return VIDEO_ENCODER_PASS_THROUGH;
    for (const EncoderName& row : kEncoderNames) {
        if (row.encoder >= 0 && name == QLatin1String(row.display))
            return row.encoder;
    }
    return -1;
}
