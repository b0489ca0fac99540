/*
 * Sends requests through a web session to a fake service on this machine and checks how failures
 * come back: an unknown certificate, an unusable address, a cancelled upload. A last test covers
 * the UTF-8 decoding helper.
 */
#include "KivoFakeService.h"
#include "KivoTestCa.h"
#include "KivoTestHttp.h"
#include "KivoWebCore/KivoText.h"
#include "KivoWebCore/KivoWebSession.h"

#include <gtest/gtest.h>

#include <future>

TEST(KivoWebSession, HttpsIsVerifiedAndAcceptedOnceTheTestCaIsTrusted)
{
    KivoTestCa ca;
    ASSERT_TRUE(ca.isValid());
    // The service keeps a pointer to ca, so ca is declared first and destroyed last.
    KivoFakeService service(&ca);
    service.route("GET", QStringLiteral("/hello"), 200, "hi");
    KivoWebSession session(20000);
    const KivoWebRequest request{service.baseUrl() + QStringLiteral("/hello"), "GET", {}, {}};

    const KivoWebReply untrusted = session.send(request);
    // The same request must fail first; otherwise the later success would not show that the
    // certificate was checked.
    EXPECT_TRUE(untrusted.transportFailed);
    EXPECT_TRUE(untrusted.body.isEmpty());

    // This changes the default of the whole process, so it also holds for tests that run
    // afterwards.
    ca.trustInThisProcess();
    // A new session: a manager keeps the TLS setup of the connections it has made.
    KivoWebSession fresh(20000);
    const KivoWebReply trusted = fresh.send(request);
    EXPECT_FALSE(trusted.transportFailed);
    EXPECT_EQ(trusted.status, 200);
    EXPECT_EQ(trusted.body, QByteArray("hi"));
}

TEST(KivoWebSession, AddressesThatAreNotWebUrlsSendNothingAndLogNothing)
{
    KivoWebSession session;
    // In order: empty, no scheme, a scheme that is not for the web, and no host.
    for (const char* address : {"", "not a url", "ftp://127.0.0.1/file", "http://"}) {
        testing::internal::CaptureStdout();
        const KivoWebReply reply = session.send({QString::fromLatin1(address), "GET", {}, {}});
        EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string()) << address;
        EXPECT_TRUE(reply.transportFailed) << address;
    }
}

TEST(KivoWebSession, CancelledUploadEndsAsFailure)
{
    KivoFakeService service;
    service.hang("POST", QStringLiteral("/up"));
    KivoWebSession session;
    std::promise<KivoWebReply> finished;
    auto task = session.upload({service.baseUrl() + QStringLiteral("/up"), "POST", {}, {}},
                               {{"a", "text/plain", QByteArray(1000, 'x')}}, [](double) {},
                               [&finished](const KivoWebReply& reply) { finished.set_value(reply); });
    // Cancelling waits until the service has read the request, so that it hits an upload still
    // waiting for its answer.
    ASSERT_TRUE(service.waitForRequests(1));
    task->cancel();
    // The promise keeps its value, so taking the future after cancel() misses nothing.
    auto result = finished.get_future();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const KivoWebReply reply = result.get();
    EXPECT_FALSE(reply.succeeded());
    EXPECT_TRUE(reply.transportFailed);
}

TEST(KivoText, ToStringReadsUtf8AndRefusesBrokenBytes)
{
    // In the last case 0xC3 opens a two-byte character, but 0x28 cannot continue one, so the whole
    // text is refused and comes back empty.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray(), QString()},
        {QByteArray("{}"), QStringLiteral("{}")},
        {QByteArray("noData"), QStringLiteral("noData")},
        {QByteArray("gr\xc3\xbc\xc3\x9f"), QString::fromUtf8("grüß")},
        {QByteArray("\xc3\x28"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kivo::toString(c.bytes), c.text) << c.bytes.toHex().constData();
}
