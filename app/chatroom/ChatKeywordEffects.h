#pragma once

#include "chatroom/ChatKeywordHost.h"
#include "chatroom/KeywordAnimations.h"
#include "chatroom/KeywordList.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class KIVCdnRestream;
class KivMediaController;
class KivWebContent;
class QPushButton;
class QWidget;

// The chat panel's widgets of the main window's form.
struct ChatPanelForm {
    QWidget* chatRoom = nullptr;
    QPushButton* showButton = nullptr;
    QPushButton* editButton = nullptr;
    QWidget* enableRow = nullptr;
};

// The capture page's chat panel and keyword effects: the panel's opening and closing, the stored
// rules, the keyword switch, the hand-over of the keywords to the Restream chat and the animations
// that detected keywords play on every graph the controller builds.
class ChatKeywordEffects : public QObject {
    Q_OBJECT

public:
    ChatKeywordEffects(KivMediaController& controller, const QString& settingsFile, ChatKeywordHost& host);

    // The stored rules are read at the first use, known before the first canvas is built.
    ChatKeywordEffects& loaded();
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

    // ---- The chat panel
    void findWidgets(QWidget* root);
    const ChatPanelForm& form() const { return m_form; }
    bool panelShown() const { return m_chatRoomShown; }
    bool effectsEnabled() const { return m_keywordEffectsEnabled; }
    void onBtnShowChatRoomClicked();
    // While the panel is open, detected chat keywords play their animations.
    void showChatRoom(bool show);
    // The chat-room button's pictures for an open or a closed panel.
    void refreshChatRoomBtn(bool shown);
    void onBtnEnableFilterKeywordClicked(bool enable);
    void onBtnEditChatRoomClicked();
    void previewModeChanged(bool canvas);
    // Keyword effects need the chat of a Restream account.
    static bool isKeyWordEffectReady();

private:
    void handKeywordsToChat() const;
    void hideChatRoom();
    // The chat page follows the maker's home page in the chat view once that page's load ended.
    void loadHomePage(KivWebContent* view);
    void loadChatPageAfterHome(KivWebContent* view, const QUrl& chatPage);
    void homePageEnded(bool ok);
    void loadPendingChatPage();
    // A new graph gets its animation stage before it runs whenever a rule could play one.
    void onGraphReplaced();

    ChatKeywordHost& m_host;
    ChatPanelForm m_form;
    bool m_loaded = false;
    bool m_chatRoomShown = false;
    bool m_keywordEffectsEnabled = false;

    KeywordList mList;
    KeywordAnimations mAnimations;
    QMetaObject::Connection mDetections;
    bool mCanvasAnimates = false;
    // The chat page that waits for the home page's load to end; empty when none waits.
    QUrl m_chatPageAfterHome;
    // The bound of that wait: a home page that never ends its load holds the chat page no longer.
    QTimer m_homePageWait;
    bool m_homePageLoading = false;
    // The chat view whose load ends are watched.
    QPointer<QWidget> m_watchedView;
};
