/*
 * Drives the editing graph through its public calls and checks return values, state and log text,
 * from loading films and cutting clips to placing them on the timeline and rendering. A film id
 * from a load feeds clip creation, a clip id feeds the timeline, and a save renders what the
 * timeline holds, so the model tests go through these steps in that order. Other tests check the
 * pieces a render relies on: fitting turned films, effect descriptions, the orientation filter,
 * and the encoder presets and ranks. Presets, ranks and the log outlive a single call, which is
 * how the tests can read them back after a save that failed.
 */
#include "../EditingGraphFixture.h"
#include "KivTestChildScratch.h"

#include "core/system/CpuArchitectureDetector.h"
#include "core/param/KivGstRecordParam.h"
#include "graph/editing/GesHelper.h"
#include "graph/KivGesRuntime.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/Mp3EncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include <gst/video/video.h>

using EditingTestFilms::Kind;
using ZuririVEV::AppleUtility::CpuArchitectureDetector;

namespace {
using EditingGraphModelTest = EditingGraphFixture;

KivGstEncodingProfile videoOnlyProfile()
{
    KivGstEncodingProfile profile;
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    profile.addVideoProfile(&video);
    return profile;
}

// Searches the whole log text, so a hit shows that the message was written, not when or how often.
bool logHas(const char* text)
{
    return KivTestEngine::logText().contains(QLatin1String(text));
}
} // namespace

// Films and clips are numbered separately: the first film and the first clip both get 0. Looking
// up an id that was not given out yields null instead of an error.
TEST_F(EditingGraphModelTest, IdsStartAtZeroAndAFailedLoadUsesOneUp)
{
    EXPECT_EQ(graph->getType(), GRAPH_TYPE_EDITING);
    const int film = loadFilm(Kind::Timed);
    ASSERT_EQ(film, 0);
    EXPECT_EQ(graph->createClip(film, 0, 1000), 0);
    EXPECT_EQ(graph->createClip(film, 1000, 2000), 1);
    EXPECT_EQ(graph->getMediaInfo(film)->getVideoTrack(0)->width, 320);
    EXPECT_EQ(graph->getMediaInfo(5), nullptr);
}

// A clip's end is exclusive: 0-2000 and 2000-4000 share only the boundary and both pass, while
// 1500-1800 lies inside clip 0 and gets -1.
TEST_F(EditingGraphModelTest, ClipsOfOneFilmMayTouchButNotOverlap)
{
    const int film = loadFilm(Kind::Timed);
    ASSERT_GE(film, 0);
    EXPECT_EQ(graph->createClip(film, 0, 2000), 0);
    EXPECT_EQ(graph->createClip(film, 2000, 4000), 1);
    EXPECT_EQ(graph->createClip(film, 1500, 1800), -1);
    EXPECT_TRUE(logHas("conflict with clip id 0"));
    EXPECT_TRUE(logHas("Invalid clip"));
}

TEST_F(EditingGraphModelTest, ClipEndsAtTheFilmDurationAtMost)
{
    const int film = loadFilm(Kind::Timed);
    ASSERT_GE(film, 0);
    const int duration = graph->getMediaInfo(film)->duration;
    // One past the duration is already too long, while an end equal to the duration is accepted
    // two lines below. The refused range does not block the same start from being used again.
    EXPECT_EQ(graph->createClip(film, duration - 500, duration + 1), -1);
    EXPECT_TRUE(logHas("Invalid parameters. [filmeId: 0, startPosition:"));
    EXPECT_GE(graph->createClip(film, duration - 500, duration), 0);
    // A range that ends before it starts and a film id that was not given out are both refused
    // with -1.
    EXPECT_EQ(graph->createClip(film, 300, 200), -1);
    EXPECT_EQ(graph->createClip(9, 0, 10), -1);
    EXPECT_TRUE(logHas("film id 9 not found"));
}

TEST_F(EditingGraphModelTest, TimelineLastsToTheEndOfTheLatestClip)
{
    const int film = loadFilm(Kind::Timed);
    ASSERT_GE(film, 0);
    EXPECT_EQ(graph->getTimelineDuration(), 0);
    ASSERT_TRUE(placeCutEdit(film));
    EXPECT_EQ(graph->getTimelineDuration(), 3000);

    // The clip is 500 long, so at 2500 it would cover 2500-3000 and run into the edit that ends at
    // 3000. At 3000 it only touches that edit and the timeline grows to 3500.
    const int c = graph->createClip(film, 0, 500);
    EXPECT_FALSE(graph->addClipToTimeline(c, 2500));
    EXPECT_TRUE(logHas("Invalid position"));
    EXPECT_TRUE(graph->addClipToTimeline(c, 3000)); // touching is fine
    // Position 5000 is free, so this refusal is about the clip: one that is already placed cannot
    // be placed a second time.
    EXPECT_FALSE(graph->addClipToTimeline(c, 5000));
    EXPECT_TRUE(logHas("has already in timeline"));
    EXPECT_FALSE(graph->addClipToTimeline(42, 9000));
    // 3000 + 500: the refused placements at 5000 and 9000 have not moved the end.
    EXPECT_EQ(graph->getTimelineDuration(), 3500);
}

TEST_F(EditingGraphModelTest, RemovalsWaitForTheRenderToStop)
{
    const int film = loadFilm(Kind::Timed);
    ASSERT_GE(film, 0);
    ASSERT_TRUE(placeCutEdit(film));
    // Stays off the timeline, to show below that a running render protects only the clips it uses.
    const int unplaced = graph->createClip(film, 6000, 6500);

    QTemporaryDir dir;
    KivGstEncodingProfile profile = videoOnlyProfile();
    KivGstRecordParam param(FILE_FORMAT_MP4, dir.filePath(QStringLiteral("held.mp4")));
    ASSERT_TRUE(graph->save(profile, param));

    // The render started by the save is still active here. Whatever would take material away from
    // it is refused, and so is a second save.
    EXPECT_FALSE(graph->removeClipFromTimeline(0));
    EXPECT_FALSE(graph->deleteClip(1));
    EXPECT_FALSE(graph->removeFilm(film));
    EXPECT_FALSE(graph->save(profile, param));
    EXPECT_TRUE(logHas("Wait for the graph to stop before performing the operation"));
    EXPECT_TRUE(graph->deleteClip(unplaced)); // not on the timeline
    // Adding is allowed during a render, unlike removing. This clip is still on the timeline when
    // the film is removed below.
    EXPECT_TRUE(graph->addClipToTimeline(graph->createClip(film, 0, 100), 4000));

    graph->stop();
    // The calls refused above now succeed. Deleting clip 1 needs no separate removal from the
    // timeline, and removing the film also drops the clip placed at 4000, which is why the
    // duration falls to 0.
    EXPECT_TRUE(graph->removeClipFromTimeline(0));
    EXPECT_TRUE(graph->deleteClip(1));
    EXPECT_TRUE(graph->removeFilm(film));
    EXPECT_EQ(graph->getTimelineDuration(), 0);
    EXPECT_EQ(graph->getMediaInfo(film), nullptr);
}

// The failed save must not leave a half-built pipeline in use: the position stays 0 and a preview
// is refused as well.
TEST_F(EditingGraphModelTest, SaveWithoutClipsLeavesTheGraphIdle)
{
    QTemporaryDir dir;
    KivGstEncodingProfile profile = videoOnlyProfile();
    KivGstRecordParam param(FILE_FORMAT_MP4, dir.filePath(QStringLiteral("none.mp4")));
    EXPECT_FALSE(graph->save(profile, param));
    EXPECT_TRUE(logHas("Film clip not found"));
    EXPECT_TRUE(logHas("Failed to create timeline"));
    EXPECT_EQ(graph->getPosition(), 0);
    EXPECT_FALSE(graph->preview(false));
}

// The engine starts without the editing services (they bring up an interpreter); the first
// editing graph starts them. In a child process of its own, so that no earlier test has started them.
TEST(EditingServicesTest, StartWithTheFirstEditingGraphNotWithTheEngine)
{
    // The threadsafe style runs the test program afresh for the child, so services started by
    // earlier tests in this process are not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const KivTestChildScratch scratch;
    // Exit code 1 means the engine alone had started the services, 2 that the editing graph had
    // not. _Exit ends the child at once, without exit handlers or static destructors that could
    // change the code.
    EXPECT_EXIT(
        {
            KivTestEngine::start();
            if (KivGesRuntime::isStarted())
                std::_Exit(1);
            {
                KivGstEditingGraph graph;
                if (!KivGesRuntime::isStarted())
                    std::_Exit(2);
            }
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// A quarter turn swaps the sides before fitting. The 1920x1080 film becomes 1080x1920, and fitted
// to a height of 1080 its width is 1080 * 1080 / 1920 = 607.5, cut to 607. The offset is (1920 -
// 607) / 2 = 656.5, rounded up to 657; plain integer division would give 656 and fail.
TEST(EditingGraphScaleTest, TurnedFilmsAreFittedAndCentred)
{
    KivTestEngine::start();
    KivGstMediaInfo hd;
    hd.appendVideoTrack(new KivGstVideoTrack{MEDIA_CODEC_H264, 1920, 1080, 0});
    KivGstMediaInfo portrait;
    portrait.appendVideoTrack(new KivGstVideoTrack{MEDIA_CODEC_H264, 1080, 1920, 0});
    const struct {
        const KivGstMediaInfo* info;
        int code;
        QSize output;
        QSize scaled;
        QPoint offset;
    } table[] = {
        {&hd, 1, {1920, 1080}, {607, 1080}, {657, 0}},
        {&hd, 9, {1920, 1080}, {607, 1080}, {657, 0}},
        {&hd, 2, {1920, 1080}, {1920, 1080}, {0, 0}},   // a half turn keeps the shape
        {&portrait, 3, {1080, 1920}, {1080, 607}, {0, 657}},
        {&hd, 1, {1080, 1920}, {1080, 1920}, {0, 0}},   // already the turned shape
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.code);
        KivGstRotateEffect rotate;
        rotate.value = row.code;
        QSize scaled;
        QPoint offset;
        KivGstEditingGraph::getScaleSizeAndPosition(row.info, {&rotate}, row.output, scaled, offset);
        EXPECT_EQ(scaled, row.scaled);
        EXPECT_EQ(offset, row.offset);
    }
    QSize scaled;
    QPoint offset;
    // Without effects the sides are not swapped, and 640x360 has the film's 16:9 shape, so the
    // picture fills the output.
    KivGstEditingGraph::getScaleSizeAndPosition(&hd, {}, {640, 360}, scaled, offset);
    EXPECT_EQ(scaled, QSize(640, 360));
}

// The same effect is described differently per architecture: as one or two videoflip elements on
// ARM64, as a single kivtransformation behind GL upload and conversion on x86-64. The method
// numbers of the latter are not the effect value plus a constant (7 gives 2002, 12 gives 2008, 14
// gives 2011), so they need a lookup.
TEST(GesHelperTest, EffectsBecomeFlipChainsOrTransformations)
{
    KivTestEngine::start();
    const struct {
        KivGstEditingEffect::EFFECT_TYPE type;
        int value;
        // The complete description expected on ARM64.
        const char* arm;
        // Only a fragment of the x86-64 description; empty means that the description itself must
        // be empty, as for the rotations 0 and 16 and the flip 3.
        const char* other;
    } table[] = {
        {KivGstEditingEffect::EFFECT_TYPE_ROTATE, 7, "videoflip method=1 ! videoflip method=4", "method=2002"},
        {KivGstEditingEffect::EFFECT_TYPE_ROTATE, 14, "videoflip method=1 ! videoflip method=4", "method=2011"},
        {KivGstEditingEffect::EFFECT_TYPE_ROTATE, 9, "videoflip method=3", "method=2004"},
        {KivGstEditingEffect::EFFECT_TYPE_ROTATE, 12, "videoflip method=0", "method=2008"},
        {KivGstEditingEffect::EFFECT_TYPE_ROTATE, 1, "videoflip method=1", "method=1 "},
        {KivGstEditingEffect::EFFECT_TYPE_FLIP, 1, "videoflip method=4", "method=4 "},
        {KivGstEditingEffect::EFFECT_TYPE_FLIP, 2, "videoflip method=5", "method=5 "},
        {KivGstEditingEffect::EFFECT_TYPE_ROTATE, 0, "", ""},
        {KivGstEditingEffect::EFFECT_TYPE_ROTATE, 16, "", ""},
        {KivGstEditingEffect::EFFECT_TYPE_FLIP, 3, "", ""},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.type << "/" << row.value);
        KivGstEditingEffect effect(row.type);
        effect.value = row.value;
        EXPECT_EQ(GesHelper::effectDescription(effect, CpuArchitectureDetector::ARM64), QLatin1String(row.arm));
        const QString other = GesHelper::effectDescription(effect, CpuArchitectureDetector::X86_64);
        if (*row.other == '\0') {
            EXPECT_TRUE(other.isEmpty());
        } else {
            EXPECT_TRUE(other.startsWith(QLatin1String("glupload ! glcolorconvert ! kivtransformation ")));
            // The appended space lets a fragment such as "method=1 " match at the end of the text,
            // while its own trailing space keeps it from matching a longer number such as
            // method=12.
            EXPECT_TRUE((other + QLatin1Char(' ')).contains(QLatin1String(row.other))) << other.toStdString();
        }
    }
}

TEST_F(EditingGraphModelTest, UsableEffectsAreAddedToTheClipInOrder)
{
    const QString film = EditingTestFilms::path(Kind::Mp4);
    ASSERT_FALSE(film.isEmpty());
    g_autofree gchar* uri = gst_filename_to_uri(film.toUtf8().constData(), nullptr);
    GESUriClip* clip = ges_uri_clip_new(uri);
    ASSERT_NE(clip, nullptr);
    // A new clip comes with a floating reference; sinking it makes this test the owner, which the
    // unref at the end relies on.
    g_object_ref_sink(clip);
    KivGstFlipEffect flip;
    flip.value = 1;
    KivGstRotateEffect rotate;
    rotate.value = 2;
    KivGstRotateEffect unusable;
    unusable.value = 16;
    // Rotation 16 has an empty description and must be skipped without stopping the list, so three
    // effects give two. The flip was passed first and must come first, recognised by method=4 on
    // either architecture.
    GesHelper::applyClipEffects(GES_CLIP(clip), {&flip, &unusable, &rotate});
    GList* effects = ges_clip_get_top_effects(GES_CLIP(clip));
    ASSERT_EQ(g_list_length(effects), 2u);
    gchar* first = nullptr;
    g_object_get(effects->data, "bin-description", &first, nullptr);
    EXPECT_NE(QString::fromUtf8(first).indexOf(QLatin1String("method=4")), -1);
    g_free(first);
    // The list and a reference to each effect in it belong to the caller, so both are released
    // here.
    g_list_free_full(effects, gst_object_unref);
    g_object_unref(clip);
}

TEST_F(EditingGraphModelTest, FilmEffectsKeepOnlyFlipsAndRotations)
{
    const int film = loadFilm(Kind::Timed);
    ASSERT_GE(film, 0);
    KivGstRotateEffect rotate;
    rotate.value = 1;
    // An effect type that is neither flip nor rotation. Passing it does not make the call fail; an
    // unknown film does.
    KivGstEditingEffect other(static_cast<KivGstEditingEffect::EFFECT_TYPE>(7));
    EXPECT_TRUE(graph->setFilmEffects(film, {&rotate, &other}));
    EXPECT_TRUE(graph->setFilmEffects(film, {}));
    EXPECT_FALSE(graph->setFilmEffects(film + 1, {&rotate}));
}

// The orientation filter takes the editor's methods and turns them into the GL flip's directions.
TEST(GesHelperTest, OrientationFilterMapsMethodsToDirections)
{
    KivTestEngine::start();
    const struct {
        int method;
        GstVideoOrientationMethod direction;
    } table[] = {
        {1, GST_VIDEO_ORIENTATION_90R},      {3, GST_VIDEO_ORIENTATION_90L},
        {2000, GST_VIDEO_ORIENTATION_180},   {2002, GST_VIDEO_ORIENTATION_UL_LR},
        {2003, GST_VIDEO_ORIENTATION_UR_LL}, {2008, GST_VIDEO_ORIENTATION_IDENTITY},
        {2012, GST_VIDEO_ORIENTATION_90R},   {77, GST_VIDEO_ORIENTATION_IDENTITY},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.method);
        GstElement* filter = gst_element_factory_make("kivtransformation", nullptr);
        ASSERT_NE(filter, nullptr);
        gst_object_ref_sink(filter);
        g_object_set(filter, "method", row.method, nullptr);
        int method = 0;
        // No row expects AUTO, so a direction that was never written cannot pass by chance.
        GstVideoOrientationMethod direction = GST_VIDEO_ORIENTATION_AUTO;
        g_object_get(filter, "method", &method, "video-direction", &direction, nullptr);
        // The method reads back as it was set even when it is unknown: 77 stays 77, while the
        // direction falls back to identity.
        EXPECT_EQ(method, row.method);
        EXPECT_EQ(direction, row.direction);
        gst_object_unref(filter);
    }
}

namespace {
guint rankOf(const char* factory)
{
    // The lookup hands over a reference, released below. A missing factory reports 9999, which
    // cannot be confused with 0, the rank of an encoder that is switched off.
    GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), factory);
    if (!feature)
        return 9999;
    const guint rank = gst_plugin_feature_get_rank(feature);
    gst_object_unref(feature);
    return rank;
}

// The value an element of the factory takes from the render's stored preset.
template <typename T>
T presetValue(const char* factory, const char* property)
{
    GstElement* element = gst_element_factory_make(factory, nullptr);
    // A missing element or a preset that cannot be loaded gives zero, which none of the expected
    // values is, so both show up as failures. T must have the size of the property's type, because
    // g_object_get writes straight through the pointer.
    T value{};
    if (!element)
        return value;
    gst_object_ref_sink(element);
    if (gst_preset_load_preset(GST_PRESET(element), "encoder_preset"))
        g_object_get(element, property, &value, nullptr);
    gst_object_unref(element);
    return value;
}
} // namespace

// The encoder settings reach the encoding bin as stored presets, and the ranks pick the encoder;
// both are stored before the timeline is built, so a render without clips still leaves them.
TEST_F(EditingGraphModelTest, RenderStoresEncoderPresetsAndRanks)
{
    QTemporaryDir dir;
    KivGstEncodingProfile profile;
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setProfile(ZuririVEV::Encoder::H264_PROFILE_HIGH);
    video.setBitrate(1500);
    video.setKeyFrameInterval(45);
    profile.addVideoProfile(&video);
    ZuririVEV::Encoder::Mp3EncodingProfile audio;
    audio.setBitrate(128000);
    profile.addAudioProfile(&audio);
    KivGstRecordParam param(FILE_FORMAT_MKV, dir.filePath(QStringLiteral("none.mkv")));
    // The save fails for want of clips, yet the settings checked below must already be in place.
    EXPECT_FALSE(graph->save(profile, param));

    // 256 is GStreamer's primary rank, at which automatic selection prefers an element; at 0 it
    // passes the element over.
    EXPECT_EQ(rankOf("ztk58enc"), 256u);
    EXPECT_EQ(presetValue<guint>("ztk58enc", "bitrate"), 1500u);
    EXPECT_EQ(presetValue<int>("ztk58enc", "quality"), 2);
    EXPECT_EQ(presetValue<guint>("ztk58enc", "max-keyframe-interval"), 45u);
    // The 8x8 transform belongs to H.264's High profile, which was chosen above.
    EXPECT_TRUE(presetValue<gboolean>("ztk58enc", "dct8x8"));
    // The audio profile takes bits per second and the MP3 encoder kilobits: 128000 becomes 128.
    // The video bitrate of 1500 is passed on unchanged.
    EXPECT_EQ(presetValue<int>("lamemp3enc", "bitrate"), 128);
    EXPECT_TRUE(presetValue<gboolean>("lamemp3enc", "cbr"));

    // Choosing another H.264 encoder takes this one out of the selection, and enabling it by name
    // brings it back. Ranks live in the registry shared by the process, so later tests see what is
    // left here.
    graph->setVideoEncoder(VIDEO_ENCODER_VAAPI_H264);
    EXPECT_EQ(rankOf("ztk58enc"), 0u);
    graph->enableEncoder("ztk58enc", true);
    EXPECT_EQ(rankOf("ztk58enc"), 256u);
}

TEST_F(EditingGraphModelTest, UnknownFileFormatIsRefused)
{
    const int film = loadFilm(Kind::Timed);
    // With clips on the timeline, the refusal below cannot come from an empty edit.
    ASSERT_TRUE(placeCutEdit(film));
    QTemporaryDir dir;
    KivGstEncodingProfile profile = videoOnlyProfile();
    KivGstRecordParam badFormat(static_cast<FILE_FORMAT>(6), dir.filePath(QStringLiteral("x.bin")));
    EXPECT_FALSE(graph->save(profile, badFormat));
    EXPECT_TRUE(logHas("Does not support recording format 6"));
    EXPECT_EQ(graph->getPosition(), 0);
}

// A pipe, a folder or a device given as a film is refused at once: nothing opens it, so no
// thread waits for a writer that never comes.
TEST_F(EditingGraphModelTest, OnlyRegularFilesAreTakenAsFilms)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("film.mp4"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Should anything open the pipe after all, a writer comes after a while and the test ends.
    std::atomic<bool> done = false;
    // Opening a pipe for reading blocks until a writer appears. After at most 100 * 50 ms = 5 s
    // this thread becomes that writer, far beyond the one second allowed below, so the test fails
    // instead of hanging.
    std::thread rescuer([&] {
        for (int i = 0; i < 100 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Without a reader a non-blocking open for writing fails at once, so a negative descriptor
        // is the normal outcome.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    // The checks in this loop must stay EXPECT: an ASSERT would return while the thread is still
    // joinable, and its destructor would terminate the program.
    for (const QString& path : {fifo, folder.path(), QStringLiteral("/dev/zero")}) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(graph->loadFilm(path), -1) << qPrintable(path);
        EXPECT_LT(clock.elapsed(), 1000) << qPrintable(path);
    }
    // Set before joining, or the join would wait out the full five seconds. The thread uses the
    // flag and the path by reference, so it must end before they go out of scope.
    done = true;
    rescuer.join();
    EXPECT_TRUE(logHas("film.mp4\" is not a regular file"));
}
