#pragma once

#include "core/types/KivGstTypes.h"

#include <QPair>
#include <QString>

namespace ZuririVEV {

// The engine's video and audio format numbers and their GStreamer caps names and format names.
// Names compare exactly, case included.
class FormatHelper {
public:
    // Raw format names ("NV12") and the caps names of the compressed formats ("image/jpeg").
    static VIDEO_FORMAT getVideoFormat(const QString& name);
    // (caps name, format name); two empty texts for a value outside the table.
    static QPair<QString, QString> getVideoFormat(VIDEO_FORMAT format);
    static AUDIO_FORMAT getAudioFormat(const QString& name);
    // ("audio/x-raw", format name); two empty texts for a value outside the table.
    static QPair<QString, QString> getAudioFormat(AUDIO_FORMAT format);
};

} // namespace ZuririVEV
