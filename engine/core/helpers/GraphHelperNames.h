#pragma once

#include "core/types/KivGstTypes.h"
#include "core/param/KivGstBackground.h"

#include <QSize>
#include <QString>

#include <gst/gst.h>

class KivGstOverlayParam;
class QColor;

// The element names per video output and the codec, placement and format predicates that every
// floor uses. Any video output other than Vulkan takes the OpenGL element, except that VA-API has
// its own sink.
namespace GraphHelper {
QString getMixerUploadName(VIDEO_OUTPUT output);
QString getMixerDownloadName(VIDEO_OUTPUT output);
QString getMixerName(VIDEO_OUTPUT output);
// The caps feature of the mixer's memory, e.g. "memory:VulkanImage".
QString getMixerMemoryName(VIDEO_OUTPUT output);
VIDEO_FORMAT getMixerFormat(VIDEO_OUTPUT output);
QString getVideoSinkName(VIDEO_OUTPUT output);
QString getGpuColorConvertName(VIDEO_OUTPUT output);
QString getBeautyfaceName(VIDEO_OUTPUT output);
QString getOverlayName(VIDEO_OUTPUT output);
QString getTransformationName(VIDEO_OUTPUT output);

// H.264 or H.265.
bool isVideo(MEDIA_CODEC codec);
// AAC, mu-law, Opus or raw audio; MP3 is not counted.
bool isAudio(MEDIA_CODEC codec);

// BT.601 (1) below 720 lines, BT.709 (3) otherwise.
ITU_TYPE getItuType(QSize size);
ITU_TYPE getItuRRecommendation(ITU_TYPE type);
// The video mixer's "background" value for a background colour.
int getBackgroundColorValue(ZuririVEV::KivGstBackground::COLOR color);
// A new "custom-colors" structure for the mixer; the caller frees it.
GstStructure* getBackgroundColorCustomValue(const QColor& color);
bool needRotate(const KivGstOverlayParam& param);
bool needFlip(const KivGstOverlayParam& param);
bool needCrop(const KivGstOverlayParam& param);

// A capture that delivers video and audio together as a transport stream.
bool isVideoAudioCapture(VIDEO_FORMAT format);
bool isImage(MEDIA_FORMAT format);
} // namespace GraphHelper
