// An encoder that puts samples of its own silence before the sound, unsaid in its stream, would
// make every file's sound late by them: a click given at 1.5 s is heard at 1.5 s in the file.

#include "KivTestEngine.h"

#include "output/encoder/KivGstAudioEncoderChain.h"
#include "output/encoder/profiles/Mp3EncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"

#include <gst/gst.h>

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace ZuririVEV::Encoder;

namespace {

constexpr int kPrimingRate = 48000;
constexpr int kBlock = 1024;
constexpr GstClockTime kSoundStart = GST_SECOND;
constexpr double kClickAt = 1.5;

// Two seconds of stereo sound from kSoundStart on: silence, and 20 ms of a 1 kHz tone at kClickAt.
void giveSound(GstElement* source)
{
    const int blocks = 2 * kPrimingRate / kBlock;
    for (int block = 0; block < blocks; ++block) {
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, gsize(kBlock) * 2 * sizeof(gint16), nullptr);
        GstMapInfo map;
        gst_buffer_map(buffer, &map, GST_MAP_WRITE);
        auto* samples = reinterpret_cast<gint16*>(map.data);
        for (int i = 0; i < kBlock; ++i) {
            const double t = double(kSoundStart) / GST_SECOND + double(block * kBlock + i) / kPrimingRate;
            const bool loud = t >= kClickAt && t < kClickAt + 0.02;
            samples[2 * i] = samples[2 * i + 1] = loud ? gint16(26000 * std::sin(2 * M_PI * 1000 * (t - kClickAt))) : 0;
        }
        gst_buffer_unmap(buffer, &map);
        GST_BUFFER_PTS(buffer) = kSoundStart + gst_util_uint64_scale(guint64(block) * kBlock, GST_SECOND, kPrimingRate);
        GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale(kBlock, GST_SECOND, kPrimingRate);
        GstFlowReturn flow = GST_FLOW_OK;
        g_signal_emit_by_name(source, "push-buffer", buffer, &flow);
        gst_buffer_unref(buffer);
    }
    GstFlowReturn ended = GST_FLOW_OK;
    g_signal_emit_by_name(source, "end-of-stream", &ended);
}

// Encodes the sound through the engine's chain for the profile into a Matroska file.
bool encodeInto(const AudioEncodingProfile& profile, const QString& path)
{
    g_autoptr(GstElement) pipeline = gst_pipeline_new(nullptr);
    KivGstAudioEncoderChain::Output output;
    if (!KivGstAudioEncoderChain::build({pipeline, &profile}, output))
        return false;
    GstElement* source = gst_element_factory_make("appsrc", nullptr);
    g_autoptr(GstCaps) caps = gst_caps_from_string(
        "audio/x-raw,format=S16LE,layout=interleaved,rate=48000,channels=2,channel-mask=(bitmask)0x3");
    g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, nullptr);
    GstElement* queue = gst_element_factory_make("queue", nullptr);
    GstElement* mux = gst_element_factory_make("matroskamux", nullptr);
    GstElement* sink = gst_element_factory_make("filesink", nullptr);
    g_object_set(sink, "location", path.toUtf8().constData(), nullptr);
    gst_bin_add_many(GST_BIN(pipeline), source, queue, mux, sink, nullptr);
    if (!gst_element_link(source, output.bin) || !gst_element_link_many(output.tee, queue, mux, sink, nullptr))
        return false;
    giveSound(source);
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return false;
    g_autoptr(GstBus) bus = gst_element_get_bus(pipeline);
    g_autoptr(GstMessage) end = gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    gst_element_set_state(pipeline, GST_STATE_NULL);
    if (end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_ERROR) {
        g_autoptr(GError) error = nullptr;
        gst_message_parse_error(end, &error, nullptr);
        ADD_FAILURE() << error->message;
    }
    return end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_EOS;
}

// Where the file's sound begins on its time line, in seconds, or -1.
double soundStart(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries", "stream=start_time", "-of",
                              "csv=p=0", path});
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return -1;
    bool number = false;
    const double start = ffprobe.readAllStandardOutput().trimmed().toDouble(&number);
    return number ? start : -1;
}

// Where a player hears the click, in seconds of the file's time line, or -1.
double clickHeardAt(const QString& path, const QString& folder)
{
    const double start = soundStart(path);
    const QString raw = folder + "/sound.raw";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-y", "-i", path, "-af", "aresample=async=1:first_pts=0", "-ac",
                            "1", "-ar", QString::number(kPrimingRate), "-f", "s16le", raw});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return -1;
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const auto* samples = reinterpret_cast<const gint16*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / qsizetype(sizeof(gint16)); ++i) {
        if (std::abs(int(samples[i])) > 3000)
            return start < 0 ? -1 : start + double(i) / kPrimingRate;
    }
    return -1;
}

} // namespace

TEST(AudioEncoderPrimingTest, TheSoundKeepsItsTimeThroughEveryEncoderWithSilenceOfItsOwn)
{
    KivTestEngine::start();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* name;
        std::function<AudioEncodingProfile*()> make;
    } table[] = {
        {"voaacenc", [] { return new SoftwareAacEncodingProfile; }},
        {"lamemp3enc", [] { return new Mp3EncodingProfile; }},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<AudioEncodingProfile> profile(row.make());
        profile->setSampleRate(kPrimingRate);
        const QString path = folder.filePath(QString(row.name) + ".mkv");
        ASSERT_TRUE(encodeInto(*profile, path));
        // Within a millisecond: Matroska keeps each buffer's time to the millisecond.
        EXPECT_NEAR(clickHeardAt(path, folder.path()), kClickAt, 0.0015);
    }
}
