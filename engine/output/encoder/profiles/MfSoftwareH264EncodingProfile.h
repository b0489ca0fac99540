/*
 * Adds only the software encoder id and cloning to the shared Media Foundation H.264 rules; the
 * caller owns the copy that clone() returns.
 */
#pragma once

#include "output/encoder/profiles/MfH264EncodingProfile.h"

namespace ZuririVEV::Encoder {

// Media Foundation software H.264.
class MfSoftwareH264EncodingProfile : public MfH264EncodingProfile {
public:
    MfSoftwareH264EncodingProfile() : MfH264EncodingProfile(VIDEO_ENCODER_MF_SOFTWARE_H264) {}
    MfSoftwareH264EncodingProfile(const MfSoftwareH264EncodingProfile&) = default;

    MfSoftwareH264EncodingProfile* clone() const override { return new MfSoftwareH264EncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
