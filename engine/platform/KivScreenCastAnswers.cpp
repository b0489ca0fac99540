/*
 * Turns the portal's D-Bus replies and signals into plain values, checking the type or signature
 * of a value before reading it. The readers return false when something does not fit, and those
 * for streams and tokens also give the reason in why. They keep no state, but an output may be
 * partly filled after a failure, so a caller must not use it then. A Response goes through
 * readResponse first, then accepted judges its code, and the remaining readers take their entries
 * from its results map.
 */
#include "platform/KivScreenCastAnswers.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace KivScreenCastAnswers {

namespace {

// A map of a{sv} as Qt D-Bus hands it over: demarshalled already, or still an argument to read.
bool readMap(const QVariant& value, QVariantMap& map)
{
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        map = value.toMap();
        return true;
    }
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return false;
    // The const matters here and in the readers below: QDBusArgument's const overloads read, while
    // the non-const ones of the same name write.
    const auto argument = value.value<QDBusArgument>();
    // Checked before extracting, because the >> operator does not tell its caller that the types
    // differed.
    if (argument.currentSignature() != QLatin1String("a{sv}"))
        return false;
    argument >> map;
    return true;
}

// A pair of 32-bit integers, (ii).
bool readPair(const QVariant& value, int& first, int& second)
{
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return false;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ii)"))
        return false;
    argument.beginStructure();
    argument >> first >> second;
    argument.endStructure();
    return true;
}

// Reads one (ua{sv}) element; readStreams has checked the signature of the whole array beforehand.
// On false the stream may be half filled, and readStreams then leaves it out of the list.
bool readStream(const QDBusArgument& argument, KivScreenCastStream& stream, QString& why)
{
    QVariantMap properties;
    argument.beginStructure();
    argument >> stream.nodeId >> properties;
    argument.endStructure();
    int width = 0;
    int height = 0;
    if (!properties.contains(QStringLiteral("size")) || !readPair(properties.value(QStringLiteral("size")), width, height)) {
        why = QStringLiteral("a stream has no size (ii)");
        return false;
    }
    // Both sides must lie in 1 to 16384: 16384x1 passes, 16385x1 and 0x600 are refused.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        why = QStringLiteral("a stream's size %1x%2 is out of range").arg(width).arg(height);
        return false;
    }
    stream.size = QSize(width, height);
    int x = 0;
    int y = 0;
    // The position is only known for monitors; a window's is absent.
    if (properties.contains(QStringLiteral("position"))) {
        if (!readPair(properties.value(QStringLiteral("position")), x, y)) {
            why = QStringLiteral("a stream's position is not (ii)");
            return false;
        }
    }
    // Without a position the stream is placed at (0, 0). Negative coordinates are accepted.
    stream.position = QPoint(x, y);
    // Optional: a portal that does not say what it shared leaves it unknown.
    if (properties.contains(QStringLiteral("source_type"))) {
        const QVariant type = properties.value(QStringLiteral("source_type"));
        if (type.metaType() != QMetaType::fromType<uint>()) {
            why = QStringLiteral("a stream's source type is not u");
            return false;
        }
        stream.sourceType = type.toUInt();
    }
    if (stream.nodeId == 0) {
        why = QStringLiteral("a stream has no node");
        return false;
    }
    return true;
}

} // namespace

// Properties.Get wraps its value in a variant, so two layers are checked: one argument that is a
// variant, and a uint inside it. On false, value is left as it was, which lets callers preset a
// default.
bool readUnsignedReply(const QDBusMessage& reply, uint& value)
{
    if (reply.arguments().size() != 1 || reply.arguments().first().metaType() != QMetaType::fromType<QDBusVariant>())
        return false;
    const QVariant inner = reply.arguments().first().value<QDBusVariant>().variant();
    if (inner.metaType() != QMetaType::fromType<uint>())
        return false;
    value = inner.toUInt();
    return true;
}

bool readResponse(const QDBusMessage& signal, uint& response, QVariantMap& results)
{
    const QList<QVariant> arguments = signal.arguments();
    if (signal.signature() != QLatin1String("ua{sv}") || arguments.size() != 2)
        return false;
    if (arguments.first().metaType() != QMetaType::fromType<uint>())
        return false;
    // Written before the map is read, so response may be set even when the function returns false.
    response = arguments.first().toUInt();
    return readMap(arguments.at(1), results);
}

// A non-empty failure wins over the response code. Otherwise 0 returns true and leaves share
// untouched, 1 gives Cancelled, and 2 or more gives Failed with the method and the code in the
// reason.
bool accepted(const QString& failure, uint response, KivScreenCastShare& share, const QString& method)
{
    if (!failure.isEmpty()) {
        share.status = KivScreenCastShare::Failed;
        // The portal's error text may span lines; the user reads one.
        share.reason = failure.simplified();
        return false;
    }
    if (response == 0)
        return true;
    share.status = response == 1 ? KivScreenCastShare::Cancelled : KivScreenCastShare::Failed;
    share.reason = response == 1 ? QStringLiteral("the user cancelled the screen share")
                                 : QStringLiteral("the portal refused %1 (response %2)").arg(method).arg(response);
    return false;
}

// A handle of another type, or none, leaves session unchanged; a malformed one clears it.
bool readSessionHandle(const QVariantMap& results, QString& session)
{
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    if (handle.metaType() == QMetaType::fromType<QDBusObjectPath>())
        session = handle.value<QDBusObjectPath>().path();
    else if (handle.metaType() == QMetaType::fromType<QString>())
        session = handle.toString();
    else
        return false;
    // Only a valid object path is followed and called.
    if (session.isEmpty() || QDBusObjectPath(session).path().isEmpty() || !session.startsWith(QLatin1Char('/'))) {
        session.clear();
        return false;
    }
    return true;
}

bool readStreams(const QVariantMap& results, QList<KivScreenCastStream>& streams, QString& why)
{
    // A missing key gives an invalid variant, which fails the type test below and is reported as
    // "no streams".
    const QVariant value = results.value(QStringLiteral("streams"));
    if (value.metaType() != QMetaType::fromType<QDBusArgument>()) {
        why = QStringLiteral("no streams");
        return false;
    }
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a(ua{sv})")) {
        why = QStringLiteral("streams of signature \"%1\"").arg(argument.currentSignature());
        return false;
    }
    argument.beginArray();
    while (!argument.atEnd()) {
        KivScreenCastStream stream;
        // One bad stream fails the whole answer. Those read before it stay in the list, and the
        // caller has to clear them.
        if (!readStream(argument, stream, why))
            return false;
        streams.append(stream);
    }
    argument.endArray();
    if (streams.isEmpty()) {
        why = QStringLiteral("no stream was shared");
        return false;
    }
    return true;
}

bool readRestoreToken(const QVariantMap& results, QString& token, QString& why)
{
    // Absence is no failure: the token stays as the caller set it.
    if (!results.contains(QStringLiteral("restore_token")))
        return true;
    const QVariant value = results.value(QStringLiteral("restore_token"));
    if (value.metaType() != QMetaType::fromType<QString>()) {
        why = QStringLiteral("a restore token that is not a string");
        return false;
    }
    token = value.toString();
    // A token is a short opaque text of the desktop's; one past any sane length is not stored.
    if (token.size() > 1024) {
        // The length in the message is taken from value, since token is already empty by then.
        // 1024 characters still pass, 1025 do not.
        token.clear();
        why = QStringLiteral("a restore token of %1 characters").arg(value.toString().size());
        return false;
    }
    return true;
}

} // namespace KivScreenCastAnswers
