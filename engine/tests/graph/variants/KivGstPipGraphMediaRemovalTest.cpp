/*
 * Compares a running pipeline with itself: one walk records the element names and mixer input
 * counts before a source is created, and another after its removal must equal it. In between, the
 * source is created, joined and, where media is expected, left until both mixers have gained an
 * input. The cases run one after another, each on a fresh canvas, while the film file and the
 * broker are shared. The baseline has to be taken after the canvas starts and before the source is
 * created, or the comparison would blame the wrong elements.
 */
#include "KivTestEngine.h"
#include "MosquittoBroker.h"
#include "WebrtcTestCaller.h"
#include "WebrtcTestMedia.h"
#include "media/TestFilms.h"

#include "core/param/KivGstWebrtcParam.h"
#include "graph/variants/KivGstPipGraph.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using ZuririVEV::Graph::KivGstPipGraph;

// Films, network streams and WebRTC sources leave a running canvas: their elements go, their
// pads on both mixers are given back, and their removal is reported once.
namespace {

class Canvas : public KivGstPipGraph {
public:
    Canvas() : KivGstPipGraph(QSize(320, 180), false) {}
    using KivGstPipGraph::mAudioMixer;
    using KivGstPipGraph::mPipeline;
    using KivGstPipGraph::videoMixer;
};

// What a walk through the running pipeline finds: its elements by name and the mixers' inputs.
struct Walk {
    QStringList elements;
    int videoInputs = 0;
    int audioInputs = 0;
    bool operator==(const Walk&) const = default;
};

// Descends into nested bins, so an element left inside a sub-bin shows up as well. The names are
// sorted because the order of iteration is no part of the comparison.
Walk walk(Canvas& canvas)
{
    Walk found;
    GstIterator* it = gst_bin_iterate_recurse(GST_BIN(canvas.mPipeline));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        found.elements << QString::fromUtf8(GST_OBJECT_NAME(g_value_get_object(&item)));
        // Drops the reference the iterator put in the value; a reference kept here would hold a
        // removed element alive.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    found.elements.sort();
    found.videoInputs = int(canvas.videoMixer->numsinkpads);
    found.audioInputs = int(canvas.mAudioMixer.element()->numsinkpads);
    return found;
}

std::string describe(const Walk& walk)
{
    return QStringLiteral("video %1 audio %2: %3")
        .arg(walk.videoInputs).arg(walk.audioInputs).arg(walk.elements.join(' ')).toStdString();
}

enum class Kind { Film, Stream, Webrtc, SilentWebrtc };

struct Case {
    const char* name;
    Kind kind;
    // The source reaches both mixers before it is taken out.
    bool feedsMixers;
};

class PipGraphMediaRemovalTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        KivTestEngine::start();
        sFolder = std::make_unique<QTemporaryDir>();
        // Long enough to be playing still when it is taken out.
        sFilm = TestFilms::make(sFolder->path(), QStringLiteral("film.mp4"), TestFilms::Kind::Mp4H264Aac, 6000);
    }
    static void TearDownTestSuite() { sFolder.reset(); }

    // Returns the new source's id, which the caller checks for being negative. The network stream
    // case reads the same film through a file URL, so it needs no server.
    int create(Canvas& canvas, const Case& test, const MosquittoBroker& broker)
    {
        switch (test.kind) {
        case Kind::Film:
            return canvas.createFilmSourceSync(sFilm, FILM_PLAY_MODE_REPEAT, true, QStringLiteral("default"), false);
        case Kind::Stream:
            return canvas.createNetworkSourceSync(QUrl::fromLocalFile(sFilm), QStringLiteral("default"), false);
        case Kind::Webrtc:
        case Kind::SilentWebrtc:
            break;
        }
        // The kind's number keeps the two WebRTC cases apart on the shared broker: canvas-2 has a
        // caller, canvas-3 has none.
        QString uuid = QStringLiteral("canvas-%1").arg(int(test.kind));
        if (test.kind == Kind::Webrtc)
            mCaller = std::make_unique<RawCaller>(
                broker, uuid,
                "videotestsrc is-live=true ! video/x-raw,width=160,height=120 ! x264enc tune=zerolatency ! "
                "rtph264pay config-interval=-1 ! caller. audiotestsrc is-live=true ! opusenc ! rtpopuspay ! caller.");
        KivGstWebrtcParam param;
        QString address = broker.uri();
        param.setBrokerAddress(address);
        param.setUuid(uuid);
        return canvas.createWebrtcSourceSync(param, QStringLiteral("default"), false);
    }

    // A failed ASSERT returns from this method only, so the loop in the test still goes on to the
    // next case.
    void removeFromRunningCanvas(const Case& test, const MosquittoBroker& broker)
    {
        Canvas canvas;
        QList<QPair<int, int>> removed;
        QObject::connect(&canvas, &KivGstBaseGraph::removeSourceStatus, &canvas,
                         [&](REMOVE_SOURCE_STATUS status, int id) { removed << qMakePair(int(status), id); });
        ASSERT_TRUE(canvas.runGraph());
        keepIceOnLoopback(canvas.mPipeline);
        const Walk before = walk(canvas);

        const int id = create(canvas, test, broker);
        ASSERT_GE(id, 0);
        ASSERT_TRUE(canvas.addSourceToGraphSync(id)) << qPrintable(KivTestEngine::logText().right(3000));
        // A WebRTC source nobody calls gets no media, so waiting for its mixer inputs would only
        // time out. For the others, a canvas that began with one input on each mixer must reach
        // two and two.
        if (test.feedsMixers) {
            ASSERT_TRUE(KivTestEngine::waitFor([&] {
                const Walk now = walk(canvas);
                return now.videoInputs == before.videoInputs + 1 && now.audioInputs == before.audioInputs + 1;
            }, 30000)) << describe(walk(canvas));
            // Frames cross the branches for a moment.
            KivTestEngine::waitFor([] { return false; }, 500);
        }
        // Shows that the source did add elements; otherwise the equality after the removal would
        // prove nothing.
        EXPECT_NE(walk(canvas).elements, before.elements);

        // A true result does not yet mean the source is gone: the outcome arrives through the
        // signal collected above.
        ASSERT_TRUE(canvas.removeSourceFromGraphAsync(id));
        ASSERT_TRUE(KivTestEngine::waitFor([&] { return !removed.isEmpty(); }, 10000));
        // A second report would come right after the first.
        KivTestEngine::waitFor([] { return false; }, 1000);
        // Comparing the whole list checks status, id and number of reports together: a repeated
        // report makes two entries and fails.
        EXPECT_EQ(removed, (QList<QPair<int, int>>{{REMOVE_SOURCE_STATUS_SUCCESS, id}}));
        EXPECT_EQ(canvas.getSourceFromGraph(id), nullptr);
        const Walk after = walk(canvas);
        EXPECT_EQ(after, before) << "before: " << describe(before) << "\nafter:  " << describe(after);
        GstState state = GST_STATE_NULL;
        // The zero timeout reads the state as it is now, without waiting for a pending change to
        // finish.
        gst_element_get_state(canvas.mPipeline, &state, nullptr, 0);
        EXPECT_EQ(state, GST_STATE_PLAYING);
        // Removal only takes the source off the canvas; it still exists under its id until it is
        // deleted here.
        EXPECT_TRUE(canvas.deleteSource(id));
        canvas.stopGraph();
        mCaller.reset();
    }

    static inline std::unique_ptr<QTemporaryDir> sFolder;
    static inline QString sFilm;
    std::unique_ptr<RawCaller> mCaller;
};

} // namespace

TEST_F(PipGraphMediaRemovalTest, MediaSourcesLeaveARunningCanvasWithoutTrace)
{
    // The suite's setup does not check the film, so a failure to make it stops the test here.
    ASSERT_FALSE(sFilm.isEmpty());
    START_BROKER(broker);
    const Case cases[] = {
        {"film", Kind::Film, true},
        {"network stream", Kind::Stream, true},
        {"WebRTC source with a caller", Kind::Webrtc, true},
        {"WebRTC source nobody calls", Kind::SilentWebrtc, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        removeFromRunningCanvas(test, broker);
    }
}
