/* kivaudiodelay: holds raw audio back by "delay" milliseconds (0 to 1000), so that a microphone
 * can be brought in line with a video that reaches the canvas later. Buffers are kept in a delay
 * line and leave with their timestamps shifted by the delay; a new delay drops what was held, and
 * end-of-stream sends the rest so that the end of a recording is not lost.
 *
 *   gst-launch-1.0 audiotestsrc num-buffers=200 ! kivaudiodelay delay=300 ! audioconvert ! autoaudiosink
 */

#include "gstaudiodelay.h"

#include <string.h>

GST_DEBUG_CATEGORY_STATIC(gst_audiodelay_debug);
#define GST_CAT_DEFAULT gst_audiodelay_debug

enum {
    PROP_0,
    PROP_DELAY,
};

static GstStaticPadTemplate sink_template =
    GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS, GST_STATIC_CAPS("audio/x-raw"));
static GstStaticPadTemplate src_template =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS("audio/x-raw"));

#define gst_audiodelay_parent_class parent_class
G_DEFINE_TYPE(GstAudioDelay, gst_audiodelay, GST_TYPE_ELEMENT)

static void gst_audiodelay_set_property(GObject* object, guint prop_id, const GValue* value,
                                        GParamSpec* pspec);
static void gst_audiodelay_get_property(GObject* object, guint prop_id, GValue* value,
                                        GParamSpec* pspec);
static void gst_audiodelay_finalize(GObject* object);
static gboolean gst_audiodelay_sink_event(GstPad* pad, GstObject* parent, GstEvent* event);
static GstFlowReturn gst_audiodelay_chain(GstPad* pad, GstObject* parent, GstBuffer* buffer);

static void gst_audiodelay_class_init(GstAudioDelayClass* klass)
{
    GObjectClass* gobject_class = G_OBJECT_CLASS(klass);
    GstElementClass* element_class = GST_ELEMENT_CLASS(klass);

    gobject_class->set_property = gst_audiodelay_set_property;
    gobject_class->get_property = gst_audiodelay_get_property;
    gobject_class->finalize = gst_audiodelay_finalize;

    g_object_class_install_property(
        gobject_class, PROP_DELAY,
        g_param_spec_int("delay", "audio delay time (ms)", "audio delay time (ms)", 0, 1000, 0,
                         G_PARAM_READWRITE));

    gst_element_class_set_static_metadata(element_class, "AudioDelay", "Source/Audio",
                                          "Audio delay", "Kivora <https://kivora.invalid>");
    gst_element_class_add_static_pad_template(element_class, &src_template);
    gst_element_class_add_static_pad_template(element_class, &sink_template);

    GST_DEBUG_CATEGORY_INIT(gst_audiodelay_debug, "kivaudiodelay", 0, "Audio delay");
}

static void gst_audiodelay_init(GstAudioDelay* self)
{
    self->sinkpad = gst_pad_new_from_static_template(&sink_template, "sink");
    gst_pad_set_event_function(self->sinkpad, GST_DEBUG_FUNCPTR(gst_audiodelay_sink_event));
    gst_pad_set_chain_function(self->sinkpad, GST_DEBUG_FUNCPTR(gst_audiodelay_chain));
    GST_PAD_SET_PROXY_CAPS(self->sinkpad);
    gst_element_add_pad(GST_ELEMENT(self), self->sinkpad);

    self->srcpad = gst_pad_new_from_static_template(&src_template, "src");
    GST_PAD_SET_PROXY_CAPS(self->srcpad);
    gst_element_add_pad(GST_ELEMENT(self), self->srcpad);

    self->delay = 0;
    g_queue_init(&self->held);
}

// Called with the object lock held.
static void gst_audiodelay_release_held(GstAudioDelay* self)
{
    g_queue_clear_full(&self->held, (GDestroyNotify)gst_buffer_unref);
}

static void gst_audiodelay_set_property(GObject* object, guint prop_id, const GValue* value,
                                        GParamSpec* pspec)
{
    GstAudioDelay* self = GST_AUDIODELAY(object);
    switch (prop_id) {
    case PROP_DELAY:
        GST_OBJECT_LOCK(self);
        self->delay = g_value_get_int(value);
        self->delay_shift = (GstClockTime)self->delay * GST_MSECOND;
        // A new delay starts over: the audio held for the old one is dropped.
        gst_audiodelay_release_held(self);
        GST_OBJECT_UNLOCK(self);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

static void gst_audiodelay_get_property(GObject* object, guint prop_id, GValue* value,
                                        GParamSpec* pspec)
{
    GstAudioDelay* self = GST_AUDIODELAY(object);
    switch (prop_id) {
    case PROP_DELAY:
        g_value_set_int(value, self->delay);
        break;
    default:
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, prop_id, pspec);
        break;
    }
}

static void gst_audiodelay_finalize(GObject* object)
{
    GstAudioDelay* self = GST_AUDIODELAY(object);
    gst_audiodelay_release_held(self);
    G_OBJECT_CLASS(parent_class)->finalize(object);
}

// Sends what the delay line still holds, shifted as the delay shifted the buffers before it,
// so that the end of a recording is not lost. Returns the first failed push's result.
static GstFlowReturn gst_audiodelay_drain(GstAudioDelay* self)
{
    GST_OBJECT_LOCK(self);
    GQueue held = self->held;
    g_queue_init(&self->held);
    const GstClockTime shift = self->delay_shift;
    GST_OBJECT_UNLOCK(self);

    GstFlowReturn result = GST_FLOW_OK;
    GstBuffer* buffer;
    while ((buffer = g_queue_pop_head(&held))) {
        if (result != GST_FLOW_OK) {
            gst_buffer_unref(buffer);
            continue;
        }
        buffer = gst_buffer_make_writable(buffer);
        if (GST_BUFFER_PTS_IS_VALID(buffer))
            GST_BUFFER_PTS(buffer) += shift;
        result = gst_pad_push(self->srcpad, buffer);
    }
    return result;
}

static gboolean gst_audiodelay_sink_event(GstPad* pad, GstObject* parent, GstEvent* event)
{
    if (GST_EVENT_TYPE(event) == GST_EVENT_EOS) {
        const GstFlowReturn drained = gst_audiodelay_drain(GST_AUDIODELAY(parent));
        if (drained != GST_FLOW_OK)
            GST_DEBUG_OBJECT(parent, "pushing the held audio ended with %s", gst_flow_get_name(drained));
    }
    return gst_pad_event_default(pad, parent, event);
}

// The oldest held buffer when it is at least the delay old, stamped with the new time.
static GstBuffer* gst_audiodelay_take_due(GstAudioDelay* self, GstClockTime pts)
{
    GstBuffer* oldest = g_queue_peek_head(&self->held);
    if (!oldest)
        return NULL;
    const guint64 due = GST_BUFFER_PTS(oldest) + (guint64)self->delay * GST_MSECOND;
    if (due > pts)
        return NULL;
    oldest = gst_buffer_make_writable(g_queue_pop_head(&self->held));
    if (GST_BUFFER_PTS_IS_VALID(oldest) && GST_CLOCK_TIME_IS_VALID(pts))
        self->delay_shift = pts - GST_BUFFER_PTS(oldest);
    GST_BUFFER_PTS(oldest) = pts;
    return oldest;
}

static GstBuffer* gst_audiodelay_silence(gsize size, GstClockTime pts)
{
    GstBuffer* silence = gst_buffer_new_allocate(NULL, size, NULL);
    GstMapInfo map;
    if (!silence || !gst_buffer_map(silence, &map, GST_MAP_WRITE)) {
        if (silence)
            gst_buffer_unref(silence);
        return NULL;
    }
    memset(map.data, 0, map.size);
    gst_buffer_unmap(silence, &map);
    GST_BUFFER_PTS(silence) = pts;
    return silence;
}

static GstFlowReturn gst_audiodelay_chain(GstPad* pad, GstObject* parent, GstBuffer* buffer)
{
    (void)pad;
    GstAudioDelay* self = GST_AUDIODELAY(parent);
    GstBuffer* out = buffer;

    GST_OBJECT_LOCK(self);
    if (self->delay != 0) {
        const GstClockTime pts = GST_BUFFER_PTS(buffer);
        const gsize size = gst_buffer_get_size(buffer);
        out = gst_audiodelay_take_due(self, pts);
        g_queue_push_tail(&self->held, buffer);
        if (!out)
            out = gst_audiodelay_silence(size, pts);
        if (!out) {
            GST_OBJECT_UNLOCK(self);
            GST_ERROR_OBJECT(self, "Can't write to buffer");
            return GST_FLOW_ERROR;
        }
    }
    GST_OBJECT_UNLOCK(self);
    return gst_pad_push(self->srcpad, out);
}

static gboolean plugin_init(GstPlugin* plugin)
{
    return gst_element_register(plugin, "kivaudiodelay", GST_RANK_NONE, GST_TYPE_AUDIODELAY);
}

GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, kivaudiodelay, "Kivora Audio Delay",
                  plugin_init, "4.1.17.1", "LGPL", "KIV Stream SDK", "https://kivora.invalid")
