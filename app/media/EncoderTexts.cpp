/*
 * Turns encoders and quality names into the texts the panels show, and a chosen encoder text back
 * into its encoder. The text itself is the key on the way back, so the spellings in the methods
 * have to agree. Nothing is stored: translated texts are looked up at each call and follow the
 * language installed at that moment.
 */
#include "media/EncoderTexts.h"

#include <QCoreApplication>

#include "media/RecordSettingManager.h"
#include "models/RecordConstants.h"

namespace {

// Display texts of the encoder element names, each offered where this system has an encoder for
// its codec; the device's own encoder is translated.
struct EncoderText {
    const char* element;
    const char* text;
    VIDEO_ENCODER encoder;
};
const EncoderText kEncoderTexts[] = {
    {"vtenc_h264", "H.264", VIDEO_ENCODER_VTENC_HARDWARE_H264},
    {"vtenc_h265", "H.265", VIDEO_ENCODER_VTENC_H265},
    {"vaapi_h264", "VAAPI H.264", VIDEO_ENCODER_VAAPI_H264},
};
const char* const kPassThrough = "pass_through";

} // namespace

QList<QString> EncoderTexts::offered(bool withDeviceEncoding)
{
    QList<QString> texts;
    // This list sets the order of the result; the table above only supplies texts. An element
    // without a table entry, or whose encoder is not offered, is left out silently.
    for (const QString& element : recordVideoEncoderPassThrought) {
        if (element == QLatin1String(kPassThrough)) {
            if (withDeviceEncoding)
                texts.append(QCoreApplication::translate("KivMediaController", "LAB_DEVICE_ENCODING"));
            // Handled apart from the table because its text has to be translated at the time of
            // the call.
            continue;
        }
        for (const EncoderText& known : kEncoderTexts) {
            if (element == QLatin1String(known.element)
                && RecordSettingManager::isVideoEncoderOffered(known.encoder))
                texts.append(QString::fromLatin1(known.text));
        }
    }
    return texts;
}

QString EncoderTexts::textOf(VIDEO_ENCODER encoder)
{
    switch (encoder) {
    case VIDEO_ENCODER_PASS_THROUGH:
        return QCoreApplication::translate("KivMediaController", "LAB_DEVICE_ENCODING");
    case VIDEO_ENCODER_VTENC_HARDWARE_H264:
    // Both H.264 encoders share one text, so the software encoder sent through textOf and
    // encoderOf comes back as the hardware one.
    case VIDEO_ENCODER_VTENC_SOFTWARE_H264:
        return QStringLiteral("H.264");
    case VIDEO_ENCODER_VTENC_H265:
        return QStringLiteral("H.265");
    default:
        return QString();
    }
}

int EncoderTexts::encoderOf(const QString& text)
{
    if (text == QLatin1String("H.264"))
        return VIDEO_ENCODER_VTENC_HARDWARE_H264;
    if (text == QLatin1String("H.265"))
        return VIDEO_ENCODER_VTENC_H265;
    // Compared with the translation of this moment: a text kept from before a change of language
    // no longer matches.
    if (text == QCoreApplication::translate("KivMediaController", "LAB_DEVICE_ENCODING"))
        return VIDEO_ENCODER_PASS_THROUGH;
    return -1;
}

QList<QString> EncoderTexts::qualityTexts(const QList<QString>& names)
{
    QList<QString> texts;
    for (const QString& name : names) {
        // The keys are spelled out as literals because lupdate collects only literal texts for
        // translation. A name not listed here goes through unchanged.
        if (name == QLatin1String("LAB_OPTIMAL"))
            texts.append(QCoreApplication::translate("KivMediaController", "LAB_OPTIMAL"));
        else if (name == QLatin1String("LAB_GOOD"))
            texts.append(QCoreApplication::translate("KivMediaController", "LAB_GOOD"));
        else if (name == QLatin1String("LAB_NORMAL"))
            texts.append(QCoreApplication::translate("KivMediaController", "LAB_NORMAL"));
        else
            texts.append(name);
    }
    return texts;
}
