#pragma once

#include "output/encoder/AudioEncodingProfile.h"
#include "output/encoder/VideoEncodingProfile.h"

#include <memory>
#include <vector>

// The video and audio encoding profiles handed to a graph. The set owns copies of what it is
// given; an encoder uses the first profile of each kind.
class KivGstEncodingProfile {
public:
    KivGstEncodingProfile() = default;
    KivGstEncodingProfile(const KivGstEncodingProfile& other);
    KivGstEncodingProfile& operator=(const KivGstEncodingProfile& other);
    ~KivGstEncodingProfile();

    // Appends a copy of the profile; false, with nothing added, for an unknown encoder value.
    bool addVideoProfile(const ZuririVEV::Encoder::VideoEncodingProfile* profile);
    bool addAudioProfile(const ZuririVEV::Encoder::AudioEncodingProfile* profile);

    unsigned int getVideoProfileCount() const { return unsigned(mVideoProfiles.size()); }
    unsigned int getAudioProfileCount() const { return unsigned(mAudioProfiles.size()); }
    // The owned profile at that index, or null past the end.
    ZuririVEV::Encoder::VideoEncodingProfile* getVideoProfile(unsigned int index) const;
    ZuririVEV::Encoder::AudioEncodingProfile* getAudioProfile(unsigned int index) const;

private:
    std::vector<std::unique_ptr<ZuririVEV::Encoder::VideoEncodingProfile>> mVideoProfiles;
    std::vector<std::unique_ptr<ZuririVEV::Encoder::AudioEncodingProfile>> mAudioProfiles;
};
