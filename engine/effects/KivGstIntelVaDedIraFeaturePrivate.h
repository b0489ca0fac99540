#pragma once

#include "core/handles/KivGstHandle.h"

#include <QDir>
#include <QMutex>

#include <gst/gst.h>

namespace ZuririVEV {

// The VaDedIra element's cache folder and the one-frame pipeline that can warm its caches.
class KivGstIntelVaDedIraFeaturePrivate {
public:
    KivGstIntelVaDedIraFeaturePrivate() = default;
    ~KivGstIntelVaDedIraFeaturePrivate();
    KivGstIntelVaDedIraFeaturePrivate(const KivGstIntelVaDedIraFeaturePrivate&) = delete;
    KivGstIntelVaDedIraFeaturePrivate& operator=(const KivGstIntelVaDedIraFeaturePrivate&) = delete;

    bool createPipeline();
    bool runPipeline();
    void stopPipeline();
    void destroyPipeline();
    bool createTransparencyCache();
    bool createBlurCache();
    bool createAutoFramingCache();

    // How long a run may take to reach PLAYING.
    void setRunTimeout(GstClockTime timeout) { mRunTimeout = timeout; }
    GstElement* element() const { return mElement.get(); }

    QMutex lock;
    QDir cacheFolder{QString()};

private:
    // Runs with one switch of the element on, then turns it off and stops.
    bool runWith(const char* switchName, int removalMode);

    KivGst::Handle<GstElement> mPipeline;
    KivGst::Handle<GstElement> mElement;
    GstClockTime mRunTimeout = 120 * GST_SECOND;
};

} // namespace ZuririVEV
