#pragma once

#include "chatroom/KeywordAnimations.h"
#include "chatroom/KeywordList.h"

#include <QMetaObject>
#include <QObject>

class KIVCdnRestream;
class KivMediaController;

// The capture page's keyword effects: the stored rules, the keyword switch, the hand-over of the
// keywords to the Restream chat and the animations that detected keywords play on every graph the
// controller builds.
class ChatKeywordEffects : public QObject {
    Q_OBJECT

public:
    ChatKeywordEffects(KivMediaController& controller, const QString& settingsFile);

    void load();
    void save() const;
    // The editor's confirmed rules: stored, and their keywords handed to the chat when there are any.
    void replaceRules(const QList<KeywordEffectParam>& rules);
    // Stores the switch and sets the chat's keyword parsing to it.
    void setFilterEnabled(bool enable);
    // Parsing off without storing (the single-source mode has no chat effects).
    void suspendParsing();
    bool filterEnabled() const { return mList.filterEnabled(); }
    // Keyword detections of the Restream chat reach the animations while listening.
    void listen(bool on);

    KeywordList& list() { return mList; }
    KeywordAnimations& animations() { return mAnimations; }
    // Whether the running canvas was built with its animation stage.
    bool canvasAnimates() const { return mCanvasAnimates; }
    void setCanvasAnimates(bool animates) { mCanvasAnimates = animates; }

    static KIVCdnRestream* restream();

private:
    void handKeywordsToChat() const;

    KeywordList mList;
    KeywordAnimations mAnimations;
    QMetaObject::Connection mDetections;
    bool mCanvasAnimates = false;
};
