// The chat panel and keyword effects of the page: their host, and the page's operations and slots
// of them, each handed to the ChatKeywordEffects.
#include "capture/page/MainPage.h"

#include "chatroom/ChatKeywordEffects.h"
#include "chatroom/KeywordAnimations.h"
#include "foundation/SettingFiles.h"

// What the chat panel sees of the page.
class MainPage::ChatKeywordsHost : public ChatKeywordHost {
public:
    // Holds the page by reference; the page owns this host through m_chatKeywordsHost.
    explicit ChatKeywordsHost(MainPage& page) : m_page(page) {}

    PREVIEW_MODE previewMode() const override { return m_page.m_previewMode; }
    KivMediaGraph* graph() override { return m_page.m_graph; }
    void updateRestreamToken() override { m_page.updateRestreamToken(); }
    // Either output alone is enough for true.
    bool outputsRunning() const override { return m_page.isRecording() || m_page.isStreaming(); }
    // The restart names multiple mode outright, whatever previewMode() says at that moment.
    void restartCanvas() override { m_page.restartPreviewMode(PREVIEW_MODE_MULTIPLE); }

private:
    MainPage& m_page;
};

void MainPage::makeChatKeywords()
{
    // The host comes first because the effects object is given a reference to it, and it must stay
    // alive as long as that object does. Both have to exist before the forwards below that use
    // m_chatKeywords are called.
    m_chatKeywordsHost = std::make_unique<ChatKeywordsHost>(*this);
    m_chatKeywords = std::make_unique<ChatKeywordEffects>(*this, BREvantNova::getCommonSettingsFilePath(),
                                                          *m_chatKeywordsHost);
}

// Keyword and animation operations reach the effects object through loaded(), while the panel's
// show, refresh and button calls below go to it directly. A new operation that needs the keywords
// should use this accessor.
ChatKeywordEffects& MainPage::chatKeywords() { return m_chatKeywords->loaded(); }
void MainPage::showChatRoom(bool show) { m_chatKeywords->showChatRoom(show); }
void MainPage::refreshChatRoomBtn(bool shown) { m_chatKeywords->refreshChatRoomBtn(shown); }
void MainPage::onBtnShowChatRoomClicked() { m_chatKeywords->onBtnShowChatRoomClicked(); }
void MainPage::onBtnEnableFilterKeywordClicked(bool enable) { m_chatKeywords->onBtnEnableFilterKeywordClicked(enable); }
void MainPage::onBtnEditChatRoomClicked() { m_chatKeywords->onBtnEditChatRoomClicked(); }

void MainPage::saveFilteredKeywords() { chatKeywords().save(); }

void MainPage::triggerMaxAnimationEffect(int threshold) { chatKeywords().animations().triggerMaxAnimationEffect(threshold); }

void MainPage::onAnimationEffectCompeleted(int effectId) { chatKeywords().animations().onAnimationEffectCompeleted(effectId); }

KeywordEffectParam MainPage::getKeywordAnimationParam(QString keyword) { return chatKeywords().animations().getKeywordAnimationParam(keyword); }

// A static lookup, like isKeyWordEffectReady() below, so it works without the effects object and
// does not go through loaded().
QString MainPage::getAnimationPositionName(int positionIndex, bool isStatic) { return KeywordAnimations::getAnimationPositionName(positionIndex, isStatic); }

void MainPage::loadFilteredKeyword() { chatKeywords().load(); }

// Takes the same route as the other effect calls: loaded() first, then the animations object,
// which gets keyword and count unchanged.
void MainPage::onKeywordFromChatroomDetected(const QString& keyword, int count) { chatKeywords().animations().onKeywordFromChatroomDetected(keyword, count); }

bool MainPage::isKeyWordEffectReady() { return ChatKeywordEffects::isKeyWordEffectReady(); }
