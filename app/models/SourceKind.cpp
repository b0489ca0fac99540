#include "models/SourceKind.h"

#include "models/AVSource.h"

namespace {

constexpr int kMaxAudioInputs = 256;

using Need = SourceNeed;

constexpr SourceKind kSourceKinds[] = {
    // type, placed, alpha, turn, crop, keyed, crop menu, mixed, sounding, need, made from content, limit
    {AVSource::VIDEO_DEVICE, true, true, true, true, true, true, true, false, Need::VideoDevice, false, 2},
    {AVSource::AUDIO_DEVICE, false, false, false, false, false, false, false, true, Need::AudioDevice, false,
     kMaxAudioInputs},
    {AVSource::TEXT, true, false, true, false, false, false, false, false, Need::Nothing, true, 2},
    {AVSource::IMAGE, true, true, true, true, false, true, false, false, Need::File, true, 2},
    {AVSource::FILM, true, true, true, true, false, true, true, true, Need::File, true, 1},
    {AVSource::SCREEN_CAPTURE, true, true, false, false, false, true, false, false, Need::DesktopShare, false, 2},
    {AVSource::CHAT_ROOM, true, true, false, false, false, true, false, false, Need::Nothing, false, 0},
};

} // namespace

std::span<const SourceKind> sourceKinds()
{
    return kSourceKinds;
}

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
    return need == SourceNeed::VideoDevice || need == SourceNeed::AudioDevice;
}

int canvasLimitOf(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    return kind ? kind->limit : 0;
}
