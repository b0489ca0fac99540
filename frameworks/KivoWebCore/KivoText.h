#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace Kivo {

// Reply bytes as UTF-8 text; bytes that are not valid UTF-8 give the empty text.
QString toString(const QByteArray& bytes);

// A value for a form body or a query: everything but letters, digits and "-._~" percent-escaped.
QString formEncoded(const QString& value);

// Characters as the user sees them: a letter with its combining marks counts once.
int characterCount(const QString& text);

// A JSON member as text: a string as it is, a number as its decimal text, anything else empty.
QString jsonText(const QJsonValue& value);

// The member name of a JSON object reply, as jsonText reads it; empty when the reply is no object.
QString jsonMemberText(const QByteArray& reply, const QString& name);

} // namespace Kivo
