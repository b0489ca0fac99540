#pragma once

#include "core/handles/KivGstHandle.h"

#include <QString>

#include <gst/gst.h>

// Watches, from the engine's main loop, that a recording's file still stands where it is
// written. Writes into a file whose folder was removed all succeed, and the recording is lost
// with it: the watch has the file sink post the error it is, once, while the recording runs.
class KivGstRecordFileWatch {
public:
    static constexpr guint kIntervalMs = 500;

    KivGstRecordFileWatch(GstElement* fileSink, const QString& path);
    // No check begins after this returns; one under way posts on the file sink it holds.
    ~KivGstRecordFileWatch();
    // Has the file sink post that its file is gone.
    static void reportRemoved(GstElement* fileSink);
    KivGstRecordFileWatch(const KivGstRecordFileWatch&) = delete;
    KivGstRecordFileWatch& operator=(const KivGstRecordFileWatch&) = delete;

private:
    KivGst::Handle<GSource> mSource;
};
