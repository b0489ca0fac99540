#pragma once

#include "output/encoder/profiles/H264EncodingProfile.h"

namespace ZuririVEV::Encoder {

// The software H.264 encoder: any profile, HDR only in high 10, no rate control or QP.
class SoftwareH264EncodingProfile : public H264EncodingProfile {
public:
    SoftwareH264EncodingProfile() : H264EncodingProfile(VIDEO_ENCODER_SOFTWARE_H264) {}
    SoftwareH264EncodingProfile(const SoftwareH264EncodingProfile&) = default;

    bool setRateControl(VIDEO_RATE_CONTROL rateControl) override;
    bool setQp(unsigned int qp) override;
    bool setHdr(bool hdr) override;

    SoftwareH264EncodingProfile* clone() const override
    {
        return new SoftwareH264EncodingProfile(*this);
    }
};

} // namespace ZuririVEV::Encoder
