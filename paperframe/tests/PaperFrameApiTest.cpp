/*
 * Drives the exported functions as a client would, with a small test network written into a
 * temporary model folder before each test. The tests cover creating a detector from sound and
 * damaged models, changing the key, finding a sheet in drawn frames and refusing bad arguments. A
 * second, empty folder serves as TMPDIR, so that a deciphered file left there would be noticed.
 * The model key is shared by the process, so a test that changes it has to set it back.
 */
#include "PaperFrame.h"
#include "PaperFrameTestModel.h"
#include "Scanner.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// A model folder of the test network, and an empty temporary folder that must stay empty.
class PaperFrameApi : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(model.isValid() && temp.isValid());
        PaperFrameTestModel::write(folder());
        // Code that asks the environment for a temporary folder now gets the watched one.
        setenv("TMPDIR", temp.path().toUtf8().constData(), 1);
    }
    // The folder is deleted along with the fixture, so the variable must not outlive the test.
    void TearDown() override { unsetenv("TMPDIR"); }

public:
    // Public because the damage functions below reach these through a plain PaperFrameApi
    // reference, which protected access would not allow even inside a derived test.
    std::string folder() const { return model.path().toStdString(); }
    std::string file(const char* name) const { return folder() + "/" + name; }
    bool nothingLeftBehind() const
    {
        // Hidden entries count too, since temporary files often start with a dot.
        return QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

protected:
    QTemporaryDir model;
    QTemporaryDir temp;
};

// A white sheet on a black desk, packed BGR.
std::vector<unsigned char> sheetFrame(int width, int height, int left, int top, int right, int bottom)
{
    // Starts all black. The size_t casts here and in the index widen the product before it can
    // overflow an int.
    std::vector<unsigned char> frame(size_t(width) * height * 3, 0);
    // Right and bottom are inclusive: 60 to 240 gives a sheet 181 pixels wide.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            for (int c = 0; c < 3; ++c)
                frame[(size_t(y) * width + x) * 3 + c] = 255;
    return frame;
}

TEST_F(PaperFrameApi, CreatesADetectorAndLeavesNoFileBehind)
{
    kivDOC* detector = kivCreatePaperFrameDetector(0, folder().c_str());
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(kivGetDoc4Points(detector), nullptr) << "no document found yet";
    EXPECT_TRUE(nothingLeftBehind());
    // The two entries are the network description and the weights.
    EXPECT_EQ(QDir(model.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2)
        << "nothing deciphered beside the model files";
    // A second detector in the same process works as well.
    kivDOC* second = kivCreatePaperFrameDetectorW(0, QString::fromStdString(folder()).toStdWString().c_str());
    EXPECT_NE(second, nullptr);
    kivDeletePaperFrameDetector(second);
    kivDeletePaperFrameDetector(detector);
    // Deleting or querying a null handle is allowed and does nothing.
    kivDeletePaperFrameDetector(nullptr);
    EXPECT_EQ(kivGetDoc4Points(nullptr), nullptr);
}

TEST_F(PaperFrameApi, ABrokenModelGivesNoDetector)
{
    // The cases break different steps of loading. A missing file or a folder stops at the file
    // check, three bytes are too short to hold an IV, and another key fails in deciphering. Text
    // or bytes that are properly enciphered get as far as OpenCV's parser.
    const struct {
        const char* what;
        // A plain function pointer: the lambdas capture nothing and receive the fixture as an
        // argument.
        void (*damage)(const PaperFrameApi&);
    } cases[] = {
        {"no weights file", [](const PaperFrameApi& t) { std::remove(t.file("param-add-m").c_str()); }},
        {"weights enciphered with another key",
         [](const PaperFrameApi& t) {
             PaperFrameTestModel::writeFile(t.file("param-add-m"),
                                            PaperFrameTestModel::encrypt(PaperFrameTestModel::networkWeights(),
                                                                         "0123456789abcdef"));
         }},
        {"a truncated network description",
         [](const PaperFrameApi& t) { PaperFrameTestModel::writeFile(t.file("param-add-g"), {'x', 'y', 'z'}); }},
        {"a description that is no network",
         [](const PaperFrameApi& t) {
             // Enciphered with the usual key, so deciphering succeeds and the network reader is
             // what has to refuse it.
             const std::string text = "layer { this is not a network";
             PaperFrameTestModel::writeFile(t.file("param-add-g"),
                                            PaperFrameTestModel::encrypt({text.begin(), text.end()}));
         }},
        {"weights that are no weights",
         [](const PaperFrameApi& t) {
             PaperFrameTestModel::writeFile(t.file("param-add-m"),
                                            PaperFrameTestModel::encrypt({'\xff', '\xff', '\xff', '\x07'}));
         }},
        {"an empty description", [](const PaperFrameApi& t) { PaperFrameTestModel::writeFile(t.file("param-add-g"), {}); }},
        {"a folder in place of the weights",
         [](const PaperFrameApi& t) {
             // The file has to go first, because a folder cannot be created under a name already
             // in use.
             std::remove(t.file("param-add-m").c_str());
             QDir().mkdir(QString::fromStdString(t.file("param-add-m")));
         }},
    };
    for (const auto& c : cases) {
        // Removes a folder that may stand in place of the weights, then restores both files, so
        // each case has just its own damage.
        QDir(QString::fromStdString(file("param-add-m"))).removeRecursively();
        PaperFrameTestModel::write(folder());
        c.damage(*this);
        EXPECT_EQ(kivCreatePaperFrameDetector(0, folder().c_str()), nullptr) << c.what;
        EXPECT_TRUE(nothingLeftBehind()) << c.what;
    }
    // 0xFF opens no UTF-8 sequence, so the path is refused before any file is looked at.
    EXPECT_EQ(kivCreatePaperFrameDetector(0, "\xff\xfe not utf-8"), nullptr);
    EXPECT_EQ(kivCreatePaperFrameDetector(0, nullptr), nullptr);
}

TEST_F(PaperFrameApi, TheModelKeyIsASetting)
{
    // Replaces the fixture's model with one under another key; the process still holds the
    // default, so the first creation must fail.
    PaperFrameTestModel::write(folder(), "0123456789abcdef");
    EXPECT_EQ(kivCreatePaperFrameDetector(0, folder().c_str()), nullptr);
    // Five characters are refused and leave the current key as it was.
    EXPECT_FALSE(kivSetPaperFrameModelKey("short"));
    ASSERT_TRUE(kivSetPaperFrameModelKey("0123456789abcdef"));
    kivDOC* detector = kivCreatePaperFrameDetector(0, folder().c_str());
    EXPECT_NE(detector, nullptr);
    kivDeletePaperFrameDetector(detector);
    // Puts the default back, since the tests that follow in this process encipher their models
    // with it.
    ASSERT_TRUE(kivSetPaperFrameModelKey(PaperFrameTestModel::defaultKey().c_str()));
}

TEST_F(PaperFrameApi, FindsASheetAndKeepsItsCornersThroughFramesWithout)
{
    kivDOC* detector = kivCreatePaperFrameDetector(0, folder().c_str());
    ASSERT_NE(detector, nullptr);
    // A null frame still answers 1, so success has to be read from the corners and not from the
    // return value.
    EXPECT_EQ(kivPaperFrameDetect(detector, nullptr, 300, 300), 1);
    EXPECT_EQ(kivGetDoc4Points(detector), nullptr);

    std::vector<unsigned char> sheet = sheetFrame(300, 300, 60, 50, 240, 230);
    EXPECT_EQ(kivPaperFrameDetect(detector, sheet.data(), 300, 300), 1);
    const int* corners = kivGetDoc4Points(detector);
    ASSERT_NE(corners, nullptr);
    // Four x values from the top-left corner clockwise, then the four y values in the same order.
    const int expected[8] = {60, 240, 240, 60, 50, 50, 230, 230};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(corners[i], expected[i], 2) << i;
    // Copied because the array belongs to the detector, and a later find would free it.
    const std::vector<int> found(corners, corners + 8);

    // An all-black frame has no sheet, so the corners found before must survive it, and the null
    // frame after it.
    std::vector<unsigned char> desk(300 * 300 * 3, 0);
    EXPECT_EQ(kivPaperFrameDetect(detector, desk.data(), 300, 300), 1);
    EXPECT_EQ(kivPaperFrameDetect(detector, nullptr, 300, 300), 1);
    ASSERT_NE(kivGetDoc4Points(detector), nullptr);
    EXPECT_EQ(std::vector<int>(kivGetDoc4Points(detector), kivGetDoc4Points(detector) + 8), found);
    kivDeletePaperFrameDetector(detector);
}

TEST_F(PaperFrameApi, CornersAreScaledFromTheWorkingImageToTheFrame)
{
    // Points on the working image's far edge, at 300, map to the full frame size: 300 * 1920 / 300
    // = 1920.
    const auto scaled = paperframe::frameCorners({{150, 150}, {300, 0}, {299, 299}, {0, 300}}, 1920, 1080);
    EXPECT_EQ(scaled[0], 960);
    EXPECT_EQ(scaled[4], 540);
    EXPECT_EQ(scaled[1], 1920);
    EXPECT_EQ(scaled[2], 1913); // 299 * 1920 / 300 = 1913.6, truncated
    // Index 6 is the y of the third point: 299 * 1080 / 300 = 1076.4, truncated.
    EXPECT_EQ(scaled[6], 1076);

    kivDOC* detector = kivCreatePaperFrameDetector(0, folder().c_str());
    ASSERT_NE(detector, nullptr);
    // The sheet covers the middle half of the frame each way. A working pixel is 6.4 frame pixels
    // wide and 3.6 high, hence the different tolerances below.
    std::vector<unsigned char> sheet = sheetFrame(1920, 1080, 480, 270, 1439, 809);
    kivPaperFrameDetect(detector, sheet.data(), 1920, 1080);
    const int* corners = kivGetDoc4Points(detector);
    ASSERT_NE(corners, nullptr);
    const int expected[8] = {480, 1439, 1439, 480, 270, 270, 809, 809};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(corners[i], expected[i], 15) << i; // two working pixels are 12.8 frame pixels
    // Two working pixels are 7.2 frame pixels in height.
    for (int i = 4; i < 8; ++i)
        EXPECT_NEAR(corners[i], expected[i], 8) << i;
    kivDeletePaperFrameDetector(detector);
}

// A network that halves the picture gives no 300 x 300 map: nothing is found, nothing breaks.
TEST_F(PaperFrameApi, ANetworkWithAnotherOutputSizeFindsNothing)
{
    // Pooling keeps the three channels and halves each side, giving 3 * 150 * 150 = 67500 values
    // where 90000 are expected. It has no weights of its own, so the weights file can stay.
    const std::string halving = R"(name: "Halving"
input: "data"
input_dim: 1
input_dim: 3
input_dim: 300
input_dim: 300
layer { name: "half" type: "Pooling" bottom: "data" top: "half"
  pooling_param { pool: MAX kernel_size: 2 stride: 2 } }
)";
    PaperFrameTestModel::writeFile(file("param-add-g"), PaperFrameTestModel::encrypt({halving.begin(), halving.end()}));
    kivDOC* detector = kivCreatePaperFrameDetector(0, folder().c_str());
    // Creation succeeds because the output size is checked only when a frame is run.
    ASSERT_NE(detector, nullptr);
    std::vector<unsigned char> sheet = sheetFrame(300, 300, 60, 50, 240, 230);
    EXPECT_EQ(kivPaperFrameDetect(detector, sheet.data(), 300, 300), 1);
    EXPECT_EQ(kivGetDoc4Points(detector), nullptr);
    kivDeletePaperFrameDetector(detector);
}

TEST_F(PaperFrameApi, AFrameWithoutPixelsOrADetectorChangesNothing)
{
    std::vector<unsigned char> sheet = sheetFrame(300, 300, 60, 50, 240, 230);
    EXPECT_EQ(kivPaperFrameDetect(nullptr, sheet.data(), 300, 300), 1);
    kivDOC* detector = kivCreatePaperFrameDetector(0, folder().c_str());
    ASSERT_NE(detector, nullptr);
    // Zero and negative sizes are turned away before the buffer is wrapped, so its real size does
    // not matter here.
    EXPECT_EQ(kivPaperFrameDetect(detector, sheet.data(), 0, 300), 1);
    EXPECT_EQ(kivPaperFrameDetect(detector, sheet.data(), 300, -1), 1);
    // Still null: none of the refused calls may create a corner array.
    EXPECT_EQ(kivGetDoc4Points(detector), nullptr);
    kivDeletePaperFrameDetector(detector);
}

} // namespace
