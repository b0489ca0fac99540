#include "source/VideoCaptureSource.h"

#include "FaceEffectTestElements.h"
#include "KivTestEngine.h"
#include "effects/KivAesCrypto.h"
#include "effects/StickerEffectCfgParser.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using FaceEffectTestElements::propertyLog;

namespace {

const QByteArray kHat3d = R"({"effect3d": [{"type": "hat", "model": "hat.obj", "uvmap": "hat.png",
    "position": {"anchor": "head", "left": 0.5}, "decrypt-key": "AB"}]})";
const QByteArray kStars2d = R"({"effect": [{"type": "stars", "repeat": true, "file": "stars.png",
    "decrypt-key": "k", "position": {"origin": "center", "left": 1, "top": 2, "width": 3,
    "height": 4}}]})";

class VideoCaptureSourceStickersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        source = new VideoCaptureSource(4, false, true, false);
        landmark = FaceEffectTestElements::makeLandmark();
        beauty = FaceEffectTestElements::makeVulkanBeautyFace(false);
        hat = write("hat.json", kHat3d);
        stars = write("stars.cfg", KivAesCrypto(StickerEffectCfgParser::configKey()).encrypt(kStars2d));
    }
    void TearDown() override
    {
        delete source;
        gst_object_unref(landmark);
        gst_object_unref(beauty);
    }
    QString write(const QString& name, const QByteArray& content)
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }
    void giveElements()
    {
        source->setFaceLandmarkElement(landmark);
        source->setBeautyfaceElement(beauty);
    }
    // The names of the properties set on the beauty-face element, in order.
    QStringList beautyNames() const
    {
        QStringList names;
        for (const QString& entry : propertyLog(beauty))
            names << entry.section('=', 0, 0);
        return names;
    }

    QTemporaryDir folder;
    QString hat;
    QString stars;
    VideoCaptureSource* source = nullptr;
    GstElement* landmark = nullptr;
    GstElement* beauty = nullptr;
};

} // namespace

TEST_F(VideoCaptureSourceStickersTest, IdsStartAtTwoAndFollowTheHighestInUse)
{
    EXPECT_EQ(source->createFaceEffect(hat), 2);
    EXPECT_EQ(source->createFaceEffect(hat), 3);
    EXPECT_TRUE(source->deleteFaceEffect(3));
    EXPECT_EQ(source->createFaceEffect(hat), 3);
    for (int id = 4; id <= 7; ++id)
        source->createFaceEffect(hat);
    for (int id : {3, 4, 5, 6})
        EXPECT_TRUE(source->deleteFaceEffect(id));
    EXPECT_EQ(source->createFaceEffect(hat), 8) << "ids 2 and 7 are in use";
    EXPECT_FALSE(source->deleteFaceEffect(42));
}

TEST_F(VideoCaptureSourceStickersTest, EffectsWaitForTheSwitchAndAnElement)
{
    const int id = source->createFaceEffect(hat);
    // Both switches off: the entry is enabled, nothing reaches the element.
    EXPECT_TRUE(source->addFaceEffect(id));
    EXPECT_FALSE(source->addFaceEffect(id));
    EXPECT_FALSE(source->deleteFaceEffect(id)) << "an enabled effect is removed first";
    giveElements();
    source->updateFaceEffectParam();
    EXPECT_EQ(beautyNames(), QStringList{"remove-effect-3d"});

    FaceEffectTestElements::clearPropertyLog(beauty);
    FaceEffectTestElements::clearPropertyLog(landmark);
    source->setResourceFolder("/models");
    source->enableFaceEffect(true);
    source->updateFaceEffectParam();
    EXPECT_EQ(beautyNames(), QStringList{"effect-3d-cfg"});
    EXPECT_TRUE(propertyLog(beauty).at(0).contains("hat.obj"));
    // After the folder and the switch itself, the refresh: orientation, detection, folder.
    EXPECT_EQ(propertyLog(landmark).mid(3),
              (QStringList{"flip-mode=0", "enable-face-landmark-detection=TRUE",
                           "res-folder=\"/models\""}));

    FaceEffectTestElements::clearPropertyLog(beauty);
    const int starsId = source->createFaceEffect(stars);
    EXPECT_TRUE(source->addFaceEffect(starsId));
    EXPECT_TRUE(source->removeFaceEffect(id));
    EXPECT_FALSE(source->removeFaceEffect(id));
    EXPECT_TRUE(source->deleteFaceEffect(id));
    EXPECT_EQ(propertyLog(beauty), (QStringList{propertyLog(beauty).value(0), "remove-effect-3d=2"}));
    EXPECT_TRUE(propertyLog(beauty).value(0).startsWith("effect-cfg=effect")) << qPrintable(propertyLog(beauty).value(0));
}

TEST_F(VideoCaptureSourceStickersTest, AnUnreadableFileIsKeptButAppliesNothing)
{
    giveElements();
    source->enableFaceEffect(true);
    const int id = source->createFaceEffect(folder.filePath("missing.json"));
    EXPECT_TRUE(source->addFaceEffect(id));
    EXPECT_TRUE(propertyLog(beauty).isEmpty());
    EXPECT_TRUE(KivTestEngine::logText().contains("failed to create effect config"));
}

TEST_F(VideoCaptureSourceStickersTest, AvatarsAloneLookForFacesOnlyWhenAskedTo)
{
    giveElements();
    const int id = source->createFaceEffect(hat);
    source->addFaceEffect(id);
    EXPECT_TRUE(source->enableAvatarEffect(true));
    FaceEffectTestElements::clearPropertyLog(landmark);
    source->updateFaceEffectParam();
    EXPECT_EQ(propertyLog(landmark), QStringList{"enable-face-landmark-detection=FALSE"});
    EXPECT_EQ(beautyNames(), QStringList{"effect-3d-cfg"});

    source->enableFaceDetetection(true);
    FaceEffectTestElements::clearPropertyLog(landmark);
    source->updateFaceEffectParam();
    EXPECT_EQ(propertyLog(landmark),
              (QStringList{"flip-mode=0", "enable-face-landmark-detection=TRUE"}));
}

TEST_F(VideoCaptureSourceStickersTest, AvatarKeepsItsParameterAndColourApart)
{
    KivGstAvatarParam param(hat, QColor(255, 0, 0, 255));
    const int id = source->createAvatarEffect(param);
    EXPECT_EQ(id, 2);
    bool on = true;
    int active = 0;
    ASSERT_TRUE(source->getAvatarEffectStatus(on, active));
    EXPECT_FALSE(on);
    EXPECT_EQ(active, -1);
    EXPECT_FALSE(source->clearAvatarEffect());

    giveElements();
    EXPECT_TRUE(source->setAvatarEffect(id));
    EXPECT_EQ(beautyNames(),
              (QStringList{"effect-3d-cfg", "use-custom-background-color",
                           "effect-3d-backgroundcolor-alpha", "effect-3d-backgroundcolor-blue",
                           "effect-3d-backgroundcolor-green", "effect-3d-backgroundcolor-red"}));
    EXPECT_EQ(propertyLog(beauty).last(), "effect-3d-backgroundcolor-red=1.000000");
    ASSERT_TRUE(source->getAvatarEffectStatus(on, active));
    EXPECT_EQ(active, id);

    // A new file changes the stored parameter only.
    KivGstAvatarParam other(folder.filePath("other.json"));
    EXPECT_TRUE(source->updateAvatarEffectParam(id, other));
    KivGstAvatarParam read(QString{});
    ASSERT_TRUE(source->getAvatarEffectParam(id, read));
    EXPECT_EQ(read.avatarPath, other.avatarPath);
    EXPECT_FALSE(read.hasBackgroundColor);
    EXPECT_FALSE(source->updateAvatarEffectParam(9, other));

    FaceEffectTestElements::clearPropertyLog(beauty);
    EXPECT_TRUE(source->clearAvatarEffect());
    EXPECT_EQ(propertyLog(beauty), QStringList{"remove-effect-3d=2"});
    EXPECT_FALSE(source->clearAvatarEffect());
    EXPECT_TRUE(source->enableAvatarEffect(false));
    EXPECT_EQ(propertyLog(beauty).last(), "use-custom-background-color=FALSE");

    // Deleting the effect as a face effect leaves the parameter; as an avatar it goes too.
    EXPECT_TRUE(source->deleteFaceEffect(id));
    EXPECT_TRUE(source->getAvatarEffectParam(id, read));
    const int second = source->createAvatarEffect(param);
    EXPECT_TRUE(source->deleteAvatarEffect(second));
    EXPECT_FALSE(source->getAvatarEffectParam(second, read));
    EXPECT_FALSE(source->setAvatarEffect(second));
}
