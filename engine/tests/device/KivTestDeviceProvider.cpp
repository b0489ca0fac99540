/*
 * Registers a GStreamer device provider that serves whatever devices the tests put in a list, and
 * lowers the rank of the others so that they drop out. Until start() has run, adding or removing a
 * device only edits the list that a probe reports. Afterwards the same calls also announce the
 * change through the provider. The list owns one reference to each device in it. prepare() has to
 * run first, because the provider is looked up by its registered name.
 */
#include "KivTestDeviceProvider.h"

#include "KivTestEngine.h"
#include "device/KivDevice.h"
#include "device/KivDeviceProvider.h"

#include <QByteArray>

namespace {

constexpr const char* kFactoryName = "kivtestdeviceprovider";

// The lookup runs once and its result is kept for the whole process, even if it is null. The first
// call must therefore come after prepare() has registered the factory.
GstDeviceProvider* theProvider()
{
    static GstDeviceProvider* provider = gst_device_provider_factory_get_by_name(kFactoryName);
    return provider;
}

// Every device of the provider; once the engine runs, the provider reports changes.
GList* sProbed = nullptr;
// Set once the engine has started; nothing here resets it.
bool sRunning = false;

// The caller of a probe owns both the returned list and a reference to each device, so this hands
// out a new list with added references and leaves sProbed untouched.
GList* probe(GstDeviceProvider*)
{
    GList* devices = nullptr;
    for (GList* item = sProbed; item; item = item->next)
        devices = g_list_append(devices, gst_object_ref(item->data));
    return devices;
}

// Compares keys as UTF-8 bytes and returns the first match, or null if there is none. The pointer
// is borrowed from the list, so a caller that unlinks the device must still release the list's
// reference.
GstDevice* findDevice(const QString& name, GList* list)
{
    const QByteArray key = name.toUtf8();
    for (GList* item = list; item; item = item->next) {
        if (key == kiv_device_get_key(KIV_DEVICE(item->data)))
            return GST_DEVICE(item->data);
    }
    return nullptr;
}

gboolean registerPlugin(GstPlugin* plugin);

} // namespace

G_BEGIN_DECLS
#define KIV_TYPE_TEST_DEVICE_PROVIDER (kiv_test_device_provider_get_type())
G_DECLARE_FINAL_TYPE(KivTestProvider, kiv_test_device_provider, KIV, TEST_DEVICE_PROVIDER, GstDeviceProvider)
G_END_DECLS

struct _KivTestProvider {
    GstDeviceProvider parent;
};

G_DEFINE_TYPE(KivTestProvider, kiv_test_device_provider, GST_TYPE_DEVICE_PROVIDER)

static void kiv_test_device_provider_class_init(KivTestProviderClass* klass)
{
    GstDeviceProviderClass* providerClass = GST_DEVICE_PROVIDER_CLASS(klass);
    providerClass->probe = probe;
    gst_device_provider_class_set_static_metadata(providerClass, "Test devices", "Video/Audio/Source/Sink",
                                                  "Fake devices for the tests", "Brevant Nova");
}

static void kiv_test_device_provider_init(KivTestProvider*)
{
}

namespace {

gboolean registerPlugin(GstPlugin* plugin)
{
    return gst_device_provider_register(plugin, kFactoryName, GST_RANK_PRIMARY + 1, KIV_TYPE_TEST_DEVICE_PROVIDER);
}

} // namespace

namespace KivTestDeviceProvider {

void prepare()
{
    gst_init(nullptr, nullptr);
    // Runs before the factory list is taken, so that whatever it registers is in that list and
    // loses its rank with the rest.
    KivDeviceProvider::registerProvider();
    gst_plugin_register_static(GST_VERSION_MAJOR, GST_VERSION_MINOR, "kivtestdevices", "Test devices",
                               registerPlugin, "1.0", "LGPL", "tests", "brevant-nova", "local");
    // Asking for rank none as the minimum returns the factories of every rank.
    GList* factories = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
    for (GList* item = factories; item; item = item->next) {
        GstPluginFeature* feature = GST_PLUGIN_FEATURE(item->data);
        if (g_strcmp0(gst_plugin_feature_get_name(feature), kFactoryName) != 0)
            gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
    }
    gst_plugin_feature_list_free(factories);
}

void start()
{
    // The flag is set only after the engine is up. Devices added earlier are found by its first
    // scan and are not announced a second time as hot-plug.
    KivTestEngine::start();
    sRunning = true;
}

GstDevice* makeDevice(const QString& name, const QString& deviceClass, const QString& caps,
                      const QString& properties, const QString& factoryName, const QString& deviceName)
{
    // Empty texts have defaults: caps become empty caps, properties become null and the factory
    // becomes fakesrc. Property text that cannot be parsed also gives null.
    GstCaps* deviceCaps = caps.isEmpty() ? gst_caps_new_empty() : gst_caps_from_string(caps.toUtf8().constData());
    GstStructure* structure = properties.isEmpty() ? nullptr
                                                   : gst_structure_from_string(properties.toUtf8().constData(), nullptr);
    const QByteArray factory = factoryName.isEmpty() ? QByteArrayLiteral("fakesrc") : factoryName.toUtf8();
    const QByteArray deviceText = deviceName.toUtf8();
    GstDevice* device = kiv_device_new(name.toUtf8().constData(), deviceClass.toUtf8().constData(), deviceCaps,
                                       structure, factory.constData(),
                                       deviceName.isEmpty() ? nullptr : deviceText.constData());
    // The name doubles as the key, which is how findDevice() and so remove() and replaceSilently()
    // locate the device.
    kiv_device_set_key(KIV_DEVICE(device), name.toUtf8().constData());
    return device;
}

void add(GstDevice* device)
{
    // Sinking comes first so that the list owns this reference. If the device were still floating,
    // the provider would claim that reference as its own when it becomes the parent.
    gst_object_ref_sink(device);
    sProbed = g_list_append(sProbed, device);
    if (sRunning)
        gst_device_provider_device_add(theProvider(), device);
}

void remove(const QString& name)
{
    GstDevice* device = findDevice(name, sProbed);
    if (!device)
        return;
    // This drops only the link. The list's reference keeps the device alive through the provider's
    // removal and is released last.
    sProbed = g_list_remove(sProbed, device);
    if (sRunning)
        gst_device_provider_device_remove(theProvider(), device);
    gst_object_unref(device);
}

// Edits the provider's own device list by hand, because the regular add and remove calls would
// post messages about the change. If no device has that name, the replacement is simply added.
void replaceSilently(const QString& name, GstDevice* replacement)
{
    GstDeviceProvider* provider = theProvider();
    gst_object_ref_sink(replacement);
    GstDevice* old = findDevice(name, sProbed);
    if (old) {
        sProbed = g_list_remove(sProbed, old);
        if (sRunning) {
            // The provider's list is guarded by its object lock. The lock is held only for the
            // list edit and released before the device is unparented.
            GST_OBJECT_LOCK(provider);
            provider->devices = g_list_remove(provider->devices, old);
            GST_OBJECT_UNLOCK(provider);
            gst_object_unparent(GST_OBJECT(old));
        }
        gst_object_unref(old);
    }
    sProbed = g_list_append(sProbed, replacement);
    // Before the start, swapping the entry in sProbed is enough, as the first scan reads it from
    // there.
    if (!sRunning)
        return;
    gst_object_set_parent(GST_OBJECT(replacement), GST_OBJECT(provider));
    GST_OBJECT_LOCK(provider);
    provider->devices = g_list_prepend(provider->devices, gst_object_ref(replacement));
    GST_OBJECT_UNLOCK(provider);
}

void clear()
{
    // Removes the head by its own key each time. The head is the first match for that key, so the
    // list shrinks on every pass and the loop ends, even with duplicate names.
    while (sProbed)
        remove(QString::fromUtf8(kiv_device_get_key(KIV_DEVICE(sProbed->data))));
}

} // namespace KivTestDeviceProvider
