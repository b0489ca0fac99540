#pragma once

#include "chatroom/KeywordEffectParam.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// Plays the animation of a chat keyword's rules on the canvas and keeps, per keyword, how many of
// its animations run; five running animations of one keyword give way to one big animation.
class KeywordAnimations {
public:
    static constexpr int kBigThreshold = 5;
    // The graph's answer when it could not add an effect.
    static constexpr int kNoEffect = -1;

    // add answers the new effect's id (kNoEffect when none); remove takes an effect away.
    KeywordAnimations(std::function<int(const QString&)> add, std::function<bool(int)> remove);

    void setRules(const QList<KeywordEffectParam>& rules) { mRules = rules; }
    const QList<KeywordEffectParam>& rules() const { return mRules; }
    // Whether any rule plays an animation.
    bool hasEffects() const;

    void onKeywordFromChatroomDetected(const QString& keyword, int count);
    void triggerMaxAnimationEffect(int threshold);
    // A finished animation, or one to stop: out of the tables and out of the graph.
    void onAnimationEffectCompeleted(int effectId);
    // A new graph holds none of the recorded effects: the tables start again.
    void graphReplaced();

    KeywordEffectParam getKeywordAnimationParam(const QString& keyword) const;
    static QString getAnimationPositionName(int positionIndex, bool isStatic);
    // "<data>/videoEffect/animation/<name>/<name>[_big]<suffix>.json"; empty for no effect.
    static QString animationFile(const KeywordEffectParam& rule, bool big);

    int runningCount(const QString& keyword) const { return mRunningCounts.value(keyword); }
    const QHash<int, QString>& runningEffects() const { return mRunningEffects; }

private:
    void play(const KeywordEffectParam& rule);

    std::function<int(const QString&)> mAdd;
    std::function<bool(int)> mRemove;
    QList<KeywordEffectParam> mRules;
    QHash<int, QString> mRunningEffects;
    QHash<QString, int> mRunningCounts;
};
