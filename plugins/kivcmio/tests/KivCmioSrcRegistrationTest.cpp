/*
 * Checks that the inspection text of kivcmiosrc, taken from the plugin folder, contains its names,
 * template, properties and defaults word for word.
 */
#include "PluginInspect.h"

#include <gtest/gtest.h>

TEST(KivCmioSrcRegistrationTest, ThePluginFolderOffersTheElementWithItsTemplateAndDefaults)
{
    const std::string text = inspectElement(KIV_PLUGIN_FOLDER, "kivcmiosrc");
    ASSERT_FALSE(text.empty());
    for (const char* expected :
         {"Kivora CMIO Device Source", "Source/Video", "Read frames from a device through CoreMediaIO",
          "kivcmio", "Kivora CMIO support for GStreamer", "SRC template: 'src'", "Availability: Always",
          "(string)YUY2, (string)NV12, (string)RGB, (string)P010_10LE", "device-index",
          "max-frame-list-size", "Range: 1 - 4294967295 Default: 1", "do-stats",
          "Enable logging of statistics", "Range: -1 - 2147483647 Default: -1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    // Only the 120 characters from this description on are searched, so another property's flags
    // don't count. The line break right after "readable" rules out a property that is also
    // writable.
    const size_t fps = text.find("Last measured framerate");
    ASSERT_NE(fps, std::string::npos);
    EXPECT_NE(text.substr(fps, 120).find("flags: readable\n"), std::string::npos);
}
