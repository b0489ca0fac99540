#include "platform/KivPlatformElements.h"

#include "core/handles/KivGstHandle.h"
#include "core/logging/KivGstLog.h"
#include "core/system/KivFirstStartPlugins.h"
#include "platform/KivAvfVideoSrc.h"
#include "platform/KivCanvasConvert.h"
#include "platform/KivCanvasMixer.h"
#include "platform/KivCurlHttpSink.h"
#include "platform/KivGlTransformation.h"
#include "platform/KivImageFreeze.h"
#include "platform/KivPreviewSinkElements.h"
#include "platform/KivRtmpSink.h"
#include "platform/KivTransformation.h"
#include "platform/KivVulkanBeautyFace.h"
#include "platform/KivVulkanKeystone.h"
#include "platform/KivVulkanTransformation.h"
#include "platform/KivX265Enc.h"
#include "platform/KivZtk58Enc.h"

#include <QByteArray>

#include <atomic>
#include <mutex>

#define KIV_LOG_MODULE "PlatformElements"

namespace {

const KivPlatformElements::StandIn kStandIns[] = {
    // The TS muxer (with its MPEG-TS library) and the RTMP publisher wait for the first recording
    // or stream that asks for them: the idle first screen needs neither.
    {"kivtsmux", "mpegtsmux", nullptr, true},
    {"kivrtmpsink", "rtmp2sink", KivRtmpSink::classInit, true},
    // Its base plug-in brings libcurl with its TLS, Kerberos, LDAP and SSH libraries (about 3 MB
    // resident): only an HTTP push stream needs it.
    {"kivcurlhttpsink", "curlhttpsink", KivCurlHttpSink::classInit, true},
    // The encoders' libraries (x264, and x265 with its several megabytes) may wait for the first
    // recording, render or look at the encoder's pads, once the start asks for it.
    {"ztk58enc", "x264enc", KivZtk58Enc::classInit, false, true},
    {"ztk58enc_a", "x264enc", KivZtk58Enc::classInit, false, true},
    // The platform's H.265 encoder; offered only where the software H.265 encoder is installed.
    {"vtenc_h265_hw", "x265enc", KivX265Enc::classInit, false, true},
    // Pass-through video keeps its own timestamps: the stand-in passes buffers on untouched.
    {"kivperfecttime", "identity", nullptr},
    {"kivgltransformation", "gltransformation", KivGlTransformation::classInit},
    {"kivtransformation", "glvideoflip", KivTransformation::classInit},
    {"kivvulkanbeautyface", "identity", KivVulkanBeautyFace::classInit},
};

std::atomic<bool> encodersDeferred{false};

bool waitsForFirstUse(const KivPlatformElements::StandIn& standIn)
{
    return standIn.onFirstUse || (standIn.encoder && encodersDeferred);
}

bool registerStandIn(GstPlugin* plugin, const KivPlatformElements::StandIn& standIn)
{
    const GType type = KivPlatformElements::standInType(standIn);
    if (!type) {
        KIVLOG(LOG_LEVEL_WARNING, "No %s element for %s", standIn.base, standIn.name);
        return false;
    }
    return gst_element_register(plugin, standIn.name, GST_RANK_NONE, type);
}

gboolean registerStandIns(GstPlugin* plugin)
{
    for (const auto& standIn : kStandIns) {
        if (!waitsForFirstUse(standIn))
            registerStandIn(plugin, standIn);
    }
    KivPreviewSinkElements::registerElements(plugin);
    KivAvfVideoSrc::registerElement(plugin);
    gst_element_register(plugin, "kivvulkantransformation", GST_RANK_NONE,
                         KIV_TYPE_VULKAN_TRANSFORMATION);
    gst_element_register(plugin, "kivvulkankeystone", GST_RANK_NONE, KIV_TYPE_VULKAN_KEYSTONE);
    // imagefreeze ends its upstream and restarts the times: a capture frozen by it cannot go on.
    gst_element_register(plugin, "kivimagefreeze", GST_RANK_NONE, KIV_TYPE_IMAGE_FREEZE);
    gst_element_register(plugin, "kivvulkanmixer", GST_RANK_NONE,
                         KivCanvasMixer::type(KivCanvasMixer::Memory::Vulkan));
    gst_element_register(plugin, "kivglvideomixer", GST_RANK_NONE,
                         KivCanvasMixer::type(KivCanvasMixer::Memory::Gl));
    gst_element_register(plugin, "kivcanvasconvert", GST_RANK_NONE, KIV_TYPE_CANVAS_CONVERT);
    gst_element_register(plugin, "kivcpuvideomixer", GST_RANK_NONE,
                         KivCanvasMixer::type(KivCanvasMixer::Memory::System));
    return TRUE;
}

} // namespace

GType KivPlatformElements::standInType(const StandIn& standIn)
{
    const QByteArray typeName = QByteArray("KivPlatform_") + standIn.name;
    if (const GType existing = g_type_from_name(typeName.constData()))
        return existing;

    const GType parent = loadedElementType(standIn.base);
    if (!parent)
        return 0;
    GTypeQuery query;
    g_type_query(parent, &query);
    GTypeInfo info{};
    info.class_size = static_cast<guint16>(query.class_size);
    info.instance_size = static_cast<guint16>(query.instance_size);
    info.class_init = standIn.classInit;
    return g_type_register_static(parent, typeName.constData(), &info, GTypeFlags(0));
}

void KivPlatformElements::deferEncoders()
{
    encodersDeferred = true;
}

void KivPlatformElements::registerElements()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    gst_plugin_register_static(GST_VERSION_MAJOR, GST_VERSION_MINOR, "kivplatform",
                               "Platform elements of the engine", registerStandIns, "4.1.17.1",
                               "LGPL", "kivstreamcore", "brevant-nova", "local");
}

void KivPlatformElements::loadBasePlugins()
{
    for (const auto& standIn : kStandIns) {
        if (!waitsForFirstUse(standIn))
            loadedElementType(standIn.base);
    }
    KivPreviewSinkElements::loadBasePlugins();
}

bool KivPlatformElements::ensureRegistered(const char* name)
{
    static std::mutex registering;
    const std::lock_guard<std::mutex> lock(registering);
    const KivGst::Handle<GstElementFactory> known = KivGst::adopt(gst_element_factory_find(name));
    if (known)
        return true;
    for (const auto& standIn : kStandIns) {
        if (!waitsForFirstUse(standIn) || qstrcmp(standIn.name, name) != 0)
            continue;
        // Its base may be one of the plug-ins a first start has not registered yet.
        KivFirstStartPlugins::waitUntilComplete(name);
        return registerStandIn(nullptr, standIn);
    }
    return false;
}

bool KivPlatformElements::isAvailable(const char* name)
{
    const KivGst::Handle<GstPluginFeature> known =
        KivGst::adopt(gst_registry_lookup_feature(gst_registry_get(), name));
    if (known)
        return true;
    for (const auto& standIn : kStandIns) {
        if (!waitsForFirstUse(standIn) || qstrcmp(standIn.name, name) != 0)
            continue;
        const KivGst::Handle<GstPluginFeature> base =
            KivGst::adopt(gst_registry_lookup_feature(gst_registry_get(), standIn.base));
        return base != nullptr;
    }
    return false;
}

GType KivPlatformElements::loadedElementType(const char* factoryName)
{
    KivGst::Handle<GstElementFactory> factory = KivGst::adopt(gst_element_factory_find(factoryName));
    if (!factory)
        return 0;
    KivGst::Handle<GstPluginFeature> loaded =
        KivGst::adopt(gst_plugin_feature_load(GST_PLUGIN_FEATURE(factory.get())));
    if (!loaded)
        return 0;
    return gst_element_factory_get_element_type(GST_ELEMENT_FACTORY(loaded.get()));
}
