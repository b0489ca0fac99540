#pragma once

#include <QString>
#include <QStringList>

#include <gst/gst.h>

// The factories of a bin's elements in link order, from its "sink" ghost pad downstream to the
// bin's own "src" ghost pad or its last element.
inline QStringList factoriesOf(GstElement* bin)
{
    QStringList names;
    GstPad* ghost = gst_element_get_static_pad(bin, "sink");
    GstPad* pad = gst_ghost_pad_get_target(GST_GHOST_PAD(ghost));
    gst_object_unref(ghost);
    while (pad) {
        GstElement* element = gst_pad_get_parent_element(pad);
        gst_object_unref(pad);
        if (!element)
            break; // the bin's own ghost pad
        names << QString::fromUtf8(GST_OBJECT_NAME(gst_element_get_factory(element)));
        GstPad* src = gst_element_get_static_pad(element, "src");
        gst_object_unref(element);
        pad = src ? gst_pad_get_peer(src) : nullptr;
        if (src)
            gst_object_unref(src);
    }
    return names;
}

// The first element made by that factory anywhere inside the bin, null when there is none; the
// bin keeps the reference.
inline GstElement* childOfFactory(GstElement* bin, const char* factory)
{
    GstIterator* children = gst_bin_iterate_recurse(GST_BIN(bin));
    GValue item = G_VALUE_INIT;
    GstElement* found = nullptr;
    while (!found && gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory* made = gst_element_get_factory(element);
        if (made && g_strcmp0(GST_OBJECT_NAME(made), factory) == 0)
            found = element;
        g_value_unset(&item);
    }
    gst_iterator_free(children);
    return found;
}
