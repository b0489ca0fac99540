/*
 * Creates the graph's encoders, decides which audio and video each one gets, and links them to the
 * graph. addEncoder() registers an encoder under an id, createEncoder() builds it from the sources
 * and tees present at that moment, and connectEncoder() then requests tee pads and hands them to
 * it. Pass-through encoders are fed from a capture source's own tee, the others from the tees the
 * graph shares. Look-ups and changes of the encoder registry happen under the graph change lock;
 * building and linking do not take it themselves.
 */
#include "graph/parts/outputs/KivGstGraphEncoders.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstSourceInfo.h"
#include "graph/parts/outputs/KivGstGraphOutputHost.h"
#include "graph/parts/outputs/KivGstGraphOutputs.h"
#include "graph/parts/outputs/KivGstGraphTees.h"
#include "graph/parts/sources/KivGstSourceTable.h"
#include "output/GraphHelperOutputRules.h"
#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/KivGstEncoder.h"
#include "source/Source.h"
#include "source/VideoAudioCaptureSource.h"
#include "source/VideoCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
// The codec of what a source's tee carries now, read from a pad that is given back at once.
MEDIA_CODEC teeCodec(GstElement* tee)
{
    // A null tee and a refused pad both end as an unknown codec.
    KivGst::Handle<GstPad> pad = KivGst::adopt(tee ? gst_element_request_pad_simple(tee, "src_%u") : nullptr);
    if (!pad)
        return MEDIA_CODEC_UNKNOWN;
    const MEDIA_CODEC codec = GraphHelper::getPadCodec(pad.get());
    // A requested pad stays on its tee until it is released, so each query would otherwise leave
    // an unlinked pad behind.
    GraphHelper::releaseTeePad(pad.get());
    return codec;
}
} // namespace

KivGstGraphEncoders::KivGstGraphEncoders(KivGstGraphOutputHost& host, KivGstGraphOutputs& outputs,
                                         KivGstGraphTees& tees, QRecursiveMutex& graphChangeLock)
    : mHost(host), mOutputs(outputs), mTees(tees), mGraphChangeLock(graphChangeLock)
{
}

// Returns the new encoder's id, or -1 when the profile has neither video nor audio. Extra profiles
// bring a warning, not a failure: with two video profiles the encoder is still added, and the code
// here reads the one at index 0.
int KivGstGraphEncoders::addEncoder(const KivGstEncodingProfile& profile)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (profile.getVideoProfileCount() == 0 && profile.getAudioProfileCount() == 0) {
        KIVLOG(LOG_LEVEL_ERROR, "No encoding profile.");
        return -1;
    }
    if (profile.getVideoProfileCount() >= 2)
        KIVLOG(LOG_LEVEL_WARNING, "Only support one video profile. Take the first one to add.");
    if (profile.getAudioProfileCount() >= 2)
        KIVLOG(LOG_LEVEL_WARNING, "Only support one audio profile. Take the first one to add.");
    QMutexLocker locker(&mGraphChangeLock);
    // The registry holds this raw pointer until deleteEncoder() deletes it. The encoder is watched
    // before it is registered, so it cannot be found by id unwatched.
    auto* encoder = new KivGstEncoder(mOutputs.takeEncoderId(), profile);
    mHost.outputWatchEncoder(encoder);
    mOutputs.addEncoder(encoder);
    return encoder->getId();
}

bool KivGstGraphEncoders::deleteEncoder(int id)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    QMutexLocker locker(&mGraphChangeLock);
    KivGstEncoder* encoder = mOutputs.findEncoder(id, false);
    if (!encoder) {
        KIVLOG(LOG_LEVEL_WARNING, "encoder id %d not found", id);
        return false;
    }
    // An encoder that still has sinks is kept; the caller has to remove them first and call again.
    if (encoder->getSinkCount() > 0) {
        KIVLOG(LOG_LEVEL_WARNING, "Remove related sinks before deleting encoder.");
        return false;
    }
    delete mOutputs.findEncoder(id, true);
    return true;
}

int KivGstGraphEncoders::videoAudioCaptureSourceCount()
{
    const KivGstSourceTable& sources = mHost.outputSources();
    // The loop dereferences the table's raw source pointers, which is why the whole walk runs
    // inside whileHeld().
    return sources.whileHeld([&sources] {
        int count = 0;
        for (Source* source : sources.ofKind(SOURCE_TYPE_VIDEO_CAPTURE)) {
            // A source counts by its media format, so a plain camera of the same kind is left out.
            auto* capture = dynamic_cast<VideoCaptureSource*>(source);
            if (capture && GraphHelper::isVideoAudioCapture(capture->getVideoMediaFormat()))
                ++count;
        }
        return count;
    });
}

// Pass-through needs a single origin: exactly one audio capture source or exactly one combined
// video and audio source. Two combined sources and no audio capture source give false.
bool KivGstGraphEncoders::hasAudio(bool passThrough)
{
    const KivGstSourceTable& sources = mHost.outputSources();
    if (passThrough)
        return sources.count(SOURCE_TYPE_AUDIO_CAPTURE) == 1 || videoAudioCaptureSourceCount() == 1;
    // Without the flag, audio still counts when a single film is the origin, no audio capture
    // source exists and the audio tee is already there.
    return mTees.hasAudioTee
           || (sources.count(SOURCE_TYPE_AUDIO_CAPTURE) == 0 && sources.count(SOURCE_TYPE_FILM) == 1 && mTees.audioTee);
}

bool KivGstGraphEncoders::hasVideo(bool passThrough)
{
    // Pass-through copies one camera's stream, so zero or two capture sources mean no video;
    // otherwise either shared tee is enough.
    if (passThrough)
        return mHost.outputSources().count(SOURCE_TYPE_VIDEO_CAPTURE) == 1;
    return mTees.videoTee || mTees.outputTee;
}

bool KivGstGraphEncoders::encoderHasAudio(KivGstEncoder* encoder)
{
    return hasAudio(encoder->isAudioPassThroughMode());
}

bool KivGstGraphEncoders::encoderHasVideo(KivGstEncoder* encoder)
{
    return hasVideo(encoder->isVideoPassThroughMode());
}

MEDIA_CODEC KivGstGraphEncoders::videoOutputCodec(VIDEO_ENCODER& encoder)
{
    // A non-zero encoder type settles the codec by itself. Zero leaves it to what the capture
    // source delivers, which is clear only when there is exactly one.
    if (encoder != VIDEO_ENCODER(0))
        return GraphHelper::getVideoCodecByEncoder(encoder);
    const KivGstSourceTable& sources = mHost.outputSources();
    if (sources.count(SOURCE_TYPE_VIDEO_CAPTURE) != 1)
        return MEDIA_CODEC_UNKNOWN;
    return teeCodec(sources.first(SOURCE_TYPE_VIDEO_CAPTURE)->getSourceTeeElement());
}

MEDIA_CODEC KivGstGraphEncoders::audioOutputCodec(AUDIO_ENCODER& encoder)
{
    if (encoder != AUDIO_ENCODER(0))
        return GraphHelper::getAudioCodecByEncoder(encoder);
    const KivGstSourceTable& sources = mHost.outputSources();
    // The kinds are combined as a mask, so a combined source is consulted only when there is
    // neither an audio capture source nor a film. One film alone ends as unknown, while one film
    // plus one audio capture source reads the latter's tee.
    if (sources.count(SOURCE_TYPE_AUDIO_CAPTURE | SOURCE_TYPE_FILM) == 0 && videoAudioCaptureSourceCount() == 1) {
        for (Source* source : sources.ofKind(SOURCE_TYPE_VIDEO_CAPTURE)) {
            if (auto* combined = dynamic_cast<VideoAudioCaptureSource*>(source))
                return teeCodec(combined->getAudioSourceTeeElement());
        }
        return MEDIA_CODEC_UNKNOWN;
    }
    if (sources.count(SOURCE_TYPE_AUDIO_CAPTURE) == 1)
        return teeCodec(sources.first(SOURCE_TYPE_AUDIO_CAPTURE)->getSourceTeeElement());
    return MEDIA_CODEC_UNKNOWN;
}

// A stream the encoder does not get is not checked, so a video-only encoder passes without any
// audio codec.
bool KivGstGraphEncoders::checkOutputCodecs(KivGstEncoder* encoder)
{
    VIDEO_ENCODER videoType = VIDEO_ENCODER(encoder->getVideoEncoderType());
    AUDIO_ENCODER audioType = AUDIO_ENCODER(encoder->getAudioEncoderType());
    if (encoderHasVideo(encoder) && videoOutputCodec(videoType) == MEDIA_CODEC_UNKNOWN) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown video codec");
        return false;
    }
    if (encoderHasAudio(encoder) && audioOutputCodec(audioType) == MEDIA_CODEC_UNKNOWN) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown audio codec");
        return false;
    }
    return true;
}

bool KivGstGraphEncoders::consumesAudioTee(KivGstEncoder* encoder)
{
    // False for an encoder that passes through the audio of the one combined source, since it
    // bypasses the shared tee. With two combined sources the same encoder counts as a consumer if
    // the graph has shared audio.
    return hasAudio(false) && !(videoAudioCaptureSourceCount() == 1 && encoder->isAudioPassThroughMode());
}

bool KivGstGraphEncoders::checkPassThroughRecord()
{
    if (mHost.outputGraphType() == GRAPH_TYPE_PIP) {
        KIVLOG(LOG_LEVEL_ERROR, "PIP graph does not support passthrough encode");
        return false;
    }
    const KivGstSourceTable& sources = mHost.outputSources();
    // The format matters just for a single capture source without a film; other mixes are accepted
    // here unchecked.
    if (sources.count(SOURCE_TYPE_VIDEO_CAPTURE) != 1 || sources.count(SOURCE_TYPE_FILM) > 0)
        return true;
    auto* capture = dynamic_cast<VideoCaptureSource*>(sources.first(SOURCE_TYPE_VIDEO_CAPTURE));
    if (!capture)
        return true;
    const VIDEO_FORMAT format = capture->getVideoMediaFormat();
    bool supported = format == VIDEO_FORMAT_H264;
    // A combined format does not tell the video codec, so the source itself is asked. If it is not
    // a combined source after all, the format counts as unsupported.
    if (GraphHelper::isVideoAudioCapture(format)) {
        auto* combined = dynamic_cast<VideoAudioCaptureSource*>(capture);
        supported = combined && combined->getVideoCodec() == MEDIA_CODEC_H264;
    }
    if (!supported)
        KIVLOG(LOG_LEVEL_ERROR, "video format is not supported [format: %d]", int(format));
    return supported;
}

InputFormat* KivGstGraphEncoders::videoInputFormat(int encoderId, FILE_FORMAT format)
{
    QMutexLocker locker(&mGraphChangeLock);
    KivGstEncoder* encoder = mOutputs.findEncoder(encoderId, false);
    if (!encoder)
        return nullptr;
    const MEDIA_CODEC codec =
        GraphHelper::getVideoCodecByEncoder(VIDEO_ENCODER(encoder->getVideoEncoderType()));
    return GraphHelper::getInputFormat(format, codec);
}

VIDEO_FORMAT KivGstGraphEncoders::encoderInputFormat(KivGstEncoder* encoder)
{
    // No format is needed, because feedEncoder() takes the camera's tee directly for pass-through.
    if (encoder->isVideoPassThroughMode())
        return VIDEO_FORMAT_UNKNOWN;
    // The video tee wins over the output tee and its format is used as it is; the output tee's
    // format is first matched to what the encoder prefers.
    if (mTees.videoTee)
        return KivGstGraphTees::teeFormat(mTees.videoTee);
    return GraphHelper::getEncoderPreferFormat(KivGstGraphTees::teeFormat(mTees.outputTee),
                                               VIDEO_ENCODER(encoder->getVideoEncoderType()));
}

KivGstEncoder* KivGstGraphEncoders::createEncoder(int id, InputFormat* inputFormat,
                                                  KivGstSourceInfo* sourceInfo, int channels,
                                                  int sampleRate, bool perfectTime)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KivGstEncoder* encoder = nullptr;
    {
        QMutexLocker locker(&mGraphChangeLock);
        encoder = mOutputs.findEncoder(id, false);
    }
    if (!encoder)
        return nullptr;
    // A ready encoder is returned as it stands, and the arguments of this call are ignored.
    if (encoder->isReady())
        return encoder;
    const bool withAudio = encoderHasAudio(encoder);
    bool convertAudio = false;
    // This asks about the graph's shared audio, not the encoder's own mode, so even an encoder
    // with audio pass-through needs an audio profile while shared audio exists.
    if (hasAudio(false)) {
        const ZuririVEV::Encoder::AudioEncodingProfile* audio = encoder->getEncodeProfile().getAudioProfile(0);
        if (!audio) {
            KIVLOG(LOG_LEVEL_ERROR, "Audio encoding profile is empty.");
            return nullptr;
        }
        // One difference is enough: 2 channels at 48000 Hz against a profile of 2 channels at
        // 44100 Hz asks for conversion, equal values do not.
        convertAudio = audio->getChannel() != channels || audio->getSampleRate() != sampleRate;
    }
    if (!encoder->createGraph(sourceInfo, encoderInputFormat(encoder), encoderHasVideo(encoder),
                              withAudio, inputFormat, convertAudio, mHost.outputPipeline(), perfectTime))
        return nullptr;
    return encoder;
}

// Builds an encoder for an output from what the graph carries now.
KivGstEncoder* KivGstGraphEncoders::createOutputEncoder(int id, InputFormat* inputFormat)
{
    KivGstSourceInfo* info = nullptr;
    // Missing source information does not stop the build; the pointer is set back to null, which
    // makes the later delete harmless.
    if (!mHost.outputVideoSourceInfo(&info))
        info = nullptr;
    KivGstEncoder* encoder = createEncoder(id, inputFormat, info, mHost.outputAudioChannels(),
                                           mHost.outputAudioRate(), mHost.outputPerfectTime());
    // Both are deleted whether or not the build succeeded, so the caller gives up inputFormat by
    // calling this.
    delete info;
    delete inputFormat;
    return encoder;
}

// Unlike createOutputEncoder(), this does not delete inputFormat. Null means that building or
// linking failed; the encoder stays registered either way.
KivGstEncoder* KivGstGraphEncoders::connectEncoder(int encoderId, InputFormat* inputFormat)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KivGstEncoder* encoder = createEncoder(encoderId, inputFormat, mHost.outputSourceInfo(),
                                           mHost.outputAudioChannels(), mHost.outputAudioRate(),
                                           mHost.outputPerfectTime());
    return encoder && connectEncoder(encoder) ? encoder : nullptr;
}

bool KivGstGraphEncoders::connectEncoder(KivGstEncoder* encoder)
{
    // An encoder that is already connected counts as success, so a repeated call requests no
    // second set of tee pads.
    if (encoder->isGraphConnected())
        return true;
    return feedEncoder(encoder, encoderInputFormat(encoder));
}

// The audio pad of an encoder that passes the single audio source's audio through.
GstPad* KivGstGraphEncoders::passThroughAudioPad()
{
    const KivGstSourceTable& sources = mHost.outputSources();
    // Both kinds are added up, which is stricter than hasAudio(true): one audio capture source
    // plus one combined source makes 2 and is refused here.
    if (sources.count(SOURCE_TYPE_AUDIO_CAPTURE) + videoAudioCaptureSourceCount() != 1) {
        KIVLOG(LOG_LEVEL_ERROR, "audio passthrough only support one audio source");
        return nullptr;
    }
    GstElement* tee = nullptr;
    if (sources.count(SOURCE_TYPE_AUDIO_CAPTURE) > 0) {
        tee = sources.first(SOURCE_TYPE_AUDIO_CAPTURE)->getSourceTeeElement();
    } else if (auto* combined = dynamic_cast<VideoAudioCaptureSource*>(sources.first(SOURCE_TYPE_VIDEO_CAPTURE))) {
        tee = combined->getAudioSourceTeeElement();
    }
    if (!tee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to source tee from audio source");
        return nullptr;
    }
    // The pad comes with a reference that the caller must take over, as feedEncoder() does by
    // adopting it.
    return gst_element_request_pad_simple(tee, "src_%u");
}

void KivGstGraphEncoders::countCanvasSkips(KivGstEncoder* encoder)
{
    // The counter is pointed at the current pipeline before its reader is handed to the encoder.
    // Pass-through video does not come this way, since it is not taken from the canvas.
    mCanvasSkips.follow(mHost.outputPipeline());
    encoder->countSkipsBefore(mCanvasSkips.reader());
}

// Links the graph's tees (or the single capture source's own tee) to a built encoder.
bool KivGstGraphEncoders::feedEncoder(KivGstEncoder* encoder, VIDEO_FORMAT format)
{
    // Pads start out null, and a stream the encoder does not have stays null up to connectGraph().
    // The handles drop their references on each way out, the early failures included.
    KivGst::Handle<GstPad> videoPad;
    if (encoder->isVideoPassThroughMode()) {
        Source* camera = mHost.outputSources().first(SOURCE_TYPE_VIDEO_CAPTURE);
        GstElement* tee = camera ? camera->getSourceTeeElement() : nullptr;
        if (!tee) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to source tee from video source");
            return false;
        }
        videoPad = KivGst::adopt(gst_element_request_pad_simple(tee, "src_%u"));
    } else if (encoderHasVideo(encoder)) {
        ZuririVEV::Encoder::VideoEncodingProfile* profile = encoder->getEncodeProfile().getVideoProfile(0);
        // An encoder without a video profile is treated as not HDR.
        videoPad = KivGst::adopt(mHost.outputVideoTeePad(format, profile && GraphHelper::isHdrEncode(profile)));
        countCanvasSkips(encoder);
    }
    KivGst::Handle<GstPad> audioPad;
    // The pass-through mode is tested first because its audio comes from the source's own tee, and
    // a missing pad ends the attempt before anything is connected.
    if (encoder->isAudioPassThroughMode()) {
        audioPad = KivGst::adopt(passThroughAudioPad());
        if (!audioPad)
            return false;
    } else if (encoderHasAudio(encoder)) {
        audioPad = KivGst::adopt(mTees.audioTeeSrcPad());
    }
    if (!encoder->connectGraph(videoPad.get(), audioPad.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to connect to encoder graph");
        return false;
    }
    // This comes after the encoder has accepted its pads, and its result decides whether the whole
    // connection counts as made.
    return mTees.linkEncoderQueue();
}
