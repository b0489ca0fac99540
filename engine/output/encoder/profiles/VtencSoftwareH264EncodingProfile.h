/*
 * Adds only the software encoder id and cloning to the H.264 rules of the platform encoder; the
 * caller owns the copy that clone() returns.
 */
#pragma once

#include "output/encoder/profiles/VtencH264EncodingProfile.h"

namespace ZuririVEV::Encoder {

// Software H.264 of the platform encoder.
class VtencSoftwareH264EncodingProfile : public VtencH264EncodingProfile {
public:
    VtencSoftwareH264EncodingProfile() : VtencH264EncodingProfile(VIDEO_ENCODER_VTENC_SOFTWARE_H264) {}
    VtencSoftwareH264EncodingProfile(const VtencSoftwareH264EncodingProfile&) = default;

    VtencSoftwareH264EncodingProfile* clone() const override { return new VtencSoftwareH264EncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
