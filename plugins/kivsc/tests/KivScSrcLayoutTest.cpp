#include "KivScSrcTestSupport.h"
#include "PrivateXServer.h"

#include <memory>

namespace {

constexpr const char* kChildTest = "DISABLED_followsItsDisplayOffAndOnAgain";

// Runs only as the child of the layout test below, with DISPLAY naming that test's own server.
TEST_F(KivScSrcTest, DISABLED_followsItsDisplayOffAndOnAgain)
{
    const std::shared_ptr<XcbConnection> tool = XcbConnection::open();
    ASSERT_NE(tool, nullptr);
    struct States {
        std::atomic<int> found{0};
        std::atomic<int> missing{0};
    } states;
    g_signal_connect(mSrc, "stream-state",
                     G_CALLBACK(+[](GstElement*, gboolean present, gpointer data) {
                         auto* seen = static_cast<States*>(data);
                         ++(present ? seen->found : seen->missing);
                     }),
                     &states);
    g_object_set(mSrc, "monitor-id", monitors().at(0).id, "capture-interval", 20u, nullptr);
    play();
    GstSample* before = pull();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(sampleSize(before), std::make_pair(640, 480));
    gst_sample_unref(before);

    FirstDisplay setting;
    switchFirstDisplayOff(*tool, &setting);
    ASSERT_TRUE(waitFor([&] { return states.missing > 0; }, 10000));
    // What was captured before the switch; nothing comes while the display is off.
    while (GstSample* old = pull(200))
        gst_sample_unref(old);

    configureFirstDisplay(*tool, &setting);
    ASSERT_TRUE(waitFor([&] { return states.found > 1; }, 10000));
    GstSample* after = pull(5000);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(sampleSize(after), std::make_pair(640, 480));
    gst_sample_unref(after);
    EXPECT_EQ(states.missing, 1);
    EXPECT_EQ(states.found, 2);
}

// The element's display is looked up through a connection shared by the whole process: the
// test runs its element in a child process that knows only the test's own server.
TEST(KivScSrcLayoutTest, aDisplaySwitchedOffIsReportedMissingAndCapturedAgainOnceBack)
{
    PrivateServer server;
    if (!server.display())
        GTEST_SKIP() << "no Xvfb";
    gchar* self = g_file_read_link("/proc/self/exe", nullptr);
    ASSERT_NE(self, nullptr);
    const std::string filter = std::string("--gtest_filter=KivScSrcTest.") + kChildTest;
    const gchar* argv[] = {"timeout", "60", self, "--gtest_also_run_disabled_tests",
                           filter.c_str(), nullptr};
    gchar** environment = g_environ_setenv(g_get_environ(), "DISPLAY", server.display(), TRUE);
    gchar* out = nullptr;
    gint status = 0;
    const gboolean ran = g_spawn_sync(nullptr, const_cast<gchar**>(argv), environment,
                                      GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL),
                                      nullptr, nullptr, &out, nullptr, &status, nullptr);
    g_strfreev(environment);
    g_free(self);
    const std::string output = out ? out : "";
    g_free(out);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr)) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

} // namespace
