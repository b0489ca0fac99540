/*
 * Checks the table of source kinds from two sides. A parameterised test asks every lookup function
 * about one type at a time and compares the answers with a row written out here, including types
 * that are no kind. A second test walks the table itself and checks its order, its set of types
 * and that a lookup leads back to the same row. A new kind therefore needs a change in both
 * places.
 */
#include "models/AVSource.h"
#include "models/SourceKind.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// What one type answers to every question the rows settle; a row set wrong shows as its kind's failure.
struct KindAnswers {
    int type;
    // The rows fill these members by position, and ten neighbouring bools would accept a swap
    // without a compile error, so the order here and in the rows must stay the same.
    bool placed;
    bool keyed;
    bool sounding;
    bool device;
    bool videoDevice;
    bool audioInput;
    bool desktopShare;
    bool film;
    bool styledText;
    bool streamChat;
    SourceNeed need;
    UsageTally usage;
    // Zero is expected both for CHAT_ROOM, which is a kind, and for types that are none, so it
    // does not tell them apart.
    int limit;
};

using Need = SourceNeed;
using Tally = UsageTally;

// type, placed, keyed, sounding, device, video device, audio input, desktop share, film, styled text,
// stream chat, need, usage tally, limit
const KindAnswers kAnswers[] = {
    {AVSource::VIDEO_DEVICE, true, true, false, true, true, false, false, false, false, false, Need::VideoDevice,
     Tally::Device, 2},
    {AVSource::AUDIO_DEVICE, false, false, true, true, false, true, false, false, false, false, Need::AudioDevice,
     Tally::None, 256},
    {AVSource::TEXT, true, false, false, false, false, false, false, false, true, false, Need::Nothing, Tally::Text, 2},
    {AVSource::IMAGE, true, false, false, false, false, false, false, false, false, false, Need::File, Tally::Image, 2},
    {AVSource::FILM, true, false, true, false, false, false, false, true, false, false, Need::File, Tally::Video, 1},
    {AVSource::SCREEN_CAPTURE, true, false, false, false, false, false, true, false, false, false,
     Need::DesktopShare, Tally::None, 2},
    {AVSource::CHAT_ROOM, true, false, false, false, false, false, false, false, false, true, Need::Nothing,
     Tally::None, 0},
    // Types that are no kind answer no to everything.
    {AVSource::NONE_SOURCE, false, false, false, false, false, false, false, false, false, false, Need::Nothing,
     Tally::None, 0},
    {99, false, false, false, false, false, false, false, false, false, false, Need::Nothing, Tally::None, 0},
};

class SourceKindRows : public testing::TestWithParam<KindAnswers> {};

TEST_P(SourceKindRows, AnswersEveryQuestionAsItsKind)
{
    const KindAnswers& want = GetParam();
    EXPECT_EQ(isPlacedKind(want.type), want.placed);
    EXPECT_EQ(isKeyedKind(want.type), want.keyed);
    EXPECT_EQ(isSoundingKind(want.type), want.sounding);
    EXPECT_EQ(isDeviceKind(want.type), want.device);
    EXPECT_EQ(isVideoDeviceKind(want.type), want.videoDevice);
    EXPECT_EQ(isAudioInputKind(want.type), want.audioInput);
    EXPECT_EQ(isDesktopShareKind(want.type), want.desktopShare);
    EXPECT_EQ(isFilmKind(want.type), want.film);
    EXPECT_EQ(isStyledTextKind(want.type), want.styledText);
    EXPECT_EQ(isStreamChatKind(want.type), want.streamChat);
    EXPECT_EQ(sourceNeedOf(want.type), want.need);
    EXPECT_EQ(usageTallyOf(want.type), want.usage);
    EXPECT_EQ(canvasLimitOf(want.type), want.limit);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SourceKindRows, testing::ValuesIn(kAnswers),
                         [](const testing::TestParamInfo<KindAnswers>& info) {
                             // Test names must be unique within the suite, so each type can have
                             // only one row.
                             return "Type" + std::to_string(info.param.type);
                         });

TEST(SourceKinds, HoldOneRowForEachTypeInOrder)
{
    std::set<int> seen;
    int previous = AVSource::NONE_SOURCE;
    for (const SourceKind& kind : sourceKinds()) {
        // Strictly greater rules out duplicates as well as disorder, and the first kind must lie
        // above NONE_SOURCE.
        EXPECT_GT(kind.type, previous);
        previous = kind.type;
        seen.insert(kind.type);
        // Compares addresses: the lookup has to return the table's own row and not an equal copy.
        EXPECT_EQ(sourceKindOf(kind.type), &kind);
    }
    EXPECT_EQ(seen, (std::set<int>{AVSource::VIDEO_DEVICE, AVSource::AUDIO_DEVICE, AVSource::TEXT, AVSource::IMAGE,
                                   AVSource::FILM, AVSource::SCREEN_CAPTURE, AVSource::CHAT_ROOM}));
    EXPECT_EQ(sourceKindOf(AVSource::NONE_SOURCE), nullptr);
}

} // namespace
