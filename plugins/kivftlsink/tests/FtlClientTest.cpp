/*
 * Tests the FTL client without GStreamer, from its text parsing up to a complete connection. The
 * parsers are fed tables or single lines and must give either the parsed value or nothing. The
 * connection test then runs the ftl_ingest calls in the order a caller needs: create, connect,
 * disconnect, read the status, destroy. Its counterpart is an FtlTestIngest that knows one key and
 * counts the handshakes it accepts and refuses.
 */
#include "FtlProtocol.h"
#include "FtlTestIngest.h"
#include "kivftl.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(FtlClientTest, StreamKeysAndHostsAreReadOrRefused)
{
    struct KeyCase {
        const char* key;
        bool valid;
        uint32_t channel;
        const char* secret;
    };
    // The first dash separates channel and secret, so "7-a-b" is channel 7 with the secret "a-b".
    // 99999999999 is refused because it does not fit the 32-bit channel, whose maximum is
    // 4294967295.
    const KeyCase keys[] = {
        {"123-abcDEF", true, 123, "abcDEF"},
        {"7-a-b", true, 7, "a-b"},
        {"123-", false, 0, ""},
        {"-abc", false, 0, ""},
        {"12a-abc", false, 0, ""},
        {"abc", false, 0, ""},
        {"99999999999-abc", false, 0, ""},
    };
    for (const KeyCase& c : keys) {
        const auto key = FtlProtocol::parseStreamKey(c.key);
        ASSERT_EQ(key.has_value(), c.valid) << c.key;
        if (key) {
            EXPECT_EQ(key->channelId, c.channel);
            EXPECT_EQ(key->secret, c.secret);
        }
    }
    struct HostCase {
        const char* text;
        bool valid;
        const char* host;
        int port;
    };
    // Without a port the host gets 8084; a given port must lie between 1 and 65535.
    const HostCase hosts[] = {
        {"ingest.example", true, "ingest.example", 8084},
        {"127.0.0.1:9000", true, "127.0.0.1", 9000},
        {"127.0.0.1:0", false, "", 0},
        {"host:70000", false, "", 0},
        {":80", false, "", 0},
        {"", false, "", 0},
    };
    for (const HostCase& c : hosts) {
        const auto host = FtlProtocol::parseHost(c.text);
        ASSERT_EQ(host.has_value(), c.valid) << c.text;
        if (host) {
            EXPECT_EQ(host->host, c.host);
            EXPECT_EQ(host->port, c.port);
        }
    }
}

TEST(FtlClientTest, IngestRepliesAreRead)
{
    EXPECT_EQ(FtlProtocol::replyCode("200"), 200);
    EXPECT_EQ(FtlProtocol::replyCode("401 Unauthorized"), 401);
    EXPECT_FALSE(FtlProtocol::replyCode("OK"));
    // The nonce is read as pairs of hex digits in either case, so an odd number of digits is
    // refused, as is a reply whose code is not 200.
    EXPECT_EQ(FtlProtocol::nonceOf("200 0aFF"), (std::vector<uint8_t>{0x0a, 0xff}));
    EXPECT_FALSE(FtlProtocol::nonceOf("200 0aF"));
    EXPECT_FALSE(FtlProtocol::nonceOf("500 0aff"));
    EXPECT_EQ(FtlProtocol::mediaPortOf("200 hi. Use UDP port 8082"), 8082);
    EXPECT_EQ(FtlProtocol::mediaPortOf("200. Use UDP port 9000."), 9000);
    EXPECT_FALSE(FtlProtocol::mediaPortOf("200 hi."));
    EXPECT_FALSE(FtlProtocol::mediaPortOf("200 hi. Use UDP port 0"));
}

// The client alone: a wrong secret is refused, a right one connects, and disconnecting posts
// the event that asks for no reconnection.
TEST(FtlClientTest, ConnectsOnlyWithTheRightSecret)
{
    FtlTestIngest ingest("55-rightSecret");
    ASSERT_TRUE(ingest.start());
    // Kept in a variable because params only borrows its characters.
    const std::string server = ingest.server();
    for (const char* key : {"55-wrongSecret", "55-rightSecret"}) {
        ftl_ingest_params_t params{};
        params.ingest_hostname = server.c_str();
        params.stream_key = key;
        params.video_codec = FTL_VIDEO_H264;
        params.audio_codec = FTL_AUDIO_OPUS;
        ftl_handle_t handle{};
        ASSERT_EQ(ftl_ingest_create(&handle, &params), FTL_SUCCESS);
        const bool right = std::string(key) == "55-rightSecret";
        EXPECT_EQ(ftl_ingest_connect(&handle), right ? FTL_SUCCESS : FTL_UNAUTHORIZED);
        if (right) {
            EXPECT_EQ(ftl_ingest_connect(&handle), FTL_ALREADY_CONNECTED);
            EXPECT_EQ(ftl_ingest_disconnect(&handle), FTL_SUCCESS);
            ftl_status_msg_t message{};
            // The event is still readable after the disconnect, but must be read before the handle
            // is destroyed.
            ASSERT_EQ(ftl_ingest_get_status(&handle, &message, 1000), FTL_SUCCESS);
            EXPECT_EQ(message.type, FTL_STATUS_EVENT);
            EXPECT_EQ(message.msg.event.type, FTL_STATUS_EVENT_TYPE_DISCONNECTED);
            EXPECT_EQ(message.msg.event.reason, FTL_STATUS_EVENT_REASON_API_REQUEST);
        }
        ftl_status_msg_t none{};
        // Holds for both keys: a refused connection posts no event, and a disconnection posts just
        // the one read above.
        EXPECT_EQ(ftl_ingest_get_status(&handle, &none, 50), FTL_STATUS_TIMEOUT);
        EXPECT_EQ(ftl_ingest_destroy(&handle), FTL_SUCCESS);
    }
    EXPECT_EQ(ingest.refusedHandshakes(), 1);
    EXPECT_EQ(ingest.acceptedHandshakes(), 1);
}
