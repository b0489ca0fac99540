#include "accounts/clients/KIVCdnYoutube.h"

#include "accounts/signin/KIVCdnSettings.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QByteArray youtubeJsonText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The local time with the machine's real offset from UTC, as "yyyy-MM-ddTHH:mm:ss+hh:mm".
QString scheduledStartTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QList<QPair<QByteArray, QByteArray>> KIVCdnYoutube::apiHeaders(bool json) const
{
    QList<QPair<QByteArray, QByteArray>> headers{{"Authorization", "Bearer " + mAccessToken.toUtf8()},
                                                 {"X-Goog-Api-Key", KIVCdnSettings::text(KIVCdnSettings::YoutubeApiKey).toUtf8()}};
    if (json)
        headers += {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    return headers;
}

// The Data API key travels in a header, never in the address.
QString KIVCdnYoutube::apiAddress(const QString& path, const QString& query) const
{
    return KIVCdnSettings::text(KIVCdnSettings::YoutubeApiHost) + path + QLatin1Char('?') + query;
}

// Key and address were cleared when the chain started: a failed step hands on none.
void KIVCdnYoutube::requestStreamingData(KIVCdnCompletion completion)
{
    m_streamingDataDone = false;
    m_streamingFailure = 0;
    mStreamKey.clear();
    mServerUrl.clear();
    queueTasks({GET_USER_INFO, GET_STREAM_KEY, GET_STREAM_KEY2, BIND_STREAM_KEY, TASK_ALL_DONE});
    cmdNextTask();
    if (m_streamingFailure != 0 || mStreamKey.isEmpty() || mServerUrl.isEmpty()) {
        mStreamKey.clear();
        mServerUrl.clear();
        completion(false, m_streamingFailure);
        return;
    }
    completion(true, 0);
}

void KIVCdnYoutube::endStreamingChain(const Answer& failed, const char* step)
{
    if (failed.outcome == Outcome::TimedOut)
        qDebug() << "KIVCdnYoutube" << step << "Timeout";
    else if (failed.outcome == Outcome::NetworkFailure)
        qCritical() << "KIVCdnYoutube" << "Failed to execute command: " << step << failed.result.errorName();
    else if (failed.outcome == Outcome::ErrorReply)
        qCritical() << "KIVCdnYoutube" << "Failed to execute command: " << step << kivCdnErrorText(failed.object);
    else
        qWarning() << "KIVCdnYoutube" << step << "unexpected status" << failed.result.status;
    m_streamingFailure = failed.outcome == Outcome::ErrorReply ? failed.result.status : failed.code();
    m_streamingDataDone = true;
    m_tasks.clear();
    cmdNextTask();
}

void KIVCdnYoutube::cmdGetLiveBroadcastsInsert()
{
    const QJsonObject body{
        {"snippet", QJsonObject{{"title", "Youtube Broadcast"}, {"scheduledStartTime", scheduledStartTime()}}},
        {"contentDetails", QJsonObject{{"enableAutoStart", true}, {"enableAutoStop", true}}},
        {"status", QJsonObject{{"privacyStatus", "public"}}}};
    const Answer answer = request("POST", apiAddress("/youtube/v3/liveBroadcasts", "part=snippet,contentDetails,status"),
                                  apiHeaders(), youtubeJsonText(body));
    if (answer.outcome != Outcome::Success) {
        endStreamingChain(answer, "GET_STREAM_KEY");
        return;
    }
    m_broadcastId = answer.object.value(QStringLiteral("id")).toString();
    qInfo() << Q_FUNC_INFO << Qt::endl << "broadcast Id: " << m_broadcastId << Qt::endl << "bound stream Id: " << m_boundStreamId;
    cmdNextTask();
}

void KIVCdnYoutube::cmdGetLiveStreamsInsert()
{
    const QJsonObject body{{"snippet", QJsonObject{{"title", "Youtube Broadcast"}}},
                           {"contentDetails", QJsonObject{{"isReusable", true}}},
                           {"cdn", QJsonObject{{"frameRate", "variable"}, {"ingestionType", "rtmp"}, {"resolution", "variable"}}}};
    const Answer answer = request("POST", apiAddress("/youtube/v3/liveStreams", "part=snippet,cdn,contentDetails,status"),
                                  apiHeaders(), youtubeJsonText(body));
    if (answer.outcome != Outcome::Success) {
        endStreamingChain(answer, "GET_STREAM_KEY2");
        return;
    }
    m_boundStreamId = answer.object.value(QStringLiteral("id")).toString();
    const QJsonObject ingestion = answer.object.value(QStringLiteral("cdn")).toObject().value(QStringLiteral("ingestionInfo")).toObject();
    mStreamKey = kivCdnField(ingestion, "streamName");
    mServerUrl = kivCdnField(ingestion, "ingestionAddress");
    if (mStreamKey.isEmpty() || mServerUrl.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "the stream reply holds no key or no ingest address";
        endStreamingChain(answer, "GET_STREAM_KEY2");
        return;
    }
    qInfo() << Q_FUNC_INFO << "stream" << m_boundStreamId << "ingest" << mServerUrl;
    cmdNextTask();
    m_streamingDataDone = true;
}

void KIVCdnYoutube::cmdGetLiveBroadcastsBind()
{
    const QString query = QStringLiteral("id=%1&part=snippet&streamId=%2").arg(m_broadcastId, m_boundStreamId);
    const Answer answer = request("POST", apiAddress("/youtube/v3/liveBroadcasts/bind", query), apiHeaders());
    if (answer.outcome != Outcome::Success) {
        endStreamingChain(answer, "BIND_STREAM_KEY");
        return;
    }
    qDebug() << Q_FUNC_INFO << "cmdGetLiveBroadcastsBind";
    cmdNextTask();
    m_streamingDataDone = true;
}

void KIVCdnYoutube::cmdUpdateStreamInfoForBoardcast()
{
    const QJsonObject first = m_broadcastList.value(QStringLiteral("items")).toArray().first().toObject();
    QJsonObject snippet = first.value(QStringLiteral("snippet")).toObject();
    snippet.insert("title", m_streamInfo.title);
    snippet.insert("description", m_streamInfo.description);
    QJsonObject status = first.value(QStringLiteral("status")).toObject();
    status.insert("privacyStatus", m_streamInfo.privacyStatus);
    QJsonObject details = first.value(QStringLiteral("contentDetails")).toObject();
    details.insert("enableDvr", m_streamInfo.enableDvr);
    details.insert("enableLowLatency", m_streamInfo.enableLowLatency);
    details.insert("latencyPreference", m_streamInfo.latencyPreference);
    const QJsonObject body{{"id", m_broadcastId}, {"snippet", snippet}, {"status", status}, {"contentDetails", details}};
    qInfo() << Q_FUNC_INFO << Qt::endl << Qt::endl << " Put body for : UPDATE_STREAM_INFO_1";
    QList<QPair<QByteArray, QByteArray>> headers = apiHeaders(false);
    headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
    const Answer answer = request("PUT", apiAddress("/youtube/v3/liveBroadcasts", "part=id,snippet,contentDetails,status"),
                                  headers, youtubeJsonText(body));
    qInfo() << Q_FUNC_INFO << "result for UPDATE_STREAM_INFO_1" << int(answer.outcome);
    if (answer.outcome == Outcome::Success || answer.outcome == Outcome::NetworkFailure) {
        if (answer.outcome == Outcome::NetworkFailure)
            qCritical() << Q_FUNC_INFO << answer.result.errorName();
        cmdNextTask();
    } else if (answer.outcome == Outcome::ErrorReply) {
        qCritical() << Q_FUNC_INFO << "Error: " << kivCdnErrorText(answer.object);
    }
}

void KIVCdnYoutube::cmdUpdateStreamInfoForVideoCategory()
{
    bool isNumber = false;
    const int category = m_streamInfo.categoryId.toInt(&isNumber);
    const QJsonObject body{
        {"id", m_broadcastId},
        {"snippet", QJsonObject{{"categoryId", QString::number(isNumber ? category : 0)},
                                {"description", m_streamInfo.description},
                                {"title", m_streamInfo.title}}},
        {"status", QJsonObject{{"privacyStatus", m_streamInfo.privacyStatus}}}};
    const Answer answer = request("PUT", apiAddress("/youtube/v3/videos", "part=id,snippet,status"), apiHeaders(), youtubeJsonText(body));
    if (answer.outcome == Outcome::Success || answer.outcome == Outcome::NetworkFailure) {
        if (answer.outcome == Outcome::NetworkFailure)
            qCritical() << Q_FUNC_INFO << "Failed to update streaming info" << answer.result.errorName();
        cmdNextTask();
    } else if (answer.outcome == Outcome::ErrorReply) {
        qCritical() << Q_FUNC_INFO << Qt::endl << "Something wrong when Update Video Categories" << Qt::endl
                    << kivCdnErrorText(answer.object);
    }
}

void KIVCdnYoutube::cmdGetStreamingInfo()
{
    QList<QPair<QByteArray, QByteArray>> headers = apiHeaders(false);
    const Answer answer = request(
        "GET", apiAddress("/youtube/v3/liveBroadcasts", "part=id,snippet,contentDetails,status&mine=true&broadcastType=event"),
        headers);
    if (answer.outcome != Outcome::Success)
        return;
    const QJsonObject first = answer.object.value(QStringLiteral("items")).toArray().first().toObject();
    const QJsonObject snippet = first.value(QStringLiteral("snippet")).toObject();
    m_streamInfoList << snippet.value(QStringLiteral("title")).toString()
                     << snippet.value(QStringLiteral("description")).toString()
                     << first.value(QStringLiteral("status")).toObject().value(QStringLiteral("privacyStatus")).toString();
    m_streamInfoReply = m_lastReply;
    qInfo() << Q_FUNC_INFO << "GET_STREAM_INFO Done, Next is Get Video Category";
    cmdNextTask();
}

void KIVCdnYoutube::cmdGetVideoCategories()
{
    const QString query = QStringLiteral("part=snippet&hl=%1&regionCode=%2").arg(m_language, m_regionCode);
    const Answer answer = request("GET", apiAddress("/youtube/v3/videoCategories", query), apiHeaders(false));
    if (answer.outcome == Outcome::NetworkFailure) {
        qInfo() << Q_FUNC_INFO << "Something is wrong." << answer.result.errorName();
        if (m_callback)
            m_callback(false, int(answer.result.error));
        return;
    }
    if (answer.outcome != Outcome::Success && answer.outcome != Outcome::ErrorReply)
        return;
    m_categoryIds.clear();
    m_categoryTitles.clear();
    for (const QJsonValue& item : answer.object.value(QStringLiteral("items")).toArray()) {
        const QJsonObject snippet = item.toObject().value(QStringLiteral("snippet")).toObject();
        const QString id = item.toObject().value(QStringLiteral("id")).toString();
        const QString title = snippet.value(QStringLiteral("title")).toString();
        // Only complete pairs keep the two lists in step.
        if (!snippet.value(QStringLiteral("assignable")).toBool() || id.isEmpty() || title.isEmpty())
            continue;
        m_categoryIds << id;
        m_categoryTitles << title;
    }
    m_categoriesReply = m_lastReply;
    if (m_callback)
        m_callback(true, answer.result.status);
    cmdNextTask();
}
