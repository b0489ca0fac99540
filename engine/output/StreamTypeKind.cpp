#include "output/StreamTypeKind.h"

#include "core/helpers/KindTable.h"
#include "core/helpers/KivGstBitrateSampler.h"
#include "core/param/KivGstFtlStreamParam.h"
#include "core/param/KivGstRtmpStreamParam.h"
#include "core/param/KivGstRtpStreamParam.h"
#include "core/param/KivGstSrtStreamParam.h"

#include <QDateTime>
#include <QUrl>
#include <gst/gst.h>

namespace {

// Transport-stream packets per datagram.
const int kDatagramPackets = 7;

// Beyond the receiver's latency, how long an ending SRT stream waits for its last packets.
const int kSrtDrainMarginMs = 100;
const int kSrtDrainLimitMs = 1000;

const FILE_FORMAT kFlv = FILE_FORMAT_FLV;

void setRtmpDestination(const KivGstStreamParam& param, GstElement*, GstElement* networkSink)
{
    const auto& rtmp = static_cast<const KivGstRtmpStreamParam&>(param);
    g_object_set(networkSink, "sync", FALSE, "location", rtmp.getRtmpUrl().toUtf8().constData(), nullptr);
}

void setFtlDestination(const KivGstStreamParam& param, GstElement* muxer, GstElement* networkSink)
{
    const auto& ftl = static_cast<const KivGstFtlStreamParam&>(param);
    g_object_set(muxer, "server", ftl.getFtlServer().toUtf8().constData(), "streamkey",
                 ftl.getFtlKey().toUtf8().constData(), nullptr);
    g_object_set(networkSink, "sync", FALSE, nullptr);
}

// The SRT socket drops what it has not delivered when it closes: at the end of the stream the
// sink waits one receiver latency and round trip, at most a second, before it lets the end pass.
GstPadProbeReturn drainSrtOnEos(GstPad*, GstPadProbeInfo* info, gpointer sink)
{
    if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) != GST_EVENT_EOS)
        return GST_PAD_PROBE_OK;
    g_autoptr(GstStructure) stats = nullptr;
    g_object_get(sink, "stats", &stats, nullptr);
    gint latencyMs = 125;
    gdouble rttMs = 0;
    if (stats) {
        gst_structure_get_int(stats, "negotiated-latency-ms", &latencyMs);
        gst_structure_get_double(stats, "rtt-ms", &rttMs);
    }
    const gint64 waitUs = qBound<gint64>(gint64(0), gint64(latencyMs + 2 * rttMs + kSrtDrainMarginMs) * 1000,
                                         gint64(kSrtDrainLimitMs) * 1000);
    g_usleep(gulong(waitUs));
    return GST_PAD_PROBE_OK;
}

void setSrtDestination(const KivGstStreamParam& param, GstElement* muxer, GstElement* networkSink)
{
    const auto& srt = static_cast<const KivGstSrtStreamParam&>(param);
    const QString uri = QString("srt://%1:%2/").arg(srt.getSrtHost()).arg(srt.getSrtPort());
    // A receiver that is not there, or goes away, fails the stream instead of holding it (and its
    // stop) in endless reconnection attempts.
    g_object_set(networkSink, "uri", uri.toUtf8().constData(), "auto-reconnect", FALSE, nullptr);
    // SRT carries datagrams: each must hold whole transport packets, seven of them as over UDP.
    g_object_set(muxer, "alignment", kDatagramPackets, nullptr);
    g_autoptr(GstPad) networkPad = gst_element_get_static_pad(networkSink, "sink");
    gst_pad_add_probe(networkPad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, drainSrtOnEos, networkSink, nullptr);
}

// An RTMP publish address names scheme, host, an application and a stream key.
bool isValidRtmpAddress(const KivGstStreamParam& param)
{
    const QUrl url(static_cast<const KivGstRtmpStreamParam&>(param).getRtmpUrl(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("rtmp") && scheme != QLatin1String("rtmps")) || url.host().isEmpty())
        return false;
    const QString path = url.path();
    const QString key = path.split(QLatin1Char('/')).last();
    return !key.isEmpty() && path.size() > key.size() + 2;
}

// The code with which the RTMP publisher reports a lost connection.
const int kRtmpConnectionLost = int(0xA00B0004);

bool readRtmpStatus(GstElement*, GstElement* networkSink, int& status)
{
    if (!networkSink)
        return false;
    int code = 0;
    g_object_get(networkSink, "stream-status", &code, nullptr);
    if (code == 0)
        status = STREAM_STATUS_STREAMING;
    else
        status = code == kRtmpConnectionLost ? STREAM_STATUS_DISCONNECTED : STREAM_STATUS_FAILED;
    return true;
}

// The FTL sink reports in the engine's own STREAM_STATUS values.
bool readFtlStatus(GstElement* muxer, GstElement*, int& status)
{
    if (!muxer)
        return false;
    g_object_get(muxer, "stream-status", &status, nullptr);
    return true;
}

double sentBitrateOf(GstElement* element)
{
    double kbps = 0.0;
    if (element)
        g_object_get(element, "sent-bitrates", &kbps, nullptr);
    return kbps;
}

double readRtmpBitrate(GstElement*, GstElement* networkSink, KivGstBitrateSampler&)
{
    return sentBitrateOf(networkSink);
}

double readFtlBitrate(GstElement* muxer, GstElement*, KivGstBitrateSampler&)
{
    return sentBitrateOf(muxer);
}

// The UDP sink counts bytes only: the sampler turns the count into a rate.
double readUdpBitrate(GstElement*, GstElement* networkSink, KivGstBitrateSampler& sampler)
{
    if (!networkSink)
        return 0.0;
    guint64 bytes = 0;
    g_object_get(networkSink, "bytes-served", &bytes, nullptr);
    return sampler.sample(bytes, QDateTime::currentMSecsSinceEpoch());
}

// clang-format off
const QList<StreamTypeKind> kStreamTypes = {
    {STREAM_TYPE_RTMP, StreamBuilder::Muxed, false,
     "flvmux", "failed to create flvmux element",
     "kivrtmpsink", "failed to create rtmp element", "failed to link to rtmp element",
     "video", "failed to link to mux element", "audio", "failed to link to mux element",
     setRtmpDestination, StreamFraming::Avc, &kFlv, MulawRule::Refused, {}, 0, isValidRtmpAddress,
     readRtmpStatus, readRtmpBitrate},
    {STREAM_TYPE_FTL, StreamBuilder::Muxed, false,
     "ftlsink", "failed to create ftlsink element",
     "fakesink", "failed to create fakesink element", "failed to link to fakesink element",
     "video", "failed to linkt to ftlsink element", "audio", "failed to link to ftlsink element",
     setFtlDestination, StreamFraming::ByteStream, nullptr, MulawRule::Refused, {MEDIA_CODEC_OPUS}, 48000,
     nullptr, readFtlStatus, readFtlBitrate},
    {STREAM_TYPE_RTP_OVER_UDP, StreamBuilder::Rtp, false, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, StreamFraming::ByteStreamInTransportStream, nullptr,
     MulawRule::OutsideTransportStream, {}, 0, nullptr, nullptr, readUdpBitrate},
    {STREAM_TYPE_RTP_OVER_HTTP, StreamBuilder::Rtp, false, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, StreamFraming::None, nullptr,
     MulawRule::OutsideTransportStream, {}, 0, nullptr, nullptr, nullptr},
    {STREAM_TYPE_RTSP, StreamBuilder::None, false, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, StreamFraming::Avc, nullptr,
     MulawRule::Accepted, {MEDIA_CODEC_AAC, MEDIA_CODEC_MULAW}, 0, nullptr, nullptr, nullptr},
    {STREAM_TYPE_SRT, StreamBuilder::Muxed, true,
     "kivtsmux", "failed to create tsmux element",
     "srtserversink", "failed to create srtserversink element", "failed to link to sink element",
     "sink_%d", "failed to link to mux element", "sink_%d", "failed to link to mux",
     setSrtDestination, StreamFraming::None, nullptr, MulawRule::Refused, {}, 0, nullptr, nullptr, nullptr},
};
// clang-format on

} // namespace

bool StreamTypeKind::h264Framing(const KivGstStreamParam& param, H264InputFormat& result) const
{
    switch (framing) {
    case StreamFraming::Avc:
        result = H264_INPUT_FORMAT_AVC;
        return true;
    case StreamFraming::ByteStream:
        result = H264_INPUT_FORMAT_BYTE_STREAM;
        return true;
    case StreamFraming::ByteStreamInTransportStream: {
        const auto* rtp = dynamic_cast<const KivGstRtpStreamParam*>(&param);
        result = H264_INPUT_FORMAT_BYTE_STREAM;
        return rtp && rtp->getPayloadType() == KivGstRtpStreamParam::PAYLOAD_TYPE_MP2T;
    }
    case StreamFraming::None:
        break;
    }
    return false;
}

const StreamTypeKind* StreamTypeKind::find(STREAM_TYPE type)
{
    return KindTable::find(kStreamTypes, &StreamTypeKind::type, type);
}

const QList<StreamTypeKind>& StreamTypeKind::all()
{
    return kStreamTypes;
}
