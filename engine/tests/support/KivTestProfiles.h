#pragma once

#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"

#include <QSize>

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

// Software H.264 of the given size at 30 frames a second, with AAC sound.
inline KivGstEncodingProfile h264At(QSize size)
{
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setResolution(size);
    video.setFrameRate(KivGstFrameRate(30, 1));
    ZuririVEV::Encoder::SoftwareAacEncodingProfile audio;
    return profileOf(&video, &audio);
}
