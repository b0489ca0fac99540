/*
 * Builds the addresses and bodies of the live stream and broadcast calls and sends them through
 * one blocking request method. An address starts from a row of the kind table, gets ready query
 * fragments appended, and goes out with the stored access token as a bearer header. The list calls
 * and the stream insert hand the raw reply back; the other calls drop it, so their callers learn
 * nothing of a refusal. The stream key lookup chains two list calls and stores the broadcast list
 * and id that the details update reads later.
 */
#include "KivoOauthYou/KivoOauthYou.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"
#include "KivoWebCore/KivoWebSession.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace {

// Paths end in "?" so that "name=value&" fragments can follow directly. The upload row has none,
// so a query put after it has to bring its own.
struct ApiKind {
    const char* kind;
    const char* path;
};

// The base address of each kind of live call, on the API host.
constexpr std::array<ApiKind, 7> kApiKinds{{
    {"liveStreams", "/youtube/v3/liveStreams?"},
    {"liveBroadcasts", "/youtube/v3/liveBroadcasts?"},
    {"bind", "/youtube/v3/liveBroadcasts/bind?"},
    {"transition", "/youtube/v3/liveBroadcasts/transition?"},
    {"deleteB", "/youtube/v3/liveBroadcasts?"},
    {"deleteS", "/youtube/v3/liveStreams?"},
    {"upload", "/upload/youtube/v3/videos"},
}};

// For inserting a broadcast: unlike the default part of createBroadcastURL it leaves out
// "mine=true&", which is a list filter.
const char* const kBroadcastPart = "part=id,snippet,contentDetails,status&";

// A reply that is not JSON, has no "items" or has an empty list gives an undefined value, not a
// failure; toObject() on that is an empty object, so callers can keep chaining and test only the
// last value.
QJsonValue firstItem(const QByteArray& reply)
{
    return QJsonDocument::fromJson(reply).object().value(QStringLiteral("items")).toArray().first();
}

} // namespace

QString KivoOAuthYou::authorizationHeader() const
{
    return QStringLiteral("Bearer ") + accessJson().access_token();
}

// The host is compared with its closing slash, so a longer host name that merely begins with
// apiHost gets no token. An error status does not empty the result: the service's error body is
// returned like any other, and only status tells the two apart.
QByteArray KivoOAuthYou::createHttpRequestSync(const QString& url, const QString& method, const QString& body,
                                               int* status)
{
    KivoWebRequest request;
    request.url = url;
    request.method = method.toUtf8();
    // The token goes only to the service it was issued for.
    if (url.startsWith(mSettings.apiHost + QLatin1Char('/')) && !accessJson().access_token().isEmpty())
        request.headers.append(qMakePair(QByteArray("Authorization"), authorizationHeader().toUtf8()));
    // An empty text and the two characters "{}" both go out without body and Content-Type; "abc",
    // with three, is sent.
    if (body.size() > 2) {
        request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        request.body = body.toUtf8();
    }
    const KivoWebReply reply = session().send(request);
    if (status)
        *status = reply.status;
    return reply.body;
}

// The match is exact, case included. An unknown kind gives an empty text, and a builder appending
// its part to that would return an address without a host.
QString KivoOAuthYou::baseURLWithKind(const QString& kind)
{
    for (const ApiKind& row : kApiKinds) {
        if (kind == QLatin1String(row.kind))
            return apiAddress(QString::fromLatin1(row.path));
    }
    return QString();
}

QString KivoOAuthYou::AccessTokenStr()
{
    return QStringLiteral("access_token=") + accessJson().access_token() + QLatin1Char('&');
}

QString KivoOAuthYou::createStreamURL(const QString& part)
{
    return baseURLWithKind(QStringLiteral("liveStreams")) + part;
}

// Same address as for listing streams; the DELETE method and the id in the query make the call a
// deletion.
QString KivoOAuthYou::createDeleteSURL()
{
    return baseURLWithKind(QStringLiteral("deleteS"));
}

QString KivoOAuthYou::createBroadcastURL(const QString& part)
{
    return baseURLWithKind(QStringLiteral("liveBroadcasts")) + part;
}

QString KivoOAuthYou::createBindURLWithPart(const QString& part)
{
    return baseURLWithKind(QStringLiteral("bind")) + part;
}

QString KivoOAuthYou::createTransitionURLWithPart(const QString& part)
{
    return baseURLWithKind(QStringLiteral("transition")) + part;
}

QString KivoOAuthYou::createDeleteBURL()
{
    return baseURLWithKind(QStringLiteral("deleteB"));
}

QString KivoOAuthYou::creatStramBody()
{
    const QJsonObject body{
        {QStringLiteral("snippet"), QJsonObject{{QStringLiteral("title"), QStringLiteral("test")}}},
        {QStringLiteral("cdn"), QJsonObject{{QStringLiteral("format"), QStringLiteral("720p")},
                                            {QStringLiteral("ingestionType"), QStringLiteral("rtmp")}}},
    };
    const QString text = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    kivoLog(text);
    return text;
}

// The part is given explicitly because the default one carries "mine=true&", which the filter has
// to replace and not join: "id=s1" ends as "part=id,snippet,cdn,status&id=s1".
QByteArray KivoOAuthYou::listStream(const QString& filter)
{
    return createHttpRequestSync(createStreamURL(QStringLiteral("part=id,snippet,cdn,status&")) + filter,
                                 QStringLiteral("GET"));
}

QByteArray KivoOAuthYou::insterStream()
{
    return createHttpRequestSync(createStreamURL(), QStringLiteral("POST"), creatStramBody());
}

void KivoOAuthYou::updateStream()
{
}

void KivoOAuthYou::deleteStreamWithStreamID(const QString& streamID)
{
    createHttpRequestSync(createDeleteSURL() + QStringLiteral("id=") + Kivo::formEncoded(streamID),
                          QStringLiteral("DELETE"));
}

QString KivoOAuthYou::test()
{
    return getLiveNowStreamKey();
}

// Goes from the persistent broadcast to its bound stream and from there to the stream name. With a
// first item "b1" whose boundStreamId is "s1", the second request asks for id=s1 and the result is
// that stream's streamName.
QString KivoOAuthYou::getLiveNowStreamKey()
{
    const QByteArray broadcasts = listBroadcasts(QStringLiteral("broadcastType=persistent"));
    const QJsonObject broadcast = firstItem(broadcasts).toObject();
    const QJsonValue streamId = broadcast.value(QStringLiteral("contentDetails")).toObject().value(
        QStringLiteral("boundStreamId"));
    // Also reached when the list is empty or the request failed. Returning before the setters
    // keeps the broadcast stored earlier.
    if (streamId.isUndefined()) {
        kivoLog(QStringLiteral("No persistent broadcast with a bound stream"));
        return QString();
    }
    setBoardJSON(broadcasts);
    setBoardcastID(Kivo::jsonText(broadcast.value(QStringLiteral("id"))));
    // The broadcast list and id are already replaced here, so they stay changed even if the stream
    // turns out to have no name.
    const QByteArray streams = listStream(QStringLiteral("id=") + Kivo::formEncoded(Kivo::jsonText(streamId)));
    const QJsonValue name = firstItem(streams).toObject().value(QStringLiteral("cdn")).toObject()
                                .value(QStringLiteral("ingestionInfo")).toObject().value(QStringLiteral("streamName"));
    if (name.isUndefined())
        kivoLog(QStringLiteral("The bound stream has no stream name"));
    return Kivo::jsonText(name);
}

QString KivoOAuthYou::createBroadcastBodyWithTitle(const QString& title, const QString& privacy,
                                                   const QString& scheduledStartTime)
{
    const QString start = scheduledStartTime.isEmpty() ? getNowTimeString() : scheduledStartTime;
    const QJsonObject body{
        {QStringLiteral("snippet"), QJsonObject{{QStringLiteral("title"), title},
                                                {QStringLiteral("scheduledStartTime"), start}}},
        {QStringLiteral("status"), QJsonObject{{QStringLiteral("privacyStatus"), privacy}}},
    };
    const QString text = QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
    kivoLog(text);
    return text;
}

// The default part ends in "&", so extraQuery is appended without a separator of its own and
// should not begin with one.
QByteArray KivoOAuthYou::listBroadcasts(const QString& extraQuery)
{
    return createHttpRequestSync(createBroadcastURL() + extraQuery, QStringLiteral("GET"));
}

void KivoOAuthYou::insertBroadcasts()
{
    createHttpRequestSync(createBroadcastURL(QString::fromLatin1(kBroadcastPart)), QStringLiteral("POST"),
                          createBroadcastBodyWithTitle(QStringLiteral("hello"), QStringLiteral("private")));
}

// The time must be UTC, because the "Z" is a fixed letter that declares it so; local time would be
// off by the zone's offset. The inner quotes keep T and Z from being read as format letters.
QString KivoOAuthYou::getNowTimeString()
{
    const QString text = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
    kivoLog(text);
    return text;
}

// Both ids travel in the query and the POST has no body. The part's closing "&" lets "id=" follow
// directly.
void KivoOAuthYou::bindBroadcastsWithBroadID(const QString& broadID, const QString& streamID)
{
    createHttpRequestSync(createBindURLWithPart() + QStringLiteral("id=") + Kivo::formEncoded(broadID)
                              + QStringLiteral("&streamId=") + Kivo::formEncoded(streamID),
                          QStringLiteral("POST"));
}

void KivoOAuthYou::transitionBroadcastsWithBroadID(const QString& broadID, const QString& broadcastStatus)
{
    createHttpRequestSync(createTransitionURLWithPart() + QStringLiteral("id=") + Kivo::formEncoded(broadID)
                              + QStringLiteral("&broadcastStatus=") + Kivo::formEncoded(broadcastStatus),
                          QStringLiteral("POST"));
}

void KivoOAuthYou::deleteBroadcastWithBroadID(const QString& broadID)
{
    createHttpRequestSync(createDeleteBURL() + QStringLiteral("id=") + Kivo::formEncoded(broadID),
                          QStringLiteral("DELETE"));
}
