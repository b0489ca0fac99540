#include "KivTestEngine.h"
#include "MosquittoBroker.h"
#include "SignallingPeer.h"
#include "output/webrtc/KivGstWebrtc.h"
#include "source/webrtc/KivMqtt.h"

#include "OutputTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The callee side of the signalling: what it hears from the caller, and a way to answer.
struct Callee : SignallingPeer {
    bool start(const MosquittoBroker& broker, const QString& sessionUuid)
    {
        return connectAs(broker, "callee", "to-callee", sessionUuid);
    }
    void send(const QString& json) { client.publish(topic("from-callee"), json); }
};

KivGstWebrtcParam sessionParam(const MosquittoBroker& broker, const QString& uuid)
{
    KivGstWebrtcParam param = ::sessionParam(broker.uri(), uuid);
    param.setVideoSourceId(1);
    param.setAudioSourceId(2);
    param.setEncoderId(0);
    return param;
}

} // namespace

TEST(KivGstWebrtcTest, CallerAnswersReadyAndAsksForMediaOnStart)
{
    KivTestEngine::start();
    START_BROKER(broker);
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstWebrtcParam param = sessionParam(broker, QStringLiteral("u1"));
    KivGstWebrtc sink(3, pipeline, nullptr, param);
    QSignalSpy connectSource(&sink, &KivGstWebrtc::connectSource);
    Callee callee;
    ASSERT_TRUE(callee.start(broker, QStringLiteral("u1")));
    sink.connectMqttBroker();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return sink.getSendTopic() == "to-callee/u1"; }));
    // The caller's subscription is in place once it answers; the callee repeats until then.
    for (int attempt = 0; attempt < 20 && callee.heard.isEmpty(); ++attempt) {
        callee.send(QStringLiteral("{\"request\":\"areyouready\"}"));
        KivTestEngine::waitFor([&] { return !callee.heard.isEmpty(); }, 250);
    }
    ASSERT_FALSE(callee.heard.isEmpty());
    EXPECT_EQ(callee.heard.at(0).at(0).toString(), QStringLiteral("{\"request\":\"ready\"}"));

    callee.send(QStringLiteral("{\"request\":\"offer\",\"type\":1,\"sdp\":\"v=0\"}"));
    // A newline in a peer's message must not become a log line of its own.
    callee.send(QStringLiteral("not json\n0 ERROR forged line"));
    callee.send(QStringLiteral("{\"request\":\"start\"}"));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return connectSource.count() == 1; }));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to parse json: a message of 28 bytes"));
    EXPECT_FALSE(KivTestEngine::logText().contains("forged"));
    EXPECT_FALSE(KivTestEngine::logText().contains("not json"));
    EXPECT_EQ(sink.getWebrtcStatus(), 0);
    EXPECT_FALSE(sink.padIsLinked());
    gst_object_unref(pipeline);
}

TEST(KivGstWebrtcTest, UnreachableBrokerGivesStatusSeven)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstWebrtcParam param;
    QString address = QStringLiteral("tcp://127.0.0.1:%1").arg(OutputTestSupport::freePort());
    QString uuid = QStringLiteral("u2");
    param.setBrokerAddress(address);
    param.setUuid(uuid);
    KivGstWebrtc sink(4, pipeline, nullptr, param);
    sink.connectMqttBroker();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return sink.getWebrtcStatus() == 7; }));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to MQTT connect to broker"));
    gst_object_unref(pipeline);
}

TEST(KivGstWebrtcTest, OnlyH264AndOpusBuildTheSinkBin)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstWebrtcParam param;
    KivGstWebrtc sink(5, pipeline, nullptr, param);
    EXPECT_FALSE(sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_UNKNOWN));
    EXPECT_TRUE(KivTestEngine::logText().contains("unsupported audio codec"));
    EXPECT_FALSE(sink.createGraph(MEDIA_CODEC_H265, MEDIA_CODEC_OPUS));
    EXPECT_EQ(sink.getVideoSinkPad(), nullptr);
    ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_OPUS));
    GstPad* video = sink.getVideoSinkPad();
    GstPad* audio = sink.getAudioSinkPad();
    EXPECT_NE(video, nullptr);
    EXPECT_NE(audio, nullptr);
    gst_object_unref(video);
    gst_object_unref(audio);
    // A second "start" rebuilds: the old bin leaves the pipeline.
    ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_OPUS));
    EXPECT_EQ(GST_BIN_NUMCHILDREN(pipeline), 1);
    sink.onStopGraph();
    EXPECT_EQ(GST_BIN_NUMCHILDREN(pipeline), 0);
    gst_object_unref(pipeline);
}

// The sink's bin takes the next default bin name: a pipeline that already holds that name
// refuses the bin, and the build fails instead of going on with it.
TEST(KivGstWebrtcTest, RefusedSinkBinFailsTheBuild)
{
    KivTestEngine::start();
    GstElement* pipeline = gst_pipeline_new(nullptr);
    KivGstWebrtcParam param;
    KivGstWebrtc sink(5, pipeline, nullptr, param);
    GstElement* probe = gst_bin_new(nullptr);
    const int next = QByteArray(GST_ELEMENT_NAME(probe)).mid(3).toInt() + 1;
    gst_object_unref(probe);
    gst_bin_add(GST_BIN(pipeline), gst_bin_new(("bin" + QByteArray::number(next)).constData()));

    EXPECT_FALSE(sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_OPUS));
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to add WebRTC sink bin"));
    EXPECT_EQ(sink.getVideoSinkPad(), nullptr);
    EXPECT_EQ(GST_BIN_NUMCHILDREN(pipeline), 1);
    sink.onStopGraph();
    EXPECT_EQ(GST_BIN_NUMCHILDREN(pipeline), 1);
    gst_object_unref(pipeline);
}

TEST(KivGstWebrtcTest, MediaFromEncoderTeesStartsTheOfferToTheCallee)
{
    KivTestEngine::start();
    START_BROKER(broker);
    GstElement* pipeline = gst_parse_launch(
        "videotestsrc is-live=true ! video/x-raw,width=320,height=240 ! x264enc tune=zerolatency ! "
        "h264parse ! tee name=v allow-not-linked=true "
        "audiotestsrc is-live=true ! opusenc ! tee name=a allow-not-linked=true", nullptr);
    ASSERT_NE(pipeline, nullptr);
    KivGstWebrtcParam param = sessionParam(broker, QStringLiteral("u3"));
    KivGstWebrtc sink(6, pipeline, nullptr, param);
    Callee callee;
    ASSERT_TRUE(callee.start(broker, QStringLiteral("u3")));
    sink.connectMqttBroker();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return sink.getSendTopic() == "to-callee/u3"; }));
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    ASSERT_TRUE(sink.createGraph(MEDIA_CODEC_H264, MEDIA_CODEC_OPUS));
    GstElement* videoTee = gst_bin_get_by_name(GST_BIN(pipeline), "v");
    GstElement* audioTee = gst_bin_get_by_name(GST_BIN(pipeline), "a");
    GstPad* videoPad = gst_element_request_pad_simple(videoTee, "src_%u");
    GstPad* audioPad = gst_element_request_pad_simple(audioTee, "src_%u");
    ASSERT_TRUE(sink.connectGraph(videoPad, audioPad));
    EXPECT_TRUE(sink.padIsLinked());
    ASSERT_TRUE(KivTestEngine::waitFor([&] {
        for (int i = 0; i < callee.heard.count(); ++i) {
            if (callee.request(i) == QStringLiteral("offer"))
                return true;
        }
        return false;
    }, 10000));
    for (int i = 0; i < callee.heard.count(); ++i) {
        if (callee.request(i) != QStringLiteral("offer"))
            continue;
        const QJsonObject offer = QJsonDocument::fromJson(callee.heard.at(i).at(0).toString().toUtf8()).object();
        EXPECT_EQ(offer.value("type").toInt(), 1);
        EXPECT_TRUE(offer.value("sdp").toString().contains("H264"));
        EXPECT_TRUE(offer.value("sdp").toString().contains("OPUS"));
    }
    QSignalSpy stopped(&sink, &KivGstWebrtc::webrtcStopped);
    sink.stop();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return stopped.count() == 1; }));
    EXPECT_EQ(stopped.at(0).at(0).toInt(), 6);
    EXPECT_FALSE(sink.padIsLinked());
    gst_element_set_state(pipeline, GST_STATE_NULL);
    // The sink took over the tee pads' references.
    gst_object_unref(videoTee);
    gst_object_unref(audioTee);
    gst_object_unref(pipeline);
}
