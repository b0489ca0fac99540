/*
 * Checks that the engine's own element names yield working GStreamer elements derived from the
 * stock ones. The tests start the engine, register a name where needed, then make the element
 * through the ordinary factory call and inspect its type, properties, pads or rank.
 */
#include "KivTestEngine.h"

#include "platform/KivPlatformElements.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

namespace {
// Compares GObject types, so a subclass of the base element passes. An absent base factory gives
// false, which fails the caller's expectation instead of skipping it.
bool isA(GstElement* element, const char* baseFactory)
{
    GstElementFactory* factory = gst_element_factory_find(baseFactory);
    if (!factory)
        return false;
    const GType baseType = gst_element_factory_get_element_type(factory);
    // The type is a plain identifier that stays valid after the factory reference is dropped.
    gst_object_unref(factory);
    return g_type_is_a(G_OBJECT_TYPE(element), baseType);
}
} // namespace

TEST(KivPlatformElementsTest, StandInsAreMadeByTheirNames)
{
    KivTestEngine::start();
    const struct {
        const char* name;
        const char* base;
    } table[] = {
        {"kivtsmux", "mpegtsmux"},
        {"kivrtmpsink", "rtmp2sink"},
        {"ztk58enc", "x264enc"},
    };
    // Some stand-ins are registered at their first use, which asks for them by name.
    for (const auto& row : table) {
        ASSERT_TRUE(KivPlatformElements::ensureRegistered(row.name)) << row.name;
        GstElement* element = gst_element_factory_make(row.name, nullptr);
        ASSERT_NE(element, nullptr) << row.name;
        EXPECT_TRUE(isA(element, row.base)) << row.name;
        gst_object_unref(element);
    }
}

TEST(KivPlatformElementsTest, StandInKeepsPropertiesAndRequestPads)
{
    KivTestEngine::start();
    ASSERT_TRUE(KivPlatformElements::ensureRegistered("kivrtmpsink"));
    ASSERT_TRUE(KivPlatformElements::ensureRegistered("kivtsmux"));
    GstElement* sink = gst_element_factory_make("kivrtmpsink", nullptr);
    ASSERT_NE(sink, nullptr);
    // The element is never started, so the address is only stored and read back, with no
    // connection made.
    g_object_set(sink, "location", "rtmp://127.0.0.1/live/key", nullptr);
    gchar* location = nullptr;
    g_object_get(sink, "location", &location, nullptr);
    EXPECT_STREQ(location, "rtmp://127.0.0.1/live/key");
    g_free(location);
    gst_object_unref(sink);

    GstElement* mux = gst_element_factory_make("kivtsmux", nullptr);
    ASSERT_NE(mux, nullptr);
    GstPad* pad = gst_element_request_pad_simple(mux, "sink_%d");
    EXPECT_NE(pad, nullptr);
    if (pad) {
        // Releasing gives the pad back to the muxer, while the unref drops the reference that the
        // request returned; both are needed.
        gst_element_release_request_pad(mux, pad);
        gst_object_unref(pad);
    }
    gst_object_unref(mux);
}

TEST(KivPlatformElementsTest, StandInsAreNeverAutoplugged)
{
    KivTestEngine::start();
    // Looked up without `ensureRegistered`, so this name must already exist once the engine has
    // started. Rank NONE keeps it out of automatic selection, though it can still be made by name.
    GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), "ztk58enc");
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(gst_plugin_feature_get_rank(feature), guint(GST_RANK_NONE));
    gst_object_unref(feature);
}
