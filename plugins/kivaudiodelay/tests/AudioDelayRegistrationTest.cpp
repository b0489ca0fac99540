#include "PluginInspect.h"

#include <gtest/gtest.h>

#include <string>

TEST(KivAudioDelayRegistrationTest, InspectShowsPadsAndTheDelayDefault)
{
    const std::string text = inspectElement(KIV_PLUGIN_DIR, "kivaudiodelay");
    ASSERT_FALSE(text.empty());
    for (const char* expected : {"Rank                     none (0)", "Long-name                AudioDelay",
                                 "Klass                    Source/Audio", "SINK template: 'sink'",
                                 "SRC template: 'src'", "audio/x-raw", "KIV Stream SDK",
                                 "audio delay time (ms)", "Range: 0 - 1000 Default: 0"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}
