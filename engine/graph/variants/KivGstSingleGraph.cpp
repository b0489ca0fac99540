#include "graph/variants/KivGstSingleGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstSourceInfo.h"
#include "source/CaptureSource.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "SingleGraph"

namespace {
// Capture devices below this model number decide time-stamp regularisation by the mask.
constexpr int kFirstRegularisedProduct = 22;
// Bit n set: model n regularises (1-8 and 10-18; not 0, 9, 19, 20 and 21).
constexpr unsigned kRegularisedProducts = 0x7FDFE;
} // namespace

KivGstSingleGraph::KivGstSingleGraph() : KivGstSingleGraph(GRAPH_TYPE_SINGLE, true)
{
}

KivGstSingleGraph::KivGstSingleGraph(GRAPH_TYPE type, bool previewFlag)
    : KivGstBaseGraph(type, previewFlag)
{
}

KivGstSingleGraph::~KivGstSingleGraph() = default;

bool KivGstSingleGraph::getCaptureElement(GstElement* pipeline, GstElement** video,
                                          GstElement** audio)
{
    const bool built = mSources.whileHeld([&] {
        Source* source = firstVideoCaptureSource(true);
        return !source || buildVideoBranch(pipeline, source, video);
    });
    if (!built)
        return false;
    if (!getAudioCaptureElement(pipeline, audio)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create audio source graph");
        return false;
    }
    return true;
}

Source* KivGstSingleGraph::firstVideoCaptureSource(bool logAvatar)
{
    return mSources.whileHeld([&]() -> Source* {
        for (Source* source : mSources.attachedSources()) {
            if (source->getType() == SOURCE_TYPE_AVATAR) {
                if (logAvatar)
                    KIVLOG(LOG_LEVEL_ERROR, "Avatar source is not supported.");
                return nullptr;
            }
            if (source->getType() == SOURCE_TYPE_VIDEO_CAPTURE)
                return source;
        }
        return nullptr;
    });
}

// Decode output, [freeze], then with a preview: face landmarks, [preprocessor bin], canvas tee
// or the HDR tee with its SDR branch.
bool KivGstSingleGraph::buildVideoBranch(GstElement* pipeline, Source* source, GstElement** video)
{
    if (!source->createGraph(pipeline)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video source graph");
        return false;
    }
    GstElement* last = source->getDecodeOutputElement();
    if (source->isEnableFreeze() && !linkFreeze(pipeline, source, &last))
        return false;
    if (!mHasPreview) {
        *video = last;
        return true;
    }
    if (!linkFaceLandmark(pipeline, source, &last))
        return false;
    if (needBeautyface(source->getId()) && !linkPreprocessorBin(pipeline, source, &last))
        return false;
    return endVideoBranch(source, last, video);
}

bool KivGstSingleGraph::endVideoBranch(Source* source, GstElement* last, GstElement** video)
{
    const BranchLog& log = branchLog();
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    if (capture && capture->isHdrSource()) {
        if (!createHdrSourceGraph(last, video)) {
            KivGstLog::writeLogf(log.module, LOG_LEVEL_ERROR, __func__, __LINE__, "%s", log.createHdrGraph);
            return false;
        }
        return true;
    }
    if (!createPreviewSourceGraph(last, video)) {
        KivGstLog::writeLogf(log.module, LOG_LEVEL_ERROR, __func__, __LINE__, "%s", log.createPreviewGraph);
        return false;
    }
    return true;
}

bool KivGstSingleGraph::linkFreeze(GstElement* pipeline, Source* source, GstElement** last)
{
    GstElement* freeze = GraphHelper::addElementToPipeline(pipeline, "kivimagefreeze", nullptr);
    if (!freeze || !gst_element_link(*last, freeze)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to link to freeze.");
        return false;
    }
    source->setFreezeElement(freeze);
    *last = freeze;
    return true;
}

bool KivGstSingleGraph::linkFaceLandmark(GstElement* pipeline, Source* source, GstElement** last, bool detectBodies)
{
    const BranchLog& log = branchLog();
    GstElement* landmark = GraphHelper::addElementToPipeline(pipeline, "kivfacelandmark", nullptr);
    if (!landmark) {
        KivGstLog::writeLogf(log.module, LOG_LEVEL_ERROR, __func__, __LINE__, "%s", log.createLandmark);
        return false;
    }
    if (!gst_element_link(*last, landmark)) {
        KivGstLog::writeLogf(log.module, LOG_LEVEL_ERROR, __func__, __LINE__, "%s", log.linkLandmark);
        return false;
    }
    source->setFaceLandmarkElement(landmark);
    if (detectBodies)
        source->setBodyDetectElementInfo(landmark, VIDEO_FORMAT_BGR, true, true);
    if (auto* capture = dynamic_cast<VideoCaptureSource*>(source))
        capture->connectFaceDetectionSignal(true);
    *last = landmark;
    return true;
}

const KivGstSingleGraph::BranchLog& KivGstSingleGraph::branchLog() const
{
    static const BranchLog log = {KIV_LOG_MODULE, "failed to create facelandmark", "failed to link to facelandmark",
                                  "failed to create hdr source graph", "failed to create preview source graph"};
    return log;
}

bool KivGstSingleGraph::linkPreprocessorBin(GstElement* pipeline, Source* source, GstElement** last)
{
    GstElement* bin = nullptr;
    GstElement* beauty = nullptr;
    if (!createPreprocessorBin(&bin, &beauty, nullptr)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create beautyface bin");
        return false;
    }
    gst_bin_add(GST_BIN(pipeline), bin);
    if (!gst_element_link(*last, bin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to beautyface bin");
        return false;
    }
    source->setBeautyfaceElement(beauty);
    effects().setAnimationElement(beauty);
    if (auto* capture = dynamic_cast<VideoCaptureSource*>(source)) {
        capture->updateFaceLandmarkDetection();
        capture->updateBeautyFaceParam();
        capture->updateFaceEffectParam();
    }
    // Animation effects stored before the start are drawn from the first frame.
    if (effects().animationEnabled())
        updateEffectCfgFiles();
    *last = bin;
    return true;
}

bool KivGstSingleGraph::createPreviewSourceGraph(GstElement* input, GstElement** out)
{
    *out = nullptr;
    if (!input) {
        KIVLOG(LOG_LEVEL_ERROR, "The input element is null.");
        return false;
    }
    GstElement* tee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!tee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create video tee element");
        return false;
    }
    outputs().tees().outputTee = tee;
    // The picture keeps flowing while neither a preview nor an encoder takes it.
    g_object_set(tee, "allow-not-linked", TRUE, nullptr);
    if (!gst_element_link(input, tee)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to link to tee element");
        return false;
    }
    *out = tee;
    return true;
}

bool KivGstSingleGraph::createHdrSourceGraph(GstElement* input, GstElement** out)
{
    *out = nullptr;
    if (!input) {
        KIVLOG(LOG_LEVEL_ERROR, "The input element is null.");
        return false;
    }
    hdrTee = GraphHelper::addElementToPipeline(mPipeline, "tee", nullptr);
    if (!hdrTee) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create tee element");
        return false;
    }
    const char* failure = nullptr;
    if (!gst_element_link(input, hdrTee))
        failure = "failed to link source to tee element";
    else if (!connectHdrToSdrGraph(hdrTee, out))
        failure = "failed to connect hdr to src graph";
    if (failure) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        GraphHelper::removeElement(mPipeline, &hdrTee);
        *out = nullptr;
        return false;
    }
    return true;
}

// At most one audio input, straight into the audio tee; no mixer.
bool KivGstSingleGraph::getAudioCaptureElement(GstElement* pipeline, GstElement** audio)
{
    return mSources.whileHeld([&]() -> bool {
        if (mSources.count(SOURCE_TYPE_AUDIO_CAPTURE) > 1) {
            KIVLOG(LOG_LEVEL_ERROR, "audio source size more than one");
            return false;
        }
        if (mSources.count(SOURCE_TYPE_AUDIO_CAPTURE) == 0) {
            KIVLOG(LOG_LEVEL_DEBUG, "There is no audio source");
            return true;
        }
        Source* source = mSources.first(SOURCE_TYPE_AUDIO_CAPTURE);
        if (!source->createGraph(pipeline)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create audio graph");
            return false;
        }
        if (!source->isDecodeSource())
            return true;
        *audio = source->getDecodeOutputElement();
        if (!*audio) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get decode output element");
            return false;
        }
        KivGst::Handle<GstPad> pad = KivGst::adopt(gst_element_get_static_pad(*audio, "src"));
        if (!pad) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get src pad");
            return false;
        }
        GstElement* convertBin = nullptr;
        if (!connectConvertAudioBin(source, pipeline, pad.get(), &convertBin)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to connect convert audio bin element");
            return false;
        }
        if (convertBin)
            *audio = convertBin;
        return true;
    });
}

// HDR encoders take the picture before it is tone-mapped.
GstPad* KivGstSingleGraph::getVideoTeeSrcPad(VIDEO_FORMAT format, bool hdr)
{
    if (!hdr)
        return KivGstBaseGraph::getVideoTeeSrcPad(format, hdr);
    if (!hdrTee) {
        KIVLOG(LOG_LEVEL_ERROR, "hdr tee not found");
        return nullptr;
    }
    return gst_element_request_pad_simple(hdrTee, "src_%u");
}

bool KivGstSingleGraph::doPerfectTime()
{
    return mSources.whileHeld([&]() -> bool {
        for (Source* source : mSources.attachedSources()) {
            if (source->getType() == SOURCE_TYPE_FILM)
                return true;
            if (source->getType() != SOURCE_TYPE_VIDEO_CAPTURE)
                continue;
            auto* capture = dynamic_cast<CaptureSource*>(source);
            const int product = capture ? int(capture->getProduct()) : 0;
            if (product >= kFirstRegularisedProduct)
                return true;
            return product >= 0 && (kRegularisedProducts >> product) & 1U;
        }
        return false;
    });
}

bool KivGstSingleGraph::getGraphVideoSourceInfo(KivGstSourceInfo** info)
{
    *info = mSourceInfo ? new KivGstSourceInfo(*mSourceInfo) : nullptr;
    // Behind the HDR tee the graph's picture is the RGBA output of the tone map.
    if (*info && hdrTee)
        (*info)->setVideoFormat(VIDEO_FORMAT_RGBA);
    return true;
}

void KivGstSingleGraph::updateSourceInfo()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    delete mSourceInfo;
    mSourceInfo = getSourceInfo();
}

KivGstSourceInfo* KivGstSingleGraph::getSourceInfo()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    return mSources.whileHeld([&]() -> KivGstSourceInfo* {
        for (Source* source : mSources.attachedSources()) {
            const SOURCE_TYPE type = source->getType();
            if (type == SOURCE_TYPE_VIDEO_CAPTURE || type == SOURCE_TYPE_FILM || type == SOURCE_TYPE_NETWORK)
                return new KivGstSourceInfo(source->getSourceInfo());
        }
        return nullptr;
    });
}

void KivGstSingleGraph::checkFilmSourceParam(bool& autoPlay)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (autoPlay)
        return;
    KIVLOG(LOG_LEVEL_WARNING, "single film mode only supports auto play");
    autoPlay = true;
}

// A single-source graph takes no sources while it runs: the request is refused rather than
// reported as done, so that no caller waits for a completion that never comes.
bool KivGstSingleGraph::addDynamicSource(int id, bool)
{
    KIVLOG(LOG_LEVEL_ERROR, "a single-source graph takes no source while it runs [source id: %d]", id);
    return false;
}

bool KivGstSingleGraph::removeDynamicSource(int id, RemoveSourceCallback, void*)
{
    KIVLOG(LOG_LEVEL_ERROR, "a single-source graph gives up no source while it runs [source id: %d]", id);
    return false;
}
