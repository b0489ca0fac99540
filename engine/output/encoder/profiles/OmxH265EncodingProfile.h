#pragma once

#include "output/encoder/profiles/H265EncodingProfile.h"

namespace ZuririVEV::Encoder {

// OMX H.265: HDR only; profile, rate control and QP are refused.
class OmxH265EncodingProfile : public H265EncodingProfile {
public:
    OmxH265EncodingProfile() : H265EncodingProfile(VIDEO_ENCODER_OMX_H265) {}
    OmxH265EncodingProfile(const OmxH265EncodingProfile&) = default;

    bool setProfile(H265_PROFILE profile) override;
    bool setRateControl(VIDEO_RATE_CONTROL rateControl) override;
    bool setQp(int qp) override;

    OmxH265EncodingProfile* clone() const override { return new OmxH265EncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
