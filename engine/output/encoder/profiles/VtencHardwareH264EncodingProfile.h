/*
 * Adds only the hardware encoder id and cloning to the H.264 rules of the platform encoder; the
 * caller owns the copy that clone() returns.
 */
#pragma once

#include "output/encoder/profiles/VtencH264EncodingProfile.h"

namespace ZuririVEV::Encoder {

// Hardware H.264 of the platform encoder.
class VtencHardwareH264EncodingProfile : public VtencH264EncodingProfile {
public:
    VtencHardwareH264EncodingProfile() : VtencH264EncodingProfile(VIDEO_ENCODER_VTENC_HARDWARE_H264) {}
    VtencHardwareH264EncodingProfile(const VtencHardwareH264EncodingProfile&) = default;

    VtencHardwareH264EncodingProfile* clone() const override { return new VtencHardwareH264EncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
