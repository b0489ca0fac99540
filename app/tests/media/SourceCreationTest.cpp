/*
 * Feeds hand-built AVSource records to the controller's createSource and checks what reaches a
 * fake graph, which keeps its calls as strings. Besides that call list, the tests read two
 * results: the record itself, where the new id and the chosen audio format are written back, and
 * m_sourceInEdit, the controller's pending edit. startCanvas must come before a creation that is
 * meant to succeed. Expected ids count creations on the canvas from 0, so adding or reordering
 * creations in a test shifts the numbers it checks.
 */
#include "media/MediaDeviceFixture.h"

#include "devices/QtLogCapture.h"

#include <QFile>
#include <QTemporaryDir>

using SourceCreation = MediaDeviceTest;

namespace {

// Sets the type alone. A test fills in the fields its kind needs, and the rest keep the defaults
// of AVSource.
AVSource record(int type)
{
    AVSource source;
    source.type = type;
    return source;
}

// A file of that name in the folder: a picture or film the creation may hand on.
QString fileIn(const QTemporaryDir& folder, const QString& name)
{
    // Opening for writing is what creates the file, empty; the QFile closes it on return. The path
    // holds only while the caller's QTemporaryDir lives, because that removes the folder when
    // destroyed.
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    return file.fileName();
}

} // namespace

// A record of no kind of ours makes nothing: it is refused with its line and leaves the pending
// edit as it was, so that a caller never takes it for a source on its way.
TEST_F(SourceCreation, KindsOutsideTheTableCreateNothingAndAreRefused)
{
    QtLogCapture log;
    // No canvas has been started yet, so the missing graph is reported even though type 0 would be
    // refused as a kind too.
    AVSource none = record(0);
    EXPECT_FALSE(controller->createSource(&none));
    EXPECT_TRUE(log.has(QtCriticalMsg, "Error: Graph not exist!"));

    FakeMediaGraph* canvas = startCanvas();
    canvas->calls.clear();
    // 9 is a marker: if a refused creation touched the pending edit, the check after the loop
    // would no longer find it.
    controller->m_sourceInEdit.srcId = 9;
    for (int kind : {0, 8, 999}) {
        log.clear();
        AVSource source = record(kind);
        EXPECT_FALSE(controller->createSource(&source)) << kind;
        EXPECT_EQ(source.srcId, -1);
        EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("no kind of source is type %1").arg(kind))) << kind;
    }
    EXPECT_TRUE(canvas->calls.isEmpty());
    EXPECT_EQ(controller->m_sourceInEdit.srcId, 9);
}

TEST_F(SourceCreation, EachKindGoesToItsEngineCreation)
{
    FakeMediaGraph* canvas = startCanvas();
    canvas->calls.clear();
    const QTemporaryDir files;
    AVSource text = record(AVSource::TEXT);
    text.text = "Hello";
    AVSource image = record(AVSource::IMAGE);
    image.filePath = fileIn(files, "a.png");
    AVSource film = record(AVSource::FILM);
    film.filePath = fileIn(files, "b.mp4");
    film.isPlaybackAtLoading = true;
    film.playbackMode = 2;
    AVSource screen = record(AVSource::SCREEN_CAPTURE);
    screen.screenCaptureFullId = 1;
    screen.screenCaptureFullName = "1";
    // The order of this list fixes both the expected calls and the ids: text 0, image 1, film 2,
    // screen 3.
    for (AVSource* source : {&text, &image, &film, &screen})
        ASSERT_TRUE(controller->createSource(source));
    // The whole list is compared, so an additional call, such as one that places a source, fails
    // here as well as a wrong argument.
    EXPECT_EQ(canvas->calls, QStringList({"createTextSourceAsync Hello", "createImageSourceAsync " + image.filePath,
                                          "createFilmSourceAsync " + film.filePath + " 2 true default true",
                                          "createScreenCaptureSourceAsync 1 1 50 false"}))
        << "a source is placed once the graph reports it, not at its creation";
    EXPECT_EQ(text.srcId, 0);
    EXPECT_EQ(film.srcId, 2);
    // The pending edit follows the latest creation, here the screen with id 3.
    EXPECT_EQ(controller->m_sourceInEdit.srcId, 3);

    // From here the fake graph answers image creations with -1, the engine's refusal. createSource
    // must turn that into false and must not copy the -1 into the record, which is why the record
    // carries 7 beforehand.
    canvas->answer("createImageSourceAsync", -1);
    AVSource refused = record(AVSource::IMAGE);
    refused.filePath = image.filePath;
    refused.srcId = 7;
    QtLogCapture log;
    EXPECT_FALSE(controller->createSource(&refused));
    EXPECT_EQ(refused.srcId, 7);
    EXPECT_TRUE(log.has(QtCriticalMsg, "create image source failed"));
}

// The record holds no window handle, just owner and title. The controller looks these up among the
// windows the graph lists and passes on the handle and size found there.
TEST_F(SourceCreation, ARestoredWindowIsFoundByOwnerAndTitle)
{
    KivGstWindow editor;
    editor.handle = 0x3a00007;
    editor.owner = "editor";
    editor.name = "notes.txt";
    editor.width = 800;
    editor.height = 600;
    graphs->windows = {editor};
    FakeMediaGraph* canvas = startCanvas();
    AVSource window = record(AVSource::SCREEN_CAPTURE);
    window.screenCaptureMode = AVSource::CAPTURE_WINDOW;
    window.screenCaptureOwner = "editor";
    window.screenCaptureName = "notes.txt";
    window.transparency = 25;
    window.zOrder = 0;
    ASSERT_TRUE(controller->createSource(&window));
    EXPECT_EQ(canvas->lastWindow.handle, 0x3a00007u);
    EXPECT_EQ(canvas->lastWindow.width, 800);
    // Plays the engine's report that the source is ready. The queued deliveries must run before
    // the counts below, or they would be zero merely because no handler had run yet.
    Q_EMIT canvas->createSourceStatus(SOURCE_STATUS_SUCCESS, window.srcId);
    deliverQueued();
    // The placement is the page's scene's to send; the controller neither sends nor asks for one.
    EXPECT_EQ(canvas->count("setOverlayInfo"), 0);
    EXPECT_EQ(canvas->count("getOverlayInfo"), 0);

    // The copy differs in title alone, so a matching owner is not enough to find a window. The
    // creation still succeeds, but with handle 0 and width -1 in place of a real window.
    AVSource gone = window;
    gone.screenCaptureName = "closed.txt";
    ASSERT_TRUE(controller->createSource(&gone));
    EXPECT_EQ(canvas->lastWindow.handle, 0u);
    EXPECT_EQ(canvas->lastWindow.width, -1);
}

// The record keeps the size it asked for; the page's scene cuts its first placement down to the canvas.
TEST_F(SourceCreation, ARecordWiderThanTheCanvasKeepsItsSize)
{
    // The canvas is smaller than the 1600x900 record in both directions, so any cut to the canvas
    // would show in the record or in the pending edit.
    startCanvas(QSize(1280, 720));
    AVSource text = record(AVSource::TEXT);
    text.text = "wide";
    text.width = 1600;
    text.height = 900;
    ASSERT_TRUE(controller->createSource(&text));
    EXPECT_EQ(text.width, 1600);
    EXPECT_EQ(controller->m_sourceInEdit.width, 1600);
    EXPECT_EQ(controller->m_sourceInEdit.height, 900);
}

// With a locked signal the channel count comes from the signal: 8 gives "48000 26 8" and 2 gives
// "48000 26 2". The unlocked row also reports 8 channels yet expects 2, which proves that the
// signal is then ignored.
TEST_F(SourceCreation, CaptureCardAudioFollowsItsLockedSignal)
{
    const QString card = audioId("Grabix Flash (Digital Audio Interface)");
    ASSERT_FALSE(card.isEmpty());
    const struct {
        bool locked;
        int channels;
        const char* created;
    } cases[] = {
        {true, 8, "48000 26 8"},
        {true, 2, "48000 26 2"},
        // Without a locked signal the general path takes the card's first format.
        {false, 8, "48000 26 2"},
    };
    for (const auto& c : cases) {
        // A canvas per row restarts the ids, so each row expects srcId 0 and finds its own
        // creation as the first call of that name.
        FakeMediaGraph* canvas = startCanvas();
        controller->signal = {c.locked, 1920, 1080, 6000, 48000, c.channels};
        AVSource audio = record(AVSource::AUDIO_DEVICE);
        audio.deviceId = card;
        ASSERT_TRUE(controller->createSource(&audio));
        // value(0) yields an empty string when no such call was made, so the check below fails
        // instead of reading past the list.
        const QString call = canvas->callsNamed("createAudioCaptureDeviceAsync").value(0);
        EXPECT_TRUE(call.endsWith(c.created)) << call.toStdString();
        EXPECT_EQ(audio.srcId, 0);
        EXPECT_EQ(controller->m_sourceInEdit.srcId, -1) << "audio sources leave no pending edit";
    }
}

// The record names just the device. The controller chooses rate, format and channels, sends them
// to the engine and writes them back into the record.
TEST_F(SourceCreation, AGenericMicrophoneTakesS16At48kStereo)
{
    FakeMediaGraph* canvas = startCanvas();
    AVSource audio = record(AVSource::AUDIO_DEVICE);
    audio.deviceId = audioId("USB mic");
    ASSERT_TRUE(controller->createSource(&audio));
    EXPECT_TRUE(canvas->callsNamed("createAudioCaptureDeviceAsync").value(0).endsWith("default false 48000 2 2"));
    EXPECT_EQ(audio.audioSampleRate, 48000);
    EXPECT_EQ(audio.audioFormat, AUDIO_FORMAT_S16LE);
    EXPECT_EQ(audio.audioChannels, 2);

    canvas->answer("createAudioCaptureDeviceAsync", -1);
    AVSource refused = record(AVSource::AUDIO_DEVICE);
    refused.deviceId = audioId("USB mic");
    EXPECT_FALSE(controller->createSource(&refused));
    // One call belongs to the accepted microphone and two to the refused one: the first try, then
    // a second with rate and channels given as -1 while the format stays 2. Only after both fail
    // does createSource return false.
    EXPECT_EQ(canvas->count("createAudioCaptureDeviceAsync"), 3) << "the fallback with open rate and channels";
    EXPECT_TRUE(canvas->calls.last().endsWith("-1 2 -1"));
}

// Size and frame rate pass from the record to the engine call unchanged. An id that matches no
// device makes createSource return false.
TEST_F(SourceCreation, CaptureDeviceVideoAndAnUnknownDevice)
{
    FakeMediaGraph* canvas = startCanvas();
    AVSource video = record(AVSource::VIDEO_DEVICE);
    video.deviceId = videoId("Other cam");
    video.deviceSourceWidth = 1920;
    video.deviceSourceHeight = 1080;
    video.deviceSourceFpsN = 60;
    video.deviceSourceFpsD = 1;
    video.deviceSourceFormat = VIDEO_FORMAT_NV12;
    ASSERT_TRUE(controller->createSource(&video));
    EXPECT_TRUE(canvas->callsNamed("createVideoCaptureDeviceAsync").value(0).endsWith("1920x1080 4 60/1 0 default false"));
    EXPECT_EQ(controller->m_captureSourceId, -1) << "only the cards without signal video follow the range flag";

    AVSource unknown = record(AVSource::VIDEO_DEVICE);
    unknown.deviceId = "no-such-device";
    EXPECT_FALSE(controller->createSource(&unknown));
}
