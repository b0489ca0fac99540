/*
 * Runs the live calls against a fake service and compares the requests it recorded with the
 * expected methods, addresses, headers and bodies. The fixture's replies fit together, one
 * persistent broadcast bound to one stream, so the key lookup and the details update can be
 * followed from call to call. Several checks pick requests by order of arrival, so a call added in
 * the middle of a test shifts the indexes after it.
 */
#include "KivoOauthYouTestSetup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// The boundStreamId "s1" has to equal the id in kStreams. The old title, the public status and the
// 2020 start time differ from what the update test sends, which shows which fields were changed
// and which were kept.
const QByteArray kPersistent = R"({"items":[{"id":"b1","snippet":{"title":"old","scheduledStartTime":"2020-01-01T00:00:00Z"},)"
                               R"("status":{"privacyStatus":"public"},"contentDetails":{"boundStreamId":"s1"}}]})";
const QByteArray kStreams = R"({"items":[{"id":"s1","cdn":{"ingestionInfo":{"streamName":"key-1"}}}]})";

// Bytes that are not a JSON object give an empty object, so a wrong body shows up as a failed
// comparison.
QJsonObject jsonOf(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

} // namespace

class KivoOAuthYouLive : public KivoOauthYouTestSetup {
protected:
    // The two list addresses answer alike for all four methods: the tests look at what was sent,
    // and the service keeps no state between calls.
    void SetUp() override
    {
        KivoOauthYouTestSetup::SetUp();
        for (const char* method : {"GET", "POST", "DELETE", "PUT"}) {
            mService.route(method, QStringLiteral("/youtube/v3/liveStreams"), 200, kStreams);
            mService.route(method, QStringLiteral("/youtube/v3/liveBroadcasts"), 200, kPersistent);
        }
        // Bind and transition have paths of their own below liveBroadcasts, so they get their own
        // routes.
        mService.route("POST", QStringLiteral("/youtube/v3/liveBroadcasts/bind"), 200, "{}");
        mService.route("POST", QStringLiteral("/youtube/v3/liveBroadcasts/transition"), 200, "{}");
        mService.route("PUT", QStringLiteral("/youtube/v3/videos"), 200, "{}");
    }

    // Method, path and query of the request at index, as one line.
    QString sentLine(qsizetype index) const
    {
        // The index must be below the number of recorded requests, which at() does not report as a
        // test failure; callers therefore assert the count first. The query is taken fully
        // encoded, so that escapes remain visible in the comparison.
        const KivoHttpRequest request = mService.requests().at(index);
        return QString::fromLatin1(request.method) + QLatin1Char(' ') + request.url.path() + QLatin1Char('?')
               + request.url.query(QUrl::FullyEncoded);
    }
};

TEST_F(KivoOAuthYouLive, StreamAndBroadcastCallsSendTheirMethodsAndAddresses)
{
    auto client = signedInClient();
    EXPECT_EQ(client->listStream(), kStreams);
    EXPECT_EQ(client->insterStream(), kStreams);
    client->deleteStreamWithStreamID(QStringLiteral("s1"));
    // Sends nothing, which is why nine calls are matched by eight expected lines.
    client->updateStream();
    EXPECT_EQ(client->listBroadcasts(), kPersistent);
    client->insertBroadcasts();
    client->bindBroadcastsWithBroadID(QStringLiteral("b1"), QStringLiteral("s1"));
    client->transitionBroadcastsWithBroadID(QStringLiteral("b1"), QStringLiteral("live"));
    client->deleteBroadcastWithBroadID(QStringLiteral("b1"));

    const QStringList expected{
        "GET /youtube/v3/liveStreams?part=id,snippet,cdn,status&mine=true&",
        "POST /youtube/v3/liveStreams?part=id,snippet,cdn,status&mine=true&",
        "DELETE /youtube/v3/liveStreams?id=s1",
        "GET /youtube/v3/liveBroadcasts?part=id,snippet,contentDetails,status&mine=true&",
        "POST /youtube/v3/liveBroadcasts?part=id,snippet,contentDetails,status&",
        "POST /youtube/v3/liveBroadcasts/bind?part=id,snippet,contentDetails,status&id=b1&streamId=s1",
        "POST /youtube/v3/liveBroadcasts/transition?part=id,snippet,contentDetails,status&id=b1&broadcastStatus=live",
        "DELETE /youtube/v3/liveBroadcasts?id=b1",
    };
    // An assertion that ends the test, since the loop and the fixed indexes below would otherwise
    // read past the end of a shorter list.
    ASSERT_EQ(mService.requests().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sentLine(i), expected[i]);
        EXPECT_EQ(mService.requests()[i].header("Authorization"), QByteArray("Bearer tok-1"));
    }
    // Index 1 is the POST of insterStream; index 4 below is that of insertBroadcasts.
    const QJsonObject stream = jsonOf(mService.requests()[1].body);
    EXPECT_EQ(stream["cdn"].toObject()["format"].toString(), QStringLiteral("720p"));
    EXPECT_EQ(stream["cdn"].toObject()["ingestionType"].toString(), QStringLiteral("rtmp"));
    const QJsonObject broadcast = jsonOf(mService.requests()[4].body);
    EXPECT_EQ(broadcast["snippet"].toObject()["title"].toString(), QStringLiteral("hello"));
    // The start time is the current time, so only its shape can be checked, for example
    // 2020-01-01T00:00:00Z.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                    .match(broadcast["snippet"].toObject()["scheduledStartTime"].toString())
                    .hasMatch());
    // Bind, transition and broadcast deletion carry all their values in the query.
    for (qsizetype i : {5, 6, 7})
        EXPECT_TRUE(mService.requests()[i].body.isEmpty());
}

// The first reply gives broadcast b1 and its bound stream s1, the second gives the name key-1. The
// broadcast list is stored byte for byte for a later update.
TEST_F(KivoOAuthYouLive, StreamKeyFollowsPersistentBroadcastToItsBoundStream)
{
    auto client = signedInClient();
    EXPECT_EQ(client->getLiveNowStreamKey(), QStringLiteral("key-1"));
    EXPECT_EQ(client->boardcastID(), QStringLiteral("b1"));
    EXPECT_EQ(client->boardJSON(), kPersistent);
    ASSERT_EQ(mService.requests().size(), 2);
    EXPECT_EQ(sentLine(0), QStringLiteral("GET /youtube/v3/liveBroadcasts?part=id,snippet,contentDetails,status&"
                                          "mine=true&broadcastType=persistent"));
    // No "mine=true" here: the id filter takes its place.
    EXPECT_EQ(sentLine(1), QStringLiteral("GET /youtube/v3/liveStreams?part=id,snippet,cdn,status&id=s1"));
}

// The four replies are an empty list, a broadcast without a bound stream, an error object and no
// bytes. Each leaves boundStreamId undefined, so the lookup stops after its first request.
TEST_F(KivoOAuthYouLive, NoBoundPersistentBroadcastGivesNoKeyAndKeepsTheFields)
{
    const QByteArray lists[] = {R"({"items":[]})", R"({"items":[{"id":"b2","contentDetails":{}}]})",
                                R"({"error":{"code":401}})", ""};
    for (const QByteArray& list : lists) {
        mService.route("GET", QStringLiteral("/youtube/v3/liveBroadcasts"), 200, list);
        // A new client for each reply, so that boardJSON starts empty and nothing carries over
        // from the case before.
        auto client = signedInClient();
        // The marker would be overwritten if the lookup stored the id before checking for a bound
        // stream.
        client->setBoardcastID(QStringLiteral("kept"));
        EXPECT_EQ(client->getLiveNowStreamKey(), QString()) << list.constData();
        EXPECT_EQ(client->boardcastID(), QStringLiteral("kept"));
        EXPECT_TRUE(client->boardJSON().isEmpty());
    }
}

TEST_F(KivoOAuthYouLive, DetailsUpdateEscapesQuotesInTitleAndDescription)
{
    auto client = signedInClient();
    // Needed as preparation, not just as a check: it stores the list and the id, without which the
    // update sends no request.
    ASSERT_EQ(client->getLiveNowStreamKey(), QStringLiteral("key-1"));
    // Pasted into a single-quoted body, this title would close its own text and add a
    // privacyStatus of "public". The status expected below stays "unlisted", and the title must
    // come back unchanged.
    const QString title = QStringLiteral(R"(It's "live"', 'privacyStatus':'public)");
    const QString desc = QStringLiteral(R"(a\b "c" 'd')");
    client->updateStreamInfoWithTitle(title, desc, QStringLiteral("unlisted"), QStringLiteral("low"), false, true,
                                      QStringLiteral("20"));

    // The list also holds the GET of the key lookup, so the update is its last entry.
    const QList<KivoHttpRequest> puts = mService.requestsTo(QStringLiteral("/youtube/v3/liveBroadcasts"));
    ASSERT_EQ(puts.last().method, QByteArray("PUT"));
    EXPECT_EQ(puts.last().url.query(), QStringLiteral("part=id,snippet,contentDetails,status"));
    const QJsonObject broadcast = jsonOf(puts.last().body);
    EXPECT_EQ(broadcast["id"].toString(), QStringLiteral("b1"));
    EXPECT_EQ(broadcast["snippet"].toObject()["title"].toString(), title);
    EXPECT_EQ(broadcast["snippet"].toObject()["description"].toString(), desc);
    // Not a parameter of the update: it can only come from the stored item.
    EXPECT_EQ(broadcast["snippet"].toObject()["scheduledStartTime"].toString(), QStringLiteral("2020-01-01T00:00:00Z"));
    EXPECT_EQ(broadcast["status"].toObject()["privacyStatus"].toString(), QStringLiteral("unlisted"));
    // Compared as a JSON value because toBool() would also give false for a missing field.
    EXPECT_EQ(broadcast["contentDetails"].toObject()["enableDvr"], QJsonValue(false));
    EXPECT_EQ(broadcast["contentDetails"].toObject()["enableLowLatency"], QJsonValue(true));
    EXPECT_EQ(broadcast["contentDetails"].toObject()["latencyPreference"].toString(), QStringLiteral("low"));

    const QList<KivoHttpRequest> videos = mService.requestsTo(QStringLiteral("/youtube/v3/videos"));
    ASSERT_EQ(videos.size(), 1);
    EXPECT_EQ(videos[0].method, QByteArray("PUT"));
    const QJsonObject video = jsonOf(videos[0].body);
    // The video is addressed by the broadcast's id.
    EXPECT_EQ(video["id"].toString(), QStringLiteral("b1"));
    EXPECT_EQ(video["snippet"].toObject()["title"].toString(), title);
    EXPECT_EQ(video["snippet"].toObject()["categoryId"].toString(), QStringLiteral("20"));
    EXPECT_EQ(video["status"].toObject()["privacyStatus"].toString(), QStringLiteral("unlisted"));
}

// Two kinds may share an address, as liveStreams and deleteS do. An empty kind, another letter
// case or a leading space finds no row and gives an empty text.
TEST_F(KivoOAuthYouLive, AddressBuildersFollowTheKindTable)
{
    auto client = signedInClient();
    const QString host = mService.baseUrl();
    const struct {
        QString kind;
        QString address;
    } cases[] = {
        {QStringLiteral("liveStreams"), host + QStringLiteral("/youtube/v3/liveStreams?")},
        {QStringLiteral("deleteS"), host + QStringLiteral("/youtube/v3/liveStreams?")},
        {QStringLiteral("bind"), host + QStringLiteral("/youtube/v3/liveBroadcasts/bind?")},
        {QStringLiteral("upload"), host + QStringLiteral("/upload/youtube/v3/videos")},
        {QString(), QString()},
        {QStringLiteral("LiveStreams"), QString()},
        {QStringLiteral(" bind"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client->baseURLWithKind(c.kind), c.address) << c.kind.toStdString();
    EXPECT_EQ(client->createStreamURL(QString()), host + QStringLiteral("/youtube/v3/liveStreams?"));
    EXPECT_EQ(client->AccessTokenStr(), QStringLiteral("access_token=tok-1&"));
}
