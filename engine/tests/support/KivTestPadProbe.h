#pragma once

#include "core/handles/KivGstHandle.h"

#include <gst/gst.h>

#include <functional>
#include <utility>

// A probe on one pad of a running pipeline for as long as the object lives: a test's way of
// holding, dropping or looking at what passes there. The callback runs on the streaming thread.
class KivTestPadProbe {
public:
    using Callback = std::function<GstPadProbeReturn(GstPadProbeInfo*)>;

    KivTestPadProbe(KivGst::Handle<GstPad> pad, GstPadProbeType type, Callback callback)
        : mPad(std::move(pad)), mCallback(std::move(callback))
    {
        if (mPad)
            mProbe = gst_pad_add_probe(mPad.get(), type, call, this, nullptr);
    }
    // On the element's static pad of that name; nothing is probed when either is missing.
    KivTestPadProbe(GstElement* element, const char* padName, GstPadProbeType type, Callback callback)
        : KivTestPadProbe(KivGst::adopt(element ? gst_element_get_static_pad(element, padName) : nullptr), type,
                          std::move(callback))
    {
    }
    ~KivTestPadProbe()
    {
        if (mProbe)
            gst_pad_remove_probe(mPad.get(), mProbe);
    }
    KivTestPadProbe(const KivTestPadProbe&) = delete;
    KivTestPadProbe& operator=(const KivTestPadProbe&) = delete;

    bool attached() const { return mProbe != 0; }

private:
    static GstPadProbeReturn call(GstPad*, GstPadProbeInfo* info, gpointer self)
    {
        return static_cast<KivTestPadProbe*>(self)->mCallback(info);
    }

    KivGst::Handle<GstPad> mPad;
    Callback mCallback;
    gulong mProbe = 0;
};
