/*
 * Registers one GStreamer device provider that joins a V4L2 and a PulseAudio source, and ranks
 * down the stock providers of the same hardware. GStreamer creates the GObject and drives it
 * through the functions set in class_init: probe() lists devices once, start() connects the
 * sources to the provider's own device list, stopProvider() ends their reports. An arrival brings
 * the device itself, a departure only its key, which findProviderDevice() turns back into the
 * device added earlier.
 */
#include "device/KivDeviceProvider.h"

#include "device/KivDevice.h"
#include "device/KivPulseDeviceSource.h"
#include "device/KivV4l2DeviceSource.h"
#include "core/system/KivFirstStartPlugins.h"

#include <QList>

#include <memory>
#include <mutex>

namespace {

// GStreamer's providers of the devices that this one reports. PipeWire's sound devices are the
// PulseAudio devices of its PulseAudio service, and its cameras V4L2 nodes.
constexpr const char* kRetiredProviders[] = {
    "v4l2deviceprovider", "uvch264deviceprovider", "pulsedeviceprovider", "alsadeviceprovider",
    "pipewiredeviceprovider",
};

// Device monitors pass over providers of rank NONE, so these stay loaded but are not started by
// them. A name the registry lacks is skipped, and a second run gives the same result.
void retireProviders()
{
    GstRegistry* registry = gst_registry_get();
    for (const char* name : kRetiredProviders) {
        g_autoptr(GstPluginFeature) feature = gst_registry_lookup_feature(registry, name);
        if (feature)
            gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
    }
}

} // namespace

// Outside the anonymous namespace: the GObject instance below holds it.
struct KivDeviceProviderSources {
    // QList needs copyable elements, which rules out unique_ptr here.
    QList<std::shared_ptr<KivDeviceSource>> list{std::make_shared<KivV4l2DeviceSource>(),
                                                 std::make_shared<KivPulseDeviceSource>()};
};

G_BEGIN_DECLS
#define KIV_TYPE_DEVICE_PROVIDER (kiv_device_provider_get_type())
G_DECLARE_FINAL_TYPE(KivGstDeviceProvider, kiv_device_provider, KIV, DEVICE_PROVIDER, GstDeviceProvider)
G_END_DECLS

struct _KivGstDeviceProvider {
    // Must stay the first member: GObject casts between an instance and its parent by address.
    GstDeviceProvider parent;
    // A plain pointer, because GObject hands out zeroed memory and runs no C++ constructor or
    // destructor: kiv_device_provider_init() creates the object, finalizeProvider() deletes it.
    KivDeviceProviderSources* sources;
};

G_DEFINE_TYPE(KivGstDeviceProvider, kiv_device_provider, GST_TYPE_DEVICE_PROVIDER)

namespace {

GList* probe(GstDeviceProvider* provider)
{
    GList* devices = nullptr;
    for (const auto& source : KIV_DEVICE_PROVIDER(provider)->sources->list) {
        for (GstDevice* device : source->probe())
            devices = g_list_append(devices, device);
    }
    return devices;
}

// The provider's own device with that key, with a reference for the caller.
GstDevice* findProviderDevice(GstDeviceProvider* provider, const QByteArray& key)
{
    GstDevice* found = nullptr;
    GST_OBJECT_LOCK(provider);
    for (GList* item = provider->devices; item; item = item->next) {
        if (KIV_IS_DEVICE(item->data) && key == kiv_device_get_key(KIV_DEVICE(item->data))) {
            // Referenced while the lock is held, so a removal on another thread cannot free the
            // device before the caller has it.
            found = GST_DEVICE(gst_object_ref(item->data));
            break;
        }
    }
    GST_OBJECT_UNLOCK(provider);
    return found;
}

gboolean start(GstDeviceProvider* provider)
{
    for (const auto& source : KIV_DEVICE_PROVIDER(provider)->sources->list) {
        // The callbacks hold provider without a reference, so they must not run once it is gone.
        source->start([provider](GstDevice* device) { gst_device_provider_device_add(provider, device); },
                      [provider](const QString& key) {
                          if (GstDevice* device = findProviderDevice(provider, key.toUtf8())) {
                              // This call takes the provider's object lock, which is not
                              // recursive, so the search must have released it. It also drops the
                              // provider's reference; ours keeps the device valid until the unref.
                              gst_device_provider_device_remove(provider, device);
                              gst_object_unref(device);
                          }
                      });
    }
    // TRUE whatever the sources returned: one that cannot start does not keep the other from
    // reporting.
    return TRUE;
}

void stopProvider(GstDeviceProvider* provider)
{
    for (const auto& source : KIV_DEVICE_PROVIDER(provider)->sources->list)
        source->stop();
}

void finalizeProvider(GObject* object)
{
    delete KIV_DEVICE_PROVIDER(object)->sources;
    // Chained up last, since the parent's finalize takes the instance apart.
    G_OBJECT_CLASS(kiv_device_provider_parent_class)->finalize(object);
}

gboolean registerPlugin(GstPlugin* plugin)
{
    return gst_device_provider_register(plugin, KivDeviceProvider::kFactoryName, GST_RANK_PRIMARY,
                                        KIV_TYPE_DEVICE_PROVIDER);
}

} // namespace

static void kiv_device_provider_class_init(KivGstDeviceProviderClass* klass)
{
    G_OBJECT_CLASS(klass)->finalize = finalizeProvider;
    GstDeviceProviderClass* providerClass = GST_DEVICE_PROVIDER_CLASS(klass);
    providerClass->probe = probe;
    providerClass->start = start;
    providerClass->stop = stopProvider;
    // A monitor's filter picks a provider when each part of its class occurs in this
    // classification, so "Audio/Sink" needs both words here.
    gst_device_provider_class_set_static_metadata(providerClass, "Brevant Nova devices",
                                                  "Video/Audio/Source/Sink",
                                                  "Cameras through V4L2, audio devices through PulseAudio",
                                                  "Brevant Nova");
}

static void kiv_device_provider_init(KivGstDeviceProvider* self)
{
    self->sources = new KivDeviceProviderSources;
}

void KivDeviceProvider::registerProvider()
{
    static std::once_flag once;
    // GStreamer must be initialised before the first call, as a static plugin is registered at
    // once.
    std::call_once(once, [] {
        gst_plugin_register_static(GST_VERSION_MAJOR, GST_VERSION_MINOR, "kivdevices",
                                   "The engine's device provider", registerPlugin, "4.1.17.1", "LGPL",
                                   "kivstreamcore", "brevant-nova", "local");
        retireProviders();
        // The providers a first start's registry did not hold yet come with its completion.
        KivFirstStartPlugins::afterCompletion(retireProviders);
    });
}
