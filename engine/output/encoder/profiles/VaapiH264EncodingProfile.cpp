/*
 * Filters profile and HDR through kind() and passes the rest to the base class.
 */
#include "output/encoder/profiles/VaapiH264EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"
#include "output/encoder/VideoEncoderKind.h"

#define KIV_LOG_MODULE "VaapiH264EncodingProfile"

namespace ZuririVEV::Encoder {

bool VaapiH264EncodingProfile::setProfile(H264_PROFILE profile)
{
    if (!kind().takesProfile(profile))
        return KIV_REFUSE_SETTING("Unsupported profile %d", int(profile));
    return H264EncodingProfile::setProfile(profile);
}

bool VaapiH264EncodingProfile::setHdr(bool hdr)
{
    // The argument plays no part in this test: under the None rule even setHdr(false) is refused.
    if (kind().hdr == VideoHdrRule::None)
        return KIV_REFUSE_SETTING("HDR is unsupported.");
    return H264EncodingProfile::setHdr(hdr);
}

} // namespace ZuririVEV::Encoder
