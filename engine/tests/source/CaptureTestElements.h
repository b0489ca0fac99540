#pragma once

#include <QString>

#include <gst/gst.h>

#include <atomic>

// Stand-ins for capture hardware: the V4L2 reader replaced by a test element, and in-process
// kivuvcsrc / kivcmiosrc elements that carry the properties the engine sets.
namespace CaptureTestElements {

// What the replaced device delivers.
enum class Stream {
    Raw,   // live videotestsrc, raw video in whatever format downstream asks
    Mjpeg, // the same through jpegenc
    H264,  // the same through x264enc
    Ts,    // H.264 and AAC in an MPEG transport stream
    TsOpus, // H.264 and Opus in an MPEG transport stream
    TsVideo, // H.264 alone in an MPEG transport stream
    App,   // an appsrc the test feeds itself
};

// Installs the reader for every device index; the last reader made is kept for the test.
class TestDevice {
public:
    explicit TestDevice(Stream stream, int frames = -1);
    ~TestDevice();
    TestDevice(const TestDevice&) = delete;
    TestDevice& operator=(const TestDevice&) = delete;

    // How many readers were made (one per opening of the device).
    int openings() const { return mOpenings; }
    // Stops and resumes the flow of frames, as a device that stalls.
    void stall(bool stalled);
    // The state of the last reader made (NULL once its pipeline stopped).
    GstState readerState() const;
    // The appsrc of an App device.
    GstElement* appSource() const { return mAppSource; }

private:
    static GstElement* makeReader(int deviceIndex, void* data);
    GstElement* makeReader();

    Stream mStream;
    int mFrames;
    std::atomic<int> mOpenings{0};
    GstElement* mValve = nullptr;
    GstElement* mAppSource = nullptr;
};

// Registers kivuvcsrc and kivcmiosrc over the test reader, once per process.
void registerVendorCaptureElements();

// Width and height of a picture file as ffprobe reads them, "WxH"; empty when it cannot.
QString probePictureSize(const QString& path);

} // namespace CaptureTestElements
