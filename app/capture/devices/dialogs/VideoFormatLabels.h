#pragma once

#include "core/types/KivGstTypes.h"

#include <QString>

// The names and descriptions of the capture formats as the device dialogs show them, each in the
// dialog's own translation context.
class VideoFormatLabels {
public:
    // The settings dialog shows BGR under the RGB name; the source dialog names it apart.
    enum class BgrName { AsRgb, Own };

    VideoFormatLabels(const char* context, BgrName bgrName);

    // Empty for MPEG-TS and above, and for unknown values.
    QString label(VIDEO_FORMAT format) const;
    // Empty for a format without a description.
    QString description(VIDEO_FORMAT format) const;
    // The format whose label is exactly text; NV12 when none is.
    VIDEO_FORMAT fromLabel(const QString& text) const;

private:
    QString translate(const char* key) const;

    const char* mContext;
    BgrName mBgrName;
};
