#include "models/SourceKind.h"

#include "models/AVSource.h"

namespace {

constexpr SourceKind kSourceKinds[] = {
    // type, placed, alpha, turn, crop, crop menu, mixed
    {AVSource::VIDEO_DEVICE, true, true, true, true, true, true},
    {AVSource::AUDIO_DEVICE, false, false, false, false, false, false},
    {AVSource::TEXT, true, false, true, false, false, false},
    {AVSource::IMAGE, true, true, true, true, true, false},
    {AVSource::FILM, true, true, true, true, true, true},
    {AVSource::SCREEN_CAPTURE, true, true, false, false, true, false},
    {AVSource::CHAT_ROOM, true, true, false, false, true, false},
};

} // namespace

const SourceKind* sourceKindOf(int type)
{
    for (const SourceKind& kind : kSourceKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

bool isPlacedKind(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    return kind && kind->placed;
}
