/*
 * Puts an encoder behind the test graph and does for its sinks what the engine's graph would do.
 * The constructor plays the pipeline first, then builds the encoder in it and links it to new tee
 * pads; ready() is true only if all of that succeeded. The add methods construct a sink and hand
 * it to connect(), which builds, links and registers it. removeSink() goes the other way and
 * relies on the graph's bus watch to learn that the sink has ended.
 */
#include "OutputTestRig.h"

#include "KivTestEngine.h"

#include "core/param/KivGstRecordParam.h"
#include "core/param/KivGstStreamParam.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "output/sink/KivGstRecordSink.h"
#include "output/sink/KivGstStreamSink.h"

using namespace ZuririVEV::Encoder;

namespace {

KivGstEncodingProfile h264AndAac(const OutputTestRig::Settings& settings)
{
    SoftwareH264EncodingProfile video;
    video.setResolution(settings.size);
    video.setFrameRate(KivGstFrameRate(settings.fps, 1));
    video.setBitrate(settings.kbps);
    // The interval is counted in frames, so using the frame rate gives a key frame each second: 30
    // frames at 30 fps.
    video.setKeyFrameInterval(unsigned(settings.fps));
    SoftwareAacEncodingProfile audio;
    audio.setBitrate(128000);
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    if (settings.audio)
        profile.addAudioProfile(&audio);
    return profile;
}

} // namespace

OutputTestRig::OutputTestRig(const Settings& settings)
    : mSettings(settings), mGraph(settings.size, settings.fps, settings.audio)
{
    mEncoder = std::make_unique<KivGstEncoder>(0, h264AndAac(settings));
    // A direct connection runs the lambda in the thread that emits the signal, with no event loop
    // needed; the id is atomic for that reason.
    QObject::connect(mEncoder.get(), &KivGstEncoder::encoderRemoved, mEncoder.get(),
                     [this](int sinkId) { mRemovedSinkId = sinkId; }, Qt::DirectConnection);
    // An early return leaves mReady false, which is how a failed set-up shows.
    if (!mGraph.play())
        return;
    KivGstSourceInfo info;
    info.setSize(settings.size);
    info.setFrameRate(settings.fps, 1);
    info.setVideoFormat(VIDEO_FORMAT_I420);
    if (!mEncoder->createGraph(&info, VIDEO_FORMAT_I420, true, settings.audio, &settings.framing,
                               false, mGraph.pipeline(), settings.regularise))
        return;
    GstPad* video = mGraph.videoTeePad();
    GstPad* audio = mGraph.audioTeePad();
    mReady = mEncoder->connectGraph(video, audio);
    // Only the references are dropped here; the tee keeps its pads.
    gst_object_unref(video);
    if (audio)
        gst_object_unref(audio);
}

OutputTestRig::~OutputTestRig()
{
    // Sinks are taken down while the encoder and the pipeline still exist.
    for (auto& sink : mSinks)
        sink->onStopGraph();
    mSinks.clear();
}

KivGstSink* OutputTestRig::connect(std::unique_ptr<KivGstSink> sink, std::unique_ptr<KivTestSinkCount>* sent)
{
    const MEDIA_CODEC audio = mSettings.audio ? MEDIA_CODEC_AAC : MEDIA_CODEC_UNKNOWN;
    if (!sink->createGraph(MEDIA_CODEC_H264, audio, mEncoder->getInputFormat(KIV_MEDIA_TYPE_VIDEO)))
        return nullptr;
    // The bin exists only after createGraph(), and data can flow from connectGraph() on, so the
    // counter belongs between the two.
    if (sent)
        *sent = std::make_unique<KivTestSinkCount>(mGraph.pipeline(), sink->getId());
    GstPad* audioPad = mSettings.audio ? mEncoder->getTeeSrcPad(KIV_MEDIA_TYPE_AUDIO) : nullptr;
    if (!sink->connectGraph(mEncoder->getTeeSrcPad(KIV_MEDIA_TYPE_VIDEO), audioPad)) {
        // Undoes createGraph() after a failed link; the sink itself goes with its unique_ptr on
        // return.
        sink->onStopGraph();
        return nullptr;
    }
    // The id has to be read before the move empties the pointer. The returned pointer is borrowed:
    // mSinks owns the sink until removeSink() or the destructor.
    mEncoder->addSink(sink->getId());
    mSinks.push_back(std::move(sink));
    return mSinks.back().get();
}

KivGstSink* OutputTestRig::addRecord(int id, FILE_FORMAT format, const QString& path)
{
    KivGstRecordParam param(format, path);
    return connect(std::make_unique<KivGstRecordSink>(id, mGraph.pipeline(), &param, &mCallbackData));
}

KivGstSink* OutputTestRig::addRecord(int id, FILE_FORMAT format, const QString& path,
                                     std::unique_ptr<KivTestSinkCount>& sent)
{
    KivGstRecordParam param(format, path);
    return connect(std::make_unique<KivGstRecordSink>(id, mGraph.pipeline(), &param, &mCallbackData), &sent);
}

KivGstSink* OutputTestRig::addStream(int id, KivGstStreamParam& param)
{
    return connect(
        std::make_unique<KivGstStreamSink>(id, mGraph.pipeline(), param, &mCallbackData, -1));
}

KivGstSink* OutputTestRig::sink(int id)
{
    for (auto& sink : mSinks) {
        if (sink->getId() == id)
            return sink.get();
    }
    return nullptr;
}

bool OutputTestRig::removeSink(int id, int timeoutMs)
{
    KivGstSink* stopping = sink(id);
    if (!stopping)
        return false;
    stopping->stop();
    // On a time-out the sink stays in mSinks, and the destructor takes it down.
    if (!mGraph.waitForSinkStopped(id, timeoutMs))
        return false;
    // Read before removeSink() changes the count. The encoderRemoved signal is waited for only
    // when the last sink goes.
    const bool last = mEncoder->getSinkCount() == 1;
    mEncoder->removeSink(id);
    if (last && !KivTestEngine::waitFor([&] { return mRemovedSinkId == id; }, timeoutMs))
        return false;
    stopping->onStopGraph();
    // Erasing destroys the sink that the local pointer refers to, so it comes last.
    std::erase_if(mSinks, [id](const auto& sink) { return sink->getId() == id; });
    return true;
}
