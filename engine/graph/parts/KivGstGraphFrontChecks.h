#pragma once

#include <QSize>

#include <atomic>
#include <cstring>
#include <type_traits>

class KivGstEncodingProfile;
class KivGstFrameRate;
class KivGstOverlayParam;
class KivGstStreamParam;
class KivGstTextParam;
class KivGstWebrtcParam;
class QString;
class QUrl;

// One kind of value a caller hands the graph, and the range the graph can do something with.
struct KivGstFrontLimit {
    const char* what;
    double lowest;
    double highest;
};

// The limits of the graph's calls, one row per kind of value.
namespace KivGstFrontLimits {
inline constexpr KivGstFrontLimit kPitch{"pitch", 0.1, 10.0};
inline constexpr KivGstFrontLimit kEchoDelay{"echo delay", 0, 1000};
inline constexpr KivGstFrontLimit kEchoIntensity{"echo intensity", 0.0, 1.0};
inline constexpr KivGstFrontLimit kEchoFeedback{"echo feedback", 0.0, 1.0};
inline constexpr KivGstFrontLimit kAlpha{"alpha", 0.0, 1.0};
// A picture's side, in pixels: the largest the video elements make.
inline constexpr KivGstFrontLimit kPictureSide{"side", 1, 8192};
inline constexpr KivGstFrontLimit kFrameRate{"frame rate", 0.001, 1000};
inline constexpr KivGstFrontLimit kSampleRate{"sample rate", 8000, 384000};
inline constexpr KivGstFrontLimit kChannels{"channels", 1, 32};
inline constexpr KivGstFrontLimit kPort{"port", 1, 65535};
inline constexpr KivGstFrontLimit kTextSize{"text size", 1, 1000};
inline constexpr KivGstFrontLimit kCrop{"crop", 0, 8192};
inline constexpr KivGstFrontLimit kRotation{"rotation", 0, 3};
inline constexpr KivGstFrontLimit kFlip{"flip", 0, 3};
inline constexpr KivGstFrontLimit kFilmPlayMode{"play mode", 0, 2};
inline constexpr KivGstFrontLimit kVideoBitrate{"video bitrate (kbps)", 1, 1000000};
inline constexpr KivGstFrontLimit kAudioBitrate{"audio bitrate (bps)", 1, 10000000};
// Frames from one key frame to the next: 0 would ask every encoder for something else.
inline constexpr KivGstFrontLimit kKeyFrameInterval{"key-frame interval (frames)", 1, 100000};
// The patterns a test source is asked for, as the enumeration numbers them.
inline constexpr KivGstFrontLimit kVideoPattern{"pattern", 0, 1};
// Stacking order on the mixer, 0 leaving the mixer's own: far above any canvas's source count.
inline constexpr KivGstFrontLimit kZOrder{"z-order", 0, 1000000};
// A level meter refreshed less than once a minute shows nothing a user can follow.
inline constexpr KivGstFrontLimit kLevelInterval{"level interval (ms)", 1, 60000};
// Latencies in milliseconds: beyond ten seconds a canvas is no longer live.
inline constexpr KivGstFrontLimit kMixerLatency{"mixer latency (ms)", 0, 10000};
inline constexpr KivGstFrontLimit kPreviewLatency{"preview latency (ms)", 0, 10000};
inline constexpr KivGstFrontLimit kVideoOutput{"video output", 0, 2};
inline constexpr KivGstFrontLimit kAudioInput{"audio input", 0, 2};
// How far an overlay may reach beyond the canvas, in canvas sizes: a drag leaves a source partly
// outside, a zoom makes it larger than the canvas, but never by more than this.
inline constexpr int kOverlayReach = 4;
} // namespace KivGstFrontLimits

// What the graph's front accepts: a call whose values it cannot act on does nothing, answers its
// failure, and logs one line naming the call and the value. Each check takes the calling
// function's name for that line.
namespace KivGstFrontChecks {
// The number an enumeration holds, read as its underlying type: a caller may have cast any number
// into it, and reading such a value as the enumeration is undefined.
template <class Enum>
int raw(const Enum& value)
{
    std::underlying_type_t<Enum> number;
    std::memcpy(&number, &value, sizeof number);
    return int(number);
}
// A finite value inside the row's range.
bool within(const char* call, const KivGstFrontLimit& limit, double value);
bool pictureSize(const char* call, const QSize& size);
bool frameRate(const char* call, const KivGstFrameRate& rate);
bool audioFormat(const char* call, int sampleRate, int channels);
// A capture device's format: as audioFormat, where -1 takes the device's own rate or channels.
bool captureFormat(const char* call, int sampleRate, int channels);
// A placement on a canvas of this size.
bool overlay(const char* call, const KivGstOverlayParam& param, const QSize& canvas);
bool text(const char* call, const KivGstTextParam& param);
// An address with a scheme and a host, or a file.
bool url(const char* call, const QUrl& url);
// A file that is there to read.
bool file(const char* call, const QString& path);
bool encoding(const char* call, const KivGstEncodingProfile& profile);
// The host and port of the stream kinds that name them.
bool stream(const char* call, const KivGstStreamParam& param);
// How a source's sound is numbered: one track 0; tracks of a media source, -1 naming all of them
// (the source checks its own indices); or a film's, whose index is not looked at.
enum class Tracks { One, Numbered, AnyIndex };
bool track(const char* call, int index, Tracks tracks);
// A pointer the call would follow.
bool given(const char* call, const void* pointer, const char* what);
// A text the call needs, such as a device's path or a text to draw: not empty.
bool named(const char* call, const QString& value, const char* what);
// The WebRTC session's broker address and session name.
bool webrtc(const char* call, const KivGstWebrtcParam& param);
// Logs the refusal of a call for a reason found by its part, and answers false.
bool refuse(const char* call, const char* what, const QString& value);
} // namespace KivGstFrontChecks

// Whether the graph still takes new sources and outputs: it does until it is stopped, and again
// once it runs anew.
class KivGstGraphFrontGate {
public:
    void markRunning() { mStopped = false; }
    void markStopped() { mStopped = true; }
    // False, with the call named in the log, once the graph is stopped.
    bool open(const char* call) const;

private:
    std::atomic<bool> mStopped{false};
};
