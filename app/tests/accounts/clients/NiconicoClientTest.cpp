/*
 * Checks the two-step sign-in of KIVCdnNicoVideo: login() posts mail and password, takes a ticket
 * from the XML reply and posts it to get the publish address and stream name. The tests look at
 * both form bodies, at the signals that name the failed step, and at the time a hanging login may
 * take.
 */
#include "accounts/clients/KIVCdnNicoVideo.h"

#include "../SignInFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>

namespace {

const char kLogin[] = "/secure/login";
const char kStatus[] = "/api/getpublishstatus";

using NiconicoClientTest = SignInTest;

TEST_F(NiconicoClientTest, FormBodyCarriesTheCredentialsAndTheTicketIntact)
{
    fake->route("POST", kLogin, 200, "<nicovideo_user_response><ticket>nico-ticket-1</ticket></nicovideo_user_response>");
    // The first stream element merely wraps an id and two more follow inside rtmp, so the client
    // has to settle on one of three.
    fake->route("POST", kStatus, 200,
                "<getpublishstatus><stream><id>lv1</id></stream><rtmp><url>rtmp://pub.test/live</url>"
                "<stream>first</stream><stream>last-name</stream></rtmp></getpublishstatus>");
    KIVCdnNicoVideo client;
    // Both values contain = and &. If they were joined into the body unescaped, it would decode
    // into other fields.
    EXPECT_TRUE(client.login("mail=a&b=c", "p a&s=s"));
    EXPECT_EQ(client.getPublishUrl(), "rtmp://pub.test/live");
    EXPECT_EQ(client.getStreamName(), "last-name") << "the last stream element wins";

    const KivoHttpRequest login = fake->requestsTo(kLogin).value(0);
    EXPECT_EQ(login.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(QUrlQuery(login.url).queryItemValue("site"), "nicolive_antenna");
    EXPECT_EQ(formFields(login.body),
              (QList<QPair<QString, QString>>{{"mail", "mail=a&b=c"}, {"password", "p a&s=s"}}));
    const KivoHttpRequest status = fake->requestsTo(kStatus).value(0);
    EXPECT_FALSE(status.url.toString().contains("nico-ticket-1")) << "the ticket stays out of the address";
    EXPECT_EQ(formFields(status.body), (QList<QPair<QString, QString>>{{"ticket", "nico-ticket-1"}}));
    expectLogHoldsNone({"nico-ticket-1", "p a&s=s", "last-name"});
}

TEST_F(NiconicoClientTest, TicketAndStatusFailuresReportTheirStep)
{
    const struct {
        const char* name;
        QByteArray loginReply;
        QByteArray statusReply;
        // 0 stands for the ticket step and 1 for the status step; -1 marks the case that has to
        // succeed.
        int error;
        int statusRequests;
    } cases[] = {
        {"no ticket", "<response><fail/></response>", "", 0, 0},
        {"empty ticket passed over", "<r><ticket/><ticket>t-2</ticket></r>", "<s><url>rtmp://u</url><stream>n</stream></s>", -1, 1},
        {"no stream", "<r><ticket>t-3</ticket></r>", "<s><url>rtmp://u</url></s>", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case starts the request count at zero. Its address has to be
        // written to both host settings before the client is made.
        fake = std::make_unique<KivoFakeService>(&ca);
        setSetting(KIVCdnSettings::NiconicoLoginHost, fake->baseUrl());
        setSetting(KIVCdnSettings::NiconicoLiveHost, fake->baseUrl());
        fake->route("POST", kLogin, 200, c.loginReply);
        fake->route("POST", kStatus, 200, c.statusReply);
        KIVCdnNicoVideo client;
        QSignalSpy failed(&client, &KIVCdnNicoVideo::networkRequestFailed);
        QSignalSpy finished(&client, &KIVCdnNicoVideo::loginDidFinish);
        EXPECT_EQ(client.login("m", "p"), c.error < 0);
        // loginDidFinish comes once on failure as well, so it marks the end of the attempt and not
        // its success.
        EXPECT_EQ(finished.size(), 1);
        EXPECT_EQ(fake->requestsTo(kStatus).size(), c.statusRequests);
        if (c.error < 0) {
            EXPECT_TRUE(failed.isEmpty());
            // The empty ticket element comes first in that reply and is skipped for the one with
            // text.
            EXPECT_EQ(client.getTicket(), "t-2");
        } else {
            ASSERT_EQ(failed.size(), 1);
            EXPECT_EQ(failed[0][0].toInt(), c.error);
        }
    }
    KIVCdnNicoVideo client;
    // Replaces the login answer on the service left from the last case, to which the settings
    // still point.
    fake->hang("POST", kLogin);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.login("m", "p"));
    EXPECT_GE(clock.elapsed(), 4500) << "the bound is a coarse timer of 5 s";
    EXPECT_LT(clock.elapsed(), 15000);
}

} // namespace
