// The capture page's chat panel and keyword effects: each operation hands over to the page's
// ChatKeywordEffects.
#include "capture/MainPage.h"

#include "chatroom/ChatKeywordEffects.h"
#include "chatroom/DialogEditChatRoomSetting.h"
#include "foundation/KivTestAnswers.h"
#include "foundation/MainWindow.h"

#include <QDebug>
#include <QPushButton>

ChatKeywordEffects& MainPage::chatKeywords()
{
    if (!m_chatKeywords)
        m_chatKeywords = std::make_unique<ChatKeywordEffects>(*this, MainWindow::getCommonSettingsFilePath());
    return *m_chatKeywords;
}

void MainPage::loadFilteredKeyword() { chatKeywords().load(); }

void MainPage::saveFilteredKeywords() { chatKeywords().save(); }

void MainPage::onKeywordFromChatroomDetected(const QString& keyword, int count)
{
    chatKeywords().animations().onKeywordFromChatroomDetected(keyword, count);
}

void MainPage::triggerMaxAnimationEffect(int threshold) { chatKeywords().animations().triggerMaxAnimationEffect(threshold); }

void MainPage::onAnimationEffectCompeleted(int effectId)
{
    chatKeywords().animations().onAnimationEffectCompeleted(effectId);
}

KeywordEffectParam MainPage::getKeywordAnimationParam(QString keyword)
{
    return chatKeywords().animations().getKeywordAnimationParam(keyword);
}

QString MainPage::getAnimationPositionName(int positionIndex, bool isStatic)
{
    return KeywordAnimations::getAnimationPositionName(positionIndex, isStatic);
}

// The chat panel: while it is open, detected chat keywords play their animations.
void MainPage::showChatRoom(bool show)
{
    m_chatRoomShown = show;
    if (m_widgetChatRoom)
        m_widgetChatRoom->setVisible(show);
    if (!show) {
        chatKeywords().listen(false);
        return;
    }
    loadFilteredKeyword();
    chatKeywords().listen(true);
    onBtnEnableFilterKeywordClicked(chatKeywords().filterEnabled());
}

void MainPage::onBtnEnableFilterKeywordClicked(bool enable)
{
    qDebug() << Q_FUNC_INFO << "entry, enable:" << enable;
    const bool single = m_previewMode == PREVIEW_MODE_SINGLE;
    if (m_btnEditChatRoom)
        m_btnEditChatRoom->setVisible(!single);
    if (m_widgetChatroomEnable)
        m_widgetChatroomEnable->setVisible(!single);
    // The single-source mode has no chat effects; the stored switch waits for the canvas.
    if (single) {
        chatKeywords().suspendParsing();
        return;
    }
    m_keywordEffectsEnabled = enable;
    chatKeywords().setFilterEnabled(enable);
    qDebug() << Q_FUNC_INFO << "leave";
}

// The editor starts from what is stored; only a confirmed edit replaces and stores the rules.
void MainPage::onBtnEditChatRoomClicked()
{
    loadFilteredKeyword();
    DialogEditChatRoomSetting dialog(&chatKeywords().list().rules());
    const int result = KivTestAnswers::exec(dialog, "keyword-editor");
    qDebug() << Q_FUNC_INFO << "result:" << result;
    if (result != QDialog::Accepted)
        return;
    const std::unique_ptr<QList<KeywordEffectParam>> rules(dialog.getKeywordList());
    chatKeywords().replaceRules(*rules);
}
