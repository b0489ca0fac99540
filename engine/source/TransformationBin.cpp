/*
 * Maps the video output to a transformation factory, chains that element with a caps filter of
 * fixed size in one bin, and adds the bin to the pipeline.
 */
#include "source/TransformationBin.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"

#include <gst/gst.h>

#define KIV_LOG_MODULE "Source"

GstElement* createTransformationBin(VIDEO_OUTPUT output, const QSize& size, GstElement* pipeline,
                                    GstElement** element)
{
    const char* factory = nullptr;
    if (output == VIDEO_OUTPUT_VULKAN)
        factory = "kivvulkantransformation";
    else if (output == VIDEO_OUTPUT_OPENGL)
        factory = "kivgltransformation";
    if (!factory) {
        KIVLOG(LOG_LEVEL_ERROR, "Unknown video output [%d]", int(output));
        return nullptr;
    }
    QList<ElementDescriptor> list{ElementDescriptor(factory), ElementDescriptor("capsfilter")};
    // For 1920x1080 the string ends in width=1920,height=1080, so the caps admit no other size;
    // the memory name in brackets follows the output.
    list[1].addProperty("caps", QStringLiteral("video/x-raw(%1),width=%2,height=%3")
                                    .arg(GraphHelper::getMixerMemoryName(output))
                                    .arg(size.width()).arg(size.height()).toUtf8().constData());
    GstElement* bin = nullptr;
    if (!GraphHelper::createTransformBin(&bin, list) || !gst_bin_add(GST_BIN(pipeline), bin)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create the transformation bin");
        return nullptr;
    }
    *element = list.first().getElement();
    // element is written on this path only; after a null return it holds what the caller put
    // there.
    return bin;
}
