/*
 * Implements the "avfvideosrc" element, a bin that reads a video device or a monitor and puts out
 * raw video. The converter and the source pad exist from construction, while the reader, caps
 * filter and decoders are built on the way from NULL to READY and removed on the way back.
 * Properties only store values, which build reads, so a change made later takes effect the next
 * time the element leaves NULL. The reading list records which children are temporary, and
 * tearDown relies on it.
 */
#include "platform/KivAvfVideoSrc.h"

#include "platform/KivScreenReader.h"
#include "platform/KivVideoDeviceReader.h"

#include <QList>

GST_DEBUG_CATEGORY_STATIC(kiv_avf_video_src_debug);
#define GST_CAT_DEFAULT kiv_avf_video_src_debug

namespace {

// GObject reserves property id 0, so PROP_0 only fills that place.
enum {
    PROP_0,
    PROP_DEVICE_INDEX,
    PROP_CAPTURE_FORMAT,
    PROP_LOCK_DEVICE_MODE,
    PROP_DO_TIMESTAMP,
    PROP_CAPTURE_SCREEN,
};

// What the device is asked for per capture-format value, and how it becomes raw video.
struct NativeFormat {
    int captureFormat;
    const char* caps;
    QList<const char*> decoders;
};

// The first entry is also the fallback: a capture-format of 9 matches no row and is read as plain
// "video/x-raw".
const NativeFormat kNativeFormats[] = {
    {0, "video/x-raw", {}},
    {1, "image/jpeg", {"jpegdec"}},
    {2, "video/x-raw, format=BGRA", {}},
    {3, "video/x-raw, format=YUY2", {}},
    {4, "video/x-raw, format=UYVY", {}},
    {5, "video/x-raw, format=NV12", {}},
    {6, "video/x-h264", {"h264parse", "avdec_h264"}},
};

// Monitors are read in the capture element's own layout where downstream takes it: BGRx needs no
// pass over the pixels, BGRA one that makes every pixel opaque.
const NativeFormat kScreenFormat{-1, "video/x-raw, format=(string){ BGRx, BGRA }", {}};

const NativeFormat& nativeFormat(int captureFormat)
{
    for (const NativeFormat& format : kNativeFormats) {
        if (format.captureFormat == captureFormat)
            return format;
    }
    return kNativeFormats[0];
}

// The parent has to stay the first member, because GObject and self() treat one address as both
// types. GObject allocates the instance without running C++ constructors, hence the list is a
// pointer that instanceInit creates and finalize deletes.
struct Element {
    GstBin parent;
    GstElement* convert;
    QList<GstElement*>* reading; // reader, caps filter and decoders while built
    gint deviceIndex;
    gint captureFormat;
    gboolean lockDeviceMode;
    gboolean doTimestamp;
    gboolean captureScreen;
};

struct ElementClass {
    GstBinClass parent_class;
};

GstStaticPadTemplate srcTemplate =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS("video/x-raw"));

GstElementClass* parentClass = nullptr;

Element* self(gpointer object)
{
    return reinterpret_cast<Element*>(object);
}

void setProperty(GObject* object, guint id, const GValue* value, GParamSpec* spec)
{
    Element* element = self(object);
    switch (id) {
    case PROP_DEVICE_INDEX:
        element->deviceIndex = g_value_get_int(value);
        break;
    case PROP_CAPTURE_FORMAT:
        element->captureFormat = g_value_get_int(value);
        break;
    case PROP_LOCK_DEVICE_MODE:
        element->lockDeviceMode = g_value_get_boolean(value);
        break;
    case PROP_DO_TIMESTAMP:
        element->doTimestamp = g_value_get_boolean(value);
        break;
    case PROP_CAPTURE_SCREEN:
        element->captureScreen = g_value_get_boolean(value);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
        break;
    }
}

void getProperty(GObject* object, guint id, GValue* value, GParamSpec* spec)
{
    Element* element = self(object);
    switch (id) {
    case PROP_DEVICE_INDEX:
        g_value_set_int(value, element->deviceIndex);
        break;
    case PROP_CAPTURE_FORMAT:
        g_value_set_int(value, element->captureFormat);
        break;
    case PROP_LOCK_DEVICE_MODE:
        g_value_set_boolean(value, element->lockDeviceMode);
        break;
    case PROP_DO_TIMESTAMP:
        g_value_set_boolean(value, element->doTimestamp);
        break;
    case PROP_CAPTURE_SCREEN:
        g_value_set_boolean(value, element->captureScreen);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
        break;
    }
}

// Each child is brought to NULL before its removal, which may free it. Only listed children go, so
// the converter stays, and an empty list makes a second call harmless.
void tearDown(Element* element)
{
    for (GstElement* child : *element->reading) {
        gst_element_set_state(child, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(element), child);
    }
    element->reading->clear();
}

GstElement* makeCapsFilter(const char* capsText)
{
    GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
    // The filter takes its own reference to the caps, and the local one is released on return.
    g_autoptr(GstCaps) caps = gst_caps_from_string(capsText);
    g_object_set(filter, "caps", caps, nullptr);
    return filter;
}

// The device-index-th video device, or in screen mode the device-index-th monitor, read at the
// frame rate downstream asks for.
GstElement* makeReader(Element* element)
{
    if (!element->captureScreen)
        return KivVideoDeviceReader::create(element->deviceIndex);
    g_autoptr(GstPad) src = gst_element_get_static_pad(GST_ELEMENT(element), "src");
    int rateN = 0;
    int rateD = 0;
    // The rate comes from whatever is linked to the bin's source pad, so downstream should be
    // linked before the element leaves NULL for its rate to count.
    KivScreenReader::peerFrameRate(src, rateN, rateD);
    return KivScreenReader::create(element->deviceIndex, rateN, rateD);
}

// reader → caps filter → decoders → the converter that stays in the bin.
bool build(Element* element)
{
    GstElement* reader = makeReader(element);
    if (!reader)
        return false;
    // Readers differ in their properties, and setting one that does not exist would log a GObject
    // warning.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(reader), "do-timestamp"))
        g_object_set(reader, "do-timestamp", element->doTimestamp, nullptr);
    // Screen mode takes its own format and ignores capture-format.
    const NativeFormat& format = element->captureScreen ? kScreenFormat : nativeFormat(element->captureFormat);
    // With capture-format 6 the finished chain is reader → caps filter for video/x-h264 →
    // h264parse → avdec_h264 → converter; with 0 the caps filter leads straight to the converter.
    QList<GstElement*> chain{reader, makeCapsFilter(format.caps)};
    for (const char* decoder : format.decoders) {
        GstElement* made = gst_element_factory_make(decoder, nullptr);
        if (!made) {
            GST_ERROR_OBJECT(element, "[avfvideosrc] no %s element", decoder);
            // These elements are not in the bin yet and carry only floating references. Sinking
            // and then dropping the reference frees them; the reading list is still empty, so
            // tearDown will not touch them again.
            for (GstElement* child : chain)
                gst_object_unref(gst_object_ref_sink(child));
            return false;
        }
        chain.append(made);
    }
    *element->reading = chain;
    // The list was stored before this point, so if a link fails below, tearDown finds the children
    // and removes them. All of them are added first, as elements can be linked only under the same
    // parent.
    for (GstElement* child : chain)
        gst_bin_add(GST_BIN(element), child);
    for (int i = 1; i < chain.size(); ++i) {
        if (!gst_element_link(chain[i - 1], chain[i]))
            return false;
    }
    return gst_element_link(chain.last(), element->convert);
}

GstStateChangeReturn changeState(GstElement* object, GstStateChange transition)
{
    Element* element = self(object);
    // The chain has to exist before the parent class handles the transition, because the bin takes
    // the children it has at that moment along to READY.
    if (transition == GST_STATE_CHANGE_NULL_TO_READY && !build(element)) {
        GST_ELEMENT_ERROR(element, RESOURCE, OPEN_READ, ("Could not open the video device."),
                          ("[avfvideosrc] %s index %d", element->captureScreen ? "screen" : "device",
                           element->deviceIndex));
        tearDown(element);
        return GST_STATE_CHANGE_FAILURE;
    }
    const GstStateChangeReturn result = parentClass->change_state(object, transition);
    // Here the order is reversed: the parent class first brings the children down, and only then
    // are they removed.
    if (transition == GST_STATE_CHANGE_READY_TO_NULL)
        tearDown(element);
    return result;
}

void finalize(GObject* object)
{
    // Only the list itself is deleted; its elements belong to the bin, whose own finalizer has to
    // run last.
    delete self(object)->reading;
    G_OBJECT_CLASS(parentClass)->finalize(object);
}

void classInit(gpointer klass, gpointer)
{
    // Kept because changeState and finalize override the bin's versions and have to chain up to
    // them.
    parentClass = GST_ELEMENT_CLASS(g_type_class_peek_parent(klass));
    auto* objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    objectClass->finalize = finalize;
    // The static-strings flag lets GObject keep pointers to the names and descriptions without
    // copying, which holds because they are literals.
    const auto flags = static_cast<GParamFlags>(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    g_object_class_install_property(
        objectClass, PROP_DEVICE_INDEX,
        g_param_spec_int("device-index", "Device index", "N of /dev/videoN", 0, G_MAXINT, 0, flags));
    g_object_class_install_property(
        objectClass, PROP_CAPTURE_FORMAT,
        g_param_spec_int("capture-format", "Capture format", "Native format the device is read in",
                         0, G_MAXINT, 0, flags));
    g_object_class_install_property(
        objectClass, PROP_LOCK_DEVICE_MODE,
        g_param_spec_boolean("lock-device-mode", "Lock device mode",
                             "Keep the device's configuration while capturing", FALSE, flags));
    g_object_class_install_property(
        objectClass, PROP_DO_TIMESTAMP,
        g_param_spec_boolean("do-timestamp", "Do timestamp", "Stamp buffers with the running time",
                             FALSE, flags));
    g_object_class_install_property(
        objectClass, PROP_CAPTURE_SCREEN,
        g_param_spec_boolean("capture-screen", "Capture screen",
                             "Capture the monitor at device-index instead of a device", FALSE, flags));

    auto* elementClass = GST_ELEMENT_CLASS(klass);
    elementClass->change_state = changeState;
    gst_element_class_add_static_pad_template(elementClass, &srcTemplate);
    gst_element_class_set_static_metadata(elementClass, "Video capture", "Source/Video",
                                          "Reads a video device and converts it to raw video",
                                          "Brevant Nova");
    GST_DEBUG_CATEGORY_INIT(kiv_avf_video_src_debug, "avfvideosrc", 0, "Video capture");
}

void instanceInit(GTypeInstance* instance, gpointer)
{
    Element* element = self(instance);
    element->reading = new QList<GstElement*>();
    element->deviceIndex = 0;
    element->captureFormat = 0;
    element->lockDeviceMode = FALSE;
    element->doTimestamp = FALSE;
    element->captureScreen = FALSE;
    element->convert = gst_element_factory_make("videoconvert", nullptr);
    gst_bin_add(GST_BIN(element), element->convert);
    g_autoptr(GstPad) target = gst_element_get_static_pad(element->convert, "src");
    g_autoptr(GstPadTemplate) templ = gst_static_pad_template_get(&srcTemplate);
    // The bin's output is the converter's own source pad under the name "src". As the converter
    // outlives rebuilds, a downstream link survives a cycle through NULL in which the reader is
    // replaced.
    gst_element_add_pad(GST_ELEMENT(element), gst_ghost_pad_new_from_template("src", target, templ));
}

} // namespace

GType KivAvfVideoSrc::getType()
{
    static GType type = 0;
    // One thread registers the type while others that arrive meanwhile wait; registering the same
    // name twice would fail.
    if (g_once_init_enter(&type)) {
        GTypeInfo info{};
        info.class_size = sizeof(ElementClass);
        info.class_init = classInit;
        info.instance_size = sizeof(Element);
        info.instance_init = instanceInit;
        const GType registered =
            g_type_register_static(GST_TYPE_BIN, "KivAvfVideoSrc", &info, GTypeFlags(0));
        g_once_init_leave(&type, registered);
    }
    return type;
}

void KivAvfVideoSrc::registerElement(GstPlugin* plugin)
{
    // Rank NONE keeps automatic element selection from picking this source, so it has to be
    // created by name.
    gst_element_register(plugin, "avfvideosrc", GST_RANK_NONE, getType());
}
