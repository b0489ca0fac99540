/*
 * Derives a subclass from each listed video sink and registers it under the sink's own factory
 * name, so that a frame passes a drawing switch before the standard sink's code gets it.
 * registerKind() creates the type, classInit() hooks the virtual functions and keeps the parent
 * class, and instanceInit() sets up the switch of one sink. The table of kinds is the shared
 * state: callbacks get only an instance and find their row by its type, so a row's type has to be
 * stored before an instance of it is made.
 */
#include "platform/KivPreviewSinkElements.h"

#include "core/logging/KivGstLog.h"
#include "core/logging/KivStartPhases.h"
#include "core/system/KivFirstStartPlugins.h"
#include "platform/KivPlatformElements.h"

#include <gst/video/gstvideosink.h>
#include <gst/video/navigation.h>

#include <atomic>

#define KIV_LOG_MODULE "PreviewSinks"

namespace {

enum { PROP_0, PROP_DO_RENDER };

struct PreviewSinkPrivate {
    // Atomic because the property can be set on one thread while showFrame() reads it on the
    // streaming thread.
    std::atomic<bool> doRender;
};

// One subclass per standard sink, found again from its instances by type.
struct PreviewSinkKind {
    const char* factoryName;
    const char* typeName;
    const char* extraSignal; // "mouse-move", "resize" or null
    GType type;
    // First what g_type_add_instance_private() returned; classInit() turns it into the real
    // offset, and privateOf() is valid only from then on.
    gint privateOffset;
    GstVideoSinkClass* parentClass;
    guint extraSignalId;
};

PreviewSinkKind kKinds[] = {
    {"glimagesinkelement", "KivPreviewGlImageSink", "mouse-move", 0, 0, nullptr, 0},
    {"vulkansink", "KivPreviewVulkanSink", "resize", 0, 0, nullptr, 0},
    {"vaapisink", "KivPreviewVaapiSink", nullptr, 0, 0, nullptr, 0},
};

PreviewSinkKind* kindOf(gpointer instance)
{
    for (PreviewSinkKind& kind : kKinds) {
        // A row whose standard sink is missing keeps type 0 and is passed over.
        if (kind.type && G_TYPE_CHECK_INSTANCE_TYPE(instance, kind.type))
            return &kind;
    }
    return nullptr;
}

PreviewSinkPrivate* privateOf(gpointer instance, const PreviewSinkKind* kind)
{
    return static_cast<PreviewSinkPrivate*>(G_STRUCT_MEMBER_P(instance, kind->privateOffset));
}

void setProperty(GObject* object, guint id, const GValue* value, GParamSpec* pspec)
{
    PreviewSinkKind* kind = kindOf(object);
    if (id != PROP_DO_RENDER || !kind) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        return;
    }
    privateOf(object, kind)->doRender = g_value_get_boolean(value);
}

void getProperty(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    PreviewSinkKind* kind = kindOf(object);
    if (id != PROP_DO_RENDER || !kind) {
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
        return;
    }
    g_value_set_boolean(value, privateOf(object, kind)->doRender);
}

// With drawing switched off a frame is accepted and dropped, so the stream keeps flowing.
GstFlowReturn showFrame(GstVideoSink* sink, GstBuffer* buffer)
{
    PreviewSinkKind* kind = kindOf(sink);
    if (!privateOf(sink, kind)->doRender)
        return GST_FLOW_OK;
    const GstFlowReturn shown = kind->parentClass->show_frame(sink, buffer);
    KivStartPhases::markOnce("engine: first preview frame drawn");
    // A first start's registry is completed once the user sees the preview.
    KivFirstStartPlugins::firstFrameDrawn();
    return shown;
}

// The Vulkan sink tells its users that the picture may have a new size.
gboolean setCaps(GstBaseSink* sink, GstCaps* caps)
{
    PreviewSinkKind* kind = kindOf(sink);
    GstBaseSinkClass* parent = GST_BASE_SINK_CLASS(kind->parentClass);
    // The parent takes the caps first, so handlers of the signal run only for accepted caps;
    // refused ones emit nothing.
    const gboolean done = parent->set_caps ? parent->set_caps(sink, caps) : TRUE;
    if (done && kind->extraSignalId) {
        gboolean handled = FALSE;
        g_signal_emit(sink, kind->extraSignalId, 0, &handled);
    }
    return done;
}

// Pointer moves over the OpenGL window travel upstream as navigation events.
GstPadProbeReturn onUpstreamEvent(GstPad*, GstPadProbeInfo* info, gpointer sink)
{
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_NAVIGATION
        || gst_navigation_event_get_type(event) != GST_NAVIGATION_EVENT_MOUSE_MOVE)
        return GST_PAD_PROBE_OK;
    gdouble x = 0;
    gdouble y = 0;
    if (!gst_navigation_event_parse_mouse_move_event(event, &x, &y))
        return GST_PAD_PROBE_OK;
    // The signal is declared with a boolean result, so the emission needs a place to put it; the
    // answer is not used.
    gboolean handled = FALSE;
    // The fraction of a coordinate is cut off (12.7 arrives as 12), and the event travels on
    // upstream whatever a handler answers.
    g_signal_emit(sink, kindOf(sink)->extraSignalId, 0, static_cast<guint>(x),
                  static_cast<guint>(y), &handled);
    return GST_PAD_PROBE_OK;
}

void instanceInit(GTypeInstance* instance, gpointer klass)
{
    (void)klass;
    PreviewSinkKind* kind = kindOf(instance);
    if (!kind)
        return;
    // GObject hands out zeroed private memory and does not apply this property's default by
    // itself: without this line a new sink would drop its frames until the switch was set.
    new (privateOf(instance, kind)) PreviewSinkPrivate{{true}};
    if (kind->extraSignal && g_str_equal(kind->extraSignal, "mouse-move")) {
        // The base class's instance init has already run, so the pad exists here. The pad belongs
        // to the sink, so the probe can hold the bare instance pointer.
        GstPad* pad = GST_VIDEO_SINK_PAD(instance);
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_UPSTREAM, onUpstreamEvent, instance, nullptr);
    }
}

void installExtraSignal(GObjectClass* objectClass, PreviewSinkKind* kind)
{
    if (!kind->extraSignal)
        return;
    const GType type = G_TYPE_FROM_CLASS(objectClass);
    if (g_str_equal(kind->extraSignal, "mouse-move")) {
        kind->extraSignalId = g_signal_new("mouse-move", type, G_SIGNAL_RUN_LAST, 0, nullptr,
                                           nullptr, nullptr, G_TYPE_BOOLEAN, 2, G_TYPE_UINT,
                                           G_TYPE_UINT);
        return;
    }
    kind->extraSignalId = g_signal_new("resize", type, G_SIGNAL_RUN_LAST, 0, nullptr, nullptr,
                                       nullptr, G_TYPE_BOOLEAN, 0);
    // Replaced only for the "resize" kind; the other sinks keep the set_caps they inherit.
    GST_BASE_SINK_CLASS(objectClass)->set_caps = setCaps;
}

void classInit(gpointer klass, gpointer classData)
{
    auto* kind = static_cast<PreviewSinkKind*>(classData);
    // Has to come before any use of privateOf(): it rewrites the row's offset in place.
    g_type_class_adjust_private_offset(klass, &kind->privateOffset);
    kind->parentClass = GST_VIDEO_SINK_CLASS(g_type_class_peek_parent(klass));

    GObjectClass* objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    g_object_class_install_property(
        objectClass, PROP_DO_RENDER,
        g_param_spec_boolean("do-render", "Do render", "Draw the frames that reach the sink", TRUE,
                             GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS)));
    GST_VIDEO_SINK_CLASS(klass)->show_frame = showFrame;
    installExtraSignal(objectClass, kind);
}

GType registerKind(PreviewSinkKind& kind)
{
    const GType parent = KivPlatformElements::loadedElementType(kind.factoryName);
    // The hooks write into the GstVideoSinkClass part of the class structure, so a base of another
    // kind is turned down like a missing one.
    if (!parent || !g_type_is_a(parent, GST_TYPE_VIDEO_SINK))
        return 0;
    GTypeQuery query;
    g_type_query(parent, &query);
    GTypeInfo info{};
    info.class_size = static_cast<guint16>(query.class_size);
    info.class_init = classInit;
    // classInit() runs later, when the class is first used, and gets its row through this pointer;
    // the table is static, so the pointer stays valid.
    info.class_data = &kind;
    info.instance_size = static_cast<guint16>(query.instance_size);
    info.instance_init = instanceInit;
    const GType type = g_type_register_static(parent, kind.typeName, &info, GTypeFlags(0));
    kind.privateOffset = g_type_add_instance_private(type, sizeof(PreviewSinkPrivate));
    return type;
}

} // namespace

void KivPreviewSinkElements::loadBasePlugins()
{
    for (const PreviewSinkKind& kind : kKinds)
        KivPlatformElements::loadedElementType(kind.factoryName);
}

void KivPreviewSinkElements::registerElements(GstPlugin* plugin)
{
    for (PreviewSinkKind& kind : kKinds) {
        // The parent is looked up by the same name that is registered below, so the type is made
        // first and kept: on a repeated call the name would already lead to the subclass.
        if (!kind.type)
            kind.type = registerKind(kind);
        if (!kind.type) {
            KIVLOG(LOG_LEVEL_WARNING, "No %s element to extend", kind.factoryName);
            continue;
        }
        // Same name as the standard element: the engine's preview code creates it by that name.
        gst_element_register(plugin, kind.factoryName, GST_RANK_NONE, kind.type);
    }
}
