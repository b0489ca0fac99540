#include "output/encoder/KivGstEncoderInfo.h"

#include <gst/gst.h>

#include <cstring>

namespace {

struct AudioEncoderFactory {
    const char* factory;
    AUDIO_ENCODER encoder;
};

// Detection order of the audio back ends.
const AudioEncoderFactory kAudioEncoders[] = {
    {"voaacenc", AUDIO_ENCODER_SOFTWARE_AAC}, {"ataacenc", AUDIO_ENCODER_ATENC_AAC},
    {"mfaacenc", AUDIO_ENCODER_MF_AAC},       {"opusenc", AUDIO_ENCODER_OPUS},
    {"mulawenc", AUDIO_ENCODER_MULAW},        {"lamemp3enc", AUDIO_ENCODER_MP3},
};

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

void KivGstEncoderInfo::detectVideoEncoder()
{
    if (checkEncoderExist("ztk58enc"))
        mVideoEncoders.append(VIDEO_ENCODER_SOFTWARE_H264);
    if (checkEncoderExist("vaapih264enc"))
        mVideoEncoders.append(VIDEO_ENCODER_VAAPI_H264);
    if (checkEncoderExist("vaapih265enc"))
        mVideoEncoders.append(VIDEO_ENCODER_VAAPI_H265);
    if (checkEncoderExist("vtenc_h264")) {
        mVideoEncoders.append(VIDEO_ENCODER_VTENC_SOFTWARE_H264);
        if (checkVtencHwExist(MEDIA_CODEC_H264))
            mVideoEncoders.append(VIDEO_ENCODER_VTENC_HARDWARE_H264);
    }
    if (checkEncoderExist("vtenc_h265") && checkVtencHwExist(MEDIA_CODEC_H265))
        mVideoEncoders.append(VIDEO_ENCODER_VTENC_H265);
}

void KivGstEncoderInfo::detectAudioEncoder()
{
    for (const auto& row : kAudioEncoders) {
        if (checkEncoderExist(row.factory))
            mAudioEncoders.append(row.encoder);
    }
}

bool KivGstEncoderInfo::checkEncoderExist(const char* factoryName)
{
    GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), factoryName);
    if (!feature)
        return false;
    gst_object_unref(feature);
    return true;
}

bool KivGstEncoderInfo::checkVtencHwExist(MEDIA_CODEC codec)
{
    const char* capsName = codecCapsName(codec);
    if (!capsName)
        return false;
    g_autoptr(GstCaps) wanted = gst_caps_new_empty_simple(capsName);
    GList* encoders = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_VIDEO_ENCODER,
                                                            GST_RANK_NONE);
    GList* producers = gst_element_factory_list_filter(encoders, wanted, GST_PAD_SRC, FALSE);
    bool found = false;
    for (GList* item = producers; item && !found; item = item->next)
        found = isHardwareFactory(GST_ELEMENT_FACTORY(item->data));
    gst_plugin_feature_list_free(producers);
    gst_plugin_feature_list_free(encoders);
    return found;
}
