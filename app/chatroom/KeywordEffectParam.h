#pragma once

#include <QString>
#include <QStringList>

// One chat keyword rule: the keyword, the animation it starts and where on the canvas.
class KeywordEffectParam {
public:
    enum VideoEffect {
        EffectNone = 0,
        EffectFireworks,
        EffectLaugh,
        EffectLove,
        EffectSanta,
        EffectZombie,
        EffectZyphe1,
        EffectZyphe2,
        EffectZyphe3,
    };
    // Which position list an effect's position index is read from.
    enum PositionKind { NoPositions, StaticPositions, DynamicPositions };

    KeywordEffectParam() = default;
    KeywordEffectParam(QString keyword, VideoEffect effect, int positionIndex);

    void setkeyword(const QString& keyword) { mKeyword = keyword; }
    QString keyword() const { return mKeyword; }
    void setVideoEffect(VideoEffect effect) { mEffect = effect; }
    VideoEffect videoEffect() const { return mEffect; }
    void setEffectPositionIndex(int index) { mPositionIndex = index; }
    int effectPositionIndex() const { return mPositionIndex; }

    QString effectName() const { return convertVideoEffectTypeToName(mEffect); }

    // Empty for a value outside the table.
    static QString convertVideoEffectTypeToName(VideoEffect effect);
    static QString previewPath(VideoEffect effect);
    static QString buttonImage(VideoEffect effect);
    static int pickerIndex(VideoEffect effect);
    // The effect the picker's button index chooses; EffectNone outside 0 to 8.
    static VideoEffect effectOfPickerIndex(int pickerIndex);
    static PositionKind positionKind(VideoEffect effect);
    static constexpr int kEffectCount = 9;

private:
    QString mKeyword;
    VideoEffect mEffect = EffectNone;
    int mPositionIndex = 0;
};
