/*
 * Adds only the hardware encoder id and cloning to the shared Media Foundation H.264 rules; the
 * caller owns the copy that clone() returns.
 */
#pragma once

#include "output/encoder/profiles/MfH264EncodingProfile.h"

namespace ZuririVEV::Encoder {

// Media Foundation hardware H.264.
class MfHardwareH264EncodingProfile : public MfH264EncodingProfile {
public:
    MfHardwareH264EncodingProfile() : MfH264EncodingProfile(VIDEO_ENCODER_MF_HARDWARE_H264) {}
    MfHardwareH264EncodingProfile(const MfHardwareH264EncodingProfile&) = default;

    MfHardwareH264EncodingProfile* clone() const override { return new MfHardwareH264EncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
