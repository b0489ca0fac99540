/*
 * Runs the record performance measurement of the capture page from start to result signal. One
 * test uses the real engine factory with a generated picture and inspects the recorded file; the
 * others use fake graphs to reach a failed stop and the refusals. The page owns the graph factory
 * and emits the result, which each full run waits for through a signal spy. The tests also check
 * that a finished run leaves no graph behind.
 */
#include "capture/page/MainPage.h"
#include "capture/MainPageTestAccess.h"
#include "media/RecordPerformanceMeasurement.h"

#include "core/param/KivGstRecordParam.h"
#include "media/KivMediaGraphFactory.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "platform/KivRuntimeFolder.h"

#include "devices/QtLogCapture.h"
#include "support/AppTestEnvironment.h"
#include "support/FakeEngineResponder.h"
#include "support/FakeMediaGraph.h"

#include "KivTestEngine.h"
#include "KivTestProfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The capture page measuring with the engine's test picture as its canvas source.
class PatternPage : public MainPage {
public:
    using KivMediaController::m_graph;
    QTimer* measurementTimer() { return measurement().timer(); }

protected:
    // Puts a generated snow picture of 640x360 on the canvas, so no capture device is needed. A
    // negative source id counts as failure.
    bool createMeasurementSource(AVSource* source) override
    {
        source->srcId = addSnowVideoTestSource(QSize(640, 360));
        return source->srcId >= 0;
    }
};

// Gives an empty text if the tool cannot be started or takes longer than 30 seconds; the checks on
// its output then fail.
QString discover(const QString& path)
{
    QProcess discoverer;
    discoverer.start(QStringLiteral("gst-discoverer-1.0"), {QStringLiteral("-v"), path});
    if (!discoverer.waitForFinished(30000))
        return {};
    return QString::fromUtf8(discoverer.readAllStandardOutput());
}

class MeasurementRunTest : public testing::Test {
protected:
    void SetUp() override
    {
        KivTestEngine::start();
        page = std::make_unique<PatternPage>();
        // The page's measurement sets this mode for the run, so that the sink reports reach the run.
        MainPageTestAccess(*page).mode() = PREVIEW_MODE_MEASUREMENT;
        // The runs only log the widget; without the page's own surface the engine draws in a window of its own.
        root = std::make_unique<QWidget>();
        video = root.get();
    }
    void TearDown() override
    {
        // The responder was given a raw pointer to the factory that the page owns, so it has to go
        // before the page does.
        responder.reset();
        page.reset();
    }

    AppTestEnvironment environment;
    std::unique_ptr<PatternPage> page;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<FakeEngineResponder> responder;
    // Borrowed from root, which owns the widget.
    QWidget* video = nullptr;
};

} // namespace

TEST_F(MeasurementRunTest, ARunOfNineSecondsRecordsTheTestPictureAndReportsOnce)
{
    ASSERT_NE(video, nullptr);
    page->setGraphFactory(std::make_unique<KivEngineMediaGraphFactory>());
    const QString folder = KivRuntimeFolder::path();
    ASSERT_FALSE(folder.isEmpty());
    // The process id keeps test processes running at the same time from writing the same file.
    const QString path = folder + QStringLiteral("/measurement-%1.mp4").arg(QCoreApplication::applicationPid());
    // Removes a leftover, so the facts read later can only come from this run's recording.
    QFile::remove(path);
    KivGstEncodingProfile profile = h264At(QSize(640, 360));
    KivGstRecordParam record(FILE_FORMAT_MP4, path);
    AVSource snow;
    snow.title = QStringLiteral("snow");
    QSignalSpy results(page.get(), &KivMediaController::recordPerformanceMeasurementResult);
    QElapsedTimer clock;
    clock.start();

    ASSERT_TRUE(page->measureRecordPerformanceAtMultiple({snow}, video, profile, record, 9))
        << KivTestEngine::logText().right(4000).toStdString();
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return results.count() > 0; }, 40000));
    // Half a second under the nine requested, so small timing differences do not fail the test
    // while a run cut short does.
    EXPECT_GE(clock.elapsed(), 8500);
    // The condition is never true, so this waits the full 1.5 seconds and gives a second report
    // time to arrive before the count is checked.
    KivTestEngine::waitFor([] { return false; }, 1500);
    ASSERT_EQ(results.count(), 1);
    const int cpu = results.first().at(0).toInt();
    EXPECT_GE(cpu, 0);
    EXPECT_LE(cpu, 100);
    EXPECT_GT(results.first().at(2).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(results.first().at(3).toDouble(), 30.0);
    // Both must be gone once the result is out: a remaining graph would make the next measurement
    // refuse with "graph exist!!".
    EXPECT_EQ(page->m_graph, nullptr);
    EXPECT_EQ(page->measurementTimer(), nullptr);

    const QString facts = discover(path);
    EXPECT_TRUE(facts.contains(QLatin1String("H.264"))) << facts.toStdString();
    EXPECT_TRUE(facts.contains(QLatin1String("Width: 640"))) << facts.toStdString();
    EXPECT_TRUE(facts.contains(QLatin1String("Height: 360"))) << facts.toStdString();
    QFile::remove(path);
}

TEST_F(MeasurementRunTest, ASinkThatNeverReportsItsDeletionGivesTheFailedResult)
{
    auto factory = std::make_unique<FakeMediaGraphFactory>();
    // Taken before the move, because the page owns the factory afterwards while the responder and
    // the journal check still need it.
    FakeMediaGraphFactory* graphs = factory.get();
    page->setGraphFactory(std::move(factory));
    responder = std::make_unique<FakeEngineResponder>(graphs);
    KivGstEncodingProfile profile = h264At(QSize(1280, 720));
    KivGstRecordParam record(FILE_FORMAT_MP4, environment.root() + QStringLiteral("/never.mp4"));
    AVSource snow;
    QtLogCapture log;
    QSignalSpy results(page.get(), &KivMediaController::recordPerformanceMeasurementResult);

    ASSERT_TRUE(page->measureRecordPerformanceAtMultiple({snow}, video, profile, record, 8));
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return results.count() > 0; }, 30000));
    ASSERT_EQ(results.count(), 1);
    // A failed run still reports once, with -1 in all four values, so a listener can tell it from
    // a measured result.
    EXPECT_EQ(results.first().at(0).toInt(), -1);
    EXPECT_EQ(results.first().at(1).toInt(), -1);
    EXPECT_DOUBLE_EQ(results.first().at(2).toDouble(), -1.0);
    EXPECT_DOUBLE_EQ(results.first().at(3).toDouble(), -1.0);
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("stop recording failed!!!")));
    EXPECT_EQ(page->m_graph, nullptr);
    EXPECT_EQ(graphs->journal.last(), QStringLiteral("destroyed"));
}

TEST_F(MeasurementRunTest, ASecondRunWhileOneMeasuresIsRefused)
{
    auto factory = std::make_unique<FakeMediaGraphFactory>();
    page->setGraphFactory(std::move(factory));
    KivGstEncodingProfile profile = h264At(QSize(1280, 720));
    KivGstRecordParam record(FILE_FORMAT_MP4, environment.root() + QStringLiteral("/x.mp4"));
    QtLogCapture log;
    // An empty preview is enough to give the page a graph, and the measurement is refused for that
    // graph.
    ASSERT_TRUE(page->startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 1)));
    EXPECT_FALSE(page->measureRecordPerformanceAtMultiple({AVSource()}, video, profile, record, 15));
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("graph exist!!")));
    // Without this the next call would again stop at the existing graph and not get as far as the
    // missing widget.
    page->deleteGraph();
    EXPECT_FALSE(page->measureRecordPerformanceAtMultiple({AVSource()}, nullptr, profile, record, 15));
    EXPECT_TRUE(log.has(QtCriticalMsg, QStringLiteral("video widget not exist!!")));
}
