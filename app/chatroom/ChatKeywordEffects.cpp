/*
 * Keeps the keyword rules, the animations and the Restream chat in step. Rules go from mList to
 * mAnimations and their keywords to the chat client; detections come back through listen() and
 * reach mAnimations. A replaced graph gets its animation stage only once the rules are loaded, so
 * loaded() has to run before the first canvas is built.
 */
#include "chatroom/ChatKeywordEffects.h"

#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnRestream.h"
#include "media/KivMediaController.h"
#include "media/KivMediaGraph.h"

#include <QDebug>

namespace {

// Passed to queryCdnInterface; the cast in restream() gives null if another kind of client sits at
// this index, and the callers then skip the chat.
constexpr int kRestreamIndex = 4;

} // namespace

ChatKeywordEffects::ChatKeywordEffects(KivMediaController& controller, const QString& settingsFile,
                                       ChatKeywordHost& host)
    : m_host(host)
    , mList(settingsFile)
    , mAnimations([&controller](const QString& path) { return controller.addAnimationEffect(path); },
                  [&controller](int id) { return controller.removeAnimationEffect(id); })
{
    // Queued by the controller, so a graph's engine thread never reaches the tables.
    connect(&controller, &KivMediaController::animationEffectCompeleted, this,
            [this](int id) { mAnimations.onAnimationEffectCompeleted(id); });
    // Connected before onGraphReplaced, and slots run in connection order, so mAnimations has been
    // told of the new graph by the time hasEffects() is asked.
    connect(&controller, &KivMediaController::graphReplaced, this, [this] { mAnimations.graphReplaced(); });
    connect(&controller, &KivMediaController::graphReplaced, this, &ChatKeywordEffects::onGraphReplaced);
    m_homePageWait.setSingleShot(true);
    connect(&m_homePageWait, &QTimer::timeout, this, &ChatKeywordEffects::loadPendingChatPage);
}

ChatKeywordEffects& ChatKeywordEffects::loaded()
{
    if (!m_loaded)
        load();
    return *this;
}

// A canvas builds its animation stage only when it starts, so a new graph gets animations on
// before it runs whenever a rule could play one.
void ChatKeywordEffects::onGraphReplaced()
{
    if (!m_loaded)
        return;
    KivMediaGraph* graph = m_host.graph();
    const bool animates = graph && mAnimations.hasEffects();
    if (animates)
        graph->enableAnimationEffect(true);
    mCanvasAnimates = animates;
}

KIVCdnRestream* ChatKeywordEffects::restream()
{
    return qobject_cast<KIVCdnRestream*>(KIVCdnController::getInstance()->queryCdnInterface(kRestreamIndex));
}

// Loads the list again on every call, unlike loaded(); opening the panel and the editor rely on
// that to start from what is stored.
void ChatKeywordEffects::load()
{
    m_loaded = true;
    mList.load();
    mAnimations.setRules(mList.rules());
}

void ChatKeywordEffects::save() const
{
    mList.save();
}

void ChatKeywordEffects::replaceRules(const QList<KeywordEffectParam>& rules)
{
    qDebug() << Q_FUNC_INFO << "keyword count:" << rules.size();
    mList.replace(rules);
    mAnimations.setRules(rules);
    mList.save();
    handKeywordsToChat();
}

void ChatKeywordEffects::handKeywordsToChat() const
{
    const QStringList keywords = mList.keywords();
    for (const QString& keyword : keywords)
        qDebug() << Q_FUNC_INFO << "add keyword:" << keyword;
    // An empty list leaves the chat with its keywords; no rule then matches them.
    KIVCdnRestream* client = restream();
    if (keywords.isEmpty() || !client)
        return;
    client->onKeywordListUpdated(keywords);
}

// The keywords are handed over when the switch goes off too, so the client's list does not depend
// on the switch.
void ChatKeywordEffects::setFilterEnabled(bool enable)
{
    mList.setFilterEnabled(enable);
    if (KIVCdnRestream* client = restream())
        client->enableParseKeyword(enable);
    handKeywordsToChat();
}

// mList keeps its switch, so filterEnabled() still gives the stored choice when the canvas mode
// returns.
void ChatKeywordEffects::suspendParsing()
{
    if (KIVCdnRestream* client = restream())
        client->enableParseKeyword(false);
}

void ChatKeywordEffects::listen(bool on)
{
    // Dropping the earlier connection first keeps a repeated listen(true) from delivering a
    // detection twice; with no connection held it does nothing.
    disconnect(mDetections);
    if (!on)
        return;
    KIVCdnRestream* client = restream();
    if (!client) {
        qWarning() << Q_FUNC_INFO << "no Restream client";
        return;
    }
    mDetections = connect(client, &KIVCdnRestream::keywordDetected, this,
                          [this](const QString& keyword, int count) {
                              mAnimations.onKeywordFromChatroomDetected(keyword, count);
                          },
                          Qt::QueuedConnection);
}
