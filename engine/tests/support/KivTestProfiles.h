#pragma once

#include "output/encoder/KivGstEncodingProfile.h"

// An encoding profile set of at most one video and one audio profile; null leaves either out.
inline KivGstEncodingProfile profileOf(const ZuririVEV::Encoder::VideoEncodingProfile* video,
                                       const ZuririVEV::Encoder::AudioEncodingProfile* audio)
{
    KivGstEncodingProfile profile;
    if (video)
        profile.addVideoProfile(video);
    if (audio)
        profile.addAudioProfile(audio);
    return profile;
}
