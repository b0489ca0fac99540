/*
 * Checks the rules behind post-editing that need no window and no render: where new clips land,
 * how output files are named, how sizes, rates and durations read, what the encoder is told, and
 * what survives in the settings file. Most checks are tables of cases whose failure message names
 * the row. Clip tests build a film with mediaWith and read it back through spans. Naming tests
 * create real files in a temporary folder, because the chosen name depends on what is on disk.
 * Settings tests share a fixture that builds a new environment for each test, so stored values do
 * not carry over.
 */
#include "postediting/KIVMedia.h"
#include "postediting/OutputProfiles.h"
#include "postediting/PostEditingSettings.h"
#include "postediting/PostEditingText.h"

#include "core/types/KivGstFrameRate.h"
#include "foundation/SettingFiles.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "support/AppTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Positions are milliseconds and a clip's end is the last position it covers. Nothing here checks
// the spans, so a case must pass them in order and without overlap if that is the state it wants
// to start from.
std::unique_ptr<KIVMedia> mediaWith(qint64 duration, const QList<QPair<qint64, qint64>>& clips)
{
    auto media = std::make_unique<KIVMedia>();
    media->duration = duration;
    for (const auto& [start, end] : clips)
        media->clips.append(new KIVClip{-1, -1, start, end});
    return media;
}

// Copies the clips out as plain pairs, so that a comparison looks at positions and order.
// Comparing the clip lists themselves would compare pointers.
QList<QPair<qint64, qint64>> spans(const KIVMedia& media)
{
    QList<QPair<qint64, qint64>> out;
    for (const KIVClip* clip : media.clips)
        out.append({clip->start, clip->end});
    return out;
}

} // namespace

// The returned index is where the clip sits in the list. It is also 0 when nothing was added, so
// the list has to be compared as well to tell that from an insertion at the front.
TEST(KIVMediaTest, NewClipsArePlacedAroundTheExistingOnes)
{
    struct Case {
        const char* name;
        qint64 duration;
        QList<QPair<qint64, qint64>> before;
        qint64 start;
        qint64 length;
        qint64 index;
        QList<QPair<qint64, qint64>> after;
    };
    // Ends are inclusive, so a 10000 ms film stops at 9999: 9000 + 2000 is cut to 9999. A start
    // inside a clip moves to that clip's end + 1: 2000 becomes 3001, and with length 500 the end
    // is 3501. If 3001 is taken too, the search goes on to 4001. A clip that would run into the
    // next one ends just before it, 8000 - 1 = 7999.
    const QList<Case> cases = {
        {"first clip clamped to the film", 10000, {}, 9000, 2000, 0, {{9000, 9999}}},
        {"first clip at the very end is kept", 10000, {}, 9999, 2000, 0, {{9999, 9999}}},
        {"inside a clip starts after it", 10000, {{1000, 3000}}, 2000, 500, 1, {{1000, 3000}, {3001, 3501}}},
        {"after two touching clips", 10000, {{1000, 3000}, {3001, 4000}}, 2000, 500, 2,
         {{1000, 3000}, {3001, 4000}, {4001, 4501}}},
        {"stops before the next clip", 10000, {{8000, 9000}}, 7000, 2000, 0, {{7000, 7999}, {8000, 9000}}},
        {"no room left adds nothing", 10000, {{0, 9999}}, 500, 2000, 0, {{0, 9999}}},
    };
    for (const Case& c : cases) {
        auto media = mediaWith(c.duration, c.before);
        EXPECT_EQ(media->createNewClip(c.start, c.length), c.index) << c.name;
        EXPECT_EQ(spans(*media), c.after) << c.name;
    }
}

// In the preview each clip begins at the very value where the one before it ended, with no step of
// one. Lengths are end - start: 3000 - 1000 = 2000, then 6000 - 5000 = 1000, so the second clip
// covers 2000 to 3000 and the total is 3000.
TEST(KIVMediaTest, PreviewMappingLaysClipsBackToBack)
{
    auto media = mediaWith(10000, {{1000, 3000}, {5000, 6000}});
    // The list starts with a leftover entry. A size of 2 afterwards shows that the mapping
    // replaces old content instead of appending to it.
    QList<KIVClip> mapping{KIVClip{}};
    media->createPreviewMapping(mapping);
    ASSERT_EQ(mapping.size(), 2);
    EXPECT_EQ(mapping.at(0).start, 0);
    EXPECT_EQ(mapping.at(0).end, 2000);
    EXPECT_EQ(mapping.at(1).start, 2000);
    EXPECT_EQ(mapping.at(1).end, 3000);
    EXPECT_EQ(media->getClipTotalDuration(), 3000);
    EXPECT_EQ(mediaWith(10000, {})->getClipTotalDuration(), 0);
}

TEST(OutputNamingTest, FreeNamesNeverOverwrite)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // An ASSERT inside a lambda leaves only the lambda. If a file can't be created, the failure is
    // recorded but the test body carries on.
    const auto touch = [&](const QString& name) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    // Only the last suffix is exchanged, so the dot inside "my.movie" stays. The source itself
    // does not have to exist.
    EXPECT_EQ(kivGetOutputPath(QFileInfo(folder + "/my.movie.avi"), "mp4"), folder + "/my.movie.mp4");
    touch("clip.mp4");
    EXPECT_EQ(kivGetOutputPath(QFileInfo(folder + "/clip.mp4"), "mp4"), folder + "/clip_(01).mp4");
    touch("clip_(01).mp4");
    EXPECT_EQ(kivGetOutputPath(QFileInfo(folder + "/clip.mp4"), "mp4"), folder + "/clip_(02).mp4");
    // Fills 02 to 99, with 01 already there. The counter is padded to two digits but not limited
    // to them, so the next free name is 100.
    for (int n = 2; n < 100; ++n)
        touch(QStringLiteral("clip_(%1).mp4").arg(n, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(kivGetOutputPath(QFileInfo(folder + "/clip.mp4"), "mp4"), folder + "/clip_(100).mp4");
    // A dangling link names nothing.
    ASSERT_TRUE(QFile::link(folder + "/gone.mp4", folder + "/link.mp4"));
    EXPECT_EQ(kivGetOutputPath(QFileInfo(folder + "/link.mp4"), "mp4"), folder + "/link.mp4");
}

// The library lists files by name alone: a name it lists is taken, whatever folder its file is in.
TEST(OutputNamingTest, ANameTheLibraryListsIsTaken)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // This file is on disk but in none of the lists, so the fourth case has to combine both
    // sources: "match" and "match_(01)" are listed, 02 exists as a file, and 03 is the first free
    // number.
    QFile taken(folder + "/match_(02).mp4");
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    const struct {
        QStringList listed;
        const char* name;
    } cases[] = {{{}, "match.mp4"},
                 {{"other"}, "match.mp4"},
                 {{"match"}, "match_(01).mp4"},
                 {{"match", "match_(01)"}, "match_(03).mp4"},
                 {{"Match"}, "match.mp4"}};
    // Listed names carry no suffix and are compared with case: "Match" does not block "match.mp4".
    for (const auto& c : cases)
        EXPECT_EQ(kivGetOutputPath(QFileInfo(folder + "/match.mov"), "mp4", c.listed), folder + "/" + c.name)
            << c.listed.join(',').toStdString();
}

TEST(OutputNamingTest, SizeAndBitRateTexts)
{
    // Sizes step by 1024 and are rounded to two decimals with trailing zeros dropped: 1029 / 1024
    // = 1.0049 reads "1 KB", 1030 / 1024 = 1.0059 reads "1.01 KB". The unit is picked before
    // rounding, which is why 1048575 reads "1024 KB" and not "1 MB". GB is the largest unit, and
    // zero gives an empty text.
    const QList<QPair<qint64, QString>> sizes = {
        {0, ""},           {1, "1 B"},         {1023, "1023 B"},     {1024, "1 KB"},
        {1536, "1.5 KB"},  {1029, "1 KB"},     {1030, "1.01 KB"},    {1048575, "1024 KB"},
        {1048576, "1 MB"}, {5LL << 30, "5 GB"}, {1LL << 40, "1024 GB"}, {60000000, "57.22 MB"},
    };
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(kivFileSizeString(bytes), text) << bytes;
    // Rates step by 1000, unlike sizes. Here too the unit comes before the rounding: 999999 is
    // 999.999 K and reads "1000 Kbps".
    const QList<QPair<qint64, QString>> rates = {
        {0, ""},
        {500, "500 b"},
        {128000, "128 Kbps"},
        {6500000, "6.5 Mbps"},
        {12000000, "12 Mbps"},
        {999999, "1000 Kbps"},
        {1000000000000LL, "1000 Gbps"},
    };
    for (const auto& [rate, text] : rates)
        EXPECT_EQ(kivBitrateString(rate), text) << rate;
    // Six significant digits: 12345.67 GB prints as 12345.7 GB.
    EXPECT_EQ(kivFileSizeString((12345LL << 30) + (686LL << 20)), "12345.7 GB");
}

// The hour field appears from 3600000 ms on and wraps after a day, so 25 hours read "01:00:00".
// Hundredths are rounded, not cut, and carry into the seconds: 1999 ms becomes 2.00 s, and 7 ms
// becomes 0.01 s.
TEST(OutputNamingTest, DurationTexts)
{
    EXPECT_EQ(PostEditingText::durationText(3599000), "59:59");
    EXPECT_EQ(PostEditingText::durationText(3600000), "01:00:00");
    EXPECT_EQ(PostEditingText::durationText(90000000), "01:00:00");
    EXPECT_EQ(PostEditingText::hundredthsText(83456), "00:01:23.46");
    EXPECT_EQ(PostEditingText::hundredthsText(1999), "00:00:02.00");
    EXPECT_EQ(PostEditingText::hundredthsText(7), "00:00:00.01");
}

TEST(OutputProfilesTest, FormatTextsAndEncoderSettings)
{
    QList<RecorderProfile> profiles = OutputProfiles::initProfiles(RecorderProfile{});
    ASSERT_EQ(profiles.size(), 4);
    EXPECT_EQ(OutputProfiles::makeFormatString(1, profiles.at(1)), ".mov (1600 x 900 30fps)");
    EXPECT_EQ(OutputProfiles::makeFormatString(0, profiles.at(0)), ".mp4 (1920 x 1080 30fps)");
    EXPECT_EQ(profiles.at(2).resolution, QSize(1366, 768));
    EXPECT_EQ(profiles.at(2).videoBitrate, 8000);
    EXPECT_EQ(profiles.at(2).audioBitrate, 128000);

    struct Case {
        int fpsN;
        int fpsD;
        const char* text;
        int rateN;
        int rateD;
        unsigned keyFrames;
    };
    // The key frame distance is two seconds of frames, cut to a whole number: 29.97 * 2 = 59.94
    // gives 59, and 59.94 * 2 = 119.88 gives 119. A rate of 50 is not among the choices: its text
    // stays blank before the bracket, while the encoder falls back to 30/1 and so to 60 frames.
    const QList<Case> cases = {
        {2997, 100, ".mp4 (1920 x 1080 29.97fps)", 2997, 100, 59},
        {30, 1, ".mp4 (1920 x 1080 30fps)", 30, 1, 60},
        {5994, 100, ".mp4 (1920 x 1080 59.94fps)", 5994, 100, 119},
        {50, 1, ".mp4 (1920 x 1080 )", 30, 1, 60},
    };
    for (const Case& c : cases) {
        RecorderProfile custom;
        custom.fpsN = c.fpsN;
        custom.fpsD = c.fpsD;
        EXPECT_EQ(OutputProfiles::makeFormatString(0, custom), c.text) << c.fpsN;
        // The caller owns the returned encoding profile, so it is held in a smart pointer for each
        // case.
        std::unique_ptr<KivGstEncodingProfile> encoding(OutputProfiles::getEncodingProfile(custom));
        ASSERT_EQ(encoding->getVideoProfileCount(), 1u);
        ASSERT_EQ(encoding->getAudioProfileCount(), 1u);
        const auto* video = encoding->getVideoProfile(0);
        EXPECT_EQ(video->getFrameRate().getFrameRateN(), c.rateN) << c.fpsN;
        EXPECT_EQ(video->getFrameRate().getFrameRateD(), c.rateD) << c.fpsN;
        EXPECT_EQ(video->getKeyFrameInterval(), c.keyFrames) << c.fpsN;
        EXPECT_EQ(video->getResolution(), QSize(1920, 1080));
        EXPECT_EQ(video->getBitrate(), 60000u);
    }
    // Format numbers are the same as in makeFormatString. 7 is outside the choices and falls back
    // to mp4.
    EXPECT_EQ(OutputProfiles::getFileSuffix(3), "png");
    EXPECT_EQ(OutputProfiles::getFileSuffix(7), "mp4");
    EXPECT_EQ(OutputProfiles::getFileSuffix(2), "mkv");
}

TEST(OutputProfilesTest, UsageParametersOfTheOptimalPreset)
{
    QVariantMap map;
    OutputProfiles::uecRenderParameters(OutputProfiles::initProfiles(RecorderProfile{}).at(OutputProfiles::OPTIMAL), 0, map);
    EXPECT_EQ(map.value("profile").toString(), "H264_PROFILE_MAIN");
    EXPECT_EQ(map.value("width").toInt(), 1920);
    EXPECT_EQ(map.value("height").toInt(), 1080);
    EXPECT_EQ(map.value("fps").toString(), "30.00");
    EXPECT_EQ(map.value("VideoBitrate").toInt(), 60000);
    EXPECT_DOUBLE_EQ(map.value("iframe").toDouble(), 30.0);
    EXPECT_EQ(map.value("format").toString(), "MP4");
    EXPECT_EQ(map.value("VideoCodec").toString(), "VIDEO_ENCODER_VTENC_H264");
    EXPECT_EQ(map.value("AudioCodec").toString(), "AAC");
    EXPECT_EQ(map.value("AudioBitrate").toInt(), 256000);
    // The map from the first call is reused, so its values must be overwritten: AudioCodec goes
    // from "AAC" to "Unknown" for encoder 3. Rate 50 and format 9 are no valid choices and come
    // out as the defaults, whereas an unknown audio encoder is reported as such.
    RecorderProfile custom;
    custom.fpsN = 50;
    custom.audioEncoder = 3;
    OutputProfiles::uecRenderParameters(custom, 9, map);
    EXPECT_EQ(map.value("fps").toString(), "30.00");
    EXPECT_EQ(map.value("format").toString(), "MP4");
    EXPECT_EQ(map.value("AudioCodec").toString(), "Unknown");
}

class PostEditingSettingsTest : public testing::Test {
protected:
    AppTestEnvironment env;

    // Writes straight to the settings file, past the setters, so that a test can plant values that
    // are not among the choices. The QSettings object is a temporary: its destructor writes the
    // value out before the next read.
    void store(const QString& key, const QVariant& value)
    {
        QSettings(BREvantNova::getPostEditingSettingsFilePath(), QSettings::NativeFormat).setValue(key, value);
    }
};

TEST_F(PostEditingSettingsTest, DefaultsWithoutAFile)
{
    EXPECT_FALSE(PostEditingSettings::getIsMergeFiles());
    EXPECT_EQ(PostEditingSettings::getFileOutputFormat(), 0);
    EXPECT_EQ(PostEditingSettings::getStoredProfile(), 0);
    const QString folder = QStandardPaths::standardLocations(QStandardPaths::MoviesLocation).value(0) + "/Brevant Nova/edit";
    EXPECT_EQ(PostEditingSettings::getFilmStorePath(), folder);
    EXPECT_TRUE(QDir(folder).exists());
    const RecorderProfile custom = PostEditingSettings::getCustomRecorderProfile();
    EXPECT_EQ(custom, RecorderProfile{});
    // The comparison above would follow any change of the struct's defaults. These two fixed
    // numbers would not, so such a change shows up here.
    EXPECT_EQ(custom.encoder, 2);
    EXPECT_EQ(custom.profile, 1);
}

TEST_F(PostEditingSettingsTest, StoredValuesAreCheckedAgainstTheChoices)
{
    struct Case {
        const char* key;
        QVariant value;
        std::function<bool(const RecorderProfile&)> holds;
    };
    // Each row stores one key and leaves the rest to defaults. An unlisted resolution falls back
    // to 1920 x 1080 and also brings encoder 8, where a listed one keeps encoder 2. The value 2997
    // is refused here because no fpsD is stored with it: 2997/1 is no offered rate, while 2997/100
    // is.
    const QList<Case> cases = {
        {"kiv.custom.profile/resolution", QSize(640, 360),
         [](const RecorderProfile& p) { return p.encoder == 8 && p.resolution == QSize(1920, 1080); }},
        {"kiv.custom.profile/resolution", QSize(1366, 768),
         [](const RecorderProfile& p) { return p.encoder == 2 && p.resolution == QSize(1366, 768); }},
        {"kiv.custom.profile/videoBitrate", 12345, [](const RecorderProfile& p) { return p.videoBitrate == 60000; }},
        {"kiv.custom.profile/fpsN", 2997, [](const RecorderProfile& p) { return p.fpsN == 30 && p.fpsD == 1; }},
        {"kiv.custom.profile/sampleRate", 8000, [](const RecorderProfile& p) { return p.sampleRate == 48000; }},
        {"kiv.custom.profile/keyframeInterval", 9, [](const RecorderProfile& p) { return p.keyframeInterval == 2; }},
        {"kiv.custom.profile/audioBitrate", 1, [](const RecorderProfile& p) { return p.audioBitrate == 256000; }},
    };
    for (const Case& c : cases) {
        // Without this, the key stored by the previous row would still be in the file and could
        // decide the result.
        QFile::remove(BREvantNova::getPostEditingSettingsFilePath());
        store(c.key, c.value);
        EXPECT_TRUE(c.holds(PostEditingSettings::getCustomRecorderProfile())) << c.key << c.value.toString().toStdString();
    }
    QFile::remove(BREvantNova::getPostEditingSettingsFilePath());
    // One index above the range and one below it; both read back as 0.
    store("kiv.postediting/KIV.CURRENT.PROFILE.INDEX", 7);
    store("kiv.postediting/kiv.current.output.file.format", -1);
    EXPECT_EQ(PostEditingSettings::getStoredProfile(), 0);
    EXPECT_EQ(PostEditingSettings::getFileOutputFormat(), 0);
}

TEST_F(PostEditingSettingsTest, CustomProfileAndChoicesRoundTrip)
{
    RecorderProfile custom;
    // The rate counts as a pair, so both parts have to be set for it to survive the check on
    // reading.
    custom.fpsN = 2997;
    custom.fpsD = 100;
    custom.resolution = QSize(1600, 900);
    custom.videoBitrate = 20000;
    custom.sampleRate = 44100;
    custom.profile = 2;
    PostEditingSettings::setCustomRecorderProfile(custom);
    EXPECT_EQ(PostEditingSettings::getCustomRecorderProfile(), custom);
    PostEditingSettings::setMergeFiles(true);
    PostEditingSettings::setProfile(3);
    PostEditingSettings::setFileOutputFormat(2);
    EXPECT_TRUE(PostEditingSettings::getIsMergeFiles());
    EXPECT_EQ(PostEditingSettings::getStoredProfile(), 3);
    EXPECT_EQ(PostEditingSettings::getFileOutputFormat(), 2);
    const QString before = PostEditingSettings::getFilmStorePath();
    // The folder does not exist, so the path in use before stays in force.
    PostEditingSettings::setFilmStorePath(env.root() + "/missing");
    EXPECT_EQ(PostEditingSettings::getFilmStorePath(), before);
}

TEST_F(PostEditingSettingsTest, EditingListRoundTripDropsDeletedFilms)
{
    const QString kept = env.root() + "/kept.mp4";
    const QString gone = env.root() + "/gone.mp4";
    for (const QString& path : {kept, gone})
        AppTestEnvironment::writeFile(path, "film");
    QList<KIVMedia*> list;
    auto first = mediaWith(70000, {{1000, 3000}, {5000, 6000}});
    first->fileInfo = QFileInfo(kept);
    first->resolution = QSize(320, 240);
    first->rotateEffect = 2;
    first->flipHEnabled = true;
    first->thumbnail = QImage(102, 68, QImage::Format_RGB32);
    first->thumbnail.fill(Qt::red);
    auto second = mediaWith(4000, {});
    second->fileInfo = QFileInfo(gone);
    // The list takes over both films from their smart pointers, which is why it is emptied with
    // qDeleteAll at the end.
    list = {first.release(), second.release()};
    PostEditingSettings::saveEditingList(list);
    // The deletion has to fall between saving and loading: both films exist when the list is
    // saved, so it is loading that must drop the missing one.
    QFile::remove(gone);

    // Loading starts from a list that already has an entry. One film afterwards means the old
    // entry was replaced, not kept beside the loaded one.
    QList<KIVMedia*> loaded = {new KIVMedia};
    PostEditingSettings::loadEditingList(loaded);
    ASSERT_EQ(loaded.size(), 1);
    const KIVMedia* media = loaded.first();
    EXPECT_EQ(media->fileInfo.absoluteFilePath(), QFileInfo(kept).absoluteFilePath());
    EXPECT_EQ(media->duration, 70000);
    EXPECT_EQ(media->resolution, QSize(320, 240));
    EXPECT_EQ(media->rotateEffect, 2);
    EXPECT_TRUE(media->flipHEnabled);
    EXPECT_FALSE(media->flipVEnabled);
    EXPECT_EQ(media->thumbnail.size(), QSize(102, 68));
    // The colour must come back exactly, so the thumbnail has to be stored without loss.
    EXPECT_EQ(media->thumbnail.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(spans(*media), (QList<QPair<qint64, qint64>>{{1000, 3000}, {5000, 6000}}));
    EXPECT_EQ(media->clips.first()->clipId, -1);
    qDeleteAll(loaded);
    qDeleteAll(list);
}
