/*
 * Checks the profile before the base class stores it and refuses HDR for any argument. Rate
 * control and QP are not refused here.
 */
#include "output/encoder/VaapiH264EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"

#define KIV_LOG_MODULE "VaapiH264EncodingProfile"

namespace ZuririVEV::Encoder {

bool VaapiH264EncodingProfile::setProfile(H264_PROFILE profile)
{
    if (!isProfileUpToHigh(profile))
        return KIV_REFUSE_SETTING("Unsupported profile %d", int(profile));
    return H264EncodingProfile::setProfile(profile);
}

bool VaapiH264EncodingProfile::setHdr(bool)
{
    return KIV_REFUSE_SETTING("HDR is unsupported.");
}

} // namespace ZuririVEV::Encoder
