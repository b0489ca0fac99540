#pragma once

#include "core/types/KivGstTypes.h"

#include <QList>

// One video track of a media: its codec, picture size and bit rate.
struct KivGstVideoTrack {
    MEDIA_CODEC codec = MEDIA_CODEC_UNKNOWN;
    int width = 0;
    int height = 0;
    int bitRate = 0;
};

// One audio track of a media: its codec and bit rate.
struct KivGstAudioTrack {
    MEDIA_CODEC codec = MEDIA_CODEC_UNKNOWN;
    int bitRate = 0;
};

// What a media holds: its container, its length and its tracks, each kind in stream order.
// The record owns its track objects; a copy owns copies of them.
class KivGstMediaInfo {
public:
    KivGstMediaInfo() = default;
    KivGstMediaInfo(const KivGstMediaInfo& other);
    KivGstMediaInfo& operator=(const KivGstMediaInfo& other);
    ~KivGstMediaInfo();

    int getVideoTrackCount() const { return int(mVideoTracks.size()); }
    int getAudioTrackCount() const { return int(mAudioTracks.size()); }
    // Null for an index outside the list; the track stays the record's.
    KivGstVideoTrack* getVideoTrack(int index) const;
    KivGstAudioTrack* getAudioTrack(int index) const;
    // Takes ownership of the track.
    void appendVideoTrack(KivGstVideoTrack* track) { mVideoTracks.append(track); }
    void appendAudioTrack(KivGstAudioTrack* track) { mAudioTracks.append(track); }
    void clear();

    MEDIA_FORMAT format = MEDIA_FORMAT_UNKNOWN;
    int duration = 0;

private:
    QList<KivGstVideoTrack*> mVideoTracks;
    QList<KivGstAudioTrack*> mAudioTracks;
};
