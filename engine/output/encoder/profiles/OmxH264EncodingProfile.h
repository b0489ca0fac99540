#pragma once

#include "output/encoder/profiles/H264EncodingProfile.h"

namespace ZuririVEV::Encoder {

// OMX H.264: baseline, main and high; neither rate control, QP nor HDR.
class OmxH264EncodingProfile : public H264EncodingProfile {
public:
    OmxH264EncodingProfile() : H264EncodingProfile(VIDEO_ENCODER_OMX_H264) {}
    OmxH264EncodingProfile(const OmxH264EncodingProfile&) = default;

    bool setProfile(H264_PROFILE profile) override;
    bool setRateControl(VIDEO_RATE_CONTROL rateControl) override;
    bool setQp(unsigned int qp) override;
    bool setHdr(bool hdr) override;

    OmxH264EncodingProfile* clone() const override { return new OmxH264EncodingProfile(*this); }
};

} // namespace ZuririVEV::Encoder
