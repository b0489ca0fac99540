#pragma once

#include "output/encoder/profiles/H264EncodingProfile.h"

namespace ZuririVEV::Encoder {

// VA-API H.264: baseline, main and high, rate control and QP; no HDR.
class VaapiH264EncodingProfile : public H264EncodingProfile {
public:
    VaapiH264EncodingProfile() : H264EncodingProfile(VIDEO_ENCODER_VAAPI_H264) {}
    VaapiH264EncodingProfile(const VaapiH264EncodingProfile&) = default;

    bool setProfile(H264_PROFILE profile) override;
    bool setHdr(bool hdr) override;

    VaapiH264EncodingProfile* clone() const override { return new VaapiH264EncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
