#pragma once

#include "platform/KivScreenCastPortal.h"

#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QVariantMap>

// Readers of the ScreenCast portal's answers. The portal is another program: every type and field
// read is checked, and what does not fit is a failure with its reason, never a guess.
namespace KivScreenCastAnswers {

// The one unsigned value of a Properties.Get reply (a variant holding u).
bool readUnsignedReply(const QDBusMessage& reply, uint& value);
// The response code and results of a Request's Response signal (u, a{sv}).
bool readResponse(const QDBusMessage& signal, uint& response, QVariantMap& results);
// Whether the answer to the call lets the share go on; otherwise the share's status and reason say why
// (1 the user cancelled, anything else a failure).
bool accepted(const QString& failure, uint response, KivScreenCastShare& share, const QString& method);
// The session_handle of CreateSession's results: an object path, given as a string or a path.
bool readSessionHandle(const QVariantMap& results, QString& session);
// The streams of Start's results (a(ua{sv}) with position (ii) and size (ii)); at least one.
bool readStreams(const QVariantMap& results, QList<KivScreenCastStream>& streams, QString& why);
// The restore_token of Start's results, a string when present; empty when absent.
bool readRestoreToken(const QVariantMap& results, QString& token, QString& why);

} // namespace KivScreenCastAnswers
