/*
 * Converts between web bytes, JSON values and text, keeping no state between calls. Input that
 * cannot be read, such as invalid UTF-8 or a missing JSON member, gives an empty string.
 */
#include "KivoWebCore/KivoText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <cmath>

namespace Kivo {

QString toString(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return QString();
    return text;
}

QString formEncoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

int characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // toNextBoundary() answers -1 past the end, so empty text counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString jsonText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return QString();
    const double number = value.toDouble();
    // Below 9.0e15 a whole double fits qint64 exactly: 1234567.0 gives "1234567", while 1.5 takes
    // the 17-digit form.
    if (std::trunc(number) == number && std::fabs(number) < 9.0e15)
        return QString::number(qint64(number));
    return QString::number(number, 'g', 17);
}

QString jsonMemberText(const QByteArray& reply, const QString& name)
{
    return jsonText(QJsonDocument::fromJson(reply).object().value(name));
}

} // namespace Kivo
