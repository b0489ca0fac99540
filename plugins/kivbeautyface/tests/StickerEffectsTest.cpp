/*
 * Feeds 64 x 48 black frames through the beauty element and judges stickers by single pixels of
 * the frames that come back. A test builds a GstStructure, hands it to the element through
 * "effect-cfg", and runs frames until a point turns red, because stickers load on another thread
 * and appear some frames later. Completions arrive by signal into a list under a mutex, while
 * refusals are read from the element's debug log. A check that something is absent comes after a
 * wait for something that did happen, since a black pixel alone could just mean that loading has
 * not finished.
 */
#include "BeautyPipeline.h"
#include "KivFaceLandmarkRecord.h"
#include "TestPng.h"

#include "effects/KivAesCrypto.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <mutex>
#include <thread>

namespace {

// With 16 x 16 stickers the corner centres used below follow from this size: offsets of -16, -16
// from the bottom right give a corner at (48, 32) and a centre at (56, 40). Changing it moves
// every test point.
constexpr int kWidth = 64, kHeight = 48;
// Frames run while large stickers load: at least 10 ms each, half a minute in all.
constexpr int kLoadFrameLimit = 3000;
constexpr TestPng::Rgba kStickerRed{255, 0, 0, 255};

// The offsets count from the origin point and may be negative. A null origin leaves the field out
// of the configuration.
struct Placement {
    const char* origin;
    int left, top, width, height;
};

// The caller owns the returned structure and normally passes it to add(), which frees it. The
// structure copies its strings, so the temporary UTF-8 text only has to live through the call.
// Face tests overwrite "type" afterwards.
GstStructure* stickerConfig(int id, const QString& file, const Placement& at, bool repeat, int timeMs = 0)
{
    GstStructure* config = gst_structure_new("effect", "id", G_TYPE_INT, id, "type", G_TYPE_STRING, "frame",
                                             "file", G_TYPE_STRING, file.toUtf8().constData(), "repeat",
                                             G_TYPE_BOOLEAN, gboolean(repeat), "position/left", G_TYPE_INT, at.left,
                                             "position/top", G_TYPE_INT, at.top, "position/width", G_TYPE_INT,
                                             at.width, "position/height", G_TYPE_INT, at.height, nullptr);
    if (at.origin)
        gst_structure_set(config, "position/origin", G_TYPE_STRING, at.origin, nullptr);
    // Zero leaves the field out, so the sticker is configured without a time limit rather than
    // with one of 0 ms.
    if (timeMs)
        gst_structure_set(config, "time", G_TYPE_INT, timeMs, nullptr);
    return config;
}

// The pixel value holds red in its top byte and green in the next: 0xff0000ff gives 255 and 0 and
// passes, while white fails on its green. The margins leave room for small colour changes on the
// way through the pipeline. An empty picture counts as not red.
bool red(const BeautyPipeline::Picture& picture, int x, int y)
{
    return !picture.rgba.empty() && (picture.pixel(x, y) >> 24) > 200 && ((picture.pixel(x, y) >> 16) & 0xff) < 60;
}

class StickerEffectsTest : public BeautyPipeline {
protected:
    void SetUp() override
    {
        // This has to precede the base set-up, so that whatever is started there already sees the
        // watched folder as its temporary one.
        qputenv("TMPDIR", temporary.path().toUtf8());
        BeautyPipeline::SetUp();
        // A skip or fatal failure in the base only returns from the base's own function, so it
        // must be checked here before the element is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Connected before the pipeline starts, so that no completion can be missed.
        g_signal_connect(beauty, "complete-effect", G_CALLBACK(onComplete), this);
        ASSERT_TRUE(TestPng::write(path("red.png").toStdString(), TestPng::still(8, 8, kStickerRed)));
        ASSERT_TRUE(start(kWidth, kHeight));
    }

    // Stores the id with the number of the current frame, computed as the tests compute theirs, so
    // that subtracting the two gives a distance in frames.
    static void onComplete(GstElement*, gint id, gpointer self)
    {
        auto* test = static_cast<StickerEffectsTest*>(self);
        std::lock_guard<std::mutex> lock(test->lock);
        test->completed.push_back({id, test->frames - 1});
    }

    // Sticker files go to their own folder, apart from the temporary one, which a test expects to
    // find empty.
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Takes ownership: setting the property works on a copy, and the structure is freed here, so
    // the caller must not use it again.
    void add(GstStructure* config)
    {
        g_object_set(beauty, "effect-cfg", config, nullptr);
        gst_structure_free(config);
    }

    // Runs black frames until the condition holds on one; the sticker thread gets time between.
    bool runUntil(const std::function<bool(const Picture&)>& condition, int frameLimit = 300)
    {
        // The default of 300 frames gives loading at least 3 seconds. The frame that meets the
        // condition has been consumed when this returns, so tests that count frames must include
        // it.
        for (int i = 0; i < frameLimit; ++i) {
            if (condition(run(black)))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Returns a copy made under the lock, so a test can inspect it while further signals arrive.
    std::vector<std::pair<int, guint64>> completions()
    {
        std::lock_guard<std::mutex> guard(lock);
        return completed;
    }

    QTemporaryDir folder;
    QTemporaryDir temporary;
    const Picture black = filled(kWidth, kHeight, 0, 0, 0);
    // Guards the list below, which the signal handler fills and completions() reads.
    std::mutex lock;
    std::vector<std::pair<int, guint64>> completed; // id, frame
};

TEST_F(StickerEffectsTest, StillPngWithoutRepeatCompletesAfterATenthOfASecond)
{
    add(stickerConfig(3, path("red.png"), {"top-left", 0, 0, 16, 16}, false));
    ASSERT_TRUE(runUntil([](const Picture& p) { return red(p, 8, 8); }));
    // The number of the first frame that showed the sticker, from which the delay is measured.
    const guint64 first = frames - 1;
    ASSERT_TRUE(runUntil([&](const Picture&) { return !completions().empty(); }, 30));
    const auto done = completions();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].first, 3);
    // At 30 frames per second the bounds admit 3 or 4 frames: 3 / 30 = 0.1 and 4 / 30 = 0.133,
    // while 2 frames give 0.067 and 5 give 0.167.
    const double elapsed = double(done[0].second - first) / 30.0;
    EXPECT_GE(elapsed, 0.09);
    EXPECT_LE(elapsed, 0.14);
    // Two frames are checked, so that a sticker which comes back after completing is noticed too.
    EXPECT_FALSE(red(run(black), 8, 8));
    EXPECT_FALSE(red(run(black), 8, 8));
}

// 1000 ms at 30 frames per second is a limit of 30 frames: drawn 31 times, then complete.
TEST_F(StickerEffectsTest, TimeLimitDrawsThirtyOneTimesAtThirtyFramesPerSecond)
{
    add(stickerConfig(4, path("red.png"), {"top-left", 0, 0, 16, 16}, true, 1000));
    ASSERT_TRUE(runUntil([](const Picture& p) { return red(p, 8, 8); }));
    // Starts at one because runUntil() already consumed the first red frame. The 45 that follow
    // leave room for the 30 remaining red ones and 15 that must be black.
    int drawn = 1;
    for (int i = 0; i < 45; ++i)
        drawn += red(run(black), 8, 8) ? 1 : 0;
    EXPECT_EQ(drawn, 31);
    const auto done = completions();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].first, 4);
}

TEST_F(StickerEffectsTest, OneRemoveEffectRemovesBothStickersOfAnId)
{
    add(stickerConfig(7, path("red.png"), {"top-left", 0, 0, 16, 16}, true));
    add(stickerConfig(7, path("red.png"), {"bottom-right", -16, -16, 16, 16}, true));
    add(stickerConfig(8, path("red.png"), {"top-right", -16, 0, 16, 16}, true));
    // All three must be visible in the same frame before the removal. Otherwise a sticker still
    // loading would look like a removed one.
    ASSERT_TRUE(runUntil([](const Picture& p) { return red(p, 8, 8) && red(p, 56, 40) && red(p, 56, 8); }));
    g_object_set(beauty, "remove-effect", 7, nullptr);
    ASSERT_TRUE(runUntil([](const Picture& p) { return !red(p, 8, 8) && !red(p, 56, 40); }));
    // The sticker of id 8 has to survive the removal of id 7.
    EXPECT_TRUE(red(run(black), 56, 8));
}

TEST_F(StickerEffectsTest, AnchorsPlaceTheSticker)
{
    // Each row gives a point inside the sticker and one outside it. "middle" is expected to count
    // from the bottom-right corner: -16, -16 shows at (56, 40), whereas "center-center" with -8,
    // -8 surrounds the frame's centre (32, 24). A missing origin and "flm99" on a sticker that is
    // not a face sticker are both expected at the top left.
    const struct {
        Placement at;
        int redX, redY, blackX, blackY;
    } cases[] = {
        {{"top-left", 0, 0, 16, 16}, 8, 8, 56, 40},
        {{nullptr, 0, 0, 16, 16}, 8, 8, 56, 40},
        {{"middle", -16, -16, 16, 16}, 56, 40, 8, 8},
        {{"center-center", -8, -8, 16, 16}, 32, 24, 8, 8},
        {{"bottom-center", -8, -16, 16, 16}, 32, 40, 32, 8},
        {{"flm99", 0, 0, 16, 16}, 8, 8, 56, 40},
    };
    int id = 20;
    for (const auto& c : cases) {
        const char* name = c.at.origin ? c.at.origin : "(none)";
        add(stickerConfig(++id, path("red.png"), c.at, true));
        ASSERT_TRUE(runUntil([&](const Picture& p) { return red(p, c.redX, c.redY); })) << name;
        EXPECT_FALSE(red(run(black), c.blackX, c.blackY)) << name;
        g_object_set(beauty, "remove-effect", id, nullptr);
        // The next row may look at the same point, so a sticker left over from this one would
        // satisfy it too early.
        ASSERT_TRUE(runUntil([&](const Picture& p) { return !red(p, c.redX, c.redY); })) << name;
    }
}

// Toward "animation/left" 40 over 1000 ms at 30 frames per second: 40 / 30 = 1 pixel a frame.
TEST_F(StickerEffectsTest, MovingStickerStepsTowardItsDestination)
{
    GstStructure* config = stickerConfig(50, path("red.png"), {"top-left", 0, 0, 16, 16}, true, 1000);
    // The destination has its own origin, here the same corner as the start, so that the sticker
    // moves along x only.
    gst_structure_set(config, "animation/origin", G_TYPE_STRING, "top-left", "animation/left", G_TYPE_INT, 40,
                      nullptr);
    add(config);
    // Pixel 1 is covered only while the left edge is at 0 or 1, so this catches the very start of
    // the movement.
    ASSERT_TRUE(runUntil([](const Picture& p) { return red(p, 1, 8); }));
    Picture moved;
    for (int i = 0; i < 20; ++i)
        moved = run(black);
    // A sticker moved by s pixels covers s to s + 15. The four points together hold only for s
    // from 20 to 22, which fits one pixel for each of the 20 frames. Steps of 40 / 30 without
    // truncation would reach about 26 and leave pixel 22 black.
    EXPECT_FALSE(red(moved, 18, 8));
    EXPECT_TRUE(red(moved, 22, 8));
    EXPECT_TRUE(red(moved, 35, 8));
    EXPECT_FALSE(red(moved, 38, 8));
}

// Puts all landmarks on one point except number 16, so that any landmark a sticker is tied to lies
// at (x, y), while the distance between 0 and 16 is still 40. With "flm0-16" also 40 the scale is
// 1.
void setStickerFaces(GstElement* beauty, int number, int x, int y)
{
    // The structure carries only the address of this local record, which stops being valid when
    // the function returns.
    KivFaceLandmarkRecord face{};
    for (auto& point : face.points)
        point[0] = x, point[1] = y;
    face.points[16][0] = x + 40; // jaw width 40, the reference width
    GstStructure* info = gst_structure_new("facelandmark", "number", G_TYPE_INT, number, "info", G_TYPE_POINTER,
                                           &face, nullptr);
    g_object_set(beauty, "face-landmark-info", info, nullptr);
    gst_structure_free(info);
}

TEST_F(StickerEffectsTest, FaceStickerFollowsItsLandmarkAndHidesWithoutFaces)
{
    GstStructure* config = stickerConfig(30, path("red.png"), {"flm30", -4, -4, 8, 8}, true);
    // Turns the configuration into a face sticker. Offsets of -4 centre its 8 x 8 pixels on
    // landmark 30, so the test looks for red at the landmark itself.
    gst_structure_set(config, "type", G_TYPE_STRING, "face", "flm0-16", G_TYPE_INT, 40, nullptr);
    add(config);
    // Without face data nothing may be drawn, not even at the place where the face will be.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(red(run(black), 20, 12));
    setStickerFaces(beauty, 1, 20, 12);
    ASSERT_TRUE(runUntil([](const Picture& p) { return red(p, 20, 12); }));
    EXPECT_FALSE(red(run(black), 40, 30));
    setStickerFaces(beauty, 0, 0, 0);
    // Checked on the very next frame without a wait: losing the face has to hide the sticker at
    // once.
    EXPECT_FALSE(red(run(black), 20, 12));
}

// Without a reference face width the sticker keeps its own size instead of dividing by zero.
TEST_F(StickerEffectsTest, FaceStickerWithoutReferenceWidthKeepsItsSize)
{
    GstStructure* config = stickerConfig(31, path("red.png"), {"flm30", 0, 0, 8, 8}, true);
    gst_structure_set(config, "type", G_TYPE_STRING, "face", nullptr);
    add(config);
    run(black); // face data counts once the filter has started
    setStickerFaces(beauty, 1, 20, 12);
    // With zero offsets the sticker covers (20, 12) to (27, 19), so (24, 16) lies inside. The
    // point (30, 22) below is reached only if the sticker grows to 11 pixels or more.
    ASSERT_TRUE(runUntil([](const Picture& p) { return red(p, 24, 16); }));
    EXPECT_FALSE(red(run(black), 30, 22));
}

// Stickers that cannot be read are dropped without a crash; one queued after them still shows.
TEST_F(StickerEffectsTest, UnreadableStickersAreDiscarded)
{
    const QByteArray key("0123456789abcdef");
    const std::vector<uint8_t> png = TestPng::still(8, 8, kStickerRed);
    // The encrypted picture is itself valid, so its failures below come from the key alone.
    const QByteArray sealed = KivAesCrypto(key).encrypt(QByteArray(reinterpret_cast<const char*>(png.data()),
                                                                   qsizetype(png.size())));
    ASSERT_TRUE(TestPng::write(path("sealed.png").toStdString(), std::vector<uint8_t>(sealed.begin(), sealed.end())));
    const std::vector<uint8_t> apng = TestPng::animated(8, 8, {{8, 8, 0, 0, kStickerRed}, {8, 8, 0, 0, kStickerRed}});
    // The closing IEND chunk takes 12 of the 40 bytes removed, so the other 28 come off the end of
    // the second frame.
    ASSERT_TRUE(TestPng::write(path("cut.png").toStdString(), std::vector<uint8_t>(apng.begin(), apng.end() - 40)));
    // The second frame measures 12 x 12 on a canvas of 8 x 8 and so reaches outside it.
    ASSERT_TRUE(TestPng::write(path("odd.png").toStdString(),
                               TestPng::animated(8, 8, {{8, 8, 0, 0, kStickerRed}, {12, 12, 0, 0, kStickerRed}})));
    const struct {
        const char* file;
        const char* key;
    } bad[] = {{"missing.png", nullptr}, {"cut.png", nullptr}, {"odd.png", nullptr},
               {"sealed.png", "fedcba9876543210"}, {"sealed.png", nullptr}};
    // All bad files share one id and one place, so a single look at (8, 8) covers the five of
    // them.
    for (const auto& b : bad) {
        GstStructure* config = stickerConfig(40, path(b.file), {"top-left", 0, 0, 16, 16}, true);
        // The structure takes over the floating reference of the new variant, so nothing has to be
        // released here. A bytestring variant includes the terminating zero byte.
        if (b.key)
            gst_structure_set(config, "decrypt-key", G_TYPE_VARIANT, g_variant_new_bytestring(b.key), nullptr);
        add(config);
    }
    // Added last and with the right key: once it shows, the test looks at the place of the bad
    // ones. It also proves that the encrypted file is readable.
    GstStructure* sealedConfig = stickerConfig(41, path("sealed.png"), {"bottom-right", -16, -16, 16, 16}, true);
    gst_structure_set(sealedConfig, "decrypt-key", G_TYPE_VARIANT, g_variant_new_bytestring(key.constData()),
                      nullptr);
    add(sealedConfig);
    ASSERT_TRUE(runUntil([](const Picture& p) { return red(p, 56, 40); }));
    EXPECT_FALSE(red(run(black), 8, 8));
    EXPECT_TRUE(errors().empty());
    // Decrypting and decoding happen in memory: no file is left in the temporary folder.
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
}

// Collects the warnings of the beauty element while it lives.
class WarningLog {
public:
    WarningLog()
    {
        // Messages below the threshold of a category do not reach the log functions, so warnings
        // have to be enabled first.
        gst_debug_set_threshold_for_name("kivbeautyface", GST_LEVEL_WARNING);
        gst_debug_add_log_function(&WarningLog::collect, this, nullptr);
    }
    // The function is found by its data pointer, so only this object's registration goes. Without
    // it GStreamer would keep calling with a dangling pointer.
    ~WarningLog() { gst_debug_remove_log_function_by_data(this); }
    // Matches any part of a line, so expected texts can start at the file name. Lines are kept, so
    // it does not matter in which order refusals are awaited.
    bool contains(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(mLock);
        for (const std::string& line : mLines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    static void collect(GstDebugCategory* category, GstDebugLevel level, const gchar*, const gchar*, gint, GObject*,
                        GstDebugMessage* message, gpointer self)
    {
        // Exactly the warning level is collected: errors and chattier levels are left out, as are
        // other categories.
        if (level != GST_LEVEL_WARNING || g_strcmp0(gst_debug_category_get_name(category), "kivbeautyface") != 0)
            return;
        auto* log = static_cast<WarningLog*>(self);
        std::lock_guard<std::mutex> guard(log->mLock);
        // The text belongs to the message and is valid only during this call, hence the copy.
        log->mLines.emplace_back(gst_debug_message_get(message));
    }

    std::mutex mLock;
    std::vector<std::string> mLines;
};

// A sticker whose frames would hold too much of the GPU is refused with a line that says why, and
// one that fits beside it is drawn.
TEST_F(StickerEffectsTest, AStickerOfTooManyOrTooLargeFramesIsRefused)
{
    WarningLog log;
    // Each row breaks one cap only. 300 frames of 16 x 16 take 307200 bytes, far below the byte
    // cap. A 4096 x 4096 frame takes 67108864 bytes, so four fill the cap exactly and the fifth
    // exceeds it.
    const struct {
        const char* file;
        int side;
        int frames;
        const char* line;
    } kRefused[] = {
        {"many.png", 16, 300, "many.png is refused: more than 250 frames"},
        {"large.png", 4096, 5, "large.png is refused: its frames take more than 268435456 bytes"},
    };
    int id = 50;
    for (const auto& refused : kRefused) {
        SCOPED_TRACE(refused.file);
        // Only the first frame fills the canvas. The others are single pixels, which keeps the
        // file small, although each decoded frame takes a whole canvas.
        std::vector<TestPng::Frame> frames{{refused.side, refused.side, 0, 0, kStickerRed}};
        frames.resize(size_t(refused.frames), {1, 1, 0, 0, kStickerRed});
        ASSERT_TRUE(TestPng::write(path(refused.file).toStdString(), TestPng::animated(refused.side, refused.side, frames)));
        // Every file gets its own id, so the caps of one configuration are not shared between
        // them.
        add(stickerConfig(id++, path(refused.file), {"top-left", 0, 0, 16, 16}, true));
    }
    std::vector<TestPng::Frame> fitting(10, {8, 8, 0, 0, kStickerRed});
    ASSERT_TRUE(TestPng::write(path("fits.png").toStdString(), TestPng::animated(8, 8, fitting)));
    add(stickerConfig(id++, path("fits.png"), {"bottom-right", -16, -16, 16, 16}, true));

    for (const auto& refused : kRefused)
        EXPECT_TRUE(runUntil([&](const Picture&) { return log.contains(refused.line); }, kLoadFrameLimit)) << refused.line;
    ASSERT_TRUE(runUntil([](const Picture& p) { return red(p, 56, 40); }));
    EXPECT_FALSE(red(run(black), 8, 8));
    EXPECT_TRUE(errors().empty());
}

// The caps count what all the stickers of one configuration hold together: files that each fit,
// but not all together, leave the last one out, and the others are drawn.
TEST_F(StickerEffectsTest, TheStickersOfOneConfigurationShareTheCaps)
{
    struct File {
        const char* name;
        int side;
        int frames;
    };
    // In the first row two files hold 200 frames and the third would make 300. In the second a
    // 2048 x 2048 frame takes 16777216 bytes, so ten take 167772160 and twenty 335544320, above
    // the cap with only 20 frames.
    const struct {
        const char* name;
        std::vector<File> drawn;
        File refused;
        const char* line;
    } rows[] = {
        {"frames", {{"hundred-a.png", 16, 100}, {"hundred-b.png", 16, 100}}, {"hundred-c.png", 16, 100},
         "hundred-c.png is refused: more than 250 frames with the others of its configuration"},
        {"bytes", {{"wide-a.png", 2048, 10}}, {"wide-b.png", 2048, 10},
         "wide-b.png is refused: its frames take more than 268435456 bytes with the others of its configuration"},
    };
    // Runs parallel to the points below: sticker i is placed by one and checked by the other, so a
    // row can have at most two drawn files.
    const Placement drawnAt[] = {{"top-left", 0, 0, 16, 16}, {"top-right", -16, 0, 16, 16}};
    const std::pair<int, int> drawnPoints[] = {{8, 8}, {56, 8}};
    int id = 70;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WarningLog log;
        std::vector<File> files = row.drawn;
        files.push_back(row.refused);
        for (size_t i = 0; i < files.size(); ++i) {
            const File& file = files[i];
            const std::vector<TestPng::Frame> frames(size_t(file.frames), {file.side, file.side, 0, 0, kStickerRed});
            ASSERT_TRUE(TestPng::write(path(file.name).toStdString(), TestPng::animated(file.side, file.side, frames)));
            const Placement at = i < row.drawn.size() ? drawnAt[i] : Placement{"bottom-right", -16, -16, 16, 16};
            // The id stays the same for the whole row, which is what makes these files one
            // configuration. The refused file comes last.
            add(stickerConfig(id, path(file.name), at, true));
        }
        ASSERT_TRUE(runUntil([&](const Picture&) { return log.contains(row.line); }, kLoadFrameLimit));
        for (size_t i = 0; i < row.drawn.size(); ++i) {
            const auto [x, y] = drawnPoints[i];
            EXPECT_TRUE(runUntil([x = x, y = y](const Picture& p) { return red(p, x, y); })) << row.drawn[i].name;
        }
        EXPECT_FALSE(red(run(black), 56, 40));
        g_object_set(beauty, "remove-effect", id++, nullptr);
        // Waits until the drawn stickers are gone before the next row adds its own.
        ASSERT_TRUE(runUntil([](const Picture& p) { return !red(p, 8, 8) && !red(p, 56, 8); }));
    }
    EXPECT_TRUE(errors().empty());
}

// Configurations that each stay within their own caps are counted together against the total caps:
// the configuration that passes them is refused with a line that says so, the others are drawn.
TEST_F(StickerEffectsTest, TheStickersOfEveryConfigurationShareTheTotalCaps)
{
    // Each file fits alone and twice, but not three times: 200, 400 and 600 frames against 500. At
    // 1024 x 1024 one file takes 251658240 bytes, two take 503316480 and three 754974720, against
    // 536870912.
    const struct {
        const char* name;
        int side;
        int frames;
        const char* line;
    } rows[] = {
        {"frames", 16, 200, "is refused: more than 500 frames with the stickers of every configuration"},
        {"bytes", 1024, 60, "is refused: its frames take more than 536870912 bytes with the stickers of every configuration"},
    };
    const Placement drawnAt[] = {{"top-left", 0, 0, 16, 16}, {"top-right", -16, 0, 16, 16}};
    const std::pair<int, int> drawnPoints[] = {{8, 8}, {56, 8}};
    int id = 90;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WarningLog log;
        const std::vector<TestPng::Frame> frames(size_t(row.frames), {row.side, row.side, 0, 0, kStickerRed});
        const std::string file = path(row.name).toStdString() + ".png";
        ASSERT_TRUE(TestPng::write(file, TestPng::animated(row.side, row.side, frames)));
        const int first = id;
        // A new id for each sticker makes separate configurations, so only the total caps can stop
        // them.
        for (const Placement& at : drawnAt)
            add(stickerConfig(id++, QString::fromStdString(file), at, true));
        // Both must be drawn before the third is added, so that it is certain which one passes the
        // cap.
        for (size_t i = 0; i < std::size(drawnPoints); ++i) {
            const auto [x, y] = drawnPoints[i];
            ASSERT_TRUE(runUntil([x = x, y = y](const Picture& p) { return red(p, x, y); }, kLoadFrameLimit)) << i;
        }
        add(stickerConfig(id++, QString::fromStdString(file), {"bottom-right", -16, -16, 16, 16}, true));
        ASSERT_TRUE(runUntil([&](const Picture&) { return log.contains(row.line); }, kLoadFrameLimit));
        EXPECT_FALSE(red(run(black), 56, 40));
        // The refused id is removed as well. Stickers left behind would count against the totals
        // of the next row.
        for (int removed = first; removed < id; ++removed)
            g_object_set(beauty, "remove-effect", removed, nullptr);
        ASSERT_TRUE(runUntil([](const Picture& p) { return !red(p, 8, 8) && !red(p, 56, 8); }));
    }
    EXPECT_TRUE(errors().empty());
}

// The file of the report: 300 frames declared on a canvas of 8000 x 8000, 73 GB once decoded.
TEST_F(StickerEffectsTest, ThreeHundredFramesOfEightThousandSquaredAreRefused)
{
    WarningLog log;
    // One canvas takes 256000000 bytes, just under the cap, and the second passes it. That is why
    // the line about bytes is expected, although 300 frames are also more than 250.
    std::vector<TestPng::Frame> frames{{8000, 8000, 0, 0, kStickerRed}};
    frames.resize(300, {1, 1, 0, 0, kStickerRed});
    ASSERT_TRUE(TestPng::write(path("huge.png").toStdString(), TestPng::animated(8000, 8000, frames)));
    add(stickerConfig(60, path("huge.png"), {"top-left", 0, 0, 16, 16}, true));
    add(stickerConfig(61, path("red.png"), {"bottom-right", -16, -16, 16, 16}, true));
    // The canvases up to the cap are decoded first, which takes seconds on a loaded machine.
    const char* refused = "huge.png is refused: its frames take more than 268435456 bytes";
    ASSERT_TRUE(runUntil([&](const Picture&) { return log.contains(refused); }, kLoadFrameLimit));
    // A small sticker queued behind the huge one must still be drawn.
    ASSERT_TRUE(runUntil([](const Picture& p) { return red(p, 56, 40); }));
    EXPECT_FALSE(red(run(black), 8, 8));
}

} // namespace
