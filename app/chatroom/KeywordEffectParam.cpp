/*
 * Keeps what is known of the effects in one constant table, indexed by the VideoEffect value, and
 * answers the static lookups from it. They reach the table through row(), which checks the range,
 * except effectOfPickerIndex, which searches it by button number. Rules may carry values read from
 * settings, so a value outside the table gets a neutral answer rather than a failure.
 */
#include "chatroom/KeywordEffectParam.h"

#include <utility>

namespace {

// What the application knows of each effect, by its value.
struct EffectRow {
    // Also the folder and the start of the file name in KeywordAnimations::animationFile, so it
    // must match the files on disk.
    const char* name;
    // The effect's button in DialogVideoEffects. The numbers 0 to 8 each occur once, which makes
    // the lookup work in both directions.
    int pickerIndex;
    const char* buttonImage;
    // Empty for "none", which has nothing to preview.
    const char* preview;
    KeywordEffectParam::PositionKind positions;
};

using Kind = KeywordEffectParam::PositionKind;

// The rows must follow the order of the enum. KeywordList stores the enum value as a number, so a
// new effect belongs at the end of both; put in the middle, it would change the meaning of stored
// rules.
const EffectRow kEffects[KeywordEffectParam::kEffectCount] = {
    {"none", 0, "component_btn_pic_sticeker0_select.png", "", Kind::NoPositions},
    {"fireworks", 8, "component_btn_pic_sticeker5_select.png", ":/images/video_effect/fireworks.gif", Kind::StaticPositions},
    {"laugh", 7, "component_btn_pic_sticeker4_select.png", ":/images/video_effect/laugh.gif", Kind::StaticPositions},
    {"love", 6, "component_btn_pic_sticeker3_select.png", ":/images/video_effect/love.gif", Kind::StaticPositions},
    {"santa", 5, "component_btn_pic_sticeker2_select.png", ":/images/video_effect/Santa.gif", Kind::DynamicPositions},
    {"zombie", 4, "component_btn_pic_sticeker1_select.png", ":/images/video_effect/zombie.gif", Kind::DynamicPositions},
    {"zyphe1", 1, "component_btn_pic_zyphe01_select.png", ":/images/video_effect/zyphe1.gif", Kind::StaticPositions},
    {"zyphe2", 2, "component_btn_pic_zyphe02_select.png", ":/images/video_effect/zyphe2.gif", Kind::StaticPositions},
    {"zyphe3", 3, "component_btn_pic_zyphe03_select.png", ":/images/video_effect/zyphe3.gif", Kind::StaticPositions},
};

// Gives null for a value outside 0 to 8, so callers must test the result.
const EffectRow* row(KeywordEffectParam::VideoEffect effect)
{
    const int value = static_cast<int>(effect);
    return value >= 0 && value < KeywordEffectParam::kEffectCount ? &kEffects[value] : nullptr;
}

} // namespace

// Takes the effect and the position unchecked; the lookups deal with values out of range.
KeywordEffectParam::KeywordEffectParam(QString keyword, VideoEffect effect, int positionIndex)
    : mKeyword(std::move(keyword))
    , mEffect(effect)
    , mPositionIndex(positionIndex)
{
}

QString KeywordEffectParam::convertVideoEffectTypeToName(VideoEffect effect)
{
    const EffectRow* found = row(effect);
    return found ? QString::fromLatin1(found->name) : QString();
}

QString KeywordEffectParam::previewPath(VideoEffect effect)
{
    const EffectRow* found = row(effect);
    return found ? QString::fromLatin1(found->preview) : QString();
}

QString KeywordEffectParam::buttonImage(VideoEffect effect)
{
    const EffectRow* found = row(effect);
    return found ? QStringLiteral(":/images/chatroom/") + QLatin1String(found->buttonImage) : QString();
}

// An unknown effect gives 0, the button of EffectNone.
int KeywordEffectParam::pickerIndex(VideoEffect effect)
{
    const EffectRow* found = row(effect);
    return found ? found->pickerIndex : 0;
}

// The inverse of pickerIndex: button 5 is found in row 4, EffectSanta.
KeywordEffectParam::VideoEffect KeywordEffectParam::effectOfPickerIndex(int pickerIndex)
{
    for (int value = 0; value < kEffectCount; ++value) {
        if (kEffects[value].pickerIndex == pickerIndex)
            return static_cast<VideoEffect>(value);
    }
    return EffectNone;
}

// An unknown effect counts as NoPositions, so KeywordAnimations builds no path for it and plays
// nothing.
KeywordEffectParam::PositionKind KeywordEffectParam::positionKind(VideoEffect effect)
{
    const EffectRow* found = row(effect);
    return found ? found->positions : NoPositions;
}
