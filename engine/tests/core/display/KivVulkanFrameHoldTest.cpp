#include "KivTestEngine.h"

#include "core/helpers/GraphHelper.h"
#include "core/display/KivVulkanFrameHold.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

TEST(KivVulkanFrameHoldTest, OnlyElementsThatRenderOnTheDeviceAreWatched)
{
    KivTestEngine::start();
    GstElement* bin = gst_bin_new(nullptr);
    const struct {
        const char* factory;
        bool watched;
    } table[] = {
        {"vulkanupload", true},   {"vulkancolorconvert", true}, {"kivvulkandrawquad", true},
        {"vulkandownload", false}, {"videoconvert", false},      {"queue", false},
    };
    for (const auto& row : table) {
        GstElement* element = GraphHelper::addElementToPipeline(bin, row.factory, nullptr);
        if (!element && row.watched)
            GTEST_SKIP() << row.factory << " is not installed";
        ASSERT_NE(element, nullptr) << row.factory;
        EXPECT_EQ(KivVulkanFrameHold::isAttached(element), row.watched) << row.factory;
    }
    gst_object_unref(bin);
}
