/*
 * Turns a detected chat keyword into animation files and hands them to the graph through the add
 * and remove functions. Each small animation the graph accepts is recorded twice, as id to keyword
 * in mRunningEffects and as a number per keyword in mRunningCounts, and the two must change
 * together. After each recorded start the counts are compared with the threshold, and a keyword
 * that reaches it swaps its small animations for one big one. Finished and stopped animations
 * leave through onAnimationEffectCompeleted.
 */
#include "chatroom/KeywordAnimations.h"

#include "media/KivMediaResources.h"

#include <QDebug>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace {

// The suffix of each position index, for the static and the dynamic list.
const char* const kStaticSuffixes[] = {"",           "_top_left",      "_top_center",   "_top_right",
                                       "_center_left", "_center_center", "_center_right", "_bottom_left",
                                       "_bottom_center", "_bottom_right"};
// Differs from the static list at 2 and 3: index 2 is _center_left here and _top_center there,
// index 3 is _bottom_left here and _top_right there.
const char* const kDynamicSuffixes[] = {"",           "_top_left",      "_center_left",  "_bottom_left",
                                        "_center_left", "_center_center", "_center_right", "_bottom_left",
                                        "_bottom_center", "_bottom_right"};
// A dynamic effect at "Random" starts at one of the left-hand places.
const char* const kDynamicRandom[] = {"_bottom_left", "_center_left", "_top_left"};

} // namespace

// Both functions must be callable, since they are used without a check.
KeywordAnimations::KeywordAnimations(std::function<int(const QString&)> add, std::function<bool(int)> remove)
    : mAdd(std::move(add))
    , mRemove(std::move(remove))
{
}

// Index 0 gives no suffix for a static effect and a freshly drawn one for a dynamic effect. An
// index outside 0 to 9 gives an empty string, which reads the same as the static index 0.
QString KeywordAnimations::getAnimationPositionName(int positionIndex, bool isStatic)
{
    if (positionIndex < 0 || positionIndex > 9)
        return QString();
    if (!isStatic && positionIndex == 0)
        return QLatin1String(kDynamicRandom[QRandomGenerator::global()->bounded(3)]);
    return QLatin1String(isStatic ? kStaticSuffixes[positionIndex] : kDynamicSuffixes[positionIndex]);
}

// A rule for love at index 1 gives love/love_top_left.json, or love/love_big_top_left.json when
// big. A dynamic effect at index 0 may give a different file on the next call.
QString KeywordAnimations::animationFile(const KeywordEffectParam& rule, bool big)
{
    const KeywordEffectParam::PositionKind kind = KeywordEffectParam::positionKind(rule.videoEffect());
    if (kind == KeywordEffectParam::NoPositions)
        return QString();
    const QString name = rule.effectName();
    const QString suffix =
        getAnimationPositionName(rule.effectPositionIndex(), kind == KeywordEffectParam::StaticPositions);
    return KivMediaResources::dataFolder() + QStringLiteral("/videoEffect/animation/%1/%1%2%3.json")
                                                 .arg(name, big ? QStringLiteral("_big") : QString(), suffix);
}

bool KeywordAnimations::hasEffects() const
{
    return std::any_of(mRules.cbegin(), mRules.cend(), [](const KeywordEffectParam& rule) {
        return KeywordEffectParam::positionKind(rule.videoEffect()) != KeywordEffectParam::NoPositions;
    });
}

// The first rule with exactly this keyword wins. Without a match the default rule comes back; its
// effect is EffectNone, so animationFile gives an empty path for it.
KeywordEffectParam KeywordAnimations::getKeywordAnimationParam(const QString& keyword) const
{
    for (const KeywordEffectParam& rule : mRules) {
        if (rule.keyword() == keyword)
            return rule;
    }
    return KeywordEffectParam();
}

void KeywordAnimations::onKeywordFromChatroomDetected(const QString& keyword, int count)
{
    qDebug() << Q_FUNC_INFO << "entry, keyword:" << keyword << ", value:" << count;
    qDebug() << Q_FUNC_INFO << "entry, keywords count:" << mRules.size();
    // A copy: a big animation's stop may come back here through the graph.
    const QList<KeywordEffectParam> rules = mRules;
    for (int index = 0; index < rules.size(); ++index) {
        const KeywordEffectParam& rule = rules.at(index);
        qDebug() << Q_FUNC_INFO << "index(" << index << ") of keywords:" << rule.effectName();
        // Several rules may share a keyword, and each match plays count times. A count of zero or
        // less plays nothing.
        if (rule.keyword() != keyword || count <= 0)
            continue;
        // A matching rule without an effect ends the call, so rules after it are not looked at.
        if (rule.videoEffect() == KeywordEffectParam::EffectNone) {
            qWarning() << Q_FUNC_INFO << "not match keyword";
            return;
        }
        for (int repeat = 0; repeat < count; ++repeat)
            play(rule);
    }
}

void KeywordAnimations::play(const KeywordEffectParam& rule)
{
    const QString path = animationFile(rule, false);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        qWarning() << Q_FUNC_INFO << path << "file not exist!";
        return;
    }
    qDebug() << Q_FUNC_INFO << "file path:" << path;
    const int id = mAdd(path);
    // An add that gave no effect is not recorded, so that no later stop can hit another animation.
    if (id < 0) {
        qWarning() << Q_FUNC_INFO << "the graph took no animation for" << rule.keyword();
        return;
    }
    mRunningEffects.insert(id, rule.keyword());
    mRunningCounts[rule.keyword()] += 1;
    // With count 7 and nothing running, the fifth start brings the number to 5 and sets off the
    // big animation. The last two then run as small ones.
    triggerMaxAnimationEffect(kBigThreshold);
}

// The threshold must be at least 1, because a keyword whose animations have ended stays in
// mRunningCounts with 0.
void KeywordAnimations::triggerMaxAnimationEffect(int threshold)
{
    const QList<QString> keywords = mRunningCounts.keys();
    for (const QString& keyword : keywords) {
        if (mRunningCounts.value(keyword) < threshold)
            continue;
        // Iterates over a copy because onAnimationEffectCompeleted erases from mRunningEffects.
        const QHash<int, QString> running = mRunningEffects;
        for (auto it = running.cbegin(); it != running.cend(); ++it) {
            if (it.value() == keyword)
                onAnimationEffectCompeleted(it.key());
        }
        const QString path = animationFile(getKeywordAnimationParam(keyword), true);
        if (path.isEmpty())
            continue;
        // The big animation's id is not recorded, so it doesn't count towards the next threshold.
        mAdd(path);
    }
}

void KeywordAnimations::onAnimationEffectCompeleted(int effectId)
{
    const auto found = mRunningEffects.constFind(effectId);
    if (found != mRunningEffects.cend()) {
        // Copied before the erase, which would leave a reference into the table dangling.
        const QString keyword = found.value();
        mRunningEffects.erase(found);
        mRunningCounts[keyword] -= 1;
    }
    // Comes after the tables are updated, so a call back for the same id finds no entry and can't
    // lower the count twice. An unrecorded id, such as a big animation's, goes straight to the
    // graph.
    mRemove(effectId);
}

// The old ids mean nothing in the new graph and could match other effects there, so they are
// dropped without calling mRemove. The rules stay.
void KeywordAnimations::graphReplaced()
{
    qDebug() << Q_FUNC_INFO << "forget" << mRunningEffects.size() << "running animations";
    mRunningEffects.clear();
    mRunningCounts.clear();
}
