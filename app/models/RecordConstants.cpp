/*
 * Defines the texts offered for each record setting and the ready-made presets that combine them.
 * The lists shared by several models come first and the public constants are built from them.
 * Objects in one source file are initialised from top to bottom, so a shared list has to stay
 * above its first use. The presets repeat the list entries as plain text, so a changed spelling in
 * a list has to be changed in the presets too. Including the header here is needed: a
 * namespace-level const is private to its source file unless an extern declaration comes before
 * it.
 */
#include "models/RecordConstants.h"

namespace {

// Lists that several models share; each constant keeps its own copy.
const QStringList kListA = {"3840x2160", "2560x1440", "2560x1080", "1920x1080",
                            "1280x720",  "720x576",   "720x480",   "640x480"};
// Starts at 1920x1080, with no 4K or 2560-wide entry, but has many more computer display sizes
// than kListA. The same size has different positions in the two: 1280x720 is at 4 in kListA and at
// 12 here.
const QStringList kListB = {"1920x1080", "1920x1035", "1680x1050", "1600x1200", "1600x900",
                            "1440x900",  "1400x1050", "1366x768",  "1360x768",  "1280x1024",
                            "1280x960",  "1280x800",  "1280x720",  "1152x864",  "1024x768",
                            "800x600",   "720x576",   "720x480",   "640x480"};
// Highest rate first, counting from 0: "60" is at 3 and "30" at 6. The rates are texts, so "59.94"
// and "29.97" keep their exact spelling and are compared as strings.
const QStringList kListF = {"240", "144", "120", "60", "59.94", "50", "30",
                            "29.97", "25", "24", "23.98", "20", "15"};
// The one frame rate entry that is not a number. A numeric conversion of it fails, so code that
// turns a rate into a number has to handle this text first.
const QString kVariableRefreshRate = QStringLiteral("VRR(Variable Refresh Rate)");

} // namespace

// The presets below all use "mp4", the entry at position 0.
const QStringList recordFileFormat = {"mp4", "mkv", "mov"};
// Steps shrink on the way down: 10 Mbps down to 20.0, 1 Mbps down to 9.0, 0.5 Mbps down to 0.5,
// then a last entry of 0.3. A position therefore can't be turned into a bitrate by arithmetic; the
// text has to be looked up. For example, position 6 is "60.0 Mbps" and position 18 is "12.0 Mbps".
const QStringList recordVideoBitrate = {
    "120.0 Mbps", "110.0 Mbps", "100.0 Mbps", "90.0 Mbps", "80.0 Mbps", "70.0 Mbps", "60.0 Mbps",
    "50.0 Mbps",  "40.0 Mbps",  "30.0 Mbps",  "20.0 Mbps", "19.0 Mbps", "18.0 Mbps", "17.0 Mbps",
    "16.0 Mbps",  "15.0 Mbps",  "14.0 Mbps",  "13.0 Mbps", "12.0 Mbps", "11.0 Mbps", "10.0 Mbps",
    "9.0 Mbps",   "8.5 Mbps",   "8.0 Mbps",   "7.5 Mbps",  "7.0 Mbps",  "6.5 Mbps",  "6.0 Mbps",
    "5.5 Mbps",   "5.0 Mbps",   "4.5 Mbps",   "4.0 Mbps",  "3.5 Mbps",  "3.0 Mbps",  "2.5 Mbps",
    "2.0 Mbps",   "1.5 Mbps",   "1.0 Mbps",   "0.5 Mbps",  "0.3 Mbps"};
const QStringList recordAudioBitrate = {"256 kbps", "192 kbps", "128 kbps", "96 kbps", "64 kbps"};
// The H.264 presets use "MAIN", which is at position 1 here but at position 0 in the H.265 list. A
// position kept for one codec must not be reused for the other.
const QStringList recordH264Profile = {"HIGH", "MAIN", "BASELINE"};
const QStringList recordH265Profile = {"MAIN"};
// The number is part of the text, "1 seconds" included; the presets match "2 seconds", at position
// 1.
const QStringList recordIFrame = {"1 seconds", "2 seconds", "3 seconds", "4 seconds", "5 seconds"};
const QStringList recordFps = kListF;
const QStringList recordVideoEncoderPassThrought = {"vtenc_h264", "vtenc_h265", "pass_through"};

// Holds sizes the per-model lists lack, such as 848x480 at position 20, which the Low presets
// without a model code use.
const QStringList multiModeRecordResolution = {
    "3840x2160", "2560x1440", "2560x1080", "1920x1080", "1680x1050", "1600x1200", "1600x900",
    "1440x1080", "1440x900",  "1400x1050", "1366x768",  "1360x768",  "1280x1024", "1280x960",
    "1280x800",  "1280x768",  "1280x720",  "1152x864",  "1024x768",  "960x540",   "848x480",
    "800x600",   "768x480",   "720x576",   "720x480",   "704x576",   "640x480",   "640x360",
    "576x360",   "480x576",   "480x480",   "352x576",   "352x480",   "352x288",   "352x240",
    "320x240",   "320x180"};
const QStringList multiModeRecordFramerate = kListF;

// A short list of four sizes, so 720x576 is at position 2 here but at 5 in kListA.
const QStringList rd4xRecordResolution = {"1920x1080", "1280x720", "720x576", "720x480"};
const QStringList lb2xRecordResolution = {"1920x1080", "1600x1200", "1280x1024", "1280x720", "1024x768",
                                          "800x600",   "720x576",   "720x480",   "640x480"};
const QStringList lb27RecordResolution = kListA;
const QStringList rt60BRecordResolution = kListA;
// The extra entry is appended at the end, at position 13, so that the numeric rates keep the
// positions they have in kListF.
const QStringList rt60BRecordFps = kListF + QStringList{kVariableRefreshRate};
const QStringList sc52RecordResolution = kListB;
const QStringList sc54RecordResolution = kListB;
const QStringList sc52ERecordResolution = kListB;
const QStringList sc56RecordResolution = kListB;
const QStringList sc74RecordResolution = kListA;
const QStringList sc76RecordResolution = kListA;
const QStringList rt61RecordResolution = kListA;
// Written out because it lacks the "240" and "144" of kListF. Every shared rate thus sits two
// places earlier: "60" is at 1 here and at 3 in rt60BRecordFps, and the variable rate is at 11
// instead of 13.
const QStringList rt61RecordFps = {"120", "60", "59.94", "50", "30", "29.97",
                                   "25",  "24", "23.98", "20", "15", kVariableRefreshRate};
const QStringList rt62RecordResolution = kListA;
// Has the numeric rates only, without the variable rate entry that rt60B and rt61 offer.
const QStringList rt62RecordFps = kListF;

// label, format, resolution, video bitrate, audio bitrate, profile, key-frame interval, frame rate
const RecordQualityInfo vtencH264RecordQHigh = {"LAB_OPTIMAL", "mp4", "1920x1080", "60.0 Mbps", "256 kbps", "MAIN", "2 seconds", "30"};
const RecordQualityInfo vtencH264RecordQMedium = {"LAB_GOOD", "mp4", "1280x720", "30.0 Mbps", "192 kbps", "MAIN", "2 seconds", "30"};
const RecordQualityInfo vtencH264RecordQLow = {"LAB_NORMAL", "mp4", "848x480", "12.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};
// Each H.265 preset has a lower video bitrate than the H.264 preset of the same model and level,
// here 40.0 against 60.0 Mbps, with size, audio and frame rate unchanged.
const RecordQualityInfo vtencH265RecordQHigh = {"LAB_OPTIMAL", "mp4", "1920x1080", "40.0 Mbps", "256 kbps", "MAIN", "2 seconds", "30"};
const RecordQualityInfo vtencH265RecordQMedium = {"LAB_GOOD", "mp4", "1280x720", "20.0 Mbps", "192 kbps", "MAIN", "2 seconds", "30"};
const RecordQualityInfo vtencH265RecordQLow = {"LAB_NORMAL", "mp4", "848x480", "10.0 Mbps", "128 kbps", "MAIN", "2 seconds", "30"};
// The High level trades frame rate for size: 3840x2160 at 30, while the Medium level below it
// records 1920x1080 at 60.
const RecordQualityInfo lb27VtencH264RecordQHigh = {"LAB_OPTIMAL", "mp4", "3840x2160", "120.0 Mbps", "256 kbps", "MAIN", "2 seconds", "30"};
const RecordQualityInfo lb27VtencH264RecordQMedium = {"LAB_GOOD", "mp4", "1920x1080", "60.0 Mbps", "256 kbps", "MAIN", "2 seconds", "60"};
const RecordQualityInfo lb27VtencH264RecordQLow = {"LAB_NORMAL", "mp4", "1280x720", "30.0 Mbps", "192 kbps", "MAIN", "2 seconds", "30"};
const RecordQualityInfo lb27VtencH265RecordQHigh = {"LAB_OPTIMAL", "mp4", "3840x2160", "80.0 Mbps", "256 kbps", "MAIN", "2 seconds", "30"};
const RecordQualityInfo lb27VtencH265RecordQMedium = {"LAB_GOOD", "mp4", "1920x1080", "40.0 Mbps", "256 kbps", "MAIN", "2 seconds", "60"};
const RecordQualityInfo lb27VtencH265RecordQLow = {"LAB_NORMAL", "mp4", "1280x720", "18.0 Mbps", "192 kbps", "MAIN", "2 seconds", "30"};
// The six rt60B presets have the same values as the six lb27 ones, but they are separate objects,
// so a change to one model has to be repeated if both are to stay alike.
const RecordQualityInfo rt60BVtencH264RecordQHigh = {"LAB_OPTIMAL", "mp4", "3840x2160", "120.0 Mbps", "256 kbps", "MAIN", "2 seconds", "30"};
const RecordQualityInfo rt60BVtencH264RecordQMedium = {"LAB_GOOD", "mp4", "1920x1080", "60.0 Mbps", "256 kbps", "MAIN", "2 seconds", "60"};
const RecordQualityInfo rt60BVtencH264RecordQLow = {"LAB_NORMAL", "mp4", "1280x720", "30.0 Mbps", "192 kbps", "MAIN", "2 seconds", "30"};
const RecordQualityInfo rt60BVtencH265RecordQHigh = {"LAB_OPTIMAL", "mp4", "3840x2160", "80.0 Mbps", "256 kbps", "MAIN", "2 seconds", "30"};
const RecordQualityInfo rt60BVtencH265RecordQMedium = {"LAB_GOOD", "mp4", "1920x1080", "40.0 Mbps", "256 kbps", "MAIN", "2 seconds", "60"};
const RecordQualityInfo rt60BVtencH265RecordQLow = {"LAB_NORMAL", "mp4", "1280x720", "18.0 Mbps", "192 kbps", "MAIN", "2 seconds", "30"};
// Differs from vtencH264RecordQHigh only in the frame rate, 60 instead of 30; the H.265 one below
// differs from its counterpart in the same way.
const RecordQualityInfo rt61VtencH264RecordQHigh = {"LAB_OPTIMAL", "mp4", "1920x1080", "60.0 Mbps", "256 kbps", "MAIN", "2 seconds", "60"};
const RecordQualityInfo rt61VtencH265RecordQHigh = {"LAB_OPTIMAL", "mp4", "1920x1080", "40.0 Mbps", "256 kbps", "MAIN", "2 seconds", "60"};
// Differs from the rt60B High preset only in recording 3840x2160 at 60 instead of 30, with the
// same 120.0 Mbps. The Medium and Low levels match those of rt60B.
const RecordQualityInfo rt62VtencH264RecordQHigh = {"LAB_OPTIMAL", "mp4", "3840x2160", "120.0 Mbps", "256 kbps", "MAIN", "2 seconds", "60"};
const RecordQualityInfo rt62VtencH264RecordQMedium = {"LAB_GOOD", "mp4", "1920x1080", "60.0 Mbps", "256 kbps", "MAIN", "2 seconds", "60"};
const RecordQualityInfo rt62VtencH264RecordQLow = {"LAB_NORMAL", "mp4", "1280x720", "30.0 Mbps", "192 kbps", "MAIN", "2 seconds", "30"};
const RecordQualityInfo rt62VtencH265RecordQHigh = {"LAB_OPTIMAL", "mp4", "3840x2160", "80.0 Mbps", "256 kbps", "MAIN", "2 seconds", "60"};
const RecordQualityInfo rt62VtencH265RecordQMedium = {"LAB_GOOD", "mp4", "1920x1080", "40.0 Mbps", "256 kbps", "MAIN", "2 seconds", "60"};
const RecordQualityInfo rt62VtencH265RecordQLow = {"LAB_NORMAL", "mp4", "1280x720", "18.0 Mbps", "192 kbps", "MAIN", "2 seconds", "30"};
