/*
 * Supplies the slower steps of tests that run real engine graphs: starting a filled canvas,
 * waiting, stopping a sink and reading a finished media file with ffprobe. Waits go through
 * KivTestEngine::waitFor or a process timeout, so an engine that does not answer fails the step
 * after 20 seconds instead of hanging the test.
 */
#include "media/MediaEngineFixture.h"

#include "core/display/KivGstQWidgetRenderer.h"
#include "media/KivMediaGraph.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QWidget>

ProbedFile probeFile(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-of", "json", "-show_streams", path});
    ProbedFile file;
    // A missing tool, a timeout or an unreadable file all return the default ProbedFile, with
    // empty texts and zero numbers.
    if (!ffprobe.waitForFinished(20000) || ffprobe.exitCode() != 0)
        return file;
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    for (const QJsonValue& value : root.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream.value("codec_type") == "video") {
            file.videoCodec = stream.value("codec_name").toString();
            file.width = stream.value("width").toInt();
            file.height = stream.value("height").toInt();
            file.frameRate = stream.value("r_frame_rate").toString();
        } else if (stream.value("codec_type") == "audio") {
            file.audioCodec = stream.value("codec_name").toString();
            // ffprobe writes sample_rate as a JSON string, so toInt on the value itself would give
            // 0; width and channels are JSON numbers.
            file.sampleRate = stream.value("sample_rate").toString().toInt();
            file.channels = stream.value("channels").toInt();
        }
    }
    return file;
}

void MediaEngineTest::let(int ms)
{
    // The condition never holds, so the wait lasts the whole time given.
    KivTestEngine::waitFor([] { return false; }, ms);
}

std::unique_ptr<KivTestSinkCount> MediaEngineTest::framesInto(int sinkId)
{
    auto* graph = dynamic_cast<KivEngineMediaGraph*>(controller.m_graph);
    return std::make_unique<KivTestSinkCount>(graph ? graph->engineGraph()->getPipeline() : nullptr, sinkId);
}

bool MediaEngineTest::runCanvasWithPictureAndText()
{
    if (!controller.startPreviewEmpty(QSize(1280, 720), KivGstFrameRate(30, 1)))
        return false;
    const QString picture = records.filePath("picture.png");
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(Qt::red);
    if (!image.save(picture))
        return false;
    AVSource still;
    still.type = AVSource::IMAGE;
    still.filePath = picture;
    AVSource text;
    text.type = AVSource::TEXT;
    text.text = QStringLiteral("On air");
    text.x = 600;
    if (!controller.createSource(&still) || !controller.createSource(&text))
        return false;
    // Static, so both outlive the fixture's controller and graph; the renderer is declared second
    // and so goes before the view it draws on.
    static QWidget view;
    static KivGstQWidgetRenderer renderer(&view);
    if (!controller.runGraph(&renderer))
        return false;
    // The end of starting does not mean success, hence the second check with isPreviewing.
    return KivTestEngine::waitFor([this] { return !controller.m_graphStarting; }, 20000) && controller.isPreviewing();
}

bool MediaEngineTest::stopSink(int sinkId)
{
    // Connected before deleteSink, so a report sent during that call is caught as well.
    QSignalSpy deleted(controller.m_graph, &KivMediaGraph::deleteSinkStatus);
    if (!controller.m_graph->deleteSink(sinkId))
        return false;
    return KivTestEngine::waitFor([&] { return !deleted.isEmpty(); }, 20000);
}
