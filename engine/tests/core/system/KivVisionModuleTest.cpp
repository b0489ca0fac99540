/*
 * Checks that OpenCV and the document library stay out of the engine library and arrive with a
 * separate module, loaded when a detector first needs it. The tests look at the engine's dynamic
 * section, at the files mapped into the process and at the engine's log. The shared module and the
 * mappings belong to the whole process, so the checks that nothing is mapped hold only while no
 * earlier code in it has left the module loaded.
 */
#include "KivTestEngine.h"

#include "core/system/KivVisionModule.h"
#include "effects/QuadPointsDetector.h"
#include "platform/KivAiDetectors.h"
#include "source/VideoCaptureSource.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Linux lists the files mapped into the process here, so a library's name shows whether it is in
// memory at this moment, also when another library pulled it in.
QString mappedFiles()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
}

// Resolves symbolic links and relative parts, so that two spellings of one file compare equal.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

TEST(KivVisionModule, TheEngineLibraryNeedsNeitherOpenCvNorTheDocumentLibrary)
{
    QProcess readelf;
    readelf.start("readelf", {"--dynamic", KIV_ENGINE_FILE});
    ASSERT_TRUE(readelf.waitForFinished(30000)) << readelf.errorString().toStdString();
    const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());
    // Proves that readelf really printed the dependencies; with empty output the two checks below
    // would pass without having looked at anything.
    ASSERT_TRUE(dynamic.contains("libgstreamer-1.0.so")) << dynamic.toStdString();
    EXPECT_FALSE(dynamic.contains("opencv", Qt::CaseInsensitive)) << dynamic.toStdString();
    EXPECT_FALSE(dynamic.contains("PaperFrame", Qt::CaseInsensitive)) << dynamic.toStdString();
}

TEST(KivVisionModule, IsMappedByTheFirstDetectorBesideTheEngineLibrary)
{
    KivTestEngine::start();
    EXPECT_EQ(canonical(KivVisionModule::defaultPath()), canonical(KIV_VISION_MODULE_FILE));
    // Ending a detector that was never started must not load the module just to call into it, so
    // this comes before the first init.
    kivHumanDectUnInit();
    EXPECT_EQ(KivVisionModule::sharedIfLoaded(), nullptr) << "ending nothing maps nothing";
    EXPECT_FALSE(mappedFiles().contains("opencv"));
    EXPECT_FALSE(mappedFiles().contains("libkiv-vision.so"));

    ASSERT_EQ(kivHumanDectInit(1, "/usr/share/kiv/models", 0.5f), 0);
    EXPECT_TRUE(mappedFiles().contains("libkiv-vision.so"));
    EXPECT_TRUE(mappedFiles().contains("opencv"));
    ASSERT_NE(KivVisionModule::sharedIfLoaded(), nullptr);
    EXPECT_EQ(canonical(KivVisionModule::sharedIfLoaded()->path()), canonical(KIV_VISION_MODULE_FILE));

    // A grey frame has nobody in it; once the detector ends, frames are refused.
    const std::vector<unsigned char> grey(320 * 240 * 3, 128);
    // Starts at -1 so that a 0 afterwards was written by the call. The frame is 320 * 240 * 3 =
    // 230400 bytes, three for a pixel.
    int count = -1;
    float* boxes = nullptr;
    void* handle = nullptr;
    EXPECT_EQ(kivHumanDetect(grey.data(), 320, 240, &count, &boxes, &handle, 1, 0), 0);
    EXPECT_EQ(count, 0);
    kivFreeHumanDetectData(boxes, handle);
    kivHumanDectUnInit();
    EXPECT_EQ(kivHumanDetect(grey.data(), 320, 240, &count, &boxes, &handle, 1, 0), -1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(boxes, nullptr);
    EXPECT_TRUE(KivTestEngine::logText().contains("the human detector is not ready"));
}

TEST(KivVisionModule, EachFileGivesTheCallsItHasAndNamesTheOnesItLacks)
{
    KivTestEngine::start();
    // The first row has both sets of calls, the second the document calls alone. The engine
    // library loads but has neither, and the last path does not load at all. A set whose calls are
    // missing gives a null pointer, and the other set stays usable.
    struct Case {
        QString file;
        bool human;
        bool document;
        QString logged;
    } cases[] = {
        {KIV_VISION_MODULE_FILE, true, true, "is loaded"},
        {KIV_PAPERFRAME_FILE, false, true, "has no kivVisionHumanInit"},
        {KIV_ENGINE_FILE, false, false, "has no kivCreatePaperFrameDetector"},
        {"/nonexistent/libkiv-vision.so", false, false, "did not load"},
    };
    for (const Case& c : cases) {
        const KivVisionModule module(c.file);
        EXPECT_EQ(module.human() != nullptr, c.human) << c.file.toStdString();
        EXPECT_EQ(module.document() != nullptr, c.document) << c.file.toStdString();
        // The file name is part of the text looked for, so a message about another row's file
        // cannot satisfy this one.
        EXPECT_TRUE(KivTestEngine::logText().contains(c.file + ' ' + c.logged)) << c.file.toStdString();
    }
    EXPECT_TRUE(KivTestEngine::logText().contains(QString(KIV_PAPERFRAME_FILE) + " has no kivVisionHumanUnInit"))
        << "every missing call is named";
}

TEST(KivVisionModule, AMissingModuleFailsEveryDetectorWithItsReasonLogged)
{
    KivTestEngine::start();
    // Has to come before the first detector call, since that is when the shared module gets
    // loaded.
    KivVisionModule::setSharedPathForTests("/nonexistent/brevant-nova/libkiv-vision.so");

    EXPECT_EQ(kivHumanDectInit(1, "/usr/share/kiv/models", 0.5f), -1);
    const std::vector<unsigned char> grey(64 * 128 * 3, 128);
    int count = -1;
    float* boxes = nullptr;
    void* handle = nullptr;
    EXPECT_EQ(kivHumanDetect(grey.data(), 64, 128, &count, &boxes, &handle, 0, 0), -1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(boxes, nullptr);
    // Runs with a null boxes after a failed init and a refused frame: callers may clean up the
    // same way whether or not detection worked.
    kivFreeHumanDetectData(boxes, handle);
    kivHumanDectUnInit();

    ZuririVEV::QuadPointsDetector detector;
    QTemporaryDir model;
    EXPECT_FALSE(detector.loadModel(model.path()));
    ZuririVEV::KivGstQuad quad;
    EXPECT_FALSE(detector.detect(const_cast<unsigned char*>(grey.data()), 64, 128, quad));

    // The factory returns a floating reference; sinking it makes it ours for g_autoptr to drop. As
    // tap is declared before source, it is released after source is destroyed.
    g_autoptr(GstElement) tap = GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("identity", nullptr)));
    VideoCaptureSource source(3, false, true, false);
    source.setBodyDetectElementInfo(tap, VIDEO_FORMAT_RGB, false, true);
    source.setResourceFolder("/usr/share/kiv/models");
    EXPECT_FALSE(source.enableBodyDetect(true, 100));

    const QString log = KivTestEngine::logText();
    EXPECT_TRUE(log.contains("the vision module /nonexistent/brevant-nova/libkiv-vision.so did not load"));
    EXPECT_TRUE(log.contains("no human detector: the vision module is not available"));
    EXPECT_TRUE(log.contains("no document finder: the vision module is not available"));
    EXPECT_TRUE(log.contains("body detection cannot start without its detector"));
    EXPECT_FALSE(mappedFiles().contains("opencv"));
}

} // namespace
