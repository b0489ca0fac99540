#include "graph/variants/KivGstSingleGraph.h"

#include "core/helpers/GraphHelper.h"
#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "effects/GlslRepository.h"
#include "source/Source.h"
#include "source/VideoCaptureSource.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "SingleGraph"

namespace {
// Peak luminance in nits that the tone map brings down to SDR.
constexpr float kHdrMaxLuminance = 3000.0f;

QByteArray nameOf(const QString& name)
{
    return name.toUtf8();
}
} // namespace

// Upload, convert, beauty face, convert, download and a caps filter that keeps the format the
// picture had before the bin.
bool KivGstSingleGraph::createPreprocessorBin(GstElement** bin, GstElement** beauty, GstCaps* caps)
{
    QList<ElementDescriptor> list;
    list << ElementDescriptor(GraphHelper::getMixerUploadName(mVideoOutput))
         << ElementDescriptor(GraphHelper::getGpuColorConvertName(mVideoOutput))
         << ElementDescriptor(GraphHelper::getBeautyfaceName(mVideoOutput))
         << ElementDescriptor(GraphHelper::getGpuColorConvertName(mVideoOutput))
         << ElementDescriptor(GraphHelper::getMixerDownloadName(mVideoOutput));
    ElementDescriptor filter("capsfilter");
    g_autofree gchar* capsText = caps ? gst_caps_to_string(caps) : g_strdup("video/x-raw");
    filter.addProperty("caps", capsText);
    list << filter;
    if (!GraphHelper::createTransformElement(bin, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create beautyface bin");
        return false;
    }
    *beauty = list.at(2).getElement();
    effects().setCompleteHandlerId(g_signal_connect(*beauty, "complete-effect",
                                                G_CALLBACK(KivGstBaseGraph::completeEffect), this));
    return true;
}

// queue, videoconvert to NV12, then the GL tone map and back to system memory.
bool KivGstSingleGraph::connectHdrToSdrGraph(GstElement* tee, GstElement** out)
{
    struct Step {
        const char* factory;
        const char* caps;
        const char* failure;
    };
    const Step steps[] = {
        {"queue", nullptr, "failed to create queue element"},
        {"videoconvert", nullptr, "failed to create videoconvert element"},
        {"capsfilter", "video/x-raw, format=NV12", "failed to create capsfilter element"},
        {"glupload", nullptr, "failed to create glupload element"},
        {"glcolorconvert", nullptr, "failed to create glcolorconvert element"},
        {"glshader", nullptr, "failed to create glshader element"},
        {"gldownload", nullptr, "failed to create gldownload element"},
        {"capsfilter", "video/x-raw", "failed to create capsfilter element"},
    };
    QList<GstElement*> added;
    bool built = true;
    for (const Step& step : steps) {
        GstElement* element = GraphHelper::addElementToPipeline(mPipeline, step.factory, nullptr);
        if (!element) {
            KIVLOG(LOG_LEVEL_ERROR, "%s", step.failure);
            built = false;
            break;
        }
        added << element;
        if (step.caps) {
            g_autoptr(GstCaps) caps = gst_caps_from_string(step.caps);
            g_object_set(element, "caps", caps, nullptr);
        }
        if (g_str_equal(step.factory, "glshader"))
            setHdrToSdrShader(element);
    }
    GstElement* previous = tee;
    for (GstElement* element : std::as_const(added)) {
        if (!built)
            break;
        if (!gst_element_link(previous, element)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to link hdr to sdr graph");
            built = false;
        }
        previous = element;
    }
    if (!built) {
        for (GstElement* element : std::as_const(added))
            GraphHelper::removeElement(mPipeline, &element);
        return false;
    }
    *out = added.last();
    return true;
}

bool KivGstSingleGraph::setHdrToSdrShader(GstElement* shader)
{
    g_autoptr(GstStructure) uniforms = gst_structure_new("uniforms", "u_maxLuminance", G_TYPE_FLOAT,
                                                         kHdrMaxLuminance, nullptr);
    if (!uniforms) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create uniforms");
        return false;
    }
    GString* fragment = GlslRepository::createHdrToSdrShader();
    g_object_set(shader, "uniforms", uniforms, "fragment", fragment->str, nullptr);
    GlslRepository::freeShader(fragment);
    return true;
}

// The upload of the graph's GPU family, with a conversion to the mixer format when the source
// delivers another one.
bool KivGstSingleGraph::connectGpuUpload(GstElement* pipeline, Source* source, GstElement* previous,
                                         GstElement** out)
{
    QList<ElementDescriptor> list;
    list << ElementDescriptor(GraphHelper::getMixerUploadName(mVideoOutput));
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    const VIDEO_FORMAT mixerFormat = GraphHelper::getMixerFormat(mVideoOutput);
    if (capture && capture->getVideoMediaFormat() != mixerFormat) {
        ElementDescriptor caps("capsfilter");
        const QString text = QStringLiteral("video/x-raw(%1),format=%2")
                                 .arg(GraphHelper::getMixerMemoryName(mVideoOutput),
                                      GraphHelper::getVideoFormatName(mixerFormat));
        caps.addProperty("caps", nameOf(text).constData());
        list << ElementDescriptor(GraphHelper::getGpuColorConvertName(mVideoOutput)) << caps;
    }
    GstElement* upload = nullptr;
    if (!GraphHelper::createTransformElement(&upload, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create gpu upload element.");
        return false;
    }
    const char* failure = nullptr;
    if (!gst_bin_add(GST_BIN(pipeline), upload))
        failure = "Failed to add gpu upload element to pipeline.";
    else if (!gst_element_link(previous, upload))
        failure = "Failed to link to gpu upload element.";
    if (failure) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        if (GST_OBJECT_PARENT(upload))
            GraphHelper::removeElement(pipeline, &upload);
        else
            gst_object_unref(upload);
        return false;
    }
    *out = upload;
    return true;
}

// -1 stands for the graph's video capture source; without one the animation flag decides.
bool KivGstSingleGraph::needBeautyface(int sourceId)
{
    if (sourceId == -1) {
        Source* first = firstVideoCaptureSource(false);
        sourceId = first ? first->getId() : -1;
    }
    auto* capture = dynamic_cast<VideoCaptureSource*>(findVideoSource(sourceId, false));
    if (!capture)
        return effects().animationEnabled();
    if (effects().animationEnabled() || capture->needBeautyface())
        return true;
    // Chroma keying of a single source rides in the preprocessor bin.
    return capture->isEnableRemoveBackground() && capture->getRemoveBackgroundType() == ZuririVEV::BG_REMOVAL_TYPE_CHROMA_KEY;
}

void KivGstSingleGraph::reconnectBeautyface(Source* source)
{
    reconnectPreprocessorBin(source);
}

void KivGstSingleGraph::reconnectAnimation()
{
    mSources.whileHeld([&] {
        if (Source* source = firstVideoCaptureSource(false))
            reconnectPreprocessorBin(source);
    });
}

// RTX and VaDedIra removal live in the single-overlay graph; chroma keying rides in the
// preprocessor bin, which comes with the removal and goes with it unless another effect needs it.
void KivGstSingleGraph::reconnectRemoveBackground(Source* source)
{
    auto* capture = dynamic_cast<VideoCaptureSource*>(source);
    if (!capture)
        return;
    const int kind = capture->getRemoveBackgroundType();
    if (kind == ZuririVEV::BG_REMOVAL_TYPE_RTX) {
        reconnectRtxBackgroundRemovalBin(source);
        return;
    }
    if (kind == ZuririVEV::BG_REMOVAL_TYPE_VADEDIRA) {
        reconnectVaDedIraBackgroundRemovalBin(source);
        return;
    }
    const bool hasBin = source->getBeautyfaceElement() != nullptr;
    const bool on = capture->isEnableRemoveBackground();
    if ((on && !hasBin) || (!on && hasBin && !needBeautyface(source->getId())))
        reconnectPreprocessorBin(source);
}

void KivGstSingleGraph::reconnectAutoFraming(Source* source)
{
    reconnectVaDedIraAutoFramingBin(source);
}

void KivGstSingleGraph::reconnectRtxBackgroundRemovalBin(Source*)
{
}

void KivGstSingleGraph::reconnectVaDedIraBackgroundRemovalBin(Source*)
{
}

void KivGstSingleGraph::reconnectVaDedIraAutoFramingBin(Source*)
{
}

// Holds the element-replacement gate until the change's completion releases it.
void KivGstSingleGraph::reconnectPreprocessorBin(Source* source)
{
    KivElementChangeTurn turn = mElementChanges.takeTurn();
    if (source->getBeautyfaceElement())
        removePreprocessorBin(source, std::move(turn));
    else
        insertPreprocessorBin(source, std::move(turn));
}

void KivGstSingleGraph::removePreprocessorBin(Source* source, KivElementChangeTurn turn)
{
    GstElement* beauty = source->getBeautyfaceElement();
    if (GstElement* landmark = source->getFaceLandmarkElement())
        g_object_set(landmark, "enable-face-landmark-detection", FALSE, nullptr);
    KivGst::Handle<GstElement> bin = KivGst::adopt(GST_ELEMENT(gst_object_get_parent(GST_OBJECT(beauty))));
    effects().releaseAnimationElement(beauty);
    source->setBeautyfaceElement(nullptr);
    if (!bin)
        return;
    replaceElement(std::move(turn), bin.get(), nullptr, mPipeline);
}

void KivGstSingleGraph::insertPreprocessorBin(Source* source, KivElementChangeTurn turn)
{
    GstElement* landmark = source->getFaceLandmarkElement();
    KivGst::Handle<GstPad> pad = KivGst::adopt(landmark ? gst_element_get_static_pad(landmark, "src") : nullptr);
    KivGst::Handle<GstCaps> caps = KivGst::adopt(pad ? gst_pad_get_current_caps(pad.get()) : nullptr);
    GstElement* bin = nullptr;
    GstElement* beauty = nullptr;
    if (!landmark || !createPreprocessorBin(&bin, &beauty, caps.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create beautyface bin");
        return;
    }
    source->setBeautyfaceElement(beauty);
    effects().setAnimationElement(beauty);
    insertElement(landmark, bin, mPipeline, replaceBeautyfaceCb, new ReconnectRecord{this, source, std::move(turn)});
}

// An insertion that did not happen leaves no beauty-face element behind: the element was never
// added and goes away with the change, so nothing may point at it.
void KivGstSingleGraph::replaceBeautyfaceCb(bool ok, void* data)
{
    auto* record = static_cast<ReconnectRecord*>(data);
    if (!ok) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to reconnect beautyface");
        record->graph->forgetBeautyface(record->source);
    }
    auto* capture = dynamic_cast<VideoCaptureSource*>(record->source);
    if (capture && capture->getBeautyfaceElement()) {
        capture->updateFaceLandmarkDetection();
        capture->updateBeautyFaceParam();
        capture->updateFaceEffectParam();
    }
    delete record;
}

void KivGstSingleGraph::forgetBeautyface(Source* source)
{
    GstElement* beauty = source->getBeautyfaceElement();
    if (!beauty || gst_object_has_as_ancestor(GST_OBJECT(beauty), GST_OBJECT(mPipeline)))
        return;
    source->setBeautyfaceElement(nullptr);
    if (beauty == effects().animationElement()) {
        effects().setAnimationElement(nullptr);
        effects().setCompleteHandlerId(0);
    }
}
