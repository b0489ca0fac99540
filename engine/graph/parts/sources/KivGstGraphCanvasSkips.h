#pragma once

#include "core/handles/KivGstHandle.h"

#include <gst/gst.h>

#include <atomic>
#include <functional>
#include <memory>

// The frames the graph's live canvas skipped because it would have made them late, counted as its
// mixer posts each skip on the pipeline's bus. They are counted on the mixer's own thread, not on
// the main loop, so that a recording's count holds every skip made before it is read. The count
// goes on across the pipelines the graph builds; the encoders the canvas feeds read it.
class KivGstGraphCanvasSkips {
public:
    KivGstGraphCanvasSkips() = default;
    ~KivGstGraphCanvasSkips();
    KivGstGraphCanvasSkips(const KivGstGraphCanvasSkips&) = delete;
    KivGstGraphCanvasSkips& operator=(const KivGstGraphCanvasSkips&) = delete;

    // Counts the skips posted on this pipeline's bus from now on; a bus followed before is let go.
    void follow(GstElement* pipeline);
    // The count so far, to be read on any thread for as long as the reader lives.
    std::function<quint64()> reader() const;

private:
    void letGo();
    static void onQos(GstBus* bus, GstMessage* message, gpointer count);

    std::shared_ptr<std::atomic<quint64>> mCount = std::make_shared<std::atomic<quint64>>(0);
    KivGst::Handle<GstBus> mBus;
    gulong mHandler = 0;
};
