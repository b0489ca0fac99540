/*
 * Pins the choice lists, presets and name texts for recording and streaming to literal strings and
 * counts, so an edit to one of these tables has to be matched here. Two tests also tie tables to
 * each other: they walk rows that pair presets with the lists of their model or platform and look
 * the preset's values up there. Matching is by exact text, so a value spelled one way in a preset
 * and another way in its list counts as missing. The tests share no state and can run in any
 * order.
 */
#include "models/PlatformConstants.h"
#include "models/RecordConstants.h"
#include "models/StreamingConstants.h"

#include <gtest/gtest.h>

namespace {

// Gives a failure message the whole list as one text, such as "0.5 Mbps|0.3 Mbps", so a wrong
// count also shows which entries are there.
std::string joined(const QStringList& list)
{
    return list.join(QLatin1Char('|')).toStdString();
}

} // namespace

TEST(RecordConstantsTest, ListsHaveTheirSizesEndsAndOddEntries)
{
    EXPECT_EQ(recordVideoBitrate.size(), 40);
    // With 40 entries, mid(38) is exactly the last two, so this also fixes the step from 0.5 to
    // 0.3.
    EXPECT_EQ(recordVideoBitrate.mid(38), QStringList({"0.5 Mbps", "0.3 Mbps"}));
    EXPECT_TRUE(recordVideoBitrate.contains("10.0 Mbps"));
    EXPECT_FALSE(recordVideoBitrate.contains("0.4 Mbps"));
    EXPECT_EQ(recordIFrame.first(), QStringLiteral("1 seconds"));
    EXPECT_EQ(recordFps.size(), 13);
    EXPECT_EQ(multiModeRecordFramerate, recordFps);
    EXPECT_EQ(multiModeRecordResolution.size(), 37);
    EXPECT_TRUE(multiModeRecordResolution.contains("704x576"));
    EXPECT_FALSE(multiModeRecordResolution.contains("1920x1035"));
    EXPECT_EQ(sc52RecordResolution.size(), 19);
    EXPECT_EQ(sc52RecordResolution.mid(0, 2), QStringList({"1920x1080", "1920x1035"}));
    EXPECT_EQ(rt60BRecordFps.size(), 14);
    // The VRR entry has to stay last in the rt60B and rt61 lists, while the rt62 list must not
    // have it.
    EXPECT_EQ(rt60BRecordFps.last(), QStringLiteral("VRR(Variable Refresh Rate)"));
    EXPECT_EQ(rt61RecordFps.size(), 12);
    EXPECT_EQ(rt61RecordFps.first(), QStringLiteral("120"));
    EXPECT_EQ(rt61RecordFps.last(), QStringLiteral("VRR(Variable Refresh Rate)"));
    EXPECT_FALSE(rt62RecordFps.contains("VRR(Variable Refresh Rate)"));
    EXPECT_EQ(recordVideoEncoderPassThrought, QStringList({"vtenc_h264", "vtenc_h265", "pass_through"}));
}

TEST(RecordConstantsTest, EveryPresetValueIsAChoiceOfItsModel)
{
    // Each row pairs a preset with the lists its values must come from, held as references to the
    // constants. Resolution and frame rate lists follow the model, the profile list follows the
    // codec, and a preset is covered only once it has a row here.
    const struct {
        const char* name;
        const RecordQualityInfo& preset;
        const QStringList& resolutions;
        const QStringList& frameRates;
        const QStringList& profiles;
    } cases[] = {
        {"vtencH264RecordQHigh", vtencH264RecordQHigh, multiModeRecordResolution, recordFps, recordH264Profile},
        {"vtencH264RecordQMedium", vtencH264RecordQMedium, multiModeRecordResolution, recordFps, recordH264Profile},
        {"vtencH264RecordQLow", vtencH264RecordQLow, multiModeRecordResolution, recordFps, recordH264Profile},
        {"vtencH265RecordQHigh", vtencH265RecordQHigh, multiModeRecordResolution, recordFps, recordH265Profile},
        {"vtencH265RecordQMedium", vtencH265RecordQMedium, multiModeRecordResolution, recordFps, recordH265Profile},
        {"vtencH265RecordQLow", vtencH265RecordQLow, multiModeRecordResolution, recordFps, recordH265Profile},
        {"lb27VtencH264RecordQHigh", lb27VtencH264RecordQHigh, lb27RecordResolution, recordFps, recordH264Profile},
        {"lb27VtencH265RecordQLow", lb27VtencH265RecordQLow, lb27RecordResolution, recordFps, recordH265Profile},
        {"rt60BVtencH264RecordQMedium", rt60BVtencH264RecordQMedium, rt60BRecordResolution, rt60BRecordFps, recordH264Profile},
        {"rt60BVtencH265RecordQHigh", rt60BVtencH265RecordQHigh, rt60BRecordResolution, rt60BRecordFps, recordH265Profile},
        {"rt61VtencH264RecordQHigh", rt61VtencH264RecordQHigh, rt61RecordResolution, rt61RecordFps, recordH264Profile},
        {"rt61VtencH265RecordQHigh", rt61VtencH265RecordQHigh, rt61RecordResolution, rt61RecordFps, recordH265Profile},
        {"rt62VtencH264RecordQHigh", rt62VtencH264RecordQHigh, rt62RecordResolution, rt62RecordFps, recordH264Profile},
        {"rt62VtencH264RecordQLow", rt62VtencH264RecordQLow, rt62RecordResolution, rt62RecordFps, recordH264Profile},
        {"rt62VtencH265RecordQMedium", rt62VtencH265RecordQMedium, rt62RecordResolution, rt62RecordFps, recordH265Profile},
    };
    for (const auto& c : cases) {
        // contains() compares whole entries, so a preset with "10 Mbps" would miss the list's
        // "10.0 Mbps". The name is streamed because a failed line could belong to any row.
        EXPECT_TRUE(recordFileFormat.contains(c.preset.fileFormat)) << c.name;
        EXPECT_TRUE(c.resolutions.contains(c.preset.resolution)) << c.name;
        EXPECT_TRUE(recordVideoBitrate.contains(c.preset.videoBitrate)) << c.name;
        EXPECT_TRUE(recordAudioBitrate.contains(c.preset.audioBitrate)) << c.name;
        EXPECT_TRUE(c.profiles.contains(c.preset.profile)) << c.name;
        EXPECT_TRUE(recordIFrame.contains(c.preset.iFrame)) << c.name;
        EXPECT_TRUE(c.frameRates.contains(c.preset.fps)) << c.name;
    }
}

TEST(RecordConstantsTest, ModelSetsDifferWhereTheyShould)
{
    // lb27 and rt60B have separate constants that must stay equal, so a change to one of these
    // presets needs the same change in its twin.
    EXPECT_EQ(lb27VtencH264RecordQHigh, rt60BVtencH264RecordQHigh);
    EXPECT_EQ(lb27VtencH265RecordQLow, rt60BVtencH265RecordQLow);
    EXPECT_EQ(rt62VtencH264RecordQHigh.fps, QStringLiteral("60"));
    EXPECT_EQ(lb27VtencH264RecordQHigh.fps, QStringLiteral("30"));
    // Changes a copy, so the shared constant keeps its own fps. With fps set to 30 the two presets
    // must compare equal, so no other compared field may differ between them.
    RecordQualityInfo rt62High = rt62VtencH265RecordQHigh;
    rt62High.fps = QStringLiteral("30");
    EXPECT_EQ(rt62High, lb27VtencH265RecordQHigh);
    EXPECT_EQ(vtencH264RecordQHigh.label, QStringLiteral("LAB_OPTIMAL"));
    EXPECT_EQ(vtencH264RecordQMedium.label, QStringLiteral("LAB_GOOD"));
    EXPECT_EQ(vtencH264RecordQLow.label, QStringLiteral("LAB_NORMAL"));
}

TEST(StreamingConstantsTest, BitrateListsRunFromTheirFirstEntryToTheLadderEnd)
{
    // Every list ends at 0.3 Mbps, so a lower first entry goes with a shorter list: mixer starts
    // at 4.0 with 14 entries, niconico at 3.5 with 13.
    const struct {
        const char* platform;
        const QStringList& list;
        int size;
        const char* first;
    } cases[] = {
        {"youtube", youtubeVideoBitrate, 38, "50.0 Mbps"}, {"facebook", facebookVideoBitrate, 16, "5.0 Mbps"},
        {"twitch", twitchVideoBitrate, 22, "8.0 Mbps"},    {"niconico", niconicoVideoBitrate, 13, "3.5 Mbps"},
        {"mixer", mixerVideoBitrate, 14, "4.0 Mbps"},      {"custom", customVideoBitrate, 38, "50.0 Mbps"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.list.size(), c.size) << c.platform << ": " << joined(c.list);
        // As a std::string the entry is compared with the const char* by its characters. first()
        // and last() need a list that is not empty.
        EXPECT_EQ(c.list.first().toStdString(), c.first) << c.platform;
        EXPECT_EQ(c.list.last(), QStringLiteral("0.3 Mbps")) << c.platform;
    }
    EXPECT_TRUE(youtubeVideoBitrate.contains("10.0 Mbps"));
    EXPECT_TRUE(youtubeVideoBitrate.contains("0.9 Mbps"));
}

TEST(StreamingConstantsTest, EveryPresetValueIsAChoiceOfItsPlatformButFacebookAudio)
{
    // One platform's lists with the presets that must draw on them. The presets member is only a
    // view of an array of pointers, which lives as long as the platforms array because the rows
    // are brace-initialised in place. Passing the list through a constructor would leave that view
    // dangling.
    struct Platform {
        const char* name;
        const QStringList& resolutions;
        const QStringList& bitrates;
        const QStringList& frameRates;
        const QStringList& audio;
        const QStringList& profiles;
        const QStringList& iFrames;
        const QStringList& formats;
        std::initializer_list<const CdnStreamingQualityInfo*> presets;
    };
    const Platform platforms[] = {
        {"youtube", youtubeResolution, youtubeVideoBitrate, youtubeFps, youtubeAudioBitrate, youtubeH264Profile,
         youtubeIFrame, youtubeFileFormat, {&youtubeHardwareSQOptimal, &youtubeHardwareSQGood, &youtubeHardwareSQNormal}},
        {"facebook", facebookResolution, facebookVideoBitrate, facebookFps, facebookAudioBitrate, facebookH264Profile,
         facebookIFrame, facebookFileFormat, {&facebookHardwareSQOptimal, &facebookHardwareSQGood, &facebookHardwareSQNormal}},
        {"twitch", twitchResolution, twitchVideoBitrate, twitchFps, twitchAudioBitrate, twitchH264Profile,
         twitchIFrame, twitchFileFormat, {&twitchHardwareSQOptimal, &twitchHardwareSQGood, &twitchHardwareSQNormal}},
        {"niconico", niconicoResolution, niconicoVideoBitrate, niconicoFps, niconicoAudioBitrate, niconicoH264Profile,
         niconicoIFrame, niconicoFileFormat, {&niconicoHardwareSQOptimal, &niconicoHardwareSQGood, &niconicoHardwareSQNormal}},
        {"mixer", mixerResolution, mixerVideoBitrate, mixerFps, mixerAudioBitrate, mixerH264Profile, mixerIFrame,
         mixerFileFormat, {&mixerHardwareSQOptimal, &mixerHardwareSQGood, &mixerHardwareSQNormal}},
        {"custom", customResolution, customVideoBitrate, customFps, customAudioBitrate, customH264Profile,
         customIFrame, customFileFormat, {&customHardwareSQOptimal, &customHardwareSQGood, &customHardwareSQNormal}},
    };
    for (const Platform& p : platforms) {
        // Matched with the presets by position, so a row must list them as optimal, good, normal.
        // A fourth preset would need a fourth label, or the index would run past the end.
        const QStringList labels = {"LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL"};
        int i = 0;
        for (const CdnStreamingQualityInfo* preset : p.presets) {
            EXPECT_EQ(preset->label, labels[i++]) << p.name;
            EXPECT_TRUE(p.resolutions.contains(preset->resolution)) << p.name;
            EXPECT_TRUE(p.bitrates.contains(preset->videoBitrate)) << p.name;
            EXPECT_TRUE(p.frameRates.contains(preset->fps)) << p.name;
            EXPECT_TRUE(p.profiles.contains(preset->h264Profile)) << p.name;
            EXPECT_TRUE(p.iFrames.contains(preset->iFrame)) << p.name;
            EXPECT_TRUE(p.formats.contains(preset->fileFormat)) << p.name;
            // Wrapped so that the characters are compared; == on two const char* would compare
            // addresses.
            const bool isFacebook = QLatin1String(p.name) == QLatin1String("facebook");
            // Turns the check round for Facebook: the audio bitrate of its presets must not be in
            // its list. Adding the optimal preset's 256 kbps to facebookAudioBitrate, for example,
            // would fail here.
            EXPECT_EQ(p.audio.contains(preset->audioBitrate), !isFacebook) << p.name;
        }
    }
    EXPECT_EQ(facebookHardwareSQNormal.fps, QStringLiteral("15"));
    EXPECT_EQ(facebookHardwareSQOptimal.audioBitrate, QStringLiteral("256 kbps"));
}

TEST(StreamingConstantsTest, ListsKeepTheirOwnOrderAndOddEntries)
{
    EXPECT_EQ(youtubeResolution.size(), 8);
    EXPECT_EQ(facebookResolution.size(), 22);
    EXPECT_EQ(twitchResolution.size(), 18);
    EXPECT_EQ(niconicoResolution.size(), 20);
    EXPECT_EQ(mixerResolution.size(), 17);
    EXPECT_EQ(customResolution.size(), 31);
    EXPECT_TRUE(twitchResolution.contains("720x240"));
    EXPECT_FALSE(twitchResolution.contains("720x480"));
    EXPECT_TRUE(customResolution.contains("702x576"));
    EXPECT_FALSE(customResolution.contains("352x288"));
    // Pins neighbours and not positions. If 848x480 were missing, the left side would be -1, which
    // the right side cannot be, as it is at least 0.
    EXPECT_EQ(facebookResolution.indexOf("848x480"), facebookResolution.indexOf("800x600") + 1);
    EXPECT_EQ(customFileFormat, QStringList({"mp4", "flv", "mkv"}));
    EXPECT_EQ(facebookFps.size(), 7);
    // Comparing a whole list fixes count, order and spelling at once.
    EXPECT_EQ(niconicoAudioBitrate, QStringList({"64 kbps"}));
    EXPECT_EQ(streamingVideoEncoder, QStringList({"vtenc_h264"}));
    EXPECT_EQ(youtubeStreamingPrivacy, QStringList({"private", "public", "unlisted"}));
    EXPECT_EQ(facebookStreamingPrivacy, QStringList({"EVERYONE", "ALL_FRIENDS", "SELF"}));
}

TEST(PlatformConstantsTest, NamesKeysAndSortKeysAreTheStoredTexts)
{
    EXPECT_EQ(YOUTUBE, QStringLiteral("Youtube"));
    EXPECT_EQ(NICONICO, QStringLiteral("Niconico"));
    EXPECT_EQ(RESTREAM, QStringLiteral("Restream.io"));
    EXPECT_EQ(KEY_HARDWARE_SQ, QStringLiteral("HardwareSQ"));
    EXPECT_EQ(KEY_SQ_FILE_NAME, QStringLiteral("FileName"));
    EXPECT_EQ(KEY_SQ_FPS, QStringLiteral("FPS"));
    // Position counts as well as spelling: the playback list's sort test picks size as field 3 and
    // length as field 4, the places ByFileSize and ByFileVideoLength have here.
    EXPECT_EQ(orderByFile, QStringList({"ByFileCreateDate", "ByFileName", "ByFileFormat", "ByFileSize",
                                        "ByFileVideoLength"}));
    EXPECT_EQ(orderByIncrDecr, QStringList({"ByIncreasingly", "ByDecreasing"}));
}
