/*
 * Renders the cut edit to a file and inspects the result from outside, with ffprobe for the
 * container and ffmpeg for single pixels. render() builds the edit and the profiles, starts the
 * save and waits for its completion signal; the tests then compare status, progress, streams and
 * picture. Both command line tools have to be on the path.
 */
#include "../EditingGraphFixture.h"

#include "core/param/KivGstRecordParam.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using EditingTestFilms::Kind;

namespace {

// The defaults double as the failure result: no duration, no codecs and an invalid size, which
// match none of the expected values.
struct Probe {
    double duration = 0;
    QStringList codecs;
    QSize size;
};

Probe ffprobe(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  {"-v", "error", "-show_entries", "format=duration:stream=codec_name,width,height",
                   "-of", "json", path});
    Probe probe;
    // False when the tool could not be started as well as on a timeout.
    if (!process.waitForFinished(30000))
        return probe;
    const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    probe.duration = root.value("format").toObject().value("duration").toString().toDouble();
    for (const QJsonValue& stream : root.value("streams").toArray()) {
        const QJsonObject object = stream.toObject();
        probe.codecs.append(object.value("codec_name").toString());
        // Audio streams have no width, so they leave the video's size untouched whatever the
        // stream order.
        if (object.contains("width"))
            probe.size = QSize(object.value("width").toInt(), object.value("height").toInt());
    }
    return probe;
}

// The luma in the middle of the frame shown at that time of the file; -1 on failure.
int lumaAt(const QString& path, const QString& seconds)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), {"-v", "error", "-ss", seconds, "-i", path, "-frames:v", "1",
                                             "-f", "rawvideo", "-pix_fmt", "yuv420p", "-"});
    if (!process.waitForFinished(30000))
        return -1;
    const QByteArray frame = process.readAllStandardOutput();
    // In yuv420p a full luma plane is followed by two quarter-size chroma planes: 230400 * 3 / 2 =
    // 345600 bytes. A time past the end gives no frame and so ends here.
    if (frame.size() != 640 * 360 * 3 / 2)
        return -1;
    // Row 180, column 320 of the luma plane, which comes first. The cast matters where char is
    // signed: values above 127 would turn negative.
    return static_cast<unsigned char>(frame.at(180 * 640 + 320));
}

class EditingGraphRenderTest : public EditingGraphFixture {
protected:
    // Renders the cut edit and waits for its completion; nullopt when none arrives.
    std::optional<SAVE_TIMELINE_STATUS> render(const QString& path, bool withAudio)
    {
        const int film = loadFilm(Kind::Timed);
        if (film < 0 || !placeCutEdit(film))
            return std::nullopt;
        KivGstEncodingProfile profile;
        ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
        video.setResolution(QSize(640, 360));
        video.setFrameRate(KivGstFrameRate(30, 1));
        profile.addVideoProfile(&video);
        // Declared outside the condition because the profile is given its address, which must
        // still hold during the save.
        ZuririVEV::Encoder::SoftwareAacEncodingProfile audio;
        if (withAudio)
            profile.addAudioProfile(&audio);
        KivGstRecordParam param(FILE_FORMAT_MP4, path);
        std::optional<SAVE_TIMELINE_STATUS> status;
        // Declared after status, so it is destroyed first and takes the connection with it: a
        // completion after the timeout cannot write to a dead variable.
        QObject receiver;
        QObject::connect(graph.get(), &KivGstEditingGraph::saveCompleted, &receiver,
                         [&](SAVE_TIMELINE_STATUS s) { status = s; });
        if (!graph->save(profile, param))
            return std::nullopt;
        // The result can be ignored, since status is still empty after a timeout.
        KivTestEngine::waitFor([&] { return status.has_value(); }, 60000);
        return status;
    }
};

} // namespace

TEST_F(EditingGraphRenderTest, CutEditIsRenderedWithItsPiecesInPlace)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("edit.mp4"));
    const auto status = render(out, true);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, SAVE_TIMELINE_STATUS_SUCCESS);
    // Read before stop(), while the finished render's state is still there.
    EXPECT_EQ(graph->getProgress(), 100);
    graph->stop();

    const Probe probe = ffprobe(out);
    // Two seconds of the first piece and one of the second.
    EXPECT_NEAR(probe.duration, 3.0, 0.1);
    EXPECT_EQ(probe.size, QSize(640, 360));
    EXPECT_TRUE(probe.codecs.contains(QStringLiteral("h264")));
    EXPECT_TRUE(probe.codecs.contains(QStringLiteral("aac")));
    // The first piece starts at film time 1000 ms, the second plays 5000-6000 ms from 2 s on.
    EXPECT_NEAR(lumaAt(out, QStringLiteral("0")), EditingTestFilms::timedLuma(1000), 6);
    EXPECT_NEAR(lumaAt(out, QStringLiteral("2.5")), EditingTestFilms::timedLuma(5500), 6);
}

TEST_F(EditingGraphRenderTest, WithoutAudioProfileTheFileHasNoAudio)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("silent.mp4"));
    const auto status = render(out, false);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, SAVE_TIMELINE_STATUS_SUCCESS);
    // Equality with a one-entry list rules out an extra stream as well as a failed probe.
    EXPECT_EQ(ffprobe(out).codecs, QStringList{QStringLiteral("h264")});
}

TEST_F(EditingGraphRenderTest, FullDiskEndsTheRenderWithFailure)
{
    // On Linux this device opens normally and fails each write with "no space left", so the save
    // starts and the error arrives through the completion signal.
    const auto status = render(QStringLiteral("/dev/full"), true);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, SAVE_TIMELINE_STATUS_FAILURE);
    EXPECT_LT(graph->getProgress(), 100);
    graph->stop();
    EXPECT_EQ(graph->getPosition(), 0);
}
