#include "KivoOauthFB/KivoFBData.h"

#include <QFile>

namespace KivoFBData {

QList<QByteArray> splitDataToArray(const QByteArray& data, qsizetype splitSize)
{
    QList<QByteArray> pieces;
    if (splitSize <= 0)
        return pieces;
    for (qsizetype offset = 0; offset < data.size(); offset += splitSize)
        pieces.append(data.mid(offset, splitSize));
    return pieces;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QByteArray subdata(const QByteArray& data, qsizetype first, qsizetype last)
{
    return data.mid(first, last - first + 1);
}

void appendString(QByteArray& data, const QString& text)
{
    data.append(text.toUtf8());
}

} // namespace KivoFBData
