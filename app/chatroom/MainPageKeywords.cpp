// The capture page's chat panel and keyword effects: each operation hands over to the page's
// ChatKeywordEffects.
#include "capture/MainPage.h"

#include "chatroom/ChatKeywordEffects.h"
#include "chatroom/DialogEditChatRoomSetting.h"
#include "foundation/KivTestAnswers.h"
#include "foundation/MainWindow.h"
#include "media/KivMediaGraph.h"

#include "core/KivSoftwareGl.h"

#include "accounts/CdnStreamingManager.h"
#include "accounts/KIVCdnRestream.h"
#include "ui/KivMessageDialog.h"
#include "ui/KivWebContent.h"
#include "ui/KivWebModule.h"

#include <QCheckBox>
#include <QDebug>
#include <QSettings>
#include <QVBoxLayout>
#include <QPushButton>

ChatKeywordEffects& MainPage::chatKeywords()
{
    if (m_chatKeywords)
        return *m_chatKeywords;
    m_chatKeywords = std::make_unique<ChatKeywordEffects>(*this, MainWindow::getCommonSettingsFilePath());
    // The stored rules are known before the first canvas is built, not only once the panel opens.
    m_chatKeywords->load();
    // A canvas builds its animation stage only when it starts, so a new graph gets animations on
    // before it runs whenever a rule could play one.
    connect(this, &KivMediaController::graphReplaced, this, [this] {
        const bool animates = m_graph && m_chatKeywords->animations().hasEffects();
        if (animates)
            m_graph->enableAnimationEffect(true);
        m_chatKeywords->setCanvasAnimates(animates);
    });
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

namespace {

// The chat page shown in the panel; a setting, so that it can point elsewhere.
const QString kChatPanelPageKey = QStringLiteral("chat_room_page_url");
const QString kChatPanelPage = QStringLiteral("https://chat.restream.io/chat");

bool hasRestreamAccount()
{
    return CdnStreamingManager::getInstance()->getCurrentCdnType() == CdnStreamingManager::CDN_TYPE_RESTREAM;
}

} // namespace

void MainPage::onBtnShowChatRoomClicked()
{
    if (!hasRestreamAccount()) {
        KivMessageDialog note(KIV_MESSAGE_INFO, tr("LAB_REMIDER"), tr("LAB_REMIDER_CHATROOM_WARN"), tr("LAB_OK"),
                              QString());
        KivTestAnswers::exec(note, "chatroom-note");
        return;
    }
    if (!m_widgetChatRoom) {
        qCritical() << Q_FUNC_INFO << "Chat Room Widget not exist!";
        return;
    }
    loadFilteredKeyword();
    showChatRoom(!m_chatRoomShown);
}

// The panel's chat view, made at the first opening inside the panel's content holder.
static KivWebContent* chatPanelView(QWidget* panel, bool create)
{
    auto* holder = panel ? panel->findChild<QWidget*>(QStringLiteral("widgetChatRoomContent")) : nullptr;
    if (!holder)
        return nullptr;
    KivWebContent* view = KivWebModule::contentOf(holder->findChild<QWidget*>(QStringLiteral("chatRoomView")));
    if (view || !create)
        return view;
    view = KivWebModule::createContent(holder);
    if (!view)
        return nullptr;
    view->widget()->setObjectName(QStringLiteral("chatRoomView"));
    if (!holder->layout()) {
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view->widget());
        qDebug() << "Chat Room Content Size: " << holder->size();
    }
    return view;
}

// The window's width moves by a pixel so that its layout makes room for the panel, or takes it back.
static void widenWindow(QWidget* panel, int pixels)
{
    QWidget* window = panel ? panel->window() : nullptr;
    if (window)
        window->resize(window->width() + pixels, window->height());
}

// The chat-room button's picture set for an open or a closed panel.
static void refreshChatRoomBtn(QPushButton* button, bool shown)
{
    if (!button)
        return;
    const QString set = shown ? QStringLiteral("select") : QStringLiteral("unselect");
    button->setStyleSheet(
        QStringLiteral("QPushButton{background-image:url(:/images/chatroom/component_btn_chatroom_%1_n.png);border:0px;}"
                       "QPushButton:hover{background-image:url(:/images/chatroom/component_btn_chatroom_%1_c.png);}"
                       "QPushButton:hover:!pressed{background-image:url(:/images/chatroom/component_btn_chatroom_%1_m.png);}"
                       "QPushButton:disabled{background-image:url(:/images/chatroom/component_btn_chatroom_%1_d.png);}"
                       "QToolTip{color:#575757;background-color:#ffffff;}")
            .arg(set));
}

// The chat panel: while it is open, detected chat keywords play their animations.
void MainPage::showChatRoom(bool show)
{
    auto* box = m_widgetChatRoom ? m_widgetChatRoom->findChild<QCheckBox*>(QStringLiteral("checkBoxKeywards")) : nullptr;
    if (!show) {
        const bool wasShown = m_chatRoomShown;
        m_chatRoomShown = false;
        // Only a panel that was opened gives its pixel back: repeated closings, and the closing of
        // the form's panel when the page is built, never shrink the window.
        if (m_widgetChatRoom && !m_widgetChatRoom->isHidden()) {
            m_widgetChatRoom->hide();
            if (wasShown)
                widenWindow(m_widgetChatRoom, -1);
        }
        if (box)
            disconnect(box, &QCheckBox::clicked, this, nullptr);
        chatKeywords().listen(false);
        // The view is made at the first opening, so that a page never opened starts no browser.
        if (KivWebContent* view = chatPanelView(m_widgetChatRoom, false))
            view->widget()->hide();
        refreshChatRoomBtn(m_btnShowChatRoom, false);
        return;
    }
    if (!hasRestreamAccount()) {
        qWarning() << Q_FUNC_INFO << "the chat panel needs a Restream account";
        return;
    }
    m_chatRoomShown = true;
    loadFilteredKeyword();
    updateRestreamToken();
    if (m_widgetChatRoom && m_widgetChatRoom->isHidden()) {
        m_widgetChatRoom->show();
        widenWindow(m_widgetChatRoom, 1);
    }
    const bool enabled = chatKeywords().filterEnabled();
    if (box) {
        box->setChecked(enabled);
        disconnect(box, &QCheckBox::clicked, this, nullptr);
        connect(box, &QCheckBox::clicked, this, &MainPage::onBtnEnableFilterKeywordClicked, Qt::QueuedConnection);
    }
    onBtnEnableFilterKeywordClicked(enabled);
    // Parsing follows the stored switch here, also where the single-source mode turned it off.
    if (KIVCdnRestream* client = ChatKeywordEffects::restream())
        client->enableParseKeyword(enabled);
    chatKeywords().listen(true);
    KivWebContent* view = chatPanelView(m_widgetChatRoom, true);
    if (!view) {
        qCritical() << Q_FUNC_INFO << "chat toom Content Widget not exist!";
        return;
    }
    const QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
    view->load(QUrl(settings.value(kChatPanelPageKey, kChatPanelPage).toString()));
    view->widget()->show();
    refreshChatRoomBtn(m_btnShowChatRoom, true);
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
    // A canvas in system memory draws no animation it was not built for: it starts again with one.
    if (!chatKeywords().animations().hasEffects() || chatKeywords().canvasAnimates() || !m_graph
        || m_previewMode != PREVIEW_MODE_MULTIPLE || !KivSoftwareGl::active())
        return;
    if (isRecording() || isStreaming()) {
        qWarning() << Q_FUNC_INFO << "the keyword animations start with the next canvas; a recording or stream runs";
        return;
    }
    qInfo() << Q_FUNC_INFO << "the canvas starts again with its animation stage";
    restartPreviewMode(PREVIEW_MODE_MULTIPLE);
}
