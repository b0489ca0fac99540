/*
 * Runs the kivadapthlssink element inside GStreamer and checks what it leaves on disk, sends to a
 * WebDAV server and writes to the log. Tests about media go through the fixture's
 * runTwoRenditions, which encodes two test patterns, feeds them to two pads and waits for the end
 * of stream. The other tests drive a lone sink by state changes, pad requests or hand-made
 * buffers. Each test works in temporary folders, and the fixture stops and frees the pipeline
 * afterwards, even when an assertion ended the test early.
 */
#include "GstLogCapture.h"
#include "PluginInspect.h"
#include "TestFolder.h"
#include "WebDavServer.h"

#include <gst/gst.h>

#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// The master playlist for the profiles 2000000 and 800000. The folder number is the profile's
// position, so 2000000 belongs to 0/index.m3u8 and 800000 to 1/index.m3u8.
const char* const kFiveLines = "#EXTM3U\n"
                               "#EXT-X-STREAM-INF:PROGRAM-ID=1,BANDWIDTH=2000000\n"
                               "0/index.m3u8\n"
                               "#EXT-X-STREAM-INF:PROGRAM-ID=1,BANDWIDTH=800000\n"
                               "1/index.m3u8\n";

// A file that cannot be read gives an empty text, the same as an empty file, so the tests compare
// with or search for text that is not empty. The text ends at the first zero byte, which suits
// playlists.
std::string readFile(const std::string& path)
{
    gchar* text = nullptr;
    if (!g_file_get_contents(path.c_str(), &text, nullptr, nullptr))
        return {};
    std::string contents = text;
    g_free(text);
    return contents;
}

// The video frames ffprobe decodes from the playlist's segments; 0 when it cannot play them.
int playedFrames(const std::string& playlist)
{
    // ffprobe has to decode the first video stream to count its frames, so broken segments show up
    // as missing frames. The csv=p=0 form prints the bare number, which atoi can read. The
    // arguments go to the program without a shell, so the path needs no quoting.
    const gchar* argv[] = {"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                           "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0",
                           playlist.c_str(), nullptr};
    gchar* out = nullptr;
    gint status = -1;
    if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                      nullptr, &out, nullptr, &status, nullptr))
        return 0;
    // Output that does not begin with a number, or none at all, gives 0, so a playlist that cannot
    // be opened fails the comparisons in the tests.
    const int frames = out ? atoi(out) : 0;
    g_free(out);
    return frames;
}

// Gives the permission bits alone, or 0 when the path does not exist, so a comparison with 0700 or
// 0600 also fails for something missing.
unsigned modeOf(const std::string& path)
{
    GStatBuf info;
    return g_stat(path.c_str(), &info) == 0 ? unsigned(info.st_mode & 0777) : 0u;
}

using Settings = std::vector<std::pair<const char*, std::string>>;

// A sink with the settings given as text; the password is set apart so that no log sees it.
GstElement* hlsSink(const Settings& settings, const char* password = nullptr)
{
    GstElement* sink = gst_element_factory_make("kivadapthlssink", nullptr);
    // Each text is converted to the type of its property, so "true" sets a boolean. This allows
    // one list for settings of different types.
    for (const auto& [name, value] : settings)
        gst_util_set_object_arg(G_OBJECT(sink), name, value.c_str());
    g_object_set(sink, "password", password, nullptr);
    return sink;
}

// The pipeline member stays null in tests that do not call runTwoRenditions. Those tests free
// their own sink.
class KivAdaptHlsSinkTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        gst_init(nullptr, nullptr);
        GstLogCapture::start();
    }

    void TearDown() override
    {
        if (mPipeline) {
            // GStreamer wants an element in the NULL state before its last reference goes, and
            // this also stops the streaming threads. It does no harm when the pipeline is already
            // there.
            gst_element_set_state(mPipeline, GST_STATE_NULL);
            gst_object_unref(mPipeline);
        }
    }

    // Feeds two encoded test patterns, each muxed to a transport stream, to the sink's two pads
    // and runs them to their end; false on an error or when they do not end in time.
    bool runTwoRenditions(GstElement* sink)
    {
        mPipeline = gst_pipeline_new(nullptr);
        // The pipeline takes over the sink here, so callers pass a fresh one and must not free it.
        gst_bin_add(GST_BIN(mPipeline), sink);
        // Replaces a target duration the caller may have set. The suffix matters, as the value is
        // passed through variable arguments and has to be an unsigned int.
        g_object_set(sink, "target-duration", 1000u, nullptr);
        for (const char* size : {"width=320,height=240", "width=160,height=120"}) {
            // 90 frames at 30 per second make three seconds of video, and a key frame at least
            // every 30 frames gives the sink places to cut.
            const std::string branch = std::string("videotestsrc num-buffers=90 ! video/x-raw,") + size
                                       + ",framerate=30/1 ! x264enc key-int-max=30 "
                                         "speed-preset=ultrafast ! mpegtsmux";
            GstElement* source = gst_parse_bin_from_description(branch.c_str(), TRUE, nullptr);
            // Linking requests a pad from the sink, so the larger picture gets pad and folder 0
            // and the smaller one 1. The sink is still in the NULL state then, so the rendition
            // folders exist before the master playlist is written. The description was parsed with
            // ghost pads on, without which the bin would have no pad to link.
            if (!source || !gst_bin_add(GST_BIN(mPipeline), source) || !gst_element_link(source, sink))
                return false;
        }
        if (gst_element_set_state(mPipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
            return false;
        GstBus* bus = gst_element_get_bus(mPipeline);
        // Waits at most 60 seconds. The message is null when the time runs out, which counts as
        // not ended.
        GstMessage* message = gst_bus_timed_pop_filtered(
            bus, 60 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        const bool ended = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
        if (message)
            gst_message_unref(message);
        gst_object_unref(bus);
        // The pipeline is stopped before the result is returned, so its streaming threads no
        // longer run when the test reads the files.
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        return ended;
    }

    GstElement* mPipeline = nullptr;
};

} // namespace

TEST_F(KivAdaptHlsSinkTest, MasterPlaylistListsTheProfilesInOrderAtEveryStart)
{
    struct Case {
        const char* profiles;
        std::string expected;
    };
    // The empty parts in the first text are dropped, so it has to give the same playlist as the
    // second. An empty text is a valid setting with no profile and leaves just the header line.
    const Case cases[] = {
        {"/2000000//800000/", kFiveLines},
        {"2000000/800000", kFiveLines},
        {"", "#EXTM3U\n"},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        GstElement* sink = gst_element_factory_make("kivadapthlssink", nullptr);
        ASSERT_NE(sink, nullptr);
        g_object_set(sink, "location", folder.path().c_str(), "profiles", c.profiles, nullptr);
        // The file is removed after each round, so the second round can pass only if the sink
        // writes it again on its second start.
        for (int start = 0; start < 2; ++start) {
            ASSERT_EQ(gst_element_set_state(sink, GST_STATE_READY), GST_STATE_CHANGE_SUCCESS);
            EXPECT_EQ(readFile(folder.path() + "/main.m3u8"), c.expected) << c.profiles;
            gst_element_set_state(sink, GST_STATE_NULL);
            g_remove((folder.path() + "/main.m3u8").c_str());
        }
        gchar* profiles = nullptr;
        g_object_get(sink, "profiles", &profiles, nullptr);
        EXPECT_STREQ(profiles, c.profiles); // splitting leaves the setting as it was
        g_free(profiles);
        gst_object_unref(sink);
    }
}

TEST_F(KivAdaptHlsSinkTest, StartFailsWithoutProfilesOrAWritableFolder)
{
    TestFolder folder;
    // A plain file where a level of the location belongs: no folder can be made there.
    ASSERT_TRUE(g_file_set_contents((folder.path() + "/plain").c_str(), "", -1, nullptr));
    struct Case {
        std::string location;
        const char* profiles;
        const char* logLine;
    };
    // The first case leaves the profiles null, which is not the same as empty. In the second the
    // folder cannot be made, which is merely logged, and the start fails when main.m3u8 cannot be
    // opened. Its log line carries the path, so the expected text ends with the file name.
    const Case cases[] = {
        {folder.path(), nullptr, "profiles not set ***"},
        {folder.path() + "/plain/show", "2000000", "/plain/show/main.m3u8 fail ***"},
    };
    for (const Case& c : cases) {
        GstElement* sink = gst_element_factory_make("kivadapthlssink", nullptr);
        g_object_set(sink, "location", c.location.c_str(), "profiles", c.profiles, nullptr);
        EXPECT_EQ(gst_element_set_state(sink, GST_STATE_READY), GST_STATE_CHANGE_FAILURE);
        EXPECT_TRUE(GstLogCapture::contains(c.logLine)) << c.logLine;
        gst_element_set_state(sink, GST_STATE_NULL);
        gst_object_unref(sink);
    }
}

// Each pad's transport stream becomes a rendition in a private folder that a player plays.
TEST_F(KivAdaptHlsSinkTest, TwoPadsGiveTwoPlayableRenditions)
{
    TestFolder folder;
    ASSERT_TRUE(runTwoRenditions(hlsSink({{"profiles", "/2000000//800000/"}, {"location", folder.path()}})));
    EXPECT_EQ(readFile(folder.path() + "/main.m3u8"), kFiveLines);
    for (const char* rendition : {"/0", "/1"}) {
        const std::string dir = folder.path() + rendition;
        GStatBuf info;
        ASSERT_EQ(g_stat(dir.c_str(), &info), 0) << dir;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << dir;
        // The end tag shows that the end of stream reached this rendition. Without it a player
        // would take the playlist for a live one and wait for more segments.
        EXPECT_NE(readFile(dir + "/index.m3u8").find("#EXT-X-ENDLIST"), std::string::npos);
        // 90 frames go in, and 30 is the longest distance between key frames, so a higher count
        // shows that playback got past the first such group.
        EXPECT_GT(playedFrames(dir + "/index.m3u8"), 30) << dir;
    }
}

TEST_F(KivAdaptHlsSinkTest, OnlyTransportStreamBuffersAreTaken)
{
    TestFolder folder;
    GstElement* sink = gst_element_factory_make("kivadapthlssink", nullptr);
    g_object_set(sink, "location", folder.path().c_str(), "profiles", "1000000", nullptr);
    GstPad* pad = gst_element_request_pad_simple(sink, "sink_%u");
    ASSERT_NE(pad, nullptr);
    // No pad exists yet, so the index is 0 and the pad gets the default name built from it.
    EXPECT_STREQ(GST_PAD_NAME(pad), "sink_0");
    // The sink has no base class that waits for a first buffer, so the change to PLAYING succeeds
    // at once.
    ASSERT_EQ(gst_element_set_state(sink, GST_STATE_PLAYING), GST_STATE_CHANGE_SUCCESS);
    // GStreamer expects a stream start and a segment ahead of the first buffer on a pad, so both
    // are sent by hand here.
    gst_pad_send_event(pad, gst_event_new_stream_start("ts"));
    GstSegment segment;
    gst_segment_init(&segment, GST_FORMAT_BYTES);
    gst_pad_send_event(pad, gst_event_new_segment(&segment));
    struct Case {
        size_t size;
        size_t syncAt;
        GstFlowReturn expected;
    };
    // The first row passes by its first byte although it is shorter than a packet. The third has
    // no sync byte at the start, but its last packet begins at 376 - 188 = 188, where one is. The
    // rows share one pad, so the third also shows that a refused buffer does not block later ones.
    const Case cases[] = {
        {100, 0, GST_FLOW_OK},      // a packet start
        {100, 1, GST_FLOW_ERROR},   // no sync byte where one belongs
        {376, 188, GST_FLOW_OK},    // the last packet starts with one
        {0, 0, GST_FLOW_OK},        // nothing to take
    };
    for (const Case& c : cases) {
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, c.size, nullptr);
        // The filling differs from the sync byte, so the one byte placed next is the sole reason
        // for a buffer to be accepted.
        gst_buffer_memset(buffer, 0, 0x11, c.size);
        if (c.size > 0)
            gst_buffer_memset(buffer, c.syncAt, 0x47, 1);
        EXPECT_EQ(gst_pad_chain(pad, buffer), c.expected) << c.size << " bytes, sync at " << c.syncAt;
    }
    gst_element_set_state(sink, GST_STATE_NULL);
    // Releasing the pad takes it off the sink, while the request had given the test a reference of
    // its own, which is dropped separately.
    gst_element_release_request_pad(sink, pad);
    gst_object_unref(pad);
    gst_object_unref(sink);
}

// The server gets a folder per pad, the master playlist and each rendition; the password is
// sent only to it and never logged.
TEST_F(KivAdaptHlsSinkTest, PushModeUploadsFoldersPlaylistsAndSegments)
{
    const std::string password = "hlsPushSecret71";
    WebDavServer server("hlsuser", password);
    ASSERT_TRUE(server.start());
    TestFolder folder;
    ASSERT_TRUE(runTwoRenditions(hlsSink({{"profiles", "2000000/800000"},
                                          {"pushmode-enable", "true"},
                                          {"location", folder.path()},
                                          {"server-url", server.url()},
                                          {"server-location", "live/show"},
                                          {"username", "hlsuser"}},
                                         password.c_str())));
    // Waits for the second rendition's playlist to be requested before the list of requests is
    // read and compared.
    EXPECT_TRUE(server.waitForRequest("PUT /live/show/1/index.m3u8"));
    const std::string requests = server.requests();
    // The folder live/show/0 has three levels, and each is expected to be created with its own
    // MKCOL request, answered by 201. The last entry is compared without its status.
    for (const char* expected : {"MKCOL /live/ 201", "MKCOL /live/show/ 201", "MKCOL /live/show/0/ 201",
                                 "MKCOL /live/show/1/ 201", "PUT /live/show/main.m3u8 201",
                                 "PUT /live/show/0/segment00000.ts 201", "PUT /live/show/1/index.m3u8"})
        EXPECT_NE(requests.find(expected), std::string::npos) << expected << "\n" << requests;
    // The server keeps what it received below its root, so these checks read the uploaded copies
    // and not the sink's local files.
    EXPECT_EQ(readFile(server.root() + "/live/show/main.m3u8"), kFiveLines);
    EXPECT_NE(readFile(server.root() + "/live/show/0/index.m3u8").find("#EXT-X-ENDLIST"), std::string::npos);
    EXPECT_GT(playedFrames(server.root() + "/live/show/1/index.m3u8"), 30);
    EXPECT_FALSE(GstLogCapture::contains(password));
}

TEST_F(KivAdaptHlsSinkTest, WithoutPushModeNothingIsSentToTheServer)
{
    WebDavServer server("hlsuser", "unusedSecret");
    ASSERT_TRUE(server.start());
    TestFolder folder;
    // The server's address and valid credentials are set, but pushmode-enable stays at its default
    // of false. That flag alone has to keep the sink from contacting the server.
    ASSERT_TRUE(runTwoRenditions(hlsSink({{"profiles", "2000000/800000"},
                                          {"location", folder.path()},
                                          {"server-url", server.url()},
                                          {"server-location", "live"},
                                          {"username", "hlsuser"}},
                                         "unusedSecret")));
    EXPECT_EQ(server.requests(), "");
    // Shows that renditions were really written, so the empty request list does not come from a
    // sink that did nothing.
    EXPECT_GT(playedFrames(folder.path() + "/0/index.m3u8"), 30);
}

TEST_F(KivAdaptHlsSinkTest, PushModeWithWrongCredentialsFailsTheStart)
{
    WebDavServer server("hlsuser", "rightSecret");
    ASSERT_TRUE(server.start());
    TestFolder folder;
    GstElement* sink = gst_element_factory_make("kivadapthlssink", nullptr);
    // No pad is requested, so no folder request is made and the upload of main.m3u8 is the one
    // that meets the wrong password. The 401 answer has to turn into a failed state change.
    g_object_set(sink, "location", folder.path().c_str(), "profiles", "1000000", "pushmode-enable",
                 TRUE, "server-url", server.url().c_str(), "server-location", "live", "username",
                 "hlsuser", "password", "wrongSecret", nullptr);
    EXPECT_EQ(gst_element_set_state(sink, GST_STATE_READY), GST_STATE_CHANGE_FAILURE);
    EXPECT_TRUE(GstLogCapture::contains("push main.m3u8 fail ***"));
    EXPECT_TRUE(server.waitForRequest("PUT /live/main.m3u8 401")) << server.requests();
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
}

// The default folder lies in the user's private runtime or cache folder, not in the shared /tmp.
TEST_F(KivAdaptHlsSinkTest, DefaultFolderIsPrivateToTheUser)
{
    GstElement* sink = gst_element_factory_make("kivadapthlssink", nullptr);
    gchar* location = nullptr;
    g_object_get(sink, "location", &location, nullptr);
    const gchar* runtime = g_getenv("XDG_RUNTIME_DIR");
    const std::string base = runtime && g_file_test(runtime, G_FILE_TEST_IS_DIR) ? runtime : g_get_user_cache_dir();
    // The expected base is worked out by the same rule as in the sink: the runtime folder when it
    // exists, otherwise the cache folder. The closing slash is part of the default.
    EXPECT_EQ(std::string(location), base + "/hlstest/0/");
    g_free(location);
    gst_object_unref(sink);
}

// A location whose levels do not exist yet is made, every level private, and each file the sink
// writes, segments and rendition playlists among them, is the user's alone.
TEST_F(KivAdaptHlsSinkTest, ALocationNotThereYetIsMadeAndEveryFileIsPrivate)
{
    TestFolder folder;
    // Two levels are missing, shows and today, so the sink has to make both and not just the last
    // one.
    const std::string location = folder.path() + "/shows/today";
    ASSERT_TRUE(runTwoRenditions(hlsSink({{"profiles", "2000000/800000"}, {"location", location}})));
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // playlist begins with its header.
    EXPECT_EQ(readFile(location + "/main.m3u8").rfind("#EXTM3U", 0), 0u);
    for (const std::string& made : {folder.path() + "/shows", location, location + "/0", location + "/1"})
        EXPECT_EQ(modeOf(made), 0700u) << made;
    EXPECT_EQ(modeOf(location + "/main.m3u8"), 0600u);
    for (const char* rendition : {"/0", "/1"}) {
        const std::string dir = location + rendition;
        EXPECT_GT(playedFrames(dir + "/index.m3u8"), 30) << dir;
        GDir* entries = g_dir_open(dir.c_str(), 0, nullptr);
        ASSERT_NE(entries, nullptr);
        int files = 0;
        while (const gchar* name = g_dir_read_name(entries)) {
            ++files;
            EXPECT_EQ(modeOf(dir + "/" + name), 0600u) << dir << "/" << name;
        }
        g_dir_close(entries);
        // Without this count an empty folder would pass, because the loop above would have nothing
        // to check.
        EXPECT_GE(files, 2) << "a playlist and segments";
    }
}

// The playlists and segments that an earlier run left readable to others are written anew the
// user's alone: a file's mode is set when it is written, not only when it is made.
TEST_F(KivAdaptHlsSinkTest, FilesAnEarlierRunLeftReadableBecomePrivate)
{
    TestFolder folder;
    const std::string location = folder.path();
    const std::vector<std::string> left = {location + "/main.m3u8", location + "/0/index.m3u8",
                                           location + "/0/segment00000.ts", location + "/1/index.m3u8",
                                           location + "/1/segment00000.ts"};
    // The folders are already private and hold plain files, so the sink accepts them and the test
    // is about the files alone.
    for (const char* rendition : {"/0", "/1"})
        ASSERT_EQ(g_mkdir(std::string(location + rendition).c_str(), 0700), 0);
    for (const std::string& file : left) {
        ASSERT_TRUE(g_file_set_contents(file.c_str(), "old", -1, nullptr));
        // The mode is set explicitly, so the files are readable to others whatever mode they were
        // created with.
        ASSERT_EQ(g_chmod(file.c_str(), 0644), 0);
    }
    ASSERT_TRUE(runTwoRenditions(hlsSink({{"profiles", "2000000/800000"}, {"location", location}})));
    for (const std::string& file : left) {
        EXPECT_EQ(modeOf(file), 0600u) << file;
        // The old text has to be gone as well, since a changed mode alone would not show that the
        // file was written in this run.
        EXPECT_NE(readFile(file), "old") << file << " is written anew";
    }
    EXPECT_GT(playedFrames(location + "/0/index.m3u8"), 30);
}

// With the default location, the sink makes its private folder itself and starts.
TEST_F(KivAdaptHlsSinkTest, DefaultFolderIsMadePrivateOnStart)
{
    TestFolder runtime;
    // The sink works out its default once per process, so the variable has to be set before the
    // element's class is first set up in this process.
    g_setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), TRUE);
    GstElement* sink = gst_element_factory_make("kivadapthlssink", nullptr);
    gchar* location = nullptr;
    g_object_get(sink, "location", &location, nullptr);
    const std::string folder = location;
    g_free(location);
    ASSERT_EQ(folder, runtime.path() + "/hlstest/0/");
    g_object_set(sink, "profiles", "1000000", nullptr);
    EXPECT_NE(gst_element_set_state(sink, GST_STATE_READY), GST_STATE_CHANGE_FAILURE);
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The default location already ends with a slash, so the file name is appended directly.
    EXPECT_EQ(readFile(folder + "main.m3u8").rfind("#EXTM3U", 0), 0u);
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
}

// Links put in the output folder lead nowhere: the master playlist is not written through one,
// and a rendition whose folder is, or holds, a link gets no pad.
TEST_F(KivAdaptHlsSinkTest, LinksInTheOutputFolderAreRefused)
{
    TestFolder folder, elsewhere;
    const std::string victim = elsewhere.path() + "/victim";
    ASSERT_TRUE(g_file_set_contents(victim.c_str(), "keep", -1, nullptr));
    // The link sits where the master playlist would be written. The start has to fail and the file
    // behind the link has to keep its text.
    ASSERT_EQ(symlink(victim.c_str(), (folder.path() + "/main.m3u8").c_str()), 0);
    GstElement* sink = gst_element_factory_make("kivadapthlssink", nullptr);
    g_object_set(sink, "location", folder.path().c_str(), "profiles", "1000000", nullptr);
    EXPECT_EQ(gst_element_set_state(sink, GST_STATE_READY), GST_STATE_CHANGE_FAILURE);
    EXPECT_EQ(readFile(victim), "keep");
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);

    TestFolder linked, holding;
    // Two different checks are met here. In the first folder the rendition folder 0 is itself a
    // link and cannot be opened. In the second, 0 is a real folder, but the scan of its entries
    // finds index.m3u8 to be a link.
    ASSERT_EQ(symlink(elsewhere.path().c_str(), (linked.path() + "/0").c_str()), 0);
    ASSERT_EQ(g_mkdir((holding.path() + "/0").c_str(), 0700), 0);
    ASSERT_EQ(symlink(victim.c_str(), (holding.path() + "/0/index.m3u8").c_str()), 0);
    for (const TestFolder* output : {&linked, &holding}) {
        sink = gst_element_factory_make("kivadapthlssink", nullptr);
        g_object_set(sink, "location", output->path().c_str(), "profiles", "1000000", nullptr);
        // The folder is checked when the pad is requested, so no state change is needed to see the
        // refusal.
        GstPad* pad = gst_element_request_pad_simple(sink, "sink_%u");
        EXPECT_EQ(pad, nullptr) << output->path();
        if (pad)
            gst_object_unref(pad);
        gst_object_unref(sink);
    }
    EXPECT_TRUE(GstLogCapture::contains("is refused"));
    EXPECT_EQ(readFile(victim), "keep");
}

// A rendition folder that an earlier run left open to others is made the user's alone before the
// sink writes into it; one that belongs to another user is refused and left as it was.
TEST_F(KivAdaptHlsSinkTest, AnExistingRenditionFolderIsMadePrivateOrRefused)
{
    const uid_t nobody = 65534;
    const struct {
        const char* name;
        unsigned mode;
        bool ours;
        bool padGiven;
        unsigned modeAfter;
    } rows[] = {
        {"readable by all", 0755, true, true, 0700},
        {"writable by all", 0777, true, true, 0700},
        {"the user's alone", 0700, true, true, 0700},
        {"another user's", 0755, false, false, 0755},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestFolder output;
        const std::string rendition = output.path() + "/0";
        ASSERT_EQ(g_mkdir(rendition.c_str(), 0700), 0);
        // The mode given to mkdir is cut down by the process's umask, so 0777 could end up as
        // 0755. Setting it separately gives the exact mode of the row.
        ASSERT_EQ(g_chmod(rendition.c_str(), int(row.mode)), 0);
        // Giving a folder away normally needs special rights, so an ordinary user's run is skipped
        // at this row instead of failing.
        if (!row.ours && chown(rendition.c_str(), nobody, nobody) != 0)
            GTEST_SKIP() << "this process cannot give a folder to another user";
        GstElement* sink = hlsSink({{"profiles", "1000000"}, {"location", output.path()}});
        GstPad* pad = gst_element_request_pad_simple(sink, "sink_%u");
        EXPECT_EQ(pad != nullptr, row.padGiven);
        if (pad) {
            gst_element_release_request_pad(sink, pad);
            gst_object_unref(pad);
        }
        gst_object_unref(sink);
        // Read after the pad and the sink are gone. A folder of ours has become 0700, while the
        // refused one must still have 0755, which shows that its mode was not touched.
        EXPECT_EQ(modeOf(rendition), row.modeAfter);
    }
}

TEST(KivAdaptHlsSinkRegistrationTest, InspectShowsPadTemplateAndDefaults)
{
    // Works on the printed description of the element, so the expected texts include the column
    // spacing of that output.
    const std::string text = inspectElement(KIV_PLUGIN_DIR, "kivadapthlssink");
    ASSERT_FALSE(text.empty());
    for (const char* expected :
         {"Rank                     none (0)", "Long-name                KivAdaptHlsSink",
          "SINK template: 'sink_%u'", "Availability: On request", "ANY", "Kivora GStreamer",
          "libgstkivadapthlssink.so", "max-files", "Default: 3", "Default: 10000",
          "pushmode-state", "Default: 1", "Maximum number of cache files to keep",
          "/hlstest/0/"}) {
        // Each text may appear anywhere in the output, so "Default: 3" is met by either of the two
        // properties with that default.
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}
