/*
 * Gives the media record deep-copy semantics over its lists of raw track pointers. Copy
 * construction goes through assignment, and assignment and destruction both release tracks through
 * clear.
 */
#include "core/param/KivGstMediaInfo.h"

KivGstMediaInfo::KivGstMediaInfo(const KivGstMediaInfo& other)
{
    *this = other;
}

KivGstMediaInfo& KivGstMediaInfo::operator=(const KivGstMediaInfo& other)
{
    // Without this check, clear would delete the very tracks about to be copied.
    if (this == &other)
        return *this;
    clear();
    format = other.format;
    duration = other.duration;
    // Each entry is dereferenced, so the lists must hold no null pointers.
    for (const KivGstVideoTrack* track : other.mVideoTracks)
        mVideoTracks.append(new KivGstVideoTrack(*track));
    for (const KivGstAudioTrack* track : other.mAudioTracks)
        mAudioTracks.append(new KivGstAudioTrack(*track));
    return *this;
}

KivGstMediaInfo::~KivGstMediaInfo()
{
    clear();
}

KivGstVideoTrack* KivGstMediaInfo::getVideoTrack(int index) const
{
    return index >= 0 && index < mVideoTracks.size() ? mVideoTracks.at(index) : nullptr;
}

KivGstAudioTrack* KivGstMediaInfo::getAudioTrack(int index) const
{
    return index >= 0 && index < mAudioTracks.size() ? mAudioTracks.at(index) : nullptr;
}

// Deletes the tracks, so pointers handed out earlier dangle; format and duration keep their
// values.
void KivGstMediaInfo::clear()
{
    qDeleteAll(mVideoTracks);
    qDeleteAll(mAudioTracks);
    mVideoTracks.clear();
    mAudioTracks.clear();
}
