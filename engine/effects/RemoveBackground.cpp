/*
 * Creates a background-removal element for OpenGL or Vulkan video and later writes parameter
 * objects into its properties. Two of the kinds wrap their core element in a bin that downloads
 * frames from the GPU and uploads the result; chroma key is a single GPU element. Creation records
 * the kind and the core element, and updateParam checks both before it hands the parameter to the
 * matching apply method. The element must therefore be created first, with the cache folder and
 * GPU type set before that.
 */
#include "effects/RemoveBackground.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "effects/GlslRepository.h"
#include "effects/KivGstBgRemovalChromaKeyParam.h"
#include "effects/KivGstBgRemovalRtxParam.h"
#include "effects/KivGstBgRemovalVaDedIraParam.h"

#define KIV_LOG_MODULE "RemoveBackground"

namespace ZuririVEV::VideoProcessing {

namespace {

constexpr const char kRgbaGlCaps[] = "video/x-raw(memory:GLMemory), format=RGBA";
// Wider sources convert on two threads in front of the segmentation element.
constexpr int kWideSourceWidth = 1921;

// Any output other than Vulkan gets the OpenGL element, here and in uploadName.
const char* downloadName(VIDEO_OUTPUT output)
{
    return output == VIDEO_OUTPUT_VULKAN ? "vulkandownload" : "gldownload";
}

const char* uploadName(VIDEO_OUTPUT output)
{
    return output == VIDEO_OUTPUT_VULKAN ? "vulkanupload" : "glupload";
}

} // namespace

RemoveBackground::~RemoveBackground() = default;

bool RemoveBackground::createRemoveBackground(KivGstSourceInfo& source, VIDEO_OUTPUT output,
                                              BG_REMOVAL_TYPE type)
{
    switch (type) {
    case BG_REMOVAL_TYPE_VADEDIRA:
        if (!createVaDedIraElement(output))
            return false;
        // createVaDedIraElement does not record the kind itself, unlike the other two creators,
        // and updateParam refuses a parameter whose type differs from the recorded one.
        mRemoveBgType = type;
        return true;
    case BG_REMOVAL_TYPE_RTX:
        return createRtxBin(source, output);
    case BG_REMOVAL_TYPE_CHROMA_KEY:
        return createChromaKeyElement(output);
    }
    KIVLOG(LOG_LEVEL_ERROR, "unhandled background removal type [%d]", static_cast<int>(type));
    return false;
}

bool RemoveBackground::createSegmentationBin(VIDEO_OUTPUT output, QList<ElementDescriptor>& middle,
                                             const char* failure)
{
    QList<ElementDescriptor> list;
    if (output == VIDEO_OUTPUT_OPENGL)
        list << ElementDescriptor("glcolorconvert") << ElementDescriptor("gldownload");
    else
        list << ElementDescriptor(downloadName(output));
    // The core is the last entry of middle. With OpenGL and one middle element this is 2 + 1 - 1 =
    // 2, right after glcolorconvert and gldownload; with Vulkan and a videoconvert in front it is
    // 1 + 2 - 1 = 2 as well. It has to be computed before middle is appended, since list.size()
    // changes then.
    const int coreIndex = list.size() + middle.size() - 1;
    list << middle << ElementDescriptor(uploadName(output));
    if (output == VIDEO_OUTPUT_OPENGL) {
        // The filter comes last so that the glcolorconvert before it has to deliver RGBA in GL
        // memory, whatever format the core element put out.
        ElementDescriptor caps("capsfilter");
        caps.addProperty("caps", kRgbaGlCaps);
        list << ElementDescriptor("glcolorconvert") << caps;
    }
    GstElement* bin = nullptr;
    if (!GraphHelper::createTransformElement(&bin, list)) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", failure);
        return false;
    }
    // A new element has a floating reference; sinking it here makes it a real one that mElement
    // owns, so adding the bin to a pipeline later cannot take it over.
    mElement.reset(GST_ELEMENT(gst_object_ref_sink(bin)));
    // Borrowed from the bin, so it is valid only as long as the bin keeps the element. A failed
    // build returns earlier and leaves both members as they were.
    mCoreElement = list[coreIndex].getElement();
    return true;
}

bool RemoveBackground::createRtxBin(KivGstSourceInfo& source, VIDEO_OUTPUT output)
{
    QList<ElementDescriptor> middle;
    // With OpenGL the bin already begins with a glcolorconvert, so the CPU conversion is added
    // only for the other outputs. A source 1920 wide keeps the default thread count; one of 1921
    // gets two threads.
    if (output != VIDEO_OUTPUT_OPENGL) {
        ElementDescriptor convert("videoconvert");
        if (source.getSize().width() >= kWideSourceWidth)
            convert.addProperty("n-threads", 2);
        middle << convert;
    }
    middle << ElementDescriptor("kivbackgroundremove");
    if (!createSegmentationBin(output, middle, "failed to create background removal bin"))
        return false;
    mRemoveBgType = BG_REMOVAL_TYPE_RTX;
    return true;
}

bool RemoveBackground::createChromaKeyElement(VIDEO_OUTPUT output)
{
    const bool vulkan = output != VIDEO_OUTPUT_OPENGL;
    GstElement* element = gst_element_factory_make(vulkan ? "kivvulkanchromakey" : "glshader", nullptr);
    if (!element) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create %s", vulkan ? "kivvulkanchromakey" : "glshader");
        return false;
    }
    if (!vulkan) {
        GString* shader = GlslRepository::createChromaKeyBackgroundRemovalShader();
        g_object_set(element, "fragment", shader->str, nullptr);
        // g_object_set has taken its own copy of the text by now, so the string can be freed.
        GlslRepository::freeShader(shader);
    }
    mElement.reset(GST_ELEMENT(gst_object_ref_sink(element)));
    // Without a bin around it, the element that is linked and the one that takes the properties
    // are the same.
    mCoreElement = mElement.get();
    mRemoveBgType = BG_REMOVAL_TYPE_CHROMA_KEY;
    return true;
}

bool RemoveBackground::createVaDedIraElement(VIDEO_OUTPUT output)
{
    // Repeated calls keep the existing element. The GPU type and cache folder are read only below,
    // so changing them has no effect on an element that is already built.
    if (mElement && mCoreElement)
        return true;
    ElementDescriptor core("kivxeexpvex");
    core.addProperty("gpu-type", mVaDedIraGpuType == VADEDIRA_GPU_TYPE_DISCRETE ? 1 : 0);
    if (!mVaDedIraCacheFolder.isEmpty())
        core.addProperty("cache-folder", mVaDedIraCacheFolder.toUtf8().constData());
    QList<ElementDescriptor> middle{core};
    return createSegmentationBin(output, middle, "Failed to create Intel Xe Exp VEX bin");
}

GstElement* RemoveBackground::getElement() const
{
    return KivGst::share(mElement.get()).release();
}

void RemoveBackground::removeElement()
{
    mElement.reset();
    // Cleared together with the handle, because the null checks in updateParam and the setters are
    // what keep them off a stale pointer.
    mCoreElement = nullptr;
}

bool RemoveBackground::updateParam(const KivGstBgRemovalBaseParam* param)
{
    if (!param) {
        KIVLOG(LOG_LEVEL_ERROR, "background removal param is null");
        return false;
    }
    // The static casts in the apply methods rely on this comparison. Before creation the recorded
    // kind is -1, so the call normally ends here and not at the element check below.
    if (static_cast<int>(param->getType()) != mRemoveBgType) {
        KIVLOG(LOG_LEVEL_ERROR, "background removal type is not correct");
        return false;
    }
    if (!mCoreElement) {
        KIVLOG(LOG_LEVEL_ERROR, "background removal element is not created");
        return false;
    }
    // Cloned only after the checks, so a refused parameter leaves the previous one in place, and
    // the caller's object is not needed after the call.
    mParam = param->clone();
    switch (mParam->getType()) {
    case BG_REMOVAL_TYPE_VADEDIRA:
        applyVaDedIra(*mParam);
        return true;
    case BG_REMOVAL_TYPE_RTX:
        applyRtx(*mParam);
        return true;
    case BG_REMOVAL_TYPE_CHROMA_KEY:
        return applyChromaKey(*mParam);
    }
    return false;
}

bool RemoveBackground::applyChromaKey(const KivGstBgRemovalBaseParam& param)
{
    const auto& key = static_cast<const KivGstBgRemovalChromaKeyParam&>(param);
    const QColor color = key.getColor();
    const int smooth = key.getSmoothRange();
    // Color channels and spill become fractions, 255 and 100 both giving 1.0. Similarity 80 with
    // smooth range 20 gives min 80, max 100 and a step factor of 1 / 20 = 0.05; a range of 0 sends
    // 0 to avoid dividing by zero. The structure is freed on return.
    g_autoptr(GstStructure) uniforms = gst_structure_new(
        "uniforms", "enable", G_TYPE_INT, 1,
        "cb_chromakey_r", G_TYPE_FLOAT, static_cast<float>(color.red() / 255.0),
        "cb_chromakey_g", G_TYPE_FLOAT, static_cast<float>(color.green() / 255.0),
        "cb_chromakey_b", G_TYPE_FLOAT, static_cast<float>(color.blue() / 255.0),
        "cb_chromakeysimilarity_min", G_TYPE_FLOAT, static_cast<float>(key.getSimilarity()),
        "cb_chromakeysimilarity_max", G_TYPE_FLOAT, static_cast<float>(key.getSimilarity() + smooth),
        "cb_chromakeysmoothstep", G_TYPE_FLOAT, smooth == 0 ? 0.0f : 1.0f / smooth,
        "cb_chromakeycolorspill", G_TYPE_FLOAT, static_cast<float>(key.getColorSpill() / 100.0),
        nullptr);
    if (!uniforms) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create chroma key background removal structure.");
        return false;
    }
    g_object_set(mCoreElement, "uniforms", uniforms, nullptr);
    return true;
}

void RemoveBackground::applyRtx(const KivGstBgRemovalBaseParam& param)
{
    const auto& rtx = static_cast<const KivGstBgRemovalRtxParam&>(param);
    g_object_set(mCoreElement, "enable-background-remove", TRUE, nullptr);
    const int threshold = rtx.getAlphaThreshold();
    // -1 means no threshold: the switch goes off and the threshold value set earlier stays
    // untouched. applyVaDedIra follows the same rule.
    g_object_set(mCoreElement, "use-background-remove-threshold", threshold != -1, nullptr);
    if (threshold != -1)
        g_object_set(mCoreElement, "background-remove-threshold", threshold, nullptr);
    const auto* blur = dynamic_cast<const KivGstBgRemovalBlurEffect*>(rtx.effect());
    // An effect other than blur, or none, selects mode 0. The strength is sent as a fraction, so
    // level 50 becomes 0.5.
    g_object_set(mCoreElement, "background-remove-mode", blur ? 2 : 0, nullptr);
    if (blur)
        g_object_set(mCoreElement, "background-remove-blur-strength", blur->getLevel() / 100.0, nullptr);
}

void RemoveBackground::applyVaDedIra(const KivGstBgRemovalBaseParam& param)
{
    const auto& vadedira = static_cast<const KivGstBgRemovalVaDedIraParam&>(param);
    // Each update switches removal on again, which also undoes an earlier
    // disableVaDedIraBackgroundRemoval.
    g_object_set(mCoreElement, "enable-background-removal", TRUE, nullptr);
    const int quality = vadedira.getQuality();
    // Only 1 and 2 pass through; any other quality, such as 5, becomes 0.
    g_object_set(mCoreElement, "quality", quality == 1 || quality == 2 ? quality : 0, nullptr);
    const int threshold = vadedira.getAlphaThreshold();
    g_object_set(mCoreElement, "enable-alpha-threshold", threshold != -1, nullptr);
    if (threshold != -1)
        g_object_set(mCoreElement, "alpha-threshold", threshold, nullptr);
    const KivGstBgRemovalBaseEffect* effect = vadedira.effect();
    // The UTF-8 bytes are a temporary that lives to the end of the g_object_set statement, long
    // enough for the property value to be copied.
    if (const auto* image = dynamic_cast<const KivGstBgRemovalImageEffect*>(effect)) {
        g_object_set(mCoreElement, "background-removal-mode", 3, "background-image",
                     image->getOuputBackgroundImage().toUtf8().constData(), nullptr);
    } else if (const auto* blur = dynamic_cast<const KivGstBgRemovalBlurEffect*>(effect)) {
        // This element gets the blur level as it is, while applyRtx divides it by 100.
        g_object_set(mCoreElement, "background-removal-mode", 2,
                     "background-removal-blur-strength", blur->getLevel(), nullptr);
    } else {
        g_object_set(mCoreElement, "background-removal-mode", 0, nullptr);
    }
}

// The folder is not stored: a call before the RTX element exists, or with another kind, is dropped
// silently and must be repeated after creation.
void RemoveBackground::setRtxBackgroundRemovalModelFolder(const QString& folder)
{
    if (folder.isEmpty() || !mCoreElement || mRemoveBgType != BG_REMOVAL_TYPE_RTX)
        return;
    g_object_set(mCoreElement, "background-remove-model", folder.toUtf8().constData(), nullptr);
}

void RemoveBackground::disableVaDedIraBackgroundRemoval()
{
    if (mCoreElement && mRemoveBgType == BG_REMOVAL_TYPE_VADEDIRA)
        g_object_set(mCoreElement, "enable-background-removal", FALSE, nullptr);
}

} // namespace ZuririVEV::VideoProcessing
