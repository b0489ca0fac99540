#pragma once

#include <gst/base/gstaggregator.h>
#include <gst/gst.h>

#include <atomic>

// The stretch of frames a live canvas was asked to skip because it would have made them late:
// a busy machine's recording may have gaps there, and a test of a gapless recording allows them.
// Watches the quality-of-service requests on the output of the canvas's aggregator (the element
// itself, or the first aggregator inside it).
class KivTestLateSkips {
public:
    explicit KivTestLateSkips(GstElement* canvas)
    {
        GstElement* aggregator = findAggregator(canvas);
        if (aggregator)
            mPad = gst_element_get_static_pad(aggregator, "src");
        if (mPad)
            mProbe = gst_pad_add_probe(mPad, GST_PAD_PROBE_TYPE_EVENT_UPSTREAM, noteRequest, this, nullptr);
        if (aggregator)
            gst_object_unref(aggregator);
    }
    ~KivTestLateSkips()
    {
        if (!mPad)
            return;
        gst_pad_remove_probe(mPad, mProbe);
        gst_object_unref(mPad);
    }
    KivTestLateSkips(const KivTestLateSkips&) = delete;
    KivTestLateSkips& operator=(const KivTestLateSkips&) = delete;

    bool attached() const { return mPad != nullptr; }
    // Seconds of frames the canvas was asked to skip, summed over its requests: at least as long
    // as any gap the skipping left.
    double seconds() const { return double(mSkipped.load()) / GST_SECOND; }

private:
    static GstElement* findAggregator(GstElement* element)
    {
        if (!element)
            return nullptr;
        if (GST_IS_AGGREGATOR(element))
            return GST_ELEMENT(gst_object_ref(element));
        if (!GST_IS_BIN(element))
            return nullptr;
        GstElement* found = nullptr;
        GstIterator* children = gst_bin_iterate_recurse(GST_BIN(element));
        GValue child = G_VALUE_INIT;
        while (!found && gst_iterator_next(children, &child) == GST_ITERATOR_OK) {
            auto* candidate = GST_ELEMENT(g_value_get_object(&child));
            if (GST_IS_AGGREGATOR(candidate))
                found = GST_ELEMENT(gst_object_ref(candidate));
            g_value_reset(&child);
        }
        g_value_unset(&child);
        gst_iterator_free(children);
        return found;
    }

    static GstPadProbeReturn noteRequest(GstPad*, GstPadProbeInfo* info, gpointer self)
    {
        GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
        if (GST_EVENT_TYPE(event) != GST_EVENT_QOS)
            return GST_PAD_PROBE_OK;
        GstClockTimeDiff late = 0;
        gst_event_parse_qos(event, nullptr, nullptr, &late, nullptr);
        if (late > 0)
            static_cast<KivTestLateSkips*>(self)->mSkipped += late;
        return GST_PAD_PROBE_OK;
    }

    GstPad* mPad = nullptr;
    gulong mProbe = 0;
    std::atomic<GstClockTimeDiff> mSkipped{0};
};
