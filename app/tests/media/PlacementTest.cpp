#include "media/MediaDeviceFixture.h"

#include "capture/parts/scene/CaptureScene.h"
#include "devices/QtLogCapture.h"

using Placement = MediaDeviceTest;

namespace {

AVSource placed(int type, int id)
{
    AVSource source;
    source.type = type;
    source.srcId = id;
    source.x = 10;
    source.y = 20;
    source.width = 640;
    source.height = 360;
    source.zOrder = 2;
    return source;
}

} // namespace

TEST_F(Placement, OpacityRotationAndCropByKind)
{
    FakeMediaGraph* canvas = startCanvas();
    const struct {
        int type;
        int transparency;
        int rotateFlip;
        const char* sent;
    } cases[] = {
        {AVSource::IMAGE, 25, 0, "10,20,640x360 z=2 alpha=0.75 rotate=0 flip=0 crop=1,2,3,4"},
        {AVSource::IMAGE, 100, 0, "10,20,640x360 z=2 alpha=0 rotate=0 flip=0 crop=1,2,3,4"},
        // State 6: rotate 1, flip 2, and the margins as seen after both.
        {AVSource::FILM, 0, 6, "10,20,640x360 z=2 alpha=1 rotate=1 flip=2 crop=4,3,2,1"},
        // What a kind does not carry is never taken from the graph: screens are not turned or
        // cropped, texts are opaque and uncropped.
        {AVSource::SCREEN_CAPTURE, 25, 6, "10,20,640x360 z=2 alpha=0.75 rotate=0 flip=0 crop=0,0,0,0"},
        {AVSource::TEXT, 25, 6, "10,20,640x360 z=2 alpha=1 rotate=1 flip=2 crop=0,0,0,0"},
    };
    for (const auto& c : cases) {
        KivGstOverlayParam current;
        current.alpha = 0.5;
        current.rotate = KivGstOverlayParam::SOURCE_ROTATE_270;
        current.flip = KivGstOverlayParam::SOURCE_FLIP_HORIZONTAL;
        current.crop.left = current.crop.right = current.crop.top = current.crop.bottom = 9;
        canvas->overlays[1] = current;
        canvas->calls.clear();
        AVSource source = placed(c.type, 1);
        source.transparency = c.transparency;
        source.rotateFlip = AVSource::RotateFlip(c.rotateFlip);
        source.cropLeft = 1;
        source.cropRight = 2;
        source.cropTop = 3;
        source.cropBottom = 4;
        CaptureScene scene(nullptr, [canvas] { return canvas; });
        EXPECT_TRUE(scene.sendPlacement(source));
        EXPECT_EQ(canvas->callsNamed("setOverlayInfo"), QStringList({QStringLiteral("setOverlayInfo 1 ") + c.sent}))
            << c.type << " " << c.rotateFlip;
        EXPECT_EQ(canvas->count("getOverlayInfo"), 0) << c.type;
    }
}

// A camera's live edits: each sends the record's whole placement once, whatever the graph holds,
// and the graph is never asked where the source was.
TEST_F(Placement, ACameraEditSendsTheRecordsPlacementOnceWithoutReadBack)
{
    FakeMediaGraph* canvas = startCanvas();
    AVSource camera = placed(AVSource::VIDEO_DEVICE, 4);
    camera.deviceId = videoId("Other cam");
    KivGstOverlayParam elsewhere;
    elsewhere.x = 300;
    elsewhere.zOrder = 7;
    elsewhere.alpha = 0.5;
    canvas->overlays[4] = elsewhere;
    camera.transparency = 25;
    camera.rotateFlip = AVSource::RotateFlip(6);
    camera.cropLeft = 1;
    camera.cropRight = 2;
    camera.cropTop = 3;
    camera.cropBottom = 4;
    CaptureScene scene(nullptr, [canvas] { return canvas; });
    EXPECT_TRUE(scene.sendPlacement(camera));
    EXPECT_EQ(canvas->callsNamed("setOverlayInfo"),
              QStringList({"setOverlayInfo 4 10,20,640x360 z=2 alpha=0.75 rotate=1 flip=2 crop=4,3,2,1"}));
    EXPECT_EQ(canvas->count("getOverlayInfo"), 0);

    // A record without a z-order leaves the stacking it was sent before.
    canvas->calls.clear();
    camera.zOrder = 0;
    camera.x = 50;
    EXPECT_TRUE(scene.sendPlacement(camera));
    EXPECT_EQ(canvas->callsNamed("setOverlayInfo"),
              QStringList({"setOverlayInfo 4 50,20,640x360 z=2 alpha=0.75 rotate=1 flip=2 crop=4,3,2,1"}));
    EXPECT_EQ(canvas->count("getOverlayInfo"), 0);
}

// The controller places nothing: an audio input has no place, and a source the graph reports
// created gets its content from the controller and its placement from the page's scene.
TEST_F(Placement, TheControllerSendsNoPlacement)
{
    FakeMediaGraph* canvas = startCanvas();
    AVSource image = placed(AVSource::IMAGE, 0);
    controller->m_sourceInEdit = image;
    Q_EMIT canvas->createSourceStatus(SOURCE_STATUS_SUCCESS, 0);
    deliverQueued();
    EXPECT_EQ(canvas->count("setOverlayInfo"), 0);
    AVSource audio = placed(AVSource::AUDIO_DEVICE, 1);
    CaptureScene scene(nullptr, [canvas] { return canvas; });
    EXPECT_FALSE(scene.sendPlacement(audio));
    EXPECT_EQ(canvas->count("setOverlayInfo"), 0);
}

TEST_F(Placement, KeyingGoesOnWithTheRecordsStrengthsAndOffEvenWhenNeverOn)
{
    FakeMediaGraph* canvas = startCanvas();
    AVSource camera = placed(AVSource::VIDEO_DEVICE, 2);
    camera.deviceId = videoId("Other cam");
    camera.isKeyingEffects = true;
    camera.similarity = 250;
    camera.smoothRange = 20;
    camera.colorSpill = 70;
    EXPECT_TRUE(controller->enableRemoveBackground(&camera));
    // A strength outside its range is refused by the parameter, which keeps its default.
    EXPECT_EQ(canvas->calls.last(), "enableRemoveBackground 2 #00b140 50 20 70");
    camera.isKeyingEffects = false;
    EXPECT_TRUE(controller->enableRemoveBackground(&camera));
    EXPECT_EQ(canvas->calls.last(), "disableRemoveBackground 2");
    camera.srcId = -1;
    EXPECT_FALSE(controller->enableRemoveBackground(&camera));

    int minimum = 0, maximum = 0, defaultValue = 0, step = 0;
    EXPECT_TRUE(controller->getSimilaritySettingOfChromaKey(minimum, maximum, defaultValue, step));
    EXPECT_EQ(QList<int>({minimum, maximum, defaultValue, step}), QList<int>({0, 200, 50, 1}));
}

TEST_F(Placement, EditingACreatedSourceAppliesTheWholeRecord)
{
    FakeMediaGraph* canvas = startCanvas();
    AVSource film = placed(AVSource::FILM, 3);
    film.playbackMode = 2;
    controller->editSourceContent(film);
    EXPECT_EQ(canvas->calls.last(), "setFilmPlayMode 3 2");

    AVSource text = placed(AVSource::TEXT, 5);
    text.text = "Score";
    text.isBorder = true;
    controller->editSourceContent(text);
    EXPECT_TRUE(canvas->textParams[5].bold);
    EXPECT_EQ(canvas->textParams[5].text, "Score");

    canvas->calls.clear();
    AVSource audio = placed(AVSource::AUDIO_DEVICE, 6);
    controller->editSourceContent(audio);
    EXPECT_TRUE(canvas->calls.isEmpty());
}
