/*
 * Declares the H.264 settings and their defaults on top of the common video ones. The setters are
 * virtual so that a back end can refuse a setting or check it before passing it on; the getters
 * read what was last accepted.
 */
#pragma once

#include "output/encoder/VideoEncodingProfile.h"

namespace ZuririVEV::Encoder {

// The order counts: VideoEncoderKind::takesProfile() accepts values up to 2, so a profile above
// high needs a larger number.
enum H264_PROFILE {
    H264_PROFILE_BASELINE = 0,
    H264_PROFILE_MAIN = 1,
    H264_PROFILE_HIGH = 2,
    H264_PROFILE_HIGH_10 = 3,
};

// 1 asks for a constant quantiser; every other value for a constant bit rate.
enum VIDEO_RATE_CONTROL {
    VIDEO_RATE_CONTROL_CBR = 0,
    VIDEO_RATE_CONTROL_CQP = 1,
};

// The settings every H.264 back end shares.
class H264EncodingProfile : public VideoEncodingProfile {
public:
    virtual bool setProfile(H264_PROFILE profile);
    virtual bool setRateControl(VIDEO_RATE_CONTROL rateControl);
    virtual bool setQp(unsigned int qp);
    virtual bool setHdr(bool hdr);

    H264_PROFILE getProfile() const { return mProfile; }
    VIDEO_RATE_CONTROL getRateControl() const { return mRateControl; }
    unsigned int getQp() const { return mQp; }
    bool getHdr() const { return mHdr; }

protected:
    explicit H264EncodingProfile(VIDEO_ENCODER encoder) : VideoEncodingProfile(encoder) {}
    // Protected, so outside code copies a profile through clone() and cannot slice it.
    H264EncodingProfile(const H264EncodingProfile&) = default;

private:
    H264_PROFILE mProfile = H264_PROFILE_BASELINE;
    VIDEO_RATE_CONTROL mRateControl = VIDEO_RATE_CONTROL_CBR;
    unsigned int mQp = 27;
    bool mHdr = false;
};

} // namespace ZuririVEV::Encoder
