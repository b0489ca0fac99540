#pragma once

#include "output/encoder/profiles/H265EncodingProfile.h"

namespace ZuririVEV::Encoder {

// H.265 of the platform encoder: profile and HDR, no rate control or QP.
class VtencH265EncodingProfile : public H265EncodingProfile {
public:
    VtencH265EncodingProfile() : H265EncodingProfile(VIDEO_ENCODER_VTENC_H265) {}
    VtencH265EncodingProfile(const VtencH265EncodingProfile&) = default;

    bool setRateControl(VIDEO_RATE_CONTROL rateControl) override;
    bool setQp(int qp) override;

    VtencH265EncodingProfile* clone() const override { return new VtencH265EncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
