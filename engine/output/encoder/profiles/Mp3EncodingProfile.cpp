/*
 * Checks an MP3 bitrate against a fixed list before the base class gets to see it.
 */
#include "output/encoder/profiles/Mp3EncodingProfile.h"

#include "output/encoder/ProfileSettingRefusal.h"

#include <algorithm>
#include <iterator>

#define KIV_LOG_MODULE "Mp3EncodingProfile"

namespace ZuririVEV::Encoder {

namespace {
const int kLayer3Bitrates[] = {8000,   16000,  24000,  32000,  40000,  48000,
                               56000,  64000,  80000,  96000,  112000, 128000,
                               160000, 192000, 224000, 256000, 320000};
}

bool Mp3EncodingProfile::setBitrate(int bitsPerSecond)
{
    // The match is exact and in bits per second, with no rounding: 128000 goes on to the base
    // setter, while 128 and 100000 are refused.
    if (std::find(std::begin(kLayer3Bitrates), std::end(kLayer3Bitrates), bitsPerSecond)
        == std::end(kLayer3Bitrates))
        return KIV_REFUSE_SETTING("Unsupported bitrate %d", bitsPerSecond);
    return AudioEncodingProfile::setBitrate(bitsPerSecond);
}

} // namespace ZuririVEV::Encoder
