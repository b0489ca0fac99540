/*
 * Creates sources of several kinds through the creation part and checks their ids, where they are
 * filed, what is reported and whether the synchronous turn comes back. A rig gives the part a real
 * source table and turn, but a host made of lambdas whose answers the tests set through flags.
 * Creation goes from the part to the host's device checks, then into the table, and asynchronous
 * successes come back as a signal the rig records. The last test uses the part's media controls
 * with unknown ids and then with a real server source.
 */
#include "KivTestEngine.h"
#include "KivTestTextParams.h"
#include "core/param/KivGstAudioOutputParam.h"
#include "core/param/KivGstMediaInfo.h"
#include "graph/parts/sources/KivGstGraphSourceCreation.h"
#include "graph/parts/KivGstGraphSyncCalls.h"
#include "graph/parts/sources/KivGstSourceTable.h"
#include "source/Source.h"
#include "source/media/MediaSource.h"

#include <gtest/gtest.h>

namespace {
// The creation part on its own table and turn, with a host that records what it was asked.
struct CreationRig {
    // The table and the turn are declared before the part that is built on them, so they exist
    // when it is constructed and are still there when it is destroyed. The flags stand before it
    // too, because the host's lambdas read them.
    KivGstSourceTable sources;
    KivGstGraphSyncCalls syncCalls;
    bool videoDeviceGood = true;
    bool audioDeviceGood = true;
    bool running = false;
    QList<int> mixedTracks;
    QList<QPair<int, int>> created;
    KivGstGraphSourceCreation part{sources, syncCalls, host()};

    CreationRig()
    {
        // A direct connection runs the lambda inside the emit, so the list can be read without
        // running an event loop.
        QObject::connect(&part, &KivGstGraphSourceCreation::createSourceStatus, &part,
                         [this](SOURCE_STATUS s, int id) { created << qMakePair(int(s), id); },
                         Qt::DirectConnection);
    }
    ~CreationRig()
    {
        // Taking the sources out makes the rig their owner. They are deleted in the destructor's
        // body, while the part and the table still exist.
        for (Source* source : sources.takeAll(KivGstSourceTable::kAllKinds))
            delete source;
    }

    // The lambdas capture the rig and read its flags when called, so a test can change an answer
    // after the part is built. Because of that captured pointer the rig must stay where it was
    // constructed.
    KivGstGraphSourceCreation::Host host()
    {
        using MediaSource = ZuririVEV::Source2::MediaSource;
        KivGstGraphMediaSources::Host media{
            [](bool&) {},
            [](Source*) {},
            [](Source*) {},
            [this] { return running; },
            [] { return 48000; },
            [] { return 2; },
            [this](KIV_MEDIA_TYPE, GstElement*, MediaSource*, int index) {
                mixedTracks << index;
                return true;
            },
            [](KIV_MEDIA_TYPE, MediaSource*, int) { return false; },
            [] {},
            [](int) { return false; },
            [](Source*) {},
            [] { return false; },
            [] { return false; }};
        return {[] {
                    // The single graph type is what gets a source with a transformation refused in
                    // the test of refused creations.
                    return KivGstGraphSourceCreation::Settings{GRAPH_TYPE_SINGLE, nullptr, VIDEO_OUTPUT_OPENGL,
                                                               KivGstFrameRate(25, 1), QSize(1280, 720)};
                },
                [] { return false; },
                [this](const QString&, const QSize&, VIDEO_FORMAT, const KivGstFrameRate&) { return videoDeviceGood; },
                [this](const QString&, int, AUDIO_FORMAT, int) { return audioDeviceGood; },
                std::move(media)};
    }
};
} // namespace

// One counter numbers every kind; each source is filed under its kind; only asynchronous
// creations report, and every synchronous one gives its turn back.
TEST(GraphSourceCreationTest, EveryKindIsNumberedFiledAndReportedOnce)
{
    KivTestEngine::start();
    CreationRig rig;
    KivGstTextParam text = textParam("Title");
    KivGstMarqueeParam marquee = marqueeParam(1, 120);
    const int still = rig.part.createTextSourceAsync(text);
    const int scrolling = rig.part.createMarqueeSourceSync(text, marquee);
    const int pattern = rig.part.createVideoTestSourceSync(VIDEO_PATTERN_SMPTE, QSize(320, 240), KivGstFrameRate(30, 1));
    const int server = rig.part.media().createServerSourceAsync(SERVER_SOURCE_TYPE_SRT, 9000,
                                                                ZuririVEV::KivGstAudioOutputParam(), 125, false);
    EXPECT_EQ(QList<int>({still, scrolling, pattern, server}), QList<int>({0, 1, 2, 3}));
    // Taking an id uses it up: after 0, 1, 2 and 3 the counter hands out 4.
    EXPECT_EQ(rig.part.takeSourceId(), 4);
    // The two texts are filed under different kinds: the still one under TEXT2, the scrolling one
    // under TEXT. Looking under the wrong kind would not prove the filing.
    EXPECT_NE(rig.sources.find(still, SOURCE_TYPE_TEXT2, false), nullptr);
    EXPECT_NE(rig.sources.find(scrolling, SOURCE_TYPE_TEXT, false), nullptr);
    EXPECT_NE(rig.sources.find(pattern, SOURCE_TYPE_VIDEO_TEST, false), nullptr);
    EXPECT_NE(rig.sources.find(server, SOURCE_TYPE_SERVER, false), nullptr);
    // Four sources were made but only the text and the server asynchronously, so two reports are
    // expected, in the order of creation.
    EXPECT_EQ(rig.created, (QList<QPair<int, int>>{{SOURCE_STATUS_SUCCESS, still}, {SOURCE_STATUS_SUCCESS, server}}));
    EXPECT_EQ(rig.syncCalls.available(), 1);
}

// A refused creation files nothing, reports nothing and leaves the turn free for the next call.
TEST(GraphSourceCreationTest, RefusedCreationsLeaveNothingAndFreeTheTurn)
{
    KivTestEngine::start();
    CreationRig rig;
    rig.audioDeviceGood = false;
    rig.videoDeviceGood = false;
    KivGstTextParam text = textParam("Ticker");
    KivGstMarqueeParam backwards = marqueeParam(1, -5);
    // The same call with 120 in place of -5 is accepted in the test above, so the negative value
    // alone causes the refusal. It is checked on both the synchronous and the asynchronous path.
    EXPECT_EQ(rig.part.createMarqueeSourceSync(text, backwards), -1);
    EXPECT_EQ(rig.part.createMarqueeSourceAsync(text, backwards), -1);
    EXPECT_EQ(rig.part.createAudioCaptureDeviceSync("0&&1", "", false, 48000, AUDIO_FORMAT_S16LE, 2), -1);
    EXPECT_EQ(rig.part.createVideoCaptureDeviceSync("any", QSize(320, 240), VIDEO_FORMAT_NV12, KivGstFrameRate(30, 1),
                                                   false, false, VIDEO_DECODER_SOFTWARE, "", false),
              -1);
    // Turning a source is the canvas's alone, whatever the device.
    rig.videoDeviceGood = true;
    // The device check now passes, so the first of the flags after the frame rate, true here and
    // false in the call before, decides the refusal.
    EXPECT_EQ(rig.part.createVideoCaptureDeviceAsync("any", QSize(320, 240), VIDEO_FORMAT_NV12, KivGstFrameRate(30, 1),
                                                    true, false, VIDEO_DECODER_SOFTWARE, "", false),
              -1);
    EXPECT_TRUE(KivTestEngine::logText().contains("Source transformation is only supported on PIP"));
    EXPECT_EQ(rig.sources.count(KivGstSourceTable::kAllKinds), 0);
    EXPECT_TRUE(rig.created.isEmpty());
    EXPECT_EQ(rig.syncCalls.available(), 1);
    // A refusal can still use up a number. Five calls were refused and the next source gets id 2,
    // so ids may have gaps and must not be taken for a count of sources.
    EXPECT_EQ(rig.part.createTextSourceSync(text), 2);
}

// Film and track controls find nothing to act on without their source, and say why.
TEST(GraphSourceCreationTest, MediaControlsNeedTheirSource)
{
    KivTestEngine::start();
    CreationRig rig;
    KivGstGraphMediaSources& media = rig.part.media();
    // The running check comes before the lookup: id 7 does not exist either, but the log names the
    // graph's state.
    EXPECT_FALSE(media.playFilm(7));
    EXPECT_TRUE(KivTestEngine::logText().contains("Graph is not running"));
    rig.running = true;
    qint64 ms = 0;
    EXPECT_FALSE(media.setFilmPosition(7, 1000));
    EXPECT_FALSE(media.getFilmDuration(7, ms));
    EXPECT_TRUE(KivTestEngine::logText().contains("source id 7 not found"));
    FILM_STATE state = FILM_STATE_STOPPED;
    EXPECT_FALSE(media.getFilmState(7, state));

    const int server = media.createServerSourceSync(SERVER_SOURCE_TYPE_SRT, 9000, ZuririVEV::KivGstAudioOutputParam(),
                                                    125, false);
    bool added = true;
    KivGstMediaInfo info;
    // The server is the only source in the table, so the id after it is sure to be unknown.
    EXPECT_FALSE(media.addTrack(KIV_MEDIA_TYPE_AUDIO, server + 1, 0));
    EXPECT_FALSE(media.getTrackStatus(KIV_MEDIA_TYPE_AUDIO, server + 1, 0, added));
    EXPECT_FALSE(media.getSourceMediaInfo(server + 1, info));
    EXPECT_TRUE(KivTestEngine::logText().contains(QStringLiteral("invalid source id %1").arg(server + 1)));
    // A track the server source brings goes to the graph's track mixing.
    auto* source = dynamic_cast<ZuririVEV::Source2::MediaSource*>(rig.sources.find(server, SOURCE_TYPE_SERVER, false));
    ASSERT_NE(source, nullptr);
    // The callback is static and finds its object through the last argument. Index 3 must come out
    // unchanged in the host's list.
    EXPECT_TRUE(KivGstGraphMediaSources::addTrackCb(KIV_MEDIA_TYPE_VIDEO, nullptr, source, 3, &media));
    EXPECT_EQ(rig.mixedTracks, QList<int>{3});
}
