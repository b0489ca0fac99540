/*
 * Holds four H.265 settings, starting at main profile, HDR off, CBR and a QP of 27. A back end
 * derives from it, passes its encoder id to the protected constructor and overrides a setter where
 * it has to refuse a value.
 */
#pragma once

#include "output/encoder/profiles/H264EncodingProfile.h"

namespace ZuririVEV::Encoder {

// Stored and handed back; no encoder chain reads it.
enum H265_PROFILE {
    H265_PROFILE_MAIN = 0,
    H265_PROFILE_MAIN_10 = 1,
};

// The settings every H.265 back end shares.
class H265EncodingProfile : public VideoEncodingProfile {
public:
    virtual bool setProfile(H265_PROFILE profile);
    virtual bool setRateControl(VIDEO_RATE_CONTROL rateControl);
    // QP is a signed int here but unsigned in the H.264 profiles, so an override must keep this
    // signature.
    virtual bool setQp(int qp);
    virtual bool setHdr(bool hdr);

    H265_PROFILE getProfile() const { return mProfile; }
    bool getHdr() const { return mHdr; }
    VIDEO_RATE_CONTROL getRateControl() const { return mRateControl; }
    int getQp() const { return mQp; }

protected:
    explicit H265EncodingProfile(VIDEO_ENCODER encoder) : VideoEncodingProfile(encoder) {}
    H265EncodingProfile(const H265EncodingProfile&) = default;

private:
    H265_PROFILE mProfile = H265_PROFILE_MAIN;
    bool mHdr = false;
    VIDEO_RATE_CONTROL mRateControl = VIDEO_RATE_CONTROL_CBR;
    int mQp = 27;
};

} // namespace ZuririVEV::Encoder
