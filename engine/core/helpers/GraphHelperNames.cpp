/*
 * Chooses element names by video output and answers small questions about codecs, formats, colours
 * and overlay placement. The name getters share one lookup, nameFor, which picks a column from a
 * constant table for the element's role. The remaining functions are independent of it and work
 * from their arguments alone, so nothing here keeps state between calls.
 */
#include "core/helpers/GraphHelperNames.h"

#include "core/logging/KivGstLog.h"
#include "core/param/KivGstOverlayParam.h"

#include <QColor>

#include <algorithm>
#include <initializer_list>

#define KIV_LOG_MODULE "GraphHelper"

namespace {

// One element role's factory per video output: OpenGL, Vulkan, VA-API.
struct OutputNames {
    const char* byOutput[3];
};

const OutputNames kMixerUpload{{"glupload", "vulkanupload", "glupload"}};
const OutputNames kMixerDownload{{"gldownload", "vulkandownload", "gldownload"}};
const OutputNames kMixer{{"glvideomixer", "kivvulkanmixer", "glvideomixer"}};
// Has to agree with kMixer column by column: VA-API uses the GL mixer, so its frames are in GL
// memory as well.
const OutputNames kMixerMemory{{"memory:GLMemory", "memory:VulkanImage", "memory:GLMemory"}};
const OutputNames kVideoSink{{"glimagesinkelement", "vulkansink", "vaapisink"}};
const OutputNames kGpuColorConvert{{"glcolorconvert", "vulkancolorconvert", "glcolorconvert"}};
const OutputNames kBeautyface{{"kivbeautyface", "kivvulkanbeautyface", "kivbeautyface"}};
const OutputNames kOverlay{{"gloverlay", "kivvulkanoverlay", "gloverlay"}};
const OutputNames kTransformation{{"gltransformation", "kivvulkantransformation", "gltransformation"}};

QString nameFor(const OutputNames& names, VIDEO_OUTPUT output)
{
    // Only known values reach the index; everything else takes the OpenGL column, which also keeps
    // the access in bounds. VA-API thus gets "vaapisink" from kVideoSink but "glvideomixer" from
    // kMixer.
    const int column = (output == VIDEO_OUTPUT_VULKAN || output == VIDEO_OUTPUT_VAAPI) ? output : VIDEO_OUTPUT_OPENGL;
    return QString::fromLatin1(names.byOutput[column]);
}

template <typename T>
bool isOneOf(T value, std::initializer_list<T> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

QString GraphHelper::getMixerUploadName(VIDEO_OUTPUT output) { return nameFor(kMixerUpload, output); }
QString GraphHelper::getMixerDownloadName(VIDEO_OUTPUT output) { return nameFor(kMixerDownload, output); }
QString GraphHelper::getMixerName(VIDEO_OUTPUT output) { return nameFor(kMixer, output); }
QString GraphHelper::getMixerMemoryName(VIDEO_OUTPUT output) { return nameFor(kMixerMemory, output); }
QString GraphHelper::getVideoSinkName(VIDEO_OUTPUT output) { return nameFor(kVideoSink, output); }
QString GraphHelper::getGpuColorConvertName(VIDEO_OUTPUT output) { return nameFor(kGpuColorConvert, output); }
QString GraphHelper::getBeautyfaceName(VIDEO_OUTPUT output) { return nameFor(kBeautyface, output); }
QString GraphHelper::getOverlayName(VIDEO_OUTPUT output) { return nameFor(kOverlay, output); }
QString GraphHelper::getTransformationName(VIDEO_OUTPUT output) { return nameFor(kTransformation, output); }

// Must suit the mixer that getMixerName returns for the same output. VA-API gets RGBA along with
// OpenGL.
VIDEO_FORMAT GraphHelper::getMixerFormat(VIDEO_OUTPUT output)
{
    return output == VIDEO_OUTPUT_VULKAN ? VIDEO_FORMAT_BGRA : VIDEO_FORMAT_RGBA;
}

bool GraphHelper::isVideo(MEDIA_CODEC codec)
{
    return isOneOf(codec, {MEDIA_CODEC_H264, MEDIA_CODEC_H265});
}

// A codec outside both lists, such as the unknown one, is neither audio nor video, so a false from
// isVideo does not imply audio.
bool GraphHelper::isAudio(MEDIA_CODEC codec)
{
    return isOneOf(codec, {MEDIA_CODEC_AAC, MEDIA_CODEC_MULAW, MEDIA_CODEC_OPUS, MEDIA_CODEC_RAW_AUDIO});
}

// Looks at the height alone: 854x480 gives BT.601 and 1280x720 gives BT.709. An unset size, with
// height -1, falls under BT.601.
ITU_TYPE GraphHelper::getItuType(QSize size)
{
    return size.height() < 720 ? ITU_TYPE_BT601_FULL : ITU_TYPE_BT709_FULL;
}

ITU_TYPE GraphHelper::getItuRRecommendation(ITU_TYPE type)
{
    // The range test relies on the enumerators between these two being contiguous.
    if (type >= ITU_TYPE_BT601 && type <= ITU_TYPE_BT2020_FULL)
        return type;
    KIVLOG(LOG_LEVEL_ERROR, "ITU_TYPE mapping failed");
    return ITU_TYPE_BT709_FULL;
}

int GraphHelper::getBackgroundColorValue(ZuririVEV::KivGstBackground::COLOR color)
{
    static const int kMixerBackground[] = {1, 2, 4, 5, 3, 6, 7}; // indexed by COLOR
    // Keeps the index inside the table. The table needs one entry for each value from COLOR_1 to
    // COLOR_IMAGE, in enum order, so a new colour needs a new entry. Index 4, for example, maps to
    // 3.
    if (color < ZuririVEV::KivGstBackground::COLOR_1 || color > ZuririVEV::KivGstBackground::COLOR_IMAGE)
        return 1;
    return kMixerBackground[color];
}

GstStructure* GraphHelper::getBackgroundColorCustomValue(const QColor& color)
{
    // The components are fractions from 0 to 1, so opaque red becomes 1, 0, 0, 1. Variadic
    // arguments arrive as double, which G_TYPE_DOUBLE requires.
    return gst_structure_new("custom-colors", "red", G_TYPE_DOUBLE, color.redF(), "green", G_TYPE_DOUBLE,
                             color.greenF(), "blue", G_TYPE_DOUBLE, color.blueF(), "alpha", G_TYPE_DOUBLE,
                             color.alphaF(), nullptr);
}

bool GraphHelper::needRotate(const KivGstOverlayParam& param)
{
    return param.rotate != KivGstOverlayParam::SOURCE_ROTATE_NONE;
}

bool GraphHelper::needFlip(const KivGstOverlayParam& param)
{
    return param.flip != KivGstOverlayParam::SOURCE_FLIP_NONE;
}

bool GraphHelper::needCrop(const KivGstOverlayParam& param)
{
    const KivGstCropParam& crop = param.crop;
    // One non-zero side is enough, and a negative value counts too.
    return crop.left != 0 || crop.right != 0 || crop.top != 0 || crop.bottom != 0;
}

bool GraphHelper::isVideoAudioCapture(VIDEO_FORMAT format)
{
    return format == VIDEO_FORMAT_MPEGTS;
}

bool GraphHelper::isImage(MEDIA_FORMAT format)
{
    return isOneOf(format, {MEDIA_FORMAT_JPEG, MEDIA_FORMAT_PNG, MEDIA_FORMAT_BMP});
}
