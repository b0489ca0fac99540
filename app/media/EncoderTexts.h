#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>
#include <QString>

// The encoder and quality texts that the record and stream panels show, translated as the media
// controller's.
class EncoderTexts {
public:
    // The encoders this system offers, in the panels' order; the device's own encoder first where
    // wanted.
    static QList<QString> offered(bool withDeviceEncoding);
    static QString textOf(VIDEO_ENCODER encoder);
    // -1 for a text that names no encoder.
    static int encoderOf(const QString& text);
    static QList<QString> qualityTexts(const QList<QString>& names);
};
