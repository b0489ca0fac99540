/*
 * Keeps a source's picture rectangle and background and applies them to one element inside a
 * transformation bin. The setters store the value first and then push it; while no element exists
 * the push returns early, and createTransformation() pushes both stored values once the bin is
 * there, so settings made before the graph are not lost. The setters and getters refuse with false
 * while mEnableTransformation is off.
 */
#include "source/VideoCaptureSource.h"

#include "source/TransformationBin.h"

#include "core/helpers/ElementDescriptor.h"
#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "core/param/KivGstSourceInfo.h"

#define KIV_LOG_MODULE "VideoCaptureSource"

GstElement* VideoCaptureSource::createTransformation(VIDEO_OUTPUT output)
{
    GstElement* element = nullptr;
    GstElement* bin = createTransformationBin(output, getSourceInfo().getSize(), mPipeline, &element);
    if (!bin)
        return nullptr;
    // Assigned only after the bin exists, so a failed call leaves the three members as they were.
    // The updates below read the element and the output kind, so both must be set first.
    mTransformationBin = bin;
    mTransformationElement = element;
    mTransformationOutput = output;
    updateTransformation();
    updateBackground();
    return bin;
}

bool VideoCaptureSource::setTransformationParam(const ZuririVEV::KivGstTransformationParam& param)
{
    if (!mEnableTransformation) {
        KIVLOG(LOG_LEVEL_ERROR, "Transformation is not supported");
        return false;
    }
    mTransformationParam = param;
    updateTransformation();
    return true;
}

bool VideoCaptureSource::getTransformationParam(ZuririVEV::KivGstTransformationParam& param)
{
    if (!mEnableTransformation) {
        KIVLOG(LOG_LEVEL_ERROR, "Transformation is not supported");
        return false;
    }
    param = mTransformationParam;
    return true;
}

// Vulkan takes the rectangle in pixels; OpenGL as a scale and a shift in shares of the frame.
void VideoCaptureSource::updateTransformation()
{
    if (!mTransformationElement)
        return;
    const ZuririVEV::KivGstTransformationParam& p = mTransformationParam;
    if (mTransformationOutput == VIDEO_OUTPUT_VULKAN) {
        g_object_set(mTransformationElement, "xpos", p.x, "ypos", p.y, "width", p.width, "height",
                     p.height, nullptr);
        return;
    }
    const QSize size = getSourceInfo().getSize();
    const float width = float(size.width());
    const float height = float(size.height());
    // A size of zero or less cannot serve as a divisor. The rectangle stays stored and is applied
    // at the next update.
    if (width <= 0 || height <= 0)
        return;
    const float scaleX = float(p.width) / width;
    const float scaleY = float(p.height) / height;
    // The shift is counted from the place of a centred picture, where the scaled frame leaves (1 -
    // scale) / 2 on each side. In a frame 1920 wide, x 480 and width 960 give scale 0.5 and shift
    // 0.25 - 0.25 = 0; x 0 gives -0.25.
    const auto translationX = float(double(p.x / width) - (1.0 - double(scaleX)) / 2.0);
    const auto translationY = float(double(p.y / height) - (1.0 - double(scaleY)) / 2.0);
    g_object_set(mTransformationElement, "translation-x", translationX, "translation-y", translationY,
                 "scale-x", scaleX, "scale-y", scaleY, nullptr);
}

bool VideoCaptureSource::setBackground(const ZuririVEV::KivGstBackground& background)
{
    if (!mEnableTransformation) {
        KIVLOG(LOG_LEVEL_ERROR, "Background setting is not supported");
        return false;
    }
    mTransformationBackground = background;
    updateBackground();
    return true;
}

bool VideoCaptureSource::getBackground(ZuririVEV::KivGstBackground& background)
{
    if (!mEnableTransformation) {
        KIVLOG(LOG_LEVEL_ERROR, "Background setting is not supported");
        return false;
    }
    background = mTransformationBackground;
    return true;
}

void VideoCaptureSource::updateBackground()
{
    if (!mTransformationElement)
        return;
    const ZuririVEV::KivGstBackground& b = mTransformationBackground;
    g_object_set(mTransformationElement, "background", GraphHelper::getBackgroundColorValue(b.color), nullptr);
    // Only the data for the chosen kind is sent; an image path or colours sent earlier are not
    // cleared here when the kind changes.
    if (b.color == ZuririVEV::KivGstBackground::COLOR_IMAGE) {
        g_object_set(mTransformationElement, "background-image", b.imagePath.toUtf8().constData(), nullptr);
    } else if (b.color == ZuririVEV::KivGstBackground::COLOR_CUSTOM) {
        g_autoptr(GstStructure) colours = GraphHelper::getBackgroundColorCustomValue(b.customColor);
        g_object_set(mTransformationElement, "custom-colors", colours, nullptr);
    }
}
