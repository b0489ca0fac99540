/*
 * Builds a tiny GStreamer pipeline around the segmentation element and runs it once per feature.
 * createPipeline must succeed first; then each cache method switches a feature on, waits for the
 * pipeline to play, switches the feature off and stops the pipeline, which stays ready for the
 * next run. Failures are logged and returned as false.
 */
#include "effects/KivGstIntelVaDedIraFeaturePrivate.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "KivGstIntelVaDedIraFeature"

namespace ZuririVEV {

KivGstIntelVaDedIraFeaturePrivate::~KivGstIntelVaDedIraFeaturePrivate()
{
    destroyPipeline();
}

bool KivGstIntelVaDedIraFeaturePrivate::createPipeline()
{
    // A path of "." counts as no folder; then no directory is made and the cache-folder property
    // is not set.
    const QString path = cacheFolder.path() == QStringLiteral(".") ? QString() : cacheFolder.path();
    if (!path.isEmpty() && !QDir().mkpath(path)) {
        KIVLOG(LOG_LEVEL_ERROR, "Cache folder \"%s\" is invalid.", qPrintable(path));
        return false;
    }
    ElementDescriptor source(QStringLiteral("videotestsrc"));
    source.addProperty(QStringLiteral("is-live"), true);
    ElementDescriptor filter(QStringLiteral("capsfilter"));
    filter.addProperty(QStringLiteral("caps"), "video/x-raw, width=1, height=1, framerate=1/1");
    ElementDescriptor segmenter(QStringLiteral("kivxeexpvex"), QStringLiteral("vadedira"));
    if (!path.isEmpty())
        segmenter.addProperty(QStringLiteral("cache-folder"), qPrintable(path));
    QList<ElementDescriptor> list{source, filter, segmenter, ElementDescriptor(QStringLiteral("fakesink"))};
    GstElement* pipeline = nullptr;
    if (!GraphHelper::createTransformPipeline(&pipeline, list, "vadedira-cache") || !pipeline) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to create pipeline.");
        return false;
    }
    // The old pipeline goes only after the new one exists, so a failed attempt leaves the previous
    // one in place.
    destroyPipeline();
    mPipeline.reset(pipeline);
    // gst_bin_get_by_name returns a new reference, or null if no element has this name, in which
    // case runWith refuses. The name repeats the one given to the segmenter above.
    mElement.reset(gst_bin_get_by_name(GST_BIN(pipeline), "vadedira"));
    return true;
}

bool KivGstIntelVaDedIraFeaturePrivate::runPipeline()
{
    if (!mPipeline || gst_element_set_state(mPipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to run the pipeline.");
        return false;
    }
    GstState state = GST_STATE_NULL;
    // A state change may finish later on other threads, so this waits up to mRunTimeout; running
    // out of time gives a result other than success and counts as failure.
    const GstStateChangeReturn waited = gst_element_get_state(mPipeline.get(), &state, nullptr, mRunTimeout);
    if (waited != GST_STATE_CHANGE_SUCCESS || state != GST_STATE_PLAYING) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to run the pipeline.");
        gst_element_set_state(mPipeline.get(), GST_STATE_NULL);
        return false;
    }
    return true;
}

void KivGstIntelVaDedIraFeaturePrivate::stopPipeline()
{
    if (mPipeline)
        gst_element_set_state(mPipeline.get(), GST_STATE_NULL);
}

void KivGstIntelVaDedIraFeaturePrivate::destroyPipeline()
{
    // GStreamer elements must be in the NULL state before their last reference goes, hence
    // stopping first.
    stopPipeline();
    mElement.reset();
    mPipeline.reset();
}

bool KivGstIntelVaDedIraFeaturePrivate::runWith(const char* switchName, int removalMode)
{
    if (!mElement) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to run the pipeline.");
        return false;
    }
    // A negative mode leaves the property alone; auto-framing passes -1 for this.
    if (removalMode >= 0)
        g_object_set(mElement.get(), "background-removal-mode", removalMode, nullptr);
    g_object_set(mElement.get(), switchName, TRUE, nullptr);
    if (!runPipeline()) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to run the pipeline.");
        return false;
    }
    // Cleared so that the next run on the same element enables only its own switch.
    g_object_set(mElement.get(), switchName, FALSE, nullptr);
    stopPipeline();
    return true;
}

bool KivGstIntelVaDedIraFeaturePrivate::createTransparencyCache()
{
    return runWith("enable-background-removal", 0);
}

bool KivGstIntelVaDedIraFeaturePrivate::createBlurCache()
{
    return runWith("enable-background-removal", 2);
}

bool KivGstIntelVaDedIraFeaturePrivate::createAutoFramingCache()
{
    return runWith("enable-auto-framing", -1);
}

} // namespace ZuririVEV
