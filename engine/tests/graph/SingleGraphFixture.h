#pragma once

#include "CaptureTestElements.h"
#include "KivElementChangeTestAccess.h"
#include "KivTestEngine.h"
#include "KivTestSources.h"

#include "graph/variants/KivGstSingleGraph.h"
#include "core/param/KivGstRecordParam.h"
#include "output/encoder/KivGstEncoder.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "output/sink/KivGstRecordSink.h"
#include "source/VideoCaptureSource.h"

#include <QList>
#include <QMutexLocker>
#include <QStringList>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// A capture card of a chosen model whose input may be HDR.
class KivTestCaptureCard : public VideoCaptureSource {
public:
    explicit KivTestCaptureCard(int id, KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE,
                                bool hdr = false)
        : VideoCaptureSource(id, false, true, false), mHdr(hdr)
    {
        setDevicePath(QStringLiteral("0&&0&&1133&&2085&&9"));
        mProduct = product;
    }
    bool isHdrSource() override { return mHdr; }

private:
    bool mHdr;
};

// Opens the protected parts of a single-source graph variant to the tests.
template <typename Graph>
class KivTestOpenGraph : public Graph {
public:
    template <typename... Args>
    explicit KivTestOpenGraph(Args... args) : Graph(args...)
    {
    }
    void connectFilmSignals(Source* film) override
    {
        if (!KivTestFilmSource::connectTo(this, film))
            Graph::connectFilmSignals(film);
    }
    using Graph::checkFilmSourceParam;
    using Graph::doPerfectTime;
    using Graph::isBeautyFaceEnabled;
    using Graph::updateSourceInfo;
    using Graph::getCaptureElement;
    using Graph::getGraphVideoSourceInfo;
    using Graph::getVideoTeeSrcPad;
    using Graph::hdrTee;
    using Graph::addDynamicSource;
    using Graph::mAudioMixer;
    GstElement*& mAudioTee = this->outputs().tees().audioTee;
    using Graph::removeDynamicSource;
    // The element-change turn, counted and held by hand.
    QSemaphore& mElementChangeLock = KivElementChangeTestAccess::turn(this->elementChanges());
    using Graph::outputs;
    using Graph::whileGraphChanges;
    using Graph::mRunning;
    GstElement*& mOutputTee = this->outputs().tees().outputTee;
    using Graph::sources;
    using Graph::preview;
    GstElement*& mVideoTee = this->outputs().tees().videoTee;
    KivGstEncoder* connectEncoder(int encoderId, InputFormat* format)
    {
        return this->outputs().encoding().connectEncoder(encoderId, format);
    }
    using Graph::needBeautyface;
    using Graph::reconnectBeautyface;

    // Files a source as created and attached, under the next source id.
    template <typename SourceClass, typename... Args>
    SourceClass* attach(int kind, Args... args)
    {
        auto* source = new SourceClass(this->sourceCreation().takeSourceId(), args...);
        this->sources().add(kind, source);
        this->sources().attach(source);
        return source;
    }
    void setVideoOutputFamily(VIDEO_OUTPUT output) { this->mVideoOutput = output; }
    void setAnimation(bool on) { this->effects().enableAnimation(on, {false, {}, {}, this->elementChanges()}); }
    // Runs a reconnection and returns once its change is complete, as the effect switches do.
    void switchBeautyFace(Source* source)
    {
        reconnectBeautyface(source);
        mElementChangeLock.acquire();
        mElementChangeLock.release();
    }
    void switchRemoveBackground(Source* source)
    {
        this->reconnectRemoveBackground(source);
        mElementChangeLock.acquire();
        mElementChangeLock.release();
    }
    void switchKeystone(Source* source, ZuririVEV::KivGstKeystoneCorrectionBaseParam* param)
    {
        this->reconnectKeystoneCorrection(source, param);
        mElementChangeLock.acquire();
        mElementChangeLock.release();
    }
    GstElement* element(const char* factory) const;
    // Builds the capture branch into a new pipeline without playing it.
    bool build(GstElement** video, GstElement** audio)
    {
        this->mPipeline = GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr)));
        return this->getCaptureElement(this->mPipeline, video, audio);
    }
};

class SingleGraphTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        CaptureTestElements::registerVendorCaptureElements();
    }

    // A test card delivering NV12 at 320x240, 30 fps.
    template <typename Graph>
    KivTestCaptureCard* addCard(Graph& graph, KivGstDevice::PRODUCT product = KivGstDevice::PRODUCT_NONE,
                                bool hdr = false, VIDEO_FORMAT format = VIDEO_FORMAT_NV12)
    {
        auto* card = graph.template attach<KivTestCaptureCard>(SOURCE_TYPE_VIDEO_CAPTURE, product, hdr);
        card->setProperty(QSize(320, 240), format, KivGstFrameRate(30, 1));
        return card;
    }
};

// Starts a Matroska recording of the graph's output through a new H.264 (and AAC) encoder; null
// when the encoder or the sink cannot join the graph.
template <typename Graph>
KivGstRecordSink* startRecording(Graph& graph, const QString& path, bool withAudio)
{
    using namespace ZuririVEV::Encoder;
    KivGstEncodingProfile profile;
    SoftwareH264EncodingProfile video;
    video.setResolution(QSize(320, 240));
    video.setFrameRate(KivGstFrameRate(30, 1));
    profile.addVideoProfile(&video);
    SoftwareAacEncodingProfile audio;
    if (withAudio)
        profile.addAudioProfile(&audio);
    auto* encoder = new KivGstEncoder(int(graph.outputs().encoders().size()), profile);
    QObject::connect(encoder, &KivGstEncoder::encoderRemoved, &graph, &KivGstBaseGraph::onEncoderRemoved);
    graph.outputs().addEncoder(encoder);
    InputFormat avc = H264_INPUT_FORMAT_AVC;
    if (graph.connectEncoder(encoder->getId(), &avc) != encoder)
        return nullptr;
    const int sinkId = int(graph.outputs().sinks().size());
    KivGstRecordParam param(FILE_FORMAT_MKV, path);
    auto* sink = new KivGstRecordSink(sinkId, graph.getPipeline(), &param,
                                      new SinkCallbackData{&graph, sinkId, encoder->getId()});
    const MEDIA_CODEC audioCodec = withAudio ? MEDIA_CODEC_AAC : MEDIA_CODEC_UNKNOWN;
    // The sink keeps the tee pads it is given.
    const bool joined = sink->createGraph(MEDIA_CODEC_H264, audioCodec,
                                          encoder->getInputFormat(KIV_MEDIA_TYPE_VIDEO))
                        && sink->connectGraph(encoder->getTeeSrcPad(KIV_MEDIA_TYPE_VIDEO),
                                              withAudio ? encoder->getTeeSrcPad(KIV_MEDIA_TYPE_AUDIO)
                                                        : nullptr);
    if (!joined) {
        delete sink->getSinkCallbackData();
        delete sink;
        return nullptr;
    }
    encoder->addSink(sinkId);
    graph.whileGraphChanges([&] { graph.outputs().addSink(sink); });
    return sink;
}

// Stops a recording and waits until the graph has deleted its sink.
bool stopRecording(KivGstBaseGraph& graph, KivGstRecordSink* sink);

// Plays a built capture branch into fake sinks, the video after a download element when one is
// named, and lets it run a moment; false when a sink cannot be linked or the pipeline refuses.
bool playIntoFakeSinks(GstElement* pipeline, GstElement* video, GstElement* audio, const char* download = nullptr);

// Factory names of every element in the bin, recursively.
QStringList factoriesIn(GstElement* bin);

template <typename Graph>
GstElement* KivTestOpenGraph<Graph>::element(const char* factory) const
{
    GstIterator* it = gst_bin_iterate_recurse(GST_BIN(this->mPipeline));
    GValue item = G_VALUE_INIT;
    GstElement* found = nullptr;
    while (!found && gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory* made = gst_element_get_factory(element);
        if (made && g_str_equal(GST_OBJECT_NAME(made), factory))
            found = element;
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return found;
}
