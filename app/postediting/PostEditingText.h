#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

// The highest number that kivGetOutputPath puts into a name.
constexpr int kMaxFileLimit = 65535;

// A path in the folder of info with its complete base name and the suffix that nothing occupies
// yet: name.suffix, else name_(01).suffix and up; empty when every number is taken.
QString kivGetOutputPath(const QFileInfo& info, const QString& suffix);
// The same, where a base name among the listed ones is taken too, whatever folder it lies in.
QString kivGetOutputPath(const QFileInfo& info, const QString& suffix, const QStringList& listedNames);
// Bytes as "1.5 KB"; "" for 0.
QString kivFileSizeString(qint64 bytes);
// Bits per second as "6.5 Mbps"; "" for 0.
QString kivBitrateString(qint64 bitsPerSecond);

namespace PostEditingText {
// "mm:ss" below an hour, else "hh:mm:ss", of a time of day; hours count modulo 24.
QString durationText(qint64 milliseconds);
// The editor's display: "hh:mm:ss.cc", rounded to the nearest hundredth.
QString hundredthsText(qint64 milliseconds);
} // namespace PostEditingText

namespace PostEditingText {
// The translation of a label key in a context; the English text where no translation exists.
QString label(const char* context, const char* key, const char* english);
} // namespace PostEditingText
