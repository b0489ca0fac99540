#include "source/webrtc/KivGstWebrtcSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "source/SampleRelay.h"

#include <QJsonObject>
#include <QTimer>

#include <memory>

#define KIV_LOG_MODULE "WebrtcSource"

namespace {

bool syncAll(std::initializer_list<GstElement*> elements)
{
    for (GstElement* element : elements) {
        if (element && !gst_element_sync_state_with_parent(element)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to sync state with parent");
            return false;
        }
    }
    return true;
}

} // namespace

// What differs between the video and the audio bridge.
struct KivGstWebrtcSource::BridgeKind {
    KIV_MEDIA_TYPE type;
    MEDIA_CODEC codec;
    const char* depay;
    const char* decoder;
    const char* unsupported;
    const char* depayFailure;
    GCallback frameCb;
};

KivGstWebrtcSource::KivGstWebrtcSource(int id, KivGstWebrtcParam& param)
    : MultipleOutputSource(id, SOURCE_TYPE_WEBRTC, false, false),
      KivWebrtcSignalling(KIV_LOG_MODULE),
      mParam(param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
}

// The elements may outlive the source in a pipeline: none of their signals may reach it then.
KivGstWebrtcSource::~KivGstWebrtcSource()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    stopChecking();
    for (GstElement* element : {mWebrtc, mVideo.typefind, mVideo.appsink, mAudio.typefind, mAudio.appsink}) {
        if (!element)
            continue;
        g_signal_handlers_disconnect_by_data(element, this);
    }
    releaseOutputPad(&mVideoOutputPad);
    releaseOutputPad(&mAudioOutputPad);
}

void KivGstWebrtcSource::setAudioMonitor(QString device, bool monitoring)
{
    mMonitorDevice = device;
    mMonitoring = monitoring;
}

void KivGstWebrtcSource::setMediaCallback(MediaCallback callback, void* userData)
{
    mMediaCallback = callback;
    mMediaUserData = userData;
}

// The callee only answers: no offer is made here.
bool KivGstWebrtcSource::onCreateGraph(GstElement**)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mWebrtc = GraphHelper::addElementToPipeline(mPipeline, "webrtcbin", nullptr);
    if (!mWebrtc) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create webrtc element");
        return false;
    }
    g_object_set(mWebrtc, "stun-server", mParam.getStunServerAddress().toUtf8().constData(),
                 "turn-server", mParam.getTurnServerAddress().toUtf8().constData(), nullptr);
    g_signal_connect(mWebrtc, "pad-added", G_CALLBACK(onPadAdded), this);
    watchIceCandidates();
    connectMqttBroker();
    return true;
}

void KivGstWebrtcSource::connectMqttBroker()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KivWebrtcSignalling::connectMqttBroker(this, mParam.getBrokerAddress(),
                                           QStringLiteral("callee_%1").arg(mParam.getUuid()));
}

// Every (re)connection asks at once and then keeps asking; one timer serves all connections.
void KivGstWebrtcSource::onConnected(bool error)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (error) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to MQTT connect to broker");
        return;
    }
    setSendTopic(QStringLiteral("from-callee/%1").arg(mParam.getUuid()));
    mMqtt->subscribe(QStringLiteral("to-callee/%1").arg(mParam.getUuid()));
    onCheck();
    if (!mCheckTimer) {
        mCheckTimer = new QTimer(this);
        connect(mCheckTimer, &QTimer::timeout, this, &KivGstWebrtcSource::onCheck);
    }
    mCheckTimer->start(kCheckIntervalMs);
}

void KivGstWebrtcSource::onCheck()
{
    publish(request("areyouready"));
}

void KivGstWebrtcSource::stopChecking()
{
    if (!mCheckTimer)
        return;
    mCheckTimer->stop();
    mCheckTimer->deleteLater();
    mCheckTimer = nullptr;
}

void KivGstWebrtcSource::onMessageArrived(QString message)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QJsonObject object;
    if (!parseMessage(message, object))
        return;
    const QString name = object.value(QStringLiteral("request")).toString();
    if (name == QStringLiteral("ready")) {
        stopChecking();
        publish(request("start"));
    } else if (name == QStringLiteral("offer")) {
        if (applyRemoteDescription(object))
            createDescription("create-answer");
    } else if (name == QStringLiteral("trickle")) {
        addIceCandidate(object);
    }
}

void KivGstWebrtcSource::onPadAdded(GstElement*, GstPad* pad, gpointer source)
{
    if (GST_PAD_DIRECTION(pad) == GST_PAD_SRC)
        static_cast<KivGstWebrtcSource*>(source)->onIncomingStream(pad);
}

void KivGstWebrtcSource::onIncomingStream(GstPad* pad)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const KIV_MEDIA_TYPE type = GraphHelper::getPadType(pad);
    const MEDIA_CODEC codec = GraphHelper::getPadCodec(pad);
    Bridge* bridge = nullptr;
    if (type == KIV_MEDIA_TYPE_VIDEO) {
        if (!createVideoGraph(codec)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create video graph");
            return;
        }
        bridge = &mVideo;
    } else if (type == KIV_MEDIA_TYPE_AUDIO) {
        if (!createAudioGraph(codec)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create audio graph");
            return;
        }
        bridge = &mAudio;
    } else {
        KIVLOG(LOG_LEVEL_ERROR, "unknow media type");
        return;
    }
    if (!syncBridge(*bridge) || !GraphHelper::connect(pad, bridge->depay))
        KIVLOG(LOG_LEVEL_ERROR, "failed to link pad to sink");
}

bool KivGstWebrtcSource::createVideoGraph(MEDIA_CODEC codec)
{
    static const BridgeKind kind{KIV_MEDIA_TYPE_VIDEO, MEDIA_CODEC_H264, "rtph264depay", "avdec_h264",
                                 "unsupport video codec", "failed to create decode element",
                                 G_CALLBACK(videoFrameCb)};
    return createBridge(kind, codec);
}

bool KivGstWebrtcSource::createAudioGraph(MEDIA_CODEC codec)
{
    static const BridgeKind kind{KIV_MEDIA_TYPE_AUDIO, MEDIA_CODEC_OPUS, "rtpopusdepay", "opusdec",
                                 "unsupport audio codec", "failed to create depay element",
                                 G_CALLBACK(audioFrameCb)};
    return createBridge(kind, codec);
}

// A bridge that cannot be completed leaves nothing behind in the pipeline.
bool KivGstWebrtcSource::createBridge(const BridgeKind& kind, MEDIA_CODEC codec)
{
    if (codec != kind.codec) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", kind.unsupported);
        return false;
    }
    Bridge& bridge = kind.type == KIV_MEDIA_TYPE_VIDEO ? mVideo : mAudio;
    if (bridge.depay) {
        KIVLOG(LOG_LEVEL_ERROR, "a stream of this media type is received already");
        return false;
    }
    if (makeBridgeElements(kind, bridge)
        && gst_element_link_many(bridge.depay, bridge.decoder, bridge.typefind, bridge.appsink, nullptr))
        return true;
    if (bridge.appsink)
        KIVLOG(LOG_LEVEL_ERROR, "failed to link element");
    for (GstElement** element : {&bridge.depay, &bridge.decoder, &bridge.typefind, &bridge.appsink})
        GraphHelper::removeElement(mPipeline, element);
    return false;
}

bool KivGstWebrtcSource::makeBridgeElements(const BridgeKind& kind, Bridge& bridge)
{
    bridge.depay = GraphHelper::addElementToPipeline(mPipeline, kind.depay, nullptr);
    if (!bridge.depay) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", kind.depayFailure);
        return false;
    }
    bridge.decoder = GraphHelper::addElementToPipeline(mPipeline, kind.decoder, nullptr);
    if (!bridge.decoder) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create decode element");
        return false;
    }
    bridge.typefind = GraphHelper::addElementToPipeline(mPipeline, "typefind", nullptr);
    if (!bridge.typefind) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create typefind element");
        return false;
    }
    g_signal_connect(bridge.typefind, "have-type", G_CALLBACK(typefoundCb), this);
    bridge.appsink = GraphHelper::addElementToPipeline(mPipeline, "appsink", nullptr);
    if (!bridge.appsink) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create appsink element");
        return false;
    }
    // Added to a playing live pipeline, a sink that waited for preroll would pause all of it.
    g_object_set(bridge.appsink, "sync", TRUE, "emit-signals", TRUE, "async", FALSE, nullptr);
    g_signal_connect(bridge.appsink, "new-sample", kind.frameCb, this);
    return true;
}

// Downstream first, so that no element pushes into one that is not running yet.
bool KivGstWebrtcSource::syncBridge(const Bridge& bridge)
{
    return syncAll({bridge.appsink, bridge.typefind, bridge.decoder, bridge.depay});
}

// The type finder reports before it lets the first buffer through.
void KivGstWebrtcSource::typefoundCb(GstElement*, guint, GstCaps* caps, gpointer source)
{
    auto* self = static_cast<KivGstWebrtcSource*>(source);
    const KIV_MEDIA_TYPE type = GraphHelper::getPadType(caps);
    if (type == KIV_MEDIA_TYPE_VIDEO)
        self->onVideoTypeFound(caps);
    else if (type == KIV_MEDIA_TYPE_AUDIO)
        self->onAudioTypeFound(caps);
    else
        KIVLOG(LOG_LEVEL_ERROR, "unknow media type");
}

GstElement* KivGstWebrtcSource::addAppSrc(GstCaps* caps)
{
    GstElement* appsrc = GraphHelper::addElementToPipeline(mPipeline, "appsrc", nullptr);
    if (!appsrc) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create appsrc element");
        return nullptr;
    }
    g_object_set(appsrc, "do-timestamp", TRUE, "is-live", TRUE, "format", GST_FORMAT_TIME, "caps",
                 caps, nullptr);
    return appsrc;
}

void KivGstWebrtcSource::onVideoTypeFound(GstCaps* caps)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mSourceInfo.setVideoFormat(GraphHelper::getPadVideoFormat(caps));
    mSourceInfo.setSize(GraphHelper::getCapsResolution(caps));
    KivGstFrameRate rate = GraphHelper::getCapsFrameRate(caps);
    mSourceInfo.setFrameRate(rate.getFrameRateN(), rate.getFrameRateD());
    mVideo.appsrc = addAppSrc(caps);
    if (!mVideo.appsrc || !syncAll({mVideo.appsrc}))
        return;
    setVideoSourceLastElement(mVideo.appsrc);
    handOver(KIV_MEDIA_TYPE_VIDEO, getVideoSourceLastSrcPad(), &mVideoOutputPad, mVideo);
}

// app source → delay → volume → level → tee → queue (the audio output), and the monitor on the tee.
void KivGstWebrtcSource::onAudioTypeFound(GstCaps* caps)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    mAudio.appsrc = addAppSrc(caps);
    if (!mAudio.appsrc)
        return;
    GstPad* delayOutput = nullptr;
    if (!connectToAudioDelay(mPipeline, mAudio.appsrc, &delayOutput)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to audio delay");
        return;
    }
    KivGst::Handle<GstPad> pad = KivGst::adopt(delayOutput);
    // Without the tee and its queue there is no audio output to offer.
    if (!connectAudioMonitorTee(pad.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect audio monitor");
        return;
    }
    connectAudioMonitor();
    if (!syncAll({mAudioQueue, mAudioTee, mLevelElement, mVolumeElement, mDelayElement,
                  mAudio.appsrc}))
        return;
    handOver(KIV_MEDIA_TYPE_AUDIO, getAudioSourceLastSrcPad(), &mAudioOutputPad, mAudio);
}

bool KivGstWebrtcSource::connectAudioMonitorTee(GstPad* previous)
{
    GstPad* next = nullptr;
    if (!connectToAudioVolume(mPipeline, previous, &next))
        return false;
    KivGst::Handle<GstPad> pad = KivGst::adopt(next);
    if (!connectToAudioLevel(mPipeline, pad.get(), &next, QStringLiteral("level_%1").arg(mId)))
        return false;
    pad = KivGst::adopt(next);
    mAudioTee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!mAudioTee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        return false;
    }
    mAudioQueue = GraphHelper::addElementToPipeline(mPipeline, "queue", nullptr);
    if (!mAudioQueue) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create queue element");
        return false;
    }
    if (!GraphHelper::connect(pad.get(), mAudioTee) || !gst_element_link(mAudioTee, mAudioQueue)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to tee element");
        return false;
    }
    setAudioSourceLastElement(mAudioQueue);
    return true;
}

// The audio output goes on without a monitor, also when no output device can be opened.
void KivGstWebrtcSource::connectAudioMonitor()
{
    if (connectToAudioMonitor(mPipeline, mAudioTee)) {
        g_object_set(mMonitorSink, "async", FALSE, nullptr);
        if (gst_element_sync_state_with_parent(mMonitorBin))
            return;
    }
    GraphHelper::removeElement(mPipeline, &mMonitorBin);
    mMonitorSink = nullptr;
    KIVLOG(LOG_LEVEL_ERROR, "failed to add audio monitor");
}

// Frames flow only into an output that the graph has linked: an unlinked app source would
// fail the pipeline.
void KivGstWebrtcSource::handOver(KIV_MEDIA_TYPE type, GstPad* pad, GstPad** outPad, Bridge& bridge)
{
    if (!mMediaCallback) {
        KIVLOG(LOG_LEVEL_WARNING, "no media callback: the %s output is not used",
               type == KIV_MEDIA_TYPE_VIDEO ? "video" : "audio");
        return;
    }
    GstPad* out = nullptr;
    mMediaCallback(type, pad, mMediaUserData, &out, this);
    releaseOutputPad(outPad);
    *outPad = out;
    bridge.open = gst_pad_is_linked(pad);
    if (!bridge.open)
        KIVLOG(LOG_LEVEL_ERROR, "the graph did not link the %s output",
               type == KIV_MEDIA_TYPE_VIDEO ? "video" : "audio");
}

GstFlowReturn KivGstWebrtcSource::videoFrameCb(GstElement* appsink, gpointer source)
{
    static_cast<KivGstWebrtcSource*>(source)->pushFrame(KIV_MEDIA_TYPE_VIDEO, appsink);
    return GST_FLOW_OK;
}

GstFlowReturn KivGstWebrtcSource::audioFrameCb(GstElement* appsink, gpointer source)
{
    static_cast<KivGstWebrtcSource*>(source)->pushFrame(KIV_MEDIA_TYPE_AUDIO, appsink);
    return GST_FLOW_OK;
}

// The live app source stamps each buffer as it arrives; a frame without one is dropped.
void KivGstWebrtcSource::pushFrame(KIV_MEDIA_TYPE type, GstElement* appsink)
{
    const Bridge& bridge = type == KIV_MEDIA_TYPE_VIDEO ? mVideo : mAudio;
    relayUnstampedSample(appsink, bridge.appsrc, bridge.open);
}

// A pad handed back by the graph: a request pad goes back to its element before it is dropped.
void KivGstWebrtcSource::releaseOutputPad(GstPad** pad)
{
    if (!*pad)
        return;
    GstPadTemplate* padTemplate = GST_PAD_PAD_TEMPLATE(*pad);
    if (padTemplate && GST_PAD_TEMPLATE_PRESENCE(padTemplate) == GST_PAD_REQUEST) {
        g_autoptr(GstElement) parent = gst_pad_get_parent_element(*pad);
        if (parent)
            gst_element_release_request_pad(parent, *pad);
    }
    gst_object_unref(*pad);
    *pad = nullptr;
}

bool KivGstWebrtcSource::syncSourceWithGraph()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // From the mixer's side back to the connection, so that nothing pushes into a stopped element.
    return syncAll({mMonitorBin, mAudioQueue, mAudioTee, mLevelElement, mVolumeElement, mDelayElement,
                    mAudio.appsrc, mAudio.appsink, mAudio.typefind, mAudio.decoder, mAudio.depay,
                    mVideo.appsrc, mVideo.appsink, mVideo.typefind, mVideo.decoder, mVideo.depay, mWebrtc});
}

GstElement* KivGstWebrtcSource::getConvertAudioBin()
{
    if (!MultipleOutputSource::getConvertAudioBin())
        setConvertAudioBin(gst_bin_new(nullptr));
    return MultipleOutputSource::getConvertAudioBin();
}

bool KivGstWebrtcSource::removeGraph(GstElement* pipeline)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    setMixerSinkPad(nullptr);
    releaseOutputPad(&mVideoOutputPad);
    releaseOutputPad(&mAudioOutputPad);
    mVideo.open = false;
    mAudio.open = false;
    // Each app sink leaves before its app source, after the last frame it was pushing.
    for (GstElement** element :
         {&mWebrtc, &mVideo.depay, &mVideo.decoder, &mVideo.typefind, &mVideo.appsink, &mVideo.appsrc,
          &mAudio.depay, &mAudio.decoder, &mAudio.typefind, &mAudio.appsink, &mAudio.appsrc,
          &mDelayElement, &mVolumeElement, &mLevelElement, &mAudioTee, &mAudioQueue, &mMonitorBin})
        GraphHelper::removeElement(pipeline, element);
    mMonitorSink = nullptr;
    mVideoPreprocessorBin = nullptr;
    if (!MultipleOutputSource::removeGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to remove elements from the graph");
        return false;
    }
    return true;
}
