/*
 * Checks how a capture source drives its face landmark and beauty-face elements, using stand-alone
 * test elements that log each property set on them. Calls on the source go in, the property logs
 * and the source's signal come out, and landmarks are injected by emitting the landmark element's
 * own signal. Attaching the elements clears the landmark log, so a test compares only what it
 * caused afterwards. Several tests call the source before attaching, to tell stored settings from
 * applied ones.
 */
#include "source/VideoCaptureSource.h"

#include "FaceEffectTestElements.h"
#include "KivTestEngine.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using FaceEffectTestElements::propertyLog;

namespace {

using Rotate = KivGstOverlayParam::SOURCE_ROTATE;
using Flip = KivGstOverlayParam::SOURCE_FLIP;

// Takes plain integers and casts them, so that a test can also pass values outside the
// enumerations.
KivGstOverlayParam overlay(int rotate, int flip)
{
    KivGstOverlayParam param;
    param.rotate = Rotate(rotate);
    param.flip = Flip(flip);
    return param;
}

// A face record as the landmark element hands it over: point i at (i, 100 + i), then the box.
std::vector<gint32> faceRecords(int count)
{
    // Each face takes 144 words: 68 points of two words fill 0 to 135, 136 to 139 keep the filler
    // -1, and the box takes 140 to 143.
    std::vector<gint32> words(size_t(count) * 144, -1);
    for (int face = 0; face < count; ++face) {
        gint32* record = words.data() + face * 144;
        for (int point = 0; point < 68; ++point) {
            // The face index shifts x but not y, so the records of two faces can be told apart:
            // point 0 is (0, 100) in the first and (1, 100) in the second.
            record[2 * point] = point + face;
            record[2 * point + 1] = 100 + point;
        }
        record[140] = 10 + face;
        record[141] = 20;
        record[142] = 30;
        record[143] = 40;
    }
    return words;
}

class VideoCaptureSourceFaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        landmark = FaceEffectTestElements::makeLandmark();
        beauty = FaceEffectTestElements::makeVulkanBeautyFace(true);
        source = new VideoCaptureSource(7, false, true, false);
    }
    void TearDown() override
    {
        // The source goes first, while the elements it was given are still alive.
        delete source;
        gst_object_unref(landmark);
        gst_object_unref(beauty);
    }
    void attachElements()
    {
        source->setFaceLandmarkElement(landmark);
        source->setBeautyfaceElement(beauty);
        // Connecting needs the landmark element, so it follows the setter; without an element it
        // returns false.
        source->connectFaceDetectionSignal(true);
        FaceEffectTestElements::clearPropertyLog(landmark);
    }
    void emitFaces(int count, std::vector<gint32>& words)
    {
        // The signal carries a bare pointer and emission is synchronous, so the caller's vector
        // only has to live until this call returns. No faces are sent as a null pointer with count
        // 0.
        g_signal_emit_by_name(landmark, "face-landmark-info", count,
                              gpointer(words.empty() ? nullptr : words.data()));
    }

    GstElement* landmark = nullptr;
    GstElement* beauty = nullptr;
    VideoCaptureSource* source = nullptr;
};

} // namespace

TEST(VideoCaptureSourceFaceCodeTest, OrientationCodeByRotationAndFlip)
{
    KivTestEngine::start();
    // Rows are rotations and columns are flips: rotation 1 with flip 1 gives -1, the value the
    // orientation test below expects.
    const int expected[4][4] = {{0, 1, 2, 4}, {3, -1, -2, 5}, {4, 2, 1, 0}, {5, -2, -1, 3}};
    for (int rotate = 0; rotate < 4; ++rotate) {
        for (int flip = 0; flip < 4; ++flip)
            EXPECT_EQ(VideoCaptureSource::getFlipModeValue(overlay(rotate, flip)),
                      expected[rotate][flip])
                << rotate << " " << flip;
    }
    // Out-of-range rotations use the first row, out-of-range flips the last column.
    EXPECT_EQ(VideoCaptureSource::getFlipModeValue(overlay(5, 3)), 4);
    // Flip 9 gives 3, the entry for flip 0 in the row of rotation 1. With both values at -1 the
    // result is 0, the first entry of the table.
    EXPECT_EQ(VideoCaptureSource::getFlipModeValue(overlay(1, 9)), 3);
    EXPECT_EQ(VideoCaptureSource::getFlipModeValue(overlay(-1, -1)), 0);
}

TEST_F(VideoCaptureSourceFaceTest, DetectionSetsTheOrientationFirstAndLeavesItWhenStopping)
{
    attachElements();
    source->setOverlayParam(overlay(1, 1));
    // The orientation reaches the element as soon as the overlay is set, before any detection is
    // enabled.
    EXPECT_EQ(propertyLog(landmark), (QStringList{"flip-mode=-1"}));
    source->enableFaceDetetection(true);
    source->enableFaceEffect(true);
    // The face effect still needs landmarks, so this call sets the orientation and TRUE once more.
    // Only the next one, with both users off, sends FALSE, and it does so without a flip mode.
    source->enableFaceDetetection(false);
    source->enableFaceEffect(false);
    EXPECT_EQ(propertyLog(landmark),
              (QStringList{"flip-mode=-1", "flip-mode=-1", "enable-face-landmark-detection=TRUE",
                           "flip-mode=-1", "enable-face-landmark-detection=TRUE", "flip-mode=-1",
                           "enable-face-landmark-detection=TRUE",
                           "enable-face-landmark-detection=FALSE"}));
}

TEST_F(VideoCaptureSourceFaceTest, SettingsAreStoredWithoutElementsAndSetOnTheLandmarkElement)
{
    // The defaults of a new source, 25 and 0, which the values below must replace even though no
    // element is attached.
    EXPECT_EQ(source->getFaceDetectionPerformance(), 25);
    EXPECT_EQ(source->getFaceDetectionInterval(), 0);
    source->setFaceDetectionPerformance(60);
    source->setFaceDetectionInterval(200);
    source->setResourceFolder("");
    // There is no landmark element to connect to yet, so this fails while the stored settings stay
    // as they were.
    EXPECT_FALSE(source->connectFaceDetectionSignal(true));
    EXPECT_EQ(source->getFaceDetectionPerformance(), 60);
    EXPECT_EQ(source->getFaceDetectionInterval(), 200);

    attachElements();
    source->setFaceDetectionPerformance(70);
    source->setFaceDetectionInterval(0);
    source->setResourceFolder("");
    source->setResourceFolder("/models/face");
    EXPECT_EQ(propertyLog(landmark),
              (QStringList{"face-detect-performance=70", "face-detect-interval=0",
                           "res-folder=\"/models/face\""}));
    EXPECT_EQ(source->getResourceFolder(), "/models/face");
}

TEST_F(VideoCaptureSourceFaceTest, LandmarksReachTheCallerOnlyWithFaceDetection)
{
    attachElements();
    QSignalSpy faces(source, &VideoCaptureSource::takeFaceLandMarkDetection);
    std::vector<gint32> words = faceRecords(2);
    source->enableFaceDetetection(true);
    emitFaces(2, words);
    ASSERT_EQ(faces.size(), 1);
    // The signal's first argument is the id given to the source in SetUp().
    EXPECT_EQ(faces.at(0).at(0).toInt(), 7);
    const auto list = faces.at(0).at(1).value<QList<KivGstFaceLandmark>>();
    ASSERT_EQ(list.size(), 2);
    ASSERT_EQ(list.at(1).points.size(), 68);
    EXPECT_EQ(list.at(1).points.at(0), QPoint(1, 100));
    // In face 1 the last point has x = 67 + 1 = 68 and y = 100 + 67 = 167.
    EXPECT_EQ(list.at(1).points.at(67), QPoint(68, 167));
    EXPECT_EQ(list.at(0).face, QRect(10, 20, 30, 40));
    // QRect::right() is left + width - 1, here 11 + 30 - 1 = 40.
    EXPECT_EQ(list.at(1).face.right(), 11 + 30 - 1);
    // Without the face effect the beauty-face element hears nothing.
    EXPECT_TRUE(propertyLog(beauty).isEmpty());

    std::vector<gint32> none;
    // An empty result is reported too, so that a caller learns when the last face has gone.
    emitFaces(0, none);
    ASSERT_EQ(faces.size(), 2);
    EXPECT_TRUE(faces.at(1).at(1).value<QList<KivGstFaceLandmark>>().isEmpty());
}

TEST_F(VideoCaptureSourceFaceTest, LandmarksReachTheBeautyFaceOnlyWithTheFaceEffect)
{
    attachElements();
    QSignalSpy faces(source, &VideoCaptureSource::takeFaceLandMarkDetection);
    std::vector<gint32> words = faceRecords(1);
    source->enableFaceEffect(true);
    emitFaces(1, words);
    // The faces went to the beauty-face element alone; the caller's signal depends on face
    // detection, which is off here.
    EXPECT_EQ(faces.size(), 0);
    const QStringList log = propertyLog(beauty);
    ASSERT_EQ(log.size(), 1);
    // Only the start is compared, because the pointer printed after it differs from run to run.
    EXPECT_TRUE(log.at(0).startsWith("face-landmark-info=facelandmark, number=(int)1, info=(gpointer)"))
        << qPrintable(log.at(0));

    // A disconnected handler relays nothing.
    source->connectFaceDetectionSignal(false);
    emitFaces(1, words);
    EXPECT_EQ(propertyLog(beauty).size(), 1);
}

TEST_F(VideoCaptureSourceFaceTest, BeautyFaceParameterIsKeptAndAppliedOnlyToAnElement)
{
    KivGstBeautyFaceParam param(30, 60);
    // No element is attached yet, so this only stores the switch and the values 30 and 60.
    source->enableBeautyFace(true, &param);
    EXPECT_FALSE(source->setBeautyFaceParam(&param));
    source->setBeautyfaceElement(beauty);
    // Attaching the element is followed by an explicit update, which sends the stored switch and
    // both values.
    source->updateBeautyFaceParam();
    EXPECT_EQ(propertyLog(beauty),
              (QStringList{"enable-beauty-face=TRUE", "soften-skin=30", "skin-alpha=60"}));

    // A null parameter sets only the switch; a new one replaces the stored one.
    FaceEffectTestElements::clearPropertyLog(beauty);
    EXPECT_TRUE(source->setBeautyFaceParam(nullptr));
    KivGstBeautyFaceParam stronger(80, 10);
    EXPECT_TRUE(source->setBeautyFaceParam(&stronger));
    source->updateBeautyFaceParam();
    // The first entry comes from the null call, the next three from the stronger parameter and the
    // last three from the update, which shows that 80 and 10 are now the stored values.
    EXPECT_EQ(propertyLog(beauty),
              (QStringList{"enable-beauty-face=TRUE", "enable-beauty-face=TRUE", "soften-skin=80",
                           "skin-alpha=10", "enable-beauty-face=TRUE", "soften-skin=80",
                           "skin-alpha=10"}));

    // Switching without a parameter forgets the stored one.
    FaceEffectTestElements::clearPropertyLog(beauty);
    // This call writes nothing to the element itself, and with no parameter stored the update has
    // nothing to send either.
    source->enableBeautyFace(true, nullptr);
    source->updateBeautyFaceParam();
    EXPECT_TRUE(propertyLog(beauty).isEmpty());
}

TEST_F(VideoCaptureSourceFaceTest, BeautyFaceIsNeededOnlyWhereTheGraphCarriesIt)
{
    source->enableBeautyFace(true);
    source->enableFaceEffect(true);
    source->enableFaceDetetection(true);
    source->enableAvatarEffect(true);
    // Four effects are on, yet the answer is no until the beauty-face feature itself is enabled.
    EXPECT_FALSE(source->needBeautyface());

    source->enableBeautyFaceFeature(true);
    EXPECT_TRUE(source->needBeautyface());
    source->enableBeautyFace(false);
    source->enableFaceEffect(false);
    source->enableFaceDetetection(false);
    // The avatar effect is the only one left on, and it is enough to keep the element needed.
    EXPECT_TRUE(source->needBeautyface());
    source->enableAvatarEffect(false);
    EXPECT_FALSE(source->needBeautyface());
}

TEST_F(VideoCaptureSourceFaceTest, NvidiaArNeedsAnElementThatKnowsIt)
{
    // Starts as true so that the failed status query can be seen to leave it unchanged.
    bool enabled = true;
    EXPECT_FALSE(source->enableNvidiaArFunction(true));
    EXPECT_FALSE(source->getNvidiaArFunctionStatus(enabled));
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(source->isSupportNvidiaArFunction());

    source->setBeautyfaceElement(beauty);
    EXPECT_TRUE(source->isSupportNvidiaArFunction());
    EXPECT_TRUE(source->enableNvidiaArFunction(true));
    ASSERT_TRUE(source->getNvidiaArFunctionStatus(enabled));
    EXPECT_TRUE(enabled);

    // The OpenGL filter has no NVIDIA AR: nothing is set and support is denied.
    GstElement* gl = FaceEffectTestElements::makeGlBeautyFace();
    source->setBeautyfaceElement(gl);
    EXPECT_FALSE(source->isSupportNvidiaArFunction());
    // Returns true although nothing is set on this filter, so success here does not mean support;
    // that is what isSupportNvidiaArFunction() answers.
    EXPECT_TRUE(source->enableNvidiaArFunction(true));
    ASSERT_TRUE(source->getNvidiaArFunctionStatus(enabled));
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(propertyLog(gl).isEmpty());
    // The source lets go of the filter before the test drops its own reference, so it is not left
    // with a dangling pointer.
    source->setBeautyfaceElement(nullptr);
    gst_object_unref(gl);
}
