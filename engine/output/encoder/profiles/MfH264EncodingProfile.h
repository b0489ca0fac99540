#pragma once

#include "output/encoder/profiles/H264EncodingProfile.h"

namespace ZuririVEV::Encoder {

// Media Foundation H.264; its concrete classes fix hardware or software.
class MfH264EncodingProfile : public H264EncodingProfile {
public:
    bool setProfile(H264_PROFILE profile) override;
    bool setRateControl(VIDEO_RATE_CONTROL rateControl) override;
    bool setQp(unsigned int qp) override;
    bool setHdr(bool hdr) override;

protected:
    explicit MfH264EncodingProfile(VIDEO_ENCODER encoder) : H264EncodingProfile(encoder) {}
    MfH264EncodingProfile(const MfH264EncodingProfile&) = default;
};

} // namespace ZuririVEV::Encoder
