#pragma once

#include "core/types/KivGstTypes.h"
#include "core/handles/KivPermit.h"

#include <QList>

#include <gst/gst.h>

class KivGstGraphSources;
class Source;

// One branch of a source being taken off a mixer, from its request until its removal job has
// called back. The graph variants' own detachments build the same record.
struct DetachRequest {
    KivGstGraphSources* sources = nullptr;
    GstElement* mixer = nullptr;
    Source* source = nullptr;
    void (*callback)(REMOVE_SOURCE_STATUS, int, void*) = nullptr;
    void* callbackData = nullptr;
    // The source's capture device is still known to the device monitor.
    bool devicePresent = false;

    // Tells the requester that the detachment ended without removing the source.
    void fail() const;
};

// What the removal worker needs: the pads to give back to their elements, one reference each
// (none when the branch left no request pad), the request it completes and the removal turn it ends.
struct RemovalJob {
    QList<GstPad*> pads;
    DetachRequest* request = nullptr;
    KivPermit removal;
};
