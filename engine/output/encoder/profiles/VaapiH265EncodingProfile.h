#pragma once

#include "output/encoder/profiles/H265EncodingProfile.h"

namespace ZuririVEV::Encoder {

// VA-API H.265: honours every H.265 setting.
class VaapiH265EncodingProfile : public H265EncodingProfile {
public:
    VaapiH265EncodingProfile() : H265EncodingProfile(VIDEO_ENCODER_VAAPI_H265) {}
    VaapiH265EncodingProfile(const VaapiH265EncodingProfile&) = default;

    VaapiH265EncodingProfile* clone() const override { return new VaapiH265EncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
