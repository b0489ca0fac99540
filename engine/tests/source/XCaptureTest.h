#pragma once

#include "PipelineTest.h"
#include "source/Source.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSize>

// The tests' X server is shared by every test of a run: a test that needs the whole screen as its
// own runs again in a child process of this program, on an X server of its own of the given size.
// True in that child; in the parent the child's outcome is checked and false returned.
inline bool onPrivateScreen(QSize size, const char* testName, int timeoutMs = 30000)
{
    if (qEnvironmentVariableIsSet("KIV_TEST_PRIVATE_SCREEN"))
        return true;
    QProcess server;
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                          "-nolisten", "tcp"});
    if (!server.waitForStarted(3000)) {
        ADD_FAILURE() << "no Xvfb";
        return false;
    }
    EXPECT_TRUE(server.waitForReadyRead(5000));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":" + QString::fromUtf8(server.readAllStandardOutput().trimmed()));
    environment.insert("KIV_TEST_PRIVATE_SCREEN", "1");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=%1").arg(testName)});
    const bool finished = child.waitForFinished(timeoutMs);
    if (!finished)
        child.kill();
    child.waitForFinished(3000);
    server.kill();
    server.waitForFinished(3000);
    EXPECT_TRUE(finished) << testName;
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    return false;
}

// Capture of the X server the tests run under; the test skips without one.
class XCaptureTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            GTEST_SKIP() << "no X display";
    }

    // The source built into the test pipeline, playing into an app sink.
    GstElement* play(Source& source)
    {
        if (!source.createGraph(mPipeline))
            return nullptr;
        GstElement* sink = linkAppSink(source.getDecodeOutputElement());
        if (!sink || gst_element_set_state(mPipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
            return nullptr;
        return sink;
    }

    // As the graph does on the rebuild signal: the source leaves the stopped pipeline with its
    // sink and is built again; the new sink, or null when a step fails.
    GstElement* rebuild(Source& source, GstElement* sink)
    {
        if (!source.removeGraph(mPipeline)) {
            ADD_FAILURE() << "the source could not be removed";
            return nullptr;
        }
        gst_element_set_state(mPipeline, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(mPipeline), sink);
        return play(source);
    }
};
