#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"

#include <QSize>
#include <QString>

// The display texts of record and stream qualities read as numbers: "1920x1080", "60.0 Mbps",
// "256 kbps", "2 seconds", "59.94", "MAIN", "mp4".
namespace QualityText {

QSize resolution(const QString& text);
// The first number of the text times 1000: "8.5 Mbps" gives 8500 (kbit/s), "128 kbps" 128000 (bit/s).
int thousands(const QString& text);
// "2 seconds" gives 2.
int seconds(const QString& text);
// "59.94" gives 60000/1001, "30" gives 30/1.
KivGstFrameRate frameRate(const QString& text);
// BASELINE 0, MAIN 1, HIGH 2; MAIN for any other text.
int h264Profile(const QString& text);
FILE_FORMAT fileFormat(const QString& text);
// The extension for a format text: "mp4", "ts", "mkv", "flv" and, for recordings, "mov";
// "mp4" for any other.
QString recordExtension(const QString& text);
QString streamExtension(const QString& text);

} // namespace QualityText
