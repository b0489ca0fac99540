/*
 * Feeds canned JSON replies to the account parsers and compares what comes back, so no network or
 * account is needed. The parsers return plain strings and lists, and bad input shows up as empty
 * or default values rather than as an error. The parser and the streaming manager are both shared
 * instances: the broadcast parser leaves one value in the manager instead of returning it, so the
 * manager's state is checked too. Server lists come back as two parallel lists, names and
 * addresses, whose entries belong together by position.
 */
#include "accounts/store/CdnInfoParserUtils.h"
#include "accounts/store/CdnStreamingManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TextParser = QString (CdnInfoParserUtils::*)(const QString&) const;

} // namespace

// Crosses seven parsers with eight replies. A parser gives a value only when its key stands at the
// top level of a JSON object and holds a string; a number, a null, an enclosing array or a deeper
// object gives an empty string, so callers can't tell a missing key from a broken reply.
TEST(CdnInfoParserUtilsTest, SingleKeysReadOnlyTopLevelStrings)
{
    const struct {
        // Member pointers let one loop run parsers that differ in the key they read. access_token
        // stands twice because the Facebook refresh token is read from that key as well.
        TextParser parser;
        const char* key;
    } parsers[] = {{&CdnInfoParserUtils::parserYoutubeUserName, "email"},
                   {&CdnInfoParserUtils::parserYoutubeToken, "access_token"},
                   {&CdnInfoParserUtils::parserYoutubeRefreshToken, "refresh_token"},
                   {&CdnInfoParserUtils::parserFacebookUserName, "name"},
                   {&CdnInfoParserUtils::parserFacebookRefreshToken, "access_token"},
                   {&CdnInfoParserUtils::parserTwitchUserName, "display_name"},
                   {&CdnInfoParserUtils::parserMixerUserName, "username"}};
    const struct {
        const char* reply;
        const char* value;
    } replies[] = {{R"({"%1":"found é"})", "found é"}, {R"({"%1":42})", ""},        {R"({"%1":null})", ""},
                   {R"([{"%1":"in an array"}])", ""},  {R"({"other":"x"})", ""},   {"", ""},
                   {"not json", ""},                    {R"({"x":{"%1":"deep"}})", ""}};
    CdnInfoParserUtils* utils = CdnInfoParserUtils::getInstance();
    for (const auto& p : parsers) {
        for (const auto& r : replies) {
            // A reply without %1, such as "not json", passes through replace unchanged.
            const QString reply = QString::fromUtf8(r.reply).replace("%1", p.key);
            EXPECT_EQ((utils->*p.parser)(reply), QString::fromUtf8(r.value)) << p.key << " " << r.reply;
        }
    }
}

TEST(CdnInfoParserUtilsTest, BroadcastAndTokenRepliesGiveFixedShapes)
{
    CdnInfoParserUtils* utils = CdnInfoParserUtils::getInstance();
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    // Only the first item counts, so "Second" must not show up. The latency goes to the manager,
    // not into the returned list.
    const char* broadcast = R"({"items":[
        {"snippet":{"title":"Live","description":"Now"},"status":{"privacyStatus":"unlisted"},
         "contentDetails":{"latencyPreference":"ultraLow"}},
        {"snippet":{"title":"Second"}}]})";
    EXPECT_EQ(utils->parserYoutubeStreamingInfo(broadcast), QStringList({"Live", "Now", "unlisted"}));
    EXPECT_EQ(store->getYoutubeStreamingLatencyPreference(), "ultraLow");
    for (const char* empty : {"", R"({"items":[]})", R"({"items":[{"snippet":{"title":7}}]})"}) {
        // Seeded so that the check below proves the parser clears the latency; otherwise an
        // earlier broadcast's choice would linger.
        store->setYoutubeStreamingLatencyPreference("left over");
        EXPECT_EQ(utils->parserYoutubeStreamingInfo(empty), QStringList({"", "", ""})) << empty;
        EXPECT_EQ(store->getYoutubeStreamingLatencyPreference(), "") << empty;
    }

    // Without a non-empty access token the whole list is empty, even if a refresh token came.
    // Other missing parts keep their place as empty strings.
    const struct {
        const char* reply;
        QStringList token;
    } tokens[] = {{R"({"access_token":"a","token_type":"Bearer","refresh_token":"r"})", {"a", "Bearer", "r"}},
                  {R"({"access_token":"a"})", {"a", "", ""}},
                  {R"({"access_token":"","refresh_token":"r"})", {}},
                  {R"({"refresh_token":"r"})", {}},
                  {"", {}}};
    for (const auto& t : tokens)
        EXPECT_EQ(utils->parserMixerToken(t.reply), t.token) << t.reply;
}

TEST(CdnInfoParserUtilsTest, IngestListsPutTheAutomaticChoiceFirst)
{
    CdnInfoParserUtils* utils = CdnInfoParserUtils::getInstance();
    const QString twitchDefault = CdnStreamingManager::getInstance()->twitchDefaultIngest();
    // The automatic address is that of the last ingest with "Taiwan" in its name, in that
    // spelling, and a usable URL, here tpe02; otherwise it is the manager's default.
    const struct {
        const char* what;
        // The j delimiter is needed because names such as "Taipei (1)" contain a bracket followed
        // by a quote, which would end a plain raw string.
        const char* reply;
        QStringList names;
        QStringList urls;
    } twitch[] = {
        {"no ingests", R"j({"other":[]})j", {"Auto"}, {twitchDefault}},
        {"two in Taiwan, the later wins",
         R"j({"ingests":[{"name":"Asia: Taiwan, Taipei (1)","url_template":"rtmp://tpe01.test/app/{stream_key}"},
                        {"name":"US West","url_template":"rtmp://sea.test/app/{stream_key}"},
                        {"name":"Asia: Taiwan, Taipei (2)","url_template":"rtmp://tpe02.test/app/{stream_key}"}]})j",
         {"Auto", "Asia: Taiwan, Taipei (1)", "US West", "Asia: Taiwan, Taipei (2)"},
         {"rtmp://tpe02.test/app/", "rtmp://tpe01.test/app/", "rtmp://sea.test/app/", "rtmp://tpe02.test/app/"}},
        {"lower-case taiwan and a template without a slash",
         R"j({"ingests":[{"name":"taiwan","url_template":"rtmp://x.test/app/{k}"},{"name":"Odd","url_template":"none"}]})j",
         {"Auto", "taiwan", "Odd"},
         {twitchDefault, "rtmp://x.test/app/", ""}},
        {"Taiwan without a URL", R"j({"ingests":[{"name":"Taiwan","url_template":"none"}]})j", {"Auto", "Taiwan"},
         {twitchDefault, ""}},
    };
    for (const auto& t : twitch) {
        const QList<QStringList> lists = utils->parserTwitchServerList(t.reply, "Auto");
        ASSERT_EQ(lists.size(), 2) << t.what;
        EXPECT_EQ(lists[0], t.names) << t.what;
        EXPECT_EQ(lists[1], t.urls) << t.what;
    }

    const struct {
        const char* what;
        const char* reply;
        const char* best;
        QStringList names;
        QStringList urls;
    } mixer[] = {
        {"two ingests", R"([{"name":"EU","host":"eu.test"},{"name":"US","host":"us.test"}])",
         R"([{"hostname":"best.test"},{"hostname":"second.test"}])",
         {"Auto", "EU", "US"},
         {"rtmp://best.test/beam", "rtmp://eu.test/beam", "rtmp://us.test/beam"}},
        {"an object instead of a list, no hostname", R"({"name":"EU","host":"eu.test"})", R"([{"name":"x"}])",
         {"Auto"},
         {"rtmp:///beam"}},
    };
    for (const auto& m : mixer) {
        const QList<QStringList> lists = utils->parserMixerServerList(m.reply, m.best, "Auto");
        ASSERT_EQ(lists.size(), 2) << m.what;
        EXPECT_EQ(lists[0], m.names) << m.what;
        EXPECT_EQ(lists[1], m.urls) << m.what;
    }
}
