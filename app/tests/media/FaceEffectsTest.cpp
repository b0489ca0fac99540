#include "media/MediaControllerFixture.h"

#include "devices/QtLogCapture.h"

#include <QDir>

using FaceEffects = FakeGraphTest;

namespace {

// The source id 3 and the performance 40 come back in the expected calls; only the kind varies,
// and 0 stands for no effect.
AVSource cameraWithEffect(int kind)
{
    AVSource camera;
    camera.type = AVSource::VIDEO_DEVICE;
    camera.srcId = 3;
    camera.faceEffectType = kind;
    camera.faceEffectPerformance = 40;
    return camera;
}

} // namespace

TEST_F(FaceEffects, ANewChoiceReplacesTheOldEffectAndNoneRemovesIt)
{
    const QString data = env.root() + "/data";
    // Must be set before the first edit, which looks for the models below this folder. It holds
    // for the whole process, hence the unset at the end.
    qputenv("BREVANT_NOVA_DATA_DIR", data.toUtf8());
    QtLogCapture log;
    FakeMediaGraph* canvas = startCanvas();
    AVSource withoutModels = cameraWithEffect(2);
    controller.editFaceEffect(withoutModels);
    EXPECT_TRUE(log.has(QtCriticalMsg, "face effect models not exist!"));
    EXPECT_EQ(canvas->count("enableFaceEffect"), 0);

    QDir().mkpath(data + "/videoEffect/models");
    // Only these two effects get a file, so any other kind meets a missing one.
    for (const char* name : {"cat_beard", "crown"}) {
        QDir().mkpath(data + "/videoEffect/face/" + name);
        AppTestEnvironment::writeFile(data + "/videoEffect/face/" + name + "/" + name + ".json", "{}");
    }
    AVSource beard = cameraWithEffect(2);
    controller.editFaceEffect(beard);
    // The last five notes are compared in order: the effect is created before it is added, and the
    // performance comes last.
    EXPECT_EQ(canvas->calls.mid(canvas->calls.size() - 5),
              QStringList({"enableFaceEffect 3 true", "setResourceFolder 3 " + data + "/videoEffect/models/",
                           "createFaceEffect 3 " + data + "/videoEffect/face/cat_beard/cat_beard.json",
                           "addFaceEffect 3 1", "setFaceDetectionPerformance 3 40"}));
    EXPECT_EQ(controller.m_faceEffects->effectOf(3), 1);

    AVSource crown = cameraWithEffect(12);
    controller.editFaceEffect(crown);
    // The old effect, number 1, is both removed from the source and deleted; the new one gets
    // number 2.
    EXPECT_TRUE(canvas->calls.contains("removeFaceEffect 3 1"));
    EXPECT_TRUE(canvas->calls.contains("deleteFaceEffect 3 1"));
    EXPECT_EQ(controller.m_faceEffects->effectOf(3), 2);

    // A kind whose file is missing keeps the current effect.
    AVSource pig = cameraWithEffect(14);
    controller.editFaceEffect(pig);
    EXPECT_EQ(controller.m_faceEffects->effectOf(3), 2);

    AVSource none = cameraWithEffect(0);
    controller.editFaceEffect(none);
    EXPECT_EQ(canvas->calls.mid(canvas->calls.size() - 3),
              QStringList({"enableFaceEffect 3 false", "removeFaceEffect 3 2", "deleteFaceEffect 3 2"}));
    EXPECT_EQ(controller.m_faceEffects->effectOf(3), -1);

    // The graph now refuses to add effects. The beard is created as number 3, refused and deleted,
    // so the source stays without an effect, yet the performance is still set.
    canvas->answer("addFaceEffect", false);
    controller.editFaceEffect(beard);
    EXPECT_EQ(canvas->calls.last(), "setFaceDetectionPerformance 3 40");
    EXPECT_TRUE(canvas->calls.contains("deleteFaceEffect 3 3")) << "a refused effect is deleted again";
    EXPECT_EQ(controller.m_faceEffects->effectOf(3), -1);
    qunsetenv("BREVANT_NOVA_DATA_DIR");
}

TEST_F(FaceEffects, SkinFilterAndPerformanceGoToTheSource)
{
    // No canvas has been started yet, so there is no graph to take the value and the call reports
    // false.
    EXPECT_FALSE(controller.setFaceDetectionPerformance(3, 50));
    FakeMediaGraph* canvas = startCanvas();
    AVSource camera = cameraWithEffect(0);
    camera.filterIsEnable = true;
    controller.editSkinFilter(camera);
    EXPECT_EQ(canvas->calls.last(), "enableBeautyFace 3 true");
    EXPECT_TRUE(controller.setFaceDetectionPerformance(3, 50));
    // None of the expected values is -1, so an output left unwritten would show.
    int minimum = -1, maximum = -1, defaultValue = -1, step = -1;
    controller.getFaceDetectionPerformanceSetting(minimum, maximum, defaultValue, step);
    EXPECT_EQ(QList<int>({minimum, maximum, defaultValue, step}), QList<int>({0, 100, 25, 1}));
}
