#pragma once

#include <gst/gst.h>

// Takes a factory out of the registry while the object lives, as on a machine without it.
class HiddenFactory {
public:
    explicit HiddenFactory(const char* name)
        : mFeature(gst_registry_lookup_feature(gst_registry_get(), name))
    {
        if (mFeature)
            gst_registry_remove_feature(gst_registry_get(), mFeature);
    }
    ~HiddenFactory()
    {
        if (!mFeature)
            return;
        gst_registry_add_feature(gst_registry_get(), mFeature);
        gst_object_unref(mFeature);
    }

private:
    GstPluginFeature* mFeature;
};
