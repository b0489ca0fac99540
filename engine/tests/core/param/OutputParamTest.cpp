#include "KivTestEngine.h"

#include "core/param/KivGstFtlStreamParam.h"
#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "core/param/KivGstRtpOverHttpStreamParam.h"
#include "core/param/KivGstRtpOverUdpStreamParam.h"
#include "core/param/KivGstRtspStreamParam.h"
#include "core/param/KivGstSrtStreamParam.h"
#include "core/param/KivGstWebrtcParam.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

using Rtp = KivGstRtpStreamParam;

TEST(OutputParamTest, RecordParamDescribesFormatAndPath)
{
    KivTestEngine::start();
    KivGstRecordParam param(FILE_FORMAT_MP4, QStringLiteral("/videos/a %1.mp4"));
    EXPECT_EQ(param.getRecordType(), FILE_FORMAT_MP4);
    EXPECT_EQ(param.getOutputPath(), QStringLiteral("/videos/a %1.mp4"));
    EXPECT_EQ(param.toString(), QStringLiteral("format: 1, output path: /videos/a %1.mp4"));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("RecordParam:getOutputPath:")));
}

TEST(OutputParamTest, RtpPayloadNumbersFollowThePayloadType)
{
    KivTestEngine::start();
    KivGstRtpOverUdpStreamParam udp;
    EXPECT_EQ(udp.getStreamType(), STREAM_TYPE_RTP_OVER_UDP);
    EXPECT_EQ(udp.getPayloadId(), -1);
    EXPECT_EQ(udp.getPayloadType(), Rtp::PAYLOAD_TYPE_NONE);
    EXPECT_TRUE(udp.getRtpHost().isEmpty());
    EXPECT_EQ(udp.getRtpPort(), 0);

    const struct {
        int payloadType;
        int number;
    } cases[] = {{1, 97}, {2, 0}, {3, 33}, {0, -1}, {4, -1}};
    for (const auto& c : cases) {
        udp.setRtpOverUdpStream(Rtp::PAYLOAD_TYPE(c.payloadType), QStringLiteral("127.0.0.1"), 5004);
        EXPECT_EQ(udp.getPayloadId(), c.number) << c.payloadType;
        KivGstRtpOverHttpStreamParam http;
        http.setRtpOverHttpStream(Rtp::PAYLOAD_TYPE(c.payloadType), HTTP_PUSH_METHOD_HTTP, QStringLiteral("http://h/p"));
        EXPECT_EQ(http.getPayloadId(), c.number) << c.payloadType;
    }
    udp.setRtpOverUdpStream(Rtp::PAYLOAD_TYPE_MP2T, QStringLiteral("127.0.0.1"), 5004);
    EXPECT_EQ(udp.toString(), QStringLiteral("stream type: 2, payload id: 33, payload type: 3, host: 127.0.0.1, port: 5004"));
    EXPECT_EQ(Rtp(STREAM_TYPE_RTP_OVER_UDP).toString(), QStringLiteral("stream type: 2, payload id: -1, payload type: 0, "));
}

TEST(OutputParamTest, RtmpUrlJoinsServerAndKeyAsGiven)
{
    KivTestEngine::start();
    KivGstRtmpStreamParam rtmp;
    EXPECT_EQ(rtmp.getStreamType(), STREAM_TYPE_RTMP);
    rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1/live"), QStringLiteral("KEY"));
    EXPECT_EQ(rtmp.getRtmpUrl(), QStringLiteral("rtmp://127.0.0.1/live/KEY"));
    rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1/live/"), QStringLiteral("KEY"));
    EXPECT_EQ(rtmp.getRtmpUrl(), QStringLiteral("rtmp://127.0.0.1/live//KEY"));
    rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1/live"), QString());
    EXPECT_EQ(rtmp.getRtmpUrl(), QStringLiteral("rtmp://127.0.0.1/live/"));
}

TEST(OutputParamTest, CopiesAreIndependentObjectsOfTheSameClass)
{
    KivTestEngine::start();
    KivGstSrtStreamParam srt;
    srt.setSrtStream(QStringLiteral("127.0.0.1"), 9000);
    std::unique_ptr<KivGstStreamParam> copy(srt.copy());
    auto* srtCopy = dynamic_cast<KivGstSrtStreamParam*>(copy.get());
    ASSERT_NE(srtCopy, nullptr);
    srtCopy->setSrtStream(QStringLiteral("localhost"), 9001);
    EXPECT_EQ(srt.getSrtHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(srt.getSrtPort(), 9000);
    EXPECT_EQ(srt.toString(), QStringLiteral("stream type: 5, host: 127.0.0.1, port: 9000"));

    KivGstRtpOverHttpStreamParam http;
    http.setRtpOverHttpStream(Rtp::PAYLOAD_TYPE_H264, HTTP_PUSH_METHOD_HTTP, QStringLiteral("http://127.0.0.1/in"));
    std::unique_ptr<KivGstStreamParam> httpCopy(http.copy());
    auto* typed = dynamic_cast<KivGstRtpOverHttpStreamParam*>(httpCopy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->getStreamType(), STREAM_TYPE_RTP_OVER_HTTP);
    EXPECT_EQ(typed->getPayloadId(), 97);
    EXPECT_EQ(typed->getPayloadType(), Rtp::PAYLOAD_TYPE_H264);
    EXPECT_EQ(typed->getHttpMode(), HTTP_PUSH_METHOD_HTTP);
    EXPECT_EQ(typed->getLocation(), QStringLiteral("http://127.0.0.1/in"));

    KivGstRtspStreamParam rtsp;
    rtsp.setRtspStream(QStringLiteral("/live"));
    std::unique_ptr<KivGstStreamParam> rtspCopy(rtsp.copy());
    EXPECT_EQ(rtspCopy->toString(), QStringLiteral("stream type: 4, path: /live, server port"));
}

// Descriptions go to the engine log: no stream key, password, token or TURN user may appear.
TEST(OutputParamTest, DescriptionsCarryNoKeysOrCredentials)
{
    KivTestEngine::start();
    KivGstRtmpStreamParam rtmp;
    rtmp.setRtmpStream(QStringLiteral("rtmp://127.0.0.1/live"), QStringLiteral("SECRETKEY"));
    EXPECT_EQ(rtmp.toString(), QStringLiteral("stream type: 0, server: rtmp://127.0.0.1/live"));
    rtmp.setRtmpStream(QStringLiteral("rtmp://bob:PASSWORD@127.0.0.1/live?auth=TOKEN"), QStringLiteral("SECRETKEY"));
    EXPECT_EQ(rtmp.toString(), QStringLiteral("stream type: 0, server: rtmp://***@127.0.0.1/live?***"));

    KivGstFtlStreamParam ftl;
    ftl.setFtlStream(QStringLiteral("ingest.example"), QStringLiteral("123-SECRETKEY"));
    EXPECT_EQ(ftl.getFtlKey(), QStringLiteral("123-SECRETKEY"));
    EXPECT_EQ(ftl.toString(), QStringLiteral("stream type: 1, server: ingest.example"));

    KivGstRtpOverHttpStreamParam http;
    http.setRtpOverHttpStream(Rtp::PAYLOAD_TYPE_MP2T, HTTP_PUSH_METHOD_HTTP,
                              QStringLiteral("https://u:PASSWORD@127.0.0.1/push?key=SECRETKEY"));
    EXPECT_EQ(http.toString(), QStringLiteral("stream type: 3, payload id: 33, payload type: 3, mode: 1, "
                                              "location: https://***@127.0.0.1/push?***"));

    KivGstWebrtcParam webrtc;
    QString broker = QStringLiteral("tcp://mqttuser:PASSWORD@127.0.0.1:1883");
    QString stun = QStringLiteral("stun://127.0.0.1:3478");
    QString turn = QStringLiteral("turn://turnuser:PASSWORD@127.0.0.1:3478");
    QString uuid = QStringLiteral("a1b2");
    webrtc.setBrokerAddress(broker);
    webrtc.setStunServerAddress(stun);
    webrtc.setTurnServerAddress(turn);
    webrtc.setUuid(uuid);
    webrtc.setVideoSourceId(3);
    webrtc.setEncoderId(1);
    EXPECT_EQ(webrtc.getTurnServerAddress(), turn);
    EXPECT_EQ(webrtc.toString(), QStringLiteral("broker: tcp://***@127.0.0.1:1883, stun: stun://127.0.0.1:3478, "
                                                "turn: turn://***@127.0.0.1:3478, uuid: a1b2, video source id: 3, "
                                                "audio source id: -1, encoder id: 1"));

    const QString log = KivTestEngine::logText();
    for (const char* secret : {"SECRETKEY", "PASSWORD", "TOKEN", "turnuser", "mqttuser"})
        EXPECT_FALSE(log.contains(QLatin1String(secret))) << secret;
}

TEST(OutputParamTest, WebrtcParamStartsUnsetAndTravelsAsAMetaType)
{
    KivTestEngine::start();
    KivGstWebrtcParam param;
    EXPECT_EQ(param.getVideoSourceId(), -1);
    EXPECT_EQ(param.getAudioSourceId(), -1);
    EXPECT_EQ(param.getEncoderId(), -1);
    EXPECT_TRUE(param.getBrokerAddress().isEmpty());
    EXPECT_TRUE(param.getUuid().isEmpty());
    param.setAudioSourceId(4);
    const QVariant carried = QVariant::fromValue(param);
    EXPECT_EQ(carried.value<KivGstWebrtcParam>().getAudioSourceId(), 4);
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("WebrtcParam:getAudioSourceId:")));
}
