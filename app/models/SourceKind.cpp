/*
 * Keeps the facts about each kind of source in one constant table and answers questions about a
 * kind by reading its row. The yes-or-no and value functions go through sourceKindOf, directly or
 * by way of sourceNeedOf, so a new kind needs a row and no new branches. A type without a row gets
 * a harmless default: false, zero, Nothing or None.
 */
#include "models/SourceKind.h"

#include "models/AVSource.h"

namespace {

constexpr int kMaxAudioInputs = 256;

using Need = SourceNeed;

// Values are matched to the fields of SourceKind by position, and many neighbours are bools, so
// two swapped columns still compile. Check a new row against the column names below.
constexpr SourceKind kSourceKinds[] = {
    // type, placed, alpha, turn, crop, keyed, crop menu, mixed, sounding, need, made from content, limit,
    // film, styled text, stream chat, usage tally
    {AVSource::VIDEO_DEVICE, true, true, true, true, true, true, true, false, Need::VideoDevice, false, 2, false,
     false, false, UsageTally::Device},
    {AVSource::AUDIO_DEVICE, false, false, false, false, false, false, false, true, Need::AudioDevice, false,
     kMaxAudioInputs, false, false, false, UsageTally::None},
    {AVSource::TEXT, true, false, true, false, false, false, false, false, Need::Nothing, true, 2, false, true, false,
     UsageTally::Text},
    {AVSource::IMAGE, true, true, true, true, false, true, false, false, Need::File, true, 2, false, false, false,
     UsageTally::Image},
    {AVSource::FILM, true, true, true, true, false, true, true, true, Need::File, true, 1, true, false, false,
     UsageTally::Video},
    {AVSource::SCREEN_CAPTURE, true, true, false, false, false, true, false, false, Need::DesktopShare, false, 2,
     false, false, false, UsageTally::None},
    {AVSource::CHAT_ROOM, true, true, false, false, false, true, false, false, Need::Nothing, false, 0, false, false,
     true, UsageTally::None},
};

} // namespace

// The table lives as long as the program, so the span and the pointers from sourceKindOf stay
// valid.
std::span<const SourceKind> sourceKinds()
{
    return kSourceKinds;
}

const SourceKind* sourceKindOf(int type)
{
    // Searches by the type value, not by index, so the answer doesn't depend on row order; with
    // two rows of one type the first would win.
    for (const SourceKind& kind : kSourceKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

bool isPlacedKind(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    // The null test comes first, so an unknown type gives false without touching a row.
    return kind && kind->placed;
}

bool isKeyedKind(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    return kind && kind->keyed;
}

bool isSoundingKind(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    return kind && kind->sounding;
}

SourceNeed sourceNeedOf(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    return kind ? kind->need : SourceNeed::Nothing;
}

bool isDeviceKind(int type)
{
    const SourceNeed need = sourceNeedOf(type);
    // An unknown type comes back from sourceNeedOf as Nothing and so is no device.
    return need == SourceNeed::VideoDevice || need == SourceNeed::AudioDevice;
}

int canvasLimitOf(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    // Gives 1 for a film and 2 for an image. Zero has two sources, a chat room's row and an
    // unknown type, so it doesn't tell them apart.
    return kind ? kind->limit : 0;
}

bool isVideoDeviceKind(int type)
{
    return sourceNeedOf(type) == SourceNeed::VideoDevice;
}

bool isAudioInputKind(int type)
{
    return sourceNeedOf(type) == SourceNeed::AudioDevice;
}

bool isDesktopShareKind(int type)
{
    return sourceNeedOf(type) == SourceNeed::DesktopShare;
}

bool isFilmKind(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    return kind && kind->film;
}

bool isStyledTextKind(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    return kind && kind->styledText;
}

bool isStreamChatKind(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    return kind && kind->streamChat;
}

UsageTally usageTallyOf(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    // None is also the row value of audio inputs, screen captures and chat rooms.
    return kind ? kind->usage : UsageTally::None;
}
