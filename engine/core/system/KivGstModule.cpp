/*
 * Asks GStreamer's registry, by feature name, which outputs, inputs and decoders exist, and keeps
 * the answers as lists. The constructor does all the scanning once and the getters return copies,
 * so a plug-in registered later does not show up in an existing object. Each scan hands a table of
 * value and feature name pairs to one shared lookup, which keeps the table's order.
 */
#include "core/system/KivGstModule.h"

#include "core/logging/KivGstLog.h"
#include "core/system/KivFirstStartPlugins.h"

#include <gst/gst.h>

#include <utility>

#define KIV_LOG_MODULE "Module"

namespace {
bool hasFeature(const char* name)
{
    GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), name);
    if (!feature)
        return false;
    // The lookup hands over a reference of its own, which would leak if not dropped here.
    gst_object_unref(feature);
    return true;
}

template <typename T>
void appendFound(QList<T>& list, std::initializer_list<std::pair<T, const char*>> table)
{
    for (const auto& [value, feature] : table) {
        if (hasFeature(feature))
            list.append(value);
    }
}
} // namespace

KivGstModule::KivGstModule()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    // On a narrowed first start the registry holds only the first set; without this wait alsasrc,
    // for one, could be missed.
    KivFirstStartPlugins::waitUntilComplete("the modules' list");
    scanVideoOutputModules();
    scanAudioInputModules();
    scanVideoDecoderModules();
}

QList<VIDEO_OUTPUT> KivGstModule::getVideoOutputModules()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    return mVideoOutputs;
}

QList<AUDIO_INPUT> KivGstModule::getAudioInputModules()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    return mAudioInputs;
}

QList<VIDEO_DECODER> KivGstModule::getVideoDecoderModules()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG);
    return mVideoDecoders;
}

void KivGstModule::scanVideoOutputModules()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    appendFound<VIDEO_OUTPUT>(mVideoOutputs, {{VIDEO_OUTPUT_OPENGL, "glimagesink"},
                                              {VIDEO_OUTPUT_VULKAN, "kivvulkanmixer"},
                                              {VIDEO_OUTPUT_VAAPI, "vaapisink"}});
}

void KivGstModule::scanAudioInputModules()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    appendFound<AUDIO_INPUT>(mAudioInputs, {{AUDIO_INPUT_ALSA, "alsasrc"},
                                            {AUDIO_INPUT_PULSE, "pulsesrc"},
                                            {AUDIO_INPUT_OSX, "osxaudiosrc"}});
}

void KivGstModule::scanVideoDecoderModules()
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    // Added without a lookup, so software comes first and the list is never empty.
    mVideoDecoders.append(VIDEO_DECODER_SOFTWARE);
    appendFound<VIDEO_DECODER>(mVideoDecoders, {{VIDEO_DECODER_VAAPI, "vaapijpegdec"}});
}
