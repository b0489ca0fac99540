/*
 * Changes the title, description, privacy and streaming options of the stored persistent
 * broadcast, and refreshes the stored list. The update edits a copy of the first stored item and
 * sends two PUT requests under the same id, one for the broadcast and one for its video. It relies
 * on boardJSON and boardcastID having been filled before and describing the same broadcast, since
 * the id is not taken from the item.
 */
#include "KivoOauthYou/KivoOauthYou.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString compactJson(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

void KivoOAuthYou::updateStreamInfoWithTitle(const QString& title, const QString& desc, const QString& privacy,
                                             const QString& latencyPreference, bool enableDvr,
                                             bool enableLowLatency, const QString& category)
{
    const QJsonDocument list = QJsonDocument::fromJson(boardJSON());
    kivoLog(QString::fromUtf8(list.toJson(QJsonDocument::Compact)));
    const QJsonValue first = list.object().value(QStringLiteral("items")).toArray().first();
    // An empty or unparsable boardJSON ends here too, as first() of an empty array is undefined.
    if (!first.isObject()) {
        kivoLog(QStringLiteral("No stored persistent broadcast to update; nothing sent"));
        return;
    }
    const QJsonObject item = first.toObject();
    // Starting from the stored objects sends back the fields not set below, such as
    // scheduledStartTime, with their old values; a fresh object would leave them out.
    QJsonObject snippet = item.value(QStringLiteral("snippet")).toObject();
    QJsonObject status = item.value(QStringLiteral("status")).toObject();
    QJsonObject details = item.value(QStringLiteral("contentDetails")).toObject();
    snippet[QStringLiteral("title")] = title;
    snippet[QStringLiteral("description")] = desc;
    status[QStringLiteral("privacyStatus")] = privacy;
    details[QStringLiteral("enableDvr")] = enableDvr;
    details[QStringLiteral("enableLowLatency")] = enableLowLatency;
    details[QStringLiteral("latencyPreference")] = latencyPreference;

    // Every value goes through the JSON writer, so a quote in a title cannot change the request.
    const QString broadcastBody = compactJson({{QStringLiteral("id"), boardcastID()},
                                               {QStringLiteral("snippet"), snippet},
                                               {QStringLiteral("status"), status},
                                               {QStringLiteral("contentDetails"), details}});
    kivoLog(broadcastBody);
    const QByteArray first_reply = createHttpRequestSync(
        apiAddress(QStringLiteral("/youtube/v3/liveBroadcasts?part=id,snippet,contentDetails,status")),
        QStringLiteral("PUT"), broadcastBody);
    kivoLog(QStringLiteral("data:%1 bytes").arg(first_reply.size()));

    // The category goes only into this request. It is sent whatever the first reply was.
    const QString videoBody = compactJson(
        {{QStringLiteral("id"), boardcastID()},
         {QStringLiteral("snippet"), QJsonObject{{QStringLiteral("categoryId"), category},
                                                 {QStringLiteral("description"), desc},
                                                 {QStringLiteral("title"), title}}},
         {QStringLiteral("status"), QJsonObject{{QStringLiteral("privacyStatus"), privacy}}}});
    kivoLog(videoBody);
    const QByteArray second_reply = createHttpRequestSync(
        apiAddress(QStringLiteral("/youtube/v3/videos?part=id,snippet,status")), QStringLiteral("PUT"), videoBody);
    kivoLog(QStringLiteral("data:%1 bytes").arg(second_reply.size()));
}

QString KivoOAuthYou::getUserStreamAllInfo()
{
    // Stored unchecked: a failed request leaves boardJSON empty, and a following update then sends
    // nothing. boardcastID is not touched.
    setBoardJSON(listBroadcasts(QStringLiteral("broadcastType=persistent")));
    const QString text = Kivo::toString(boardJSON());
    kivoLog(text);
    return text;
}
