#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Byte-buffer helpers of the Facebook uploads.
namespace KivoFBData {

// Consecutive pieces of splitSize bytes (the last may be shorter); none for an empty buffer.
QList<QByteArray> splitDataToArray(const QByteArray& data, qsizetype splitSize);
// The whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);
// The bytes from first through last, both included.
QByteArray subdata(const QByteArray& data, qsizetype first, qsizetype last);
// Appends the text's UTF-8 bytes, without a terminator.
void appendString(QByteArray& data, const QString& text);

} // namespace KivoFBData
