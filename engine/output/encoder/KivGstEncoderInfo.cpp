/*
 * Fills two lists of encoder back ends by walking the kind tables in their detection order and
 * keeping the rows whose element factory is available. The constructor runs both detections, so
 * the lists can be read at once and stand in table order. Hardware rows of VideoToolbox take a
 * second test, a search of the GStreamer registry for a hardware encoder of the row's codec.
 */
#include "output/encoder/KivGstEncoderInfo.h"

#include "output/encoder/AudioEncoderKind.h"
#include "output/encoder/VideoEncoderKind.h"
#include "platform/KivPlatformElements.h"

#include <gst/gst.h>

#include <cstring>

namespace {

// Null for a codec other than these two, which checkVtencHwExist answers with false.
const char* codecCapsName(MEDIA_CODEC codec)
{
    switch (codec) {
    case MEDIA_CODEC_H264:
        return "video/x-h264";
    case MEDIA_CODEC_H265:
        return "video/x-h265";
    default:
        return nullptr;
    }
}

bool isHardwareFactory(GstElementFactory* factory)
{
    // The class is a text of parts such as Codec/Encoder/Video/Hardware, so a substring search
    // finds the word wherever it stands.
    const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    return klass && std::strstr(klass, "Hardware");
}

} // namespace

KivGstEncoderInfo::KivGstEncoderInfo()
{
    initEncoderElementList();
}

KivGstEncoderInfo::~KivGstEncoderInfo() = default;

void KivGstEncoderInfo::initEncoderElementList()
{
    // A second detection starts afresh rather than listing a back end twice.
    mVideoEncoders.clear();
    mAudioEncoders.clear();
    detectVideoEncoder();
    detectAudioEncoder();
}

// Only appends: run a second time by itself, it would list each back end again.
void KivGstEncoderInfo::detectVideoEncoder()
{
    for (const VideoEncoderKind* row : VideoEncoderKind::inDetectionOrder()) {
        // The platform encoder's one factory stands for both back ends; hardware needs its own encoder.
        const bool needsHardware = row->hardware && row->isVideoToolbox();
        if (checkEncoderExist(row->detectFactory) && (!needsHardware || checkVtencHwExist(row->codec)))
            mVideoEncoders.append(row->encoder);
    }
}

void KivGstEncoderInfo::detectAudioEncoder()
{
    for (const AudioEncoderKind* row : AudioEncoderKind::inDetectionOrder()) {
        if (checkEncoderExist(row->factory))
            mAudioEncoders.append(row->encoder);
    }
}

bool KivGstEncoderInfo::checkEncoderExist(const char* factoryName)
{
    // An encoder registered at its first use is offered from its base's entry, nothing loaded.
    return factoryName && KivPlatformElements::isAvailable(factoryName);
}

bool KivGstEncoderInfo::checkVtencHwExist(MEDIA_CODEC codec)
{
    const char* capsName = codecCapsName(codec);
    if (!capsName)
        return false;
    g_autoptr(GstCaps) wanted = gst_caps_new_empty_simple(capsName);
    GList* encoders = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_VIDEO_ENCODER,
                                                            GST_RANK_NONE);
    // The filter returns a new list with its own references, so both lists are freed below. FALSE
    // accepts source caps that merely overlap the wanted ones.
    GList* producers = gst_element_factory_list_filter(encoders, wanted, GST_PAD_SRC, FALSE);
    bool found = false;
    for (GList* item = producers; item && !found; item = item->next)
        found = isHardwareFactory(GST_ELEMENT_FACTORY(item->data));
    gst_plugin_feature_list_free(producers);
    gst_plugin_feature_list_free(encoders);
    return found;
}
