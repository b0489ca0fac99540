/*
 * Copies profile sets deeply by cloning each profile, since the owning pointers in the vectors
 * cannot be copied. The copy constructor goes through the assignment and the assignment through
 * the add methods, so the same check of the encoder value applies to a copied profile as to a new
 * one.
 */
#include "output/encoder/KivGstEncodingProfile.h"

#include "output/encoder/AudioEncoderKind.h"
#include "output/encoder/VideoEncoderKind.h"

using ZuririVEV::Encoder::AudioEncodingProfile;
using ZuririVEV::Encoder::VideoEncodingProfile;

KivGstEncodingProfile::KivGstEncodingProfile(const KivGstEncodingProfile& other)
{
    *this = other;
}

KivGstEncodingProfile& KivGstEncodingProfile::operator=(const KivGstEncodingProfile& other)
{
    // Without this test a self-assignment would clear the very profiles it is about to copy.
    if (this == &other)
        return *this;
    // An assignment leaves an exact deep copy, whatever this set held before.
    mVideoProfiles.clear();
    mAudioProfiles.clear();
    for (const auto& profile : other.mVideoProfiles)
        addVideoProfile(profile.get());
    for (const auto& profile : other.mAudioProfiles)
        addAudioProfile(profile.get());
    return *this;
}

KivGstEncodingProfile::~KivGstEncodingProfile() = default;

bool KivGstEncodingProfile::addVideoProfile(const VideoEncodingProfile* profile)
{
    if (!profile || !VideoEncoderKind::find(profile->getEncoder()))
        return false;
    // The clone belongs to this set; the caller keeps its own profile.
    mVideoProfiles.emplace_back(profile->clone());
    return true;
}

bool KivGstEncodingProfile::addAudioProfile(const AudioEncodingProfile* profile)
{
    if (!profile || !AudioEncoderKind::find(profile->getEncoder()))
        return false;
    mAudioProfiles.emplace_back(profile->clone());
    return true;
}

VideoEncodingProfile* KivGstEncodingProfile::getVideoProfile(unsigned int index) const
{
    // The pointer ends with the set or with the next assignment to it.
    return index < mVideoProfiles.size() ? mVideoProfiles[index].get() : nullptr;
}

AudioEncodingProfile* KivGstEncodingProfile::getAudioProfile(unsigned int index) const
{
    return index < mAudioProfiles.size() ? mAudioProfiles[index].get() : nullptr;
}
