#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstTypes.h"

#include <QSize>

struct VideoEncoderKind;

namespace ZuririVEV::Encoder {

// How one encoder encodes video. Each concrete class stands for one VIDEO_ENCODER value and
// refuses the settings its back end does not honour (logged, value kept, false returned).
class VideoEncodingProfile {
public:
    virtual ~VideoEncodingProfile() = default;

    virtual bool setBitrate(unsigned int kbps);
    virtual bool setResolution(QSize resolution);
    virtual bool setFrameRate(KivGstFrameRate frameRate);
    virtual bool setKeyFrameInterval(unsigned int frames);
    virtual bool setKeepAspectRatio(bool keep);

    // A copy of the concrete class, owned by the caller.
    virtual VideoEncodingProfile* clone() const = 0;

    VIDEO_ENCODER getEncoder() const { return mEncoder; }
    // The back end's row: what it encodes and which settings it refuses.
    const VideoEncoderKind& kind() const;
    unsigned int getBitrate() const { return mBitrate; }
    QSize getResolution() const { return mResolution; }
    KivGstFrameRate getFrameRate() const { return mFrameRate; }
    unsigned int getKeyFrameInterval() const { return mKeyFrameInterval; }
    bool getKeepAspectRatio() const { return mKeepAspectRatio; }

protected:
    explicit VideoEncodingProfile(VIDEO_ENCODER encoder) : mEncoder(encoder) {}
    VideoEncodingProfile(const VideoEncodingProfile&) = default;
    VideoEncodingProfile& operator=(const VideoEncodingProfile&) = default;

private:
    VIDEO_ENCODER mEncoder;
    unsigned int mBitrate = 2000;
    QSize mResolution{1280, 720};
    KivGstFrameRate mFrameRate{60, 1};
    unsigned int mKeyFrameInterval = 2;
    bool mKeepAspectRatio = true;
};

} // namespace ZuririVEV::Encoder
