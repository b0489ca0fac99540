/*
 * Declares the stream option lists and presets, one block per platform with the same set of
 * constants in each, so that code can pick a block by platform and treat them alike. The source
 * file must include this header, since the extern declarations are what make its const objects
 * visible to the rest of the program. They are filled before main in an order not fixed between
 * source files, so other global objects must not read them while being initialised.
 */
#pragma once

#include "models/QualityInfo.h"

#include <QStringList>

// Per streaming platform: the choices of a stream quality profile and three factory presets.
// Restream accounts use the YouTube tables, Facebook RTMP accounts the Facebook ones.

extern const QStringList youtubeResolution;
// Highest bitrate first; this list and customVideoBitrate start at 50.0 Mbps, the other platforms
// lower.
extern const QStringList youtubeVideoBitrate;
extern const QStringList youtubeFps;
extern const QStringList youtubeAudioBitrate;
extern const QStringList youtubeH264Profile;
extern const QStringList youtubeIFrame;
extern const QStringList youtubeFileFormat;
// The presets hold texts and not positions, so their place in a list has to be searched for, and
// the search can come back empty.
extern const CdnStreamingQualityInfo youtubeHardwareSQOptimal;
extern const CdnStreamingQualityInfo youtubeHardwareSQGood;
extern const CdnStreamingQualityInfo youtubeHardwareSQNormal;

extern const QStringList facebookResolution;
extern const QStringList facebookVideoBitrate;
// Ends at 30 on the high side, unlike the other platforms, whose lists start at 60.
extern const QStringList facebookFps;
extern const QStringList facebookAudioBitrate;
extern const QStringList facebookH264Profile;
extern const QStringList facebookIFrame;
extern const QStringList facebookFileFormat;
extern const CdnStreamingQualityInfo facebookHardwareSQOptimal;
extern const CdnStreamingQualityInfo facebookHardwareSQGood;
extern const CdnStreamingQualityInfo facebookHardwareSQNormal;

extern const QStringList twitchResolution;
extern const QStringList twitchVideoBitrate;
extern const QStringList twitchFps;
extern const QStringList twitchAudioBitrate;
extern const QStringList twitchH264Profile;
extern const QStringList twitchIFrame;
extern const QStringList twitchFileFormat;
extern const CdnStreamingQualityInfo twitchHardwareSQOptimal;
extern const CdnStreamingQualityInfo twitchHardwareSQGood;
extern const CdnStreamingQualityInfo twitchHardwareSQNormal;

extern const QStringList niconicoResolution;
extern const QStringList niconicoVideoBitrate;
extern const QStringList niconicoFps;
// Has one entry, so 0 is its only valid position.
extern const QStringList niconicoAudioBitrate;
extern const QStringList niconicoH264Profile;
extern const QStringList niconicoIFrame;
extern const QStringList niconicoFileFormat;
// The three niconico presets share one size and bitrate; choosing another level changes just the
// label.
extern const CdnStreamingQualityInfo niconicoHardwareSQOptimal;
extern const CdnStreamingQualityInfo niconicoHardwareSQGood;
extern const CdnStreamingQualityInfo niconicoHardwareSQNormal;

extern const QStringList mixerResolution;
extern const QStringList mixerVideoBitrate;
extern const QStringList mixerFps;
extern const QStringList mixerAudioBitrate;
extern const QStringList mixerH264Profile;
extern const QStringList mixerIFrame;
extern const QStringList mixerFileFormat;
extern const CdnStreamingQualityInfo mixerHardwareSQOptimal;
extern const CdnStreamingQualityInfo mixerHardwareSQGood;
extern const CdnStreamingQualityInfo mixerHardwareSQNormal;

extern const QStringList customResolution;
extern const QStringList customVideoBitrate;
extern const QStringList customFps;
extern const QStringList customAudioBitrate;
extern const QStringList customH264Profile;
extern const QStringList customIFrame;
// Has an "flv" entry that the other platforms' lists lack.
extern const QStringList customFileFormat;
extern const CdnStreamingQualityInfo customHardwareSQOptimal;
extern const CdnStreamingQualityInfo customHardwareSQGood;
extern const CdnStreamingQualityInfo customHardwareSQNormal;

// The privacy states of a broadcast, as each platform names them.
extern const QStringList youtubeStreamingPrivacy;
// Starts with the widest audience, whereas the YouTube list starts with the narrowest, so a
// default of 0 means something different on each.
extern const QStringList facebookStreamingPrivacy;
// The stream encoders; an account stores a position in this list.
extern const QStringList streamingVideoEncoder;
