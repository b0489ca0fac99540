#include "PluginInspect.h"

#include <gtest/gtest.h>

TEST(KivUvcSrcRegistrationTest, ThePluginFolderOffersTheElementWithItsTemplateAndDefaults)
{
    const std::string text = inspectElement(KIV_PLUGIN_FOLDER, "kivuvcsrc");
    ASSERT_FALSE(text.empty());
    for (const char* expected :
         {"Kivora UVC Device Source", "Source/Video", "Read frames from a specific UVC device",
          "kivuvc", "Kivora UVC support for GStreamer", "SRC template: 'src'", "Availability: Always",
          "image/jpeg", "video/x-h264", "stream-format: byte-stream", "P010_10BE",
          "Vendor ID", "Product ID", "Serial Number", "Location ID", "uvc-device-handle", "max-frame-buffer-size",
          "Default: 30"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    // gst-inspect shows what a new element holds: vid 0 (its declared default, 3419, is checked on
    // the class), and the lent handle is read-only.
    const size_t handle = text.find("uvc-device-handle");
    ASSERT_NE(handle, std::string::npos);
    EXPECT_NE(text.substr(handle, 160).find("flags: readable\n"), std::string::npos);
}
