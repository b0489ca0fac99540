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
