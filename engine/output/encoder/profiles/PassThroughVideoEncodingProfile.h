/*
 * Describes video that is forwarded as it comes, with the five overridden setters turning down any
 * change. Code that applies settings in bulk must expect these refusals; clone() hands its caller
 * an owned copy.
 */
#pragma once

#include "output/encoder/VideoEncodingProfile.h"

namespace ZuririVEV::Encoder {

// Video passes unencoded: no setting applies.
class PassThroughVideoEncodingProfile : public VideoEncodingProfile {
public:
    PassThroughVideoEncodingProfile() : VideoEncodingProfile(VIDEO_ENCODER_PASS_THROUGH) {}
    PassThroughVideoEncodingProfile(const PassThroughVideoEncodingProfile&) = default;

    bool setBitrate(unsigned int kbps) override;
    bool setResolution(QSize resolution) override;
    bool setFrameRate(KivGstFrameRate frameRate) override;
    bool setKeyFrameInterval(unsigned int frames) override;
    bool setKeepAspectRatio(bool keep) override;

    PassThroughVideoEncodingProfile* clone() const override
    {
        return new PassThroughVideoEncodingProfile(*this);
    }
};

} // namespace ZuririVEV::Encoder
