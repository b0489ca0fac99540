/*
 * Defines, for each streaming platform, the texts offered for a stream's settings and three
 * presets named Optimal, Good and Normal. Lists that platforms have in common are kept once at the
 * top, and the video bitrates are cut from one shared ladder while the program starts. That makes
 * the order in this file matter: the ladder and the shared lists must be initialised before the
 * platform constants that read them. Positions are specific to a platform, since the lists start
 * at different entries.
 */
#include "models/StreamingConstants.h"

namespace {

// Every platform's video bitrate list is the part of this ladder from its own first entry.
const QStringList kVideoBitrateLadder = {
    "50.0 Mbps", "40.0 Mbps", "30.0 Mbps", "20.0 Mbps", "19.0 Mbps", "18.0 Mbps", "17.0 Mbps",
    "16.0 Mbps", "15.0 Mbps", "14.0 Mbps", "13.0 Mbps", "12.0 Mbps", "11.0 Mbps", "10.0 Mbps",
    "9.0 Mbps",  "8.5 Mbps",  "8.0 Mbps",  "7.5 Mbps",  "7.0 Mbps",  "6.5 Mbps",  "6.0 Mbps",
    "5.5 Mbps",  "5.0 Mbps",  "4.5 Mbps",  "4.0 Mbps",  "3.5 Mbps",  "3.0 Mbps",  "2.5 Mbps",
    "2.0 Mbps",  "1.5 Mbps",  "1.0 Mbps",  "0.9 Mbps",  "0.8 Mbps",  "0.7 Mbps",  "0.6 Mbps",
    "0.5 Mbps",  "0.4 Mbps",  "0.3 Mbps"};

// Returns the ladder from the given entry down to "0.3 Mbps". The lookup compares whole strings,
// so "5.0 Mbps" does not stop at "15.0 Mbps": it is found at 22, and the result has the remaining
// 16 of the 38 entries. The argument must be spelled exactly as in the ladder, because indexOf
// gives -1 for a text it can't find.
QStringList ladderFrom(const char* first)
{
    return kVideoBitrateLadder.mid(kVideoBitrateLadder.indexOf(QLatin1String(first)));
}

// Has no rate above "60"; "30" is at position 3.
const QStringList kFrameRates = {"60", "59.94", "50", "30", "29.97", "25", "24", "23.98", "20", "15"};
const QStringList kAudioBitrate = {"128 kbps", "96 kbps", "64 kbps"};
// With a single profile, position 0 is the only valid one, and every preset below names it.
const QStringList kH264Profile = {"MAIN"};
const QStringList kIFrame = {"1 seconds", "2 seconds", "3 seconds", "4 seconds", "5 seconds"};
const QStringList kFileFormat = {"mp4", "mkv"};

} // namespace

const QStringList youtubeResolution = {"1920x1080", "1280x720", "848x480", "768x480",
                                       "720x480",   "640x480",  "640x360", "576x360"};
// Starting at the first entry gives the whole ladder, so positions here equal ladder positions:
// "4.5 Mbps" is at 23.
const QStringList youtubeVideoBitrate = ladderFrom("50.0 Mbps");
const QStringList youtubeFps = kFrameRates;
const QStringList youtubeAudioBitrate = kAudioBitrate;
const QStringList youtubeH264Profile = kH264Profile;
const QStringList youtubeIFrame = kIFrame;
const QStringList youtubeFileFormat = kFileFormat;
// The values follow the same order as in the record presets: label, format, size, video bitrate,
// audio bitrate, profile, key-frame interval and frame rate.
const CdnStreamingQualityInfo youtubeHardwareSQOptimal = {"LAB_OPTIMAL", "mp4", "1920x1080", "4.5 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};
const CdnStreamingQualityInfo youtubeHardwareSQGood = {"LAB_GOOD", "mp4", "1280x720", "2.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};
const CdnStreamingQualityInfo youtubeHardwareSQNormal = {"LAB_NORMAL", "mp4", "848x480", "1.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};

// Not strictly sorted by size: 576x360 comes after 352x480. Code must not assume that a later
// entry is smaller.
const QStringList facebookResolution = {
    "1920x1080", "1280x720", "1152x864", "1024x768", "960x540", "800x600", "848x480", "768x480",
    "720x576",   "720x480",  "704x576",  "640x480",  "640x360", "480x576", "480x480", "352x576",
    "352x480",   "576x360",  "352x288",  "352x240",  "320x240", "320x180"};
// The cut shifts the positions: "3.5 Mbps" is at 25 in the ladder and at 3 here.
const QStringList facebookVideoBitrate = ladderFrom("5.0 Mbps");
// Written out because it stops at "30". The rate is at position 0 here and at 3 in kFrameRates, so
// a position can't be carried over from another platform.
const QStringList facebookFps = {"30", "29.97", "25", "24", "23.98", "20", "15"};
const QStringList facebookAudioBitrate = kAudioBitrate;
const QStringList facebookH264Profile = kH264Profile;
const QStringList facebookIFrame = kIFrame;
const QStringList facebookFileFormat = kFileFormat;
// The Facebook presets carry "256 kbps", which the option list does not offer.
const CdnStreamingQualityInfo facebookHardwareSQOptimal = {"LAB_OPTIMAL", "mp4", "1920x1080", "3.5 Mbps", "256 kbps", "MAIN", "2 seconds", "30"};
const CdnStreamingQualityInfo facebookHardwareSQGood = {"LAB_GOOD", "mp4", "1280x720", "2.0 Mbps", "256 kbps", "MAIN", "2 seconds", "30"};
// Besides size and bitrate this level also halves the frame rate to 15, where the Normal presets
// of the other platforms stay at 30.
const CdnStreamingQualityInfo facebookHardwareSQNormal = {"LAB_NORMAL", "mp4", "848x480", "1.0 Mbps", "256 kbps", "MAIN", "2 seconds", "15"};

const QStringList twitchResolution = {
    "1920x1080", "1680x1050", "1440x900", "1360x768", "1280x1024", "1280x800",
    "1280x768",  "1280x720",  "1024x768", "960x540",  "800x600",   "848x480",
    "768x480",   "720x576",   "720x240",  "640x480",  "640x360",   "576x360"};
// Begins at ladder position 16, which leaves 22 entries; "3.5 Mbps" of the Optimal preset is at 9.
const QStringList twitchVideoBitrate = ladderFrom("8.0 Mbps");
const QStringList twitchFps = kFrameRates;
const QStringList twitchAudioBitrate = kAudioBitrate;
const QStringList twitchH264Profile = kH264Profile;
const QStringList twitchIFrame = kIFrame;
const QStringList twitchFileFormat = kFileFormat;
// Uses 3.5 Mbps for 1920x1080, where the YouTube preset has 4.5; the Good and Normal levels are
// equal on both.
const CdnStreamingQualityInfo twitchHardwareSQOptimal = {"LAB_OPTIMAL", "mp4", "1920x1080", "3.5 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};
const CdnStreamingQualityInfo twitchHardwareSQGood = {"LAB_GOOD", "mp4", "1280x720", "2.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};
const CdnStreamingQualityInfo twitchHardwareSQNormal = {"LAB_NORMAL", "mp4", "848x480", "1.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};

// The largest size is 1280x720, so this list has no 1920x1080 for a preset to name.
const QStringList niconicoResolution = {
    "1280x720", "1152x864", "1024x768", "960x540", "800x600", "848x480", "768x480",
    "720x576",  "720x480",  "704x576",  "640x360", "480x576", "480x480", "352x576",
    "352x480",  "576x360",  "352x288",  "352x240", "320x240", "320x180"};
// The shortest of the cuts, 13 entries; "1.0 Mbps" of the presets is at position 5.
const QStringList niconicoVideoBitrate = ladderFrom("3.5 Mbps");
const QStringList niconicoFps = kFrameRates;
// One audio bitrate, so all three presets below have to use "64 kbps" instead of the 128 of most
// platforms.
const QStringList niconicoAudioBitrate = {"64 kbps"};
const QStringList niconicoH264Profile = kH264Profile;
const QStringList niconicoIFrame = kIFrame;
const QStringList niconicoFileFormat = kFileFormat;
// The three levels differ in their label alone: each streams 640x360 at 1.0 Mbps and 30 frames.
const CdnStreamingQualityInfo niconicoHardwareSQOptimal = {"LAB_OPTIMAL", "mp4", "640x360", "1.0 Mbps", "64 kbps", "MAIN", "2 seconds", "30"};
const CdnStreamingQualityInfo niconicoHardwareSQGood = {"LAB_GOOD", "mp4", "640x360", "1.0 Mbps", "64 kbps", "MAIN", "2 seconds", "30"};
const CdnStreamingQualityInfo niconicoHardwareSQNormal = {"LAB_NORMAL", "mp4", "640x360", "1.0 Mbps", "64 kbps", "MAIN", "2 seconds", "30"};

// Equals the Twitch list without 960x540, so entries from 800x600 on sit one place earlier, at 9
// instead of 10.
const QStringList mixerResolution = {
    "1920x1080", "1680x1050", "1440x900", "1360x768", "1280x1024", "1280x800",
    "1280x768",  "1280x720",  "1024x768", "800x600",  "848x480",   "768x480",
    "720x576",   "720x240",   "640x480",  "640x360",  "576x360"};
// Starts one ladder step above the niconico list, so "3.5 Mbps" is at position 1.
const QStringList mixerVideoBitrate = ladderFrom("4.0 Mbps");
const QStringList mixerFps = kFrameRates;
const QStringList mixerAudioBitrate = kAudioBitrate;
const QStringList mixerH264Profile = kH264Profile;
const QStringList mixerIFrame = kIFrame;
const QStringList mixerFileFormat = kFileFormat;
// The three presets have the same values as the Twitch ones.
const CdnStreamingQualityInfo mixerHardwareSQOptimal = {"LAB_OPTIMAL", "mp4", "1920x1080", "3.5 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};
const CdnStreamingQualityInfo mixerHardwareSQGood = {"LAB_GOOD", "mp4", "1280x720", "2.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};
const CdnStreamingQualityInfo mixerHardwareSQNormal = {"LAB_NORMAL", "mp4", "848x480", "1.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};

const QStringList customResolution = {
    "1920x1080", "1680x1050", "1600x1200", "1440x1080", "1440x900", "1366x768", "1360x768",
    "1280x1024", "1280x960",  "1280x800",  "1280x768",  "1280x720", "1152x864", "1024x768",
    "960x540",   "800x600",   "848x480",   "768x480",   "720x576",  "720x480",  "702x576",
    "640x480",   "640x360",   "576x360",   "480x576",   "480x480",  "352x576",  "352x480",
    "352x240",   "320x240",   "320x180"};
// Offers the whole ladder, as YouTube does, and the presets below also equal the YouTube ones.
const QStringList customVideoBitrate = ladderFrom("50.0 Mbps");
const QStringList customFps = kFrameRates;
const QStringList customAudioBitrate = kAudioBitrate;
const QStringList customH264Profile = kH264Profile;
const QStringList customIFrame = kIFrame;
// "flv" is placed between the two shared formats, so "mkv" is at position 2 here and at 1 in
// kFileFormat.
const QStringList customFileFormat = {"mp4", "flv", "mkv"};
const CdnStreamingQualityInfo customHardwareSQOptimal = {"LAB_OPTIMAL", "mp4", "1920x1080", "4.5 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};
const CdnStreamingQualityInfo customHardwareSQGood = {"LAB_GOOD", "mp4", "1280x720", "2.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};
const CdnStreamingQualityInfo customHardwareSQNormal = {"LAB_NORMAL", "mp4", "848x480", "1.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};

// The two lists run in opposite directions: position 0 is "private" here and "EVERYONE" in the
// Facebook list. A position must never be passed from one platform to the other.
const QStringList youtubeStreamingPrivacy = {"private", "public", "unlisted"};
const QStringList facebookStreamingPrivacy = {"EVERYONE", "ALL_FRIENDS", "SELF"};
const QStringList streamingVideoEncoder = {"vtenc_h264"};
