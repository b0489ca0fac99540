#pragma once

#include "output/encoder/profiles/H264EncodingProfile.h"

namespace ZuririVEV::Encoder {

// H.264 of the platform encoder; its concrete classes fix hardware or software.
class VtencH264EncodingProfile : public H264EncodingProfile {
public:
    bool setProfile(H264_PROFILE profile) override;
    bool setRateControl(VIDEO_RATE_CONTROL rateControl) override;
    bool setQp(unsigned int qp) override;
    bool setHdr(bool hdr) override;

protected:
    explicit VtencH264EncodingProfile(VIDEO_ENCODER encoder) : H264EncodingProfile(encoder) {}
    VtencH264EncodingProfile(const VtencH264EncodingProfile&) = default;
};

} // namespace ZuririVEV::Encoder
