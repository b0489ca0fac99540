/*
 * Encodes short test films by composing a GStreamer launch line and running it until the file is
 * finished. The length is first turned into buffer counts, then the video and audio branches, a
 * muxer and the file sink are joined as the wanted kind needs, and the line is played to its end.
 * Success is decided by the end-of-stream message; the film is not read back.
 */
#include "TestFilms.h"

#include <QFile>

#include <gst/gst.h>

namespace TestFilms {

namespace {

QString description(Kind kind, int frames, int audioBuffers, const QString& path)
{
    const QString video = QStringLiteral(
        "videotestsrc num-buffers=%1 ! video/x-raw,width=320,height=240,framerate=30/1 ! "
        "x264enc speed-preset=ultrafast tune=zerolatency ! h264parse ! mux. ")
                              .arg(frames);
    // 1024 samples per buffer at 48 kHz: the audio lasts as long as the video.
    const QString audio = QStringLiteral(
        "audiotestsrc num-buffers=%1 samplesperbuffer=1024 ! audio/x-raw,rate=48000,channels=2 ! "
        "audioconvert ! %2 ! mux. ")
                              .arg(audioBuffers);
    const QString sink = QStringLiteral("filesink location=\"%1\"").arg(path);
    switch (kind) {
    case Kind::Mp4H264Aac:
        return video + audio.arg(QStringLiteral("avenc_aac")) + QStringLiteral("mp4mux name=mux ! ") + sink;
    case Kind::MkvH264Vorbis:
        return video + audio.arg(QStringLiteral("vorbisenc")) + QStringLiteral("matroskamux name=mux ! ") + sink;
    case Kind::Mp4VideoOnly:
        return video + QStringLiteral("mp4mux name=mux ! ") + sink;
    case Kind::MkvH265Aac: {
        QString h265 = video;
        // The text must match the video template above exactly, or replace changes nothing and the
        // film stays H.264.
        h265.replace(QStringLiteral("x264enc speed-preset=ultrafast tune=zerolatency ! h264parse"),
                     QStringLiteral("x265enc speed-preset=ultrafast ! h265parse"));
        return h265 + audio.arg(QStringLiteral("avenc_aac")) + QStringLiteral("matroskamux name=mux ! ") + sink;
    }
    case Kind::TsH264TwoAac:
        return video + audio.arg(QStringLiteral("avenc_aac")) + audio.arg(QStringLiteral("avenc_aac"))
            + QStringLiteral("mpegtsmux name=mux ! ") + sink;
    case Kind::TsAacMp3Opus:
        return audio.arg(QStringLiteral("avenc_aac")) + audio.arg(QStringLiteral("lamemp3enc ! mpegaudioparse"))
            + audio.arg(QStringLiteral("opusenc")) + QStringLiteral("mpegtsmux name=mux ! ") + sink;
    case Kind::Mp4Fragments:
        return video + audio.arg(QStringLiteral("avenc_aac")) + QStringLiteral("mp4mux name=mux fragment-duration=1000 ! ") + sink;
    case Kind::MovFragments:
        return video + audio.arg(QStringLiteral("avenc_aac")) + QStringLiteral("qtmux name=mux fragment-duration=1000 ! ") + sink;
    case Kind::Wav:
        return QStringLiteral("audiotestsrc num-buffers=%1 ! wavenc ! ").arg(audioBuffers) + sink;
    }
    return {};
}

bool runToEnd(const QString& launch)
{
    GError* error = nullptr;
    // A pipeline can come back together with an error for a recoverable problem; it is run all the
    // same and only the error is freed.
    GstElement* pipeline = gst_parse_launch(launch.toUtf8().constData(), &error);
    if (!pipeline) {
        g_clear_error(&error);
        return false;
    }
    g_clear_error(&error);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // End-of-stream reaches the bus once the file sink has received it, after the muxer wrote its
    // closing data. After 20 seconds without either message the result is null and counts as
    // failure.
    GstMessage* message = gst_bus_timed_pop_filtered(
        bus, 20 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ended = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return ended;
}

} // namespace

QString make(const QString& folder, const QString& name, Kind kind, int milliseconds)
{
    const QString path = folder + QLatin1Char('/') + name;
    // Integer division rounds down: 1000 ms gives 30 frames and 46 audio buffers (48000 / 1024 =
    // 46.9), about 981 ms of sound.
    const int frames = milliseconds * 30 / 1000;
    const int audioBuffers = milliseconds * 48 / 1024;
    return runToEnd(description(kind, frames, audioBuffers, path)) ? path : QString();
}

QString makeGarbage(const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The same letter throughout gives a demuxer no container signature to recognise.
    file.write(QByteArray(4096, 'k'));
    return path;
}

} // namespace TestFilms
