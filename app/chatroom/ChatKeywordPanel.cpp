// The chat panel of the capture page: its opening and closing, the keyword switch and the editor.
#include "chatroom/ChatKeywordEffects.h"

#include "chatroom/DialogEditChatRoomSetting.h"
#include "foundation/KivTestAnswers.h"
#include "foundation/MakerWebSite.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "media/KivMediaGraph.h"

#include "core/display/KivSoftwareGl.h"

#include "accounts/store/CdnStreamingManager.h"
#include "accounts/clients/KIVCdnRestream.h"
#include "ui/KivMessageDialog.h"
#include "ui/KivWebContent.h"
#include "ui/KivWebModule.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QVBoxLayout>
#include <QPushButton>

#include <utility>

namespace {

// The chat page shown in the panel; a setting, so that it can point elsewhere.
const QString kChatPanelPageKey = QStringLiteral("chat_room_page_url");
const QString kChatPanelPage = QStringLiteral("https://chat.restream.io/chat");
// How long the chat page waits for the home page's load to end.
constexpr int kHomePageWaitMs = 15000;

// The maker's home page, empty when the setting holds no address.
QUrl makerHomePage()
{
    const QUrl home(MakerWebSite::homePage());
    return home.isValid() ? home : QUrl();
}

bool hasRestreamAccount()
{
    return CdnStreamingManager::getInstance()->getCurrentCdnType() == CdnStreamingManager::CDN_TYPE_RESTREAM;
}

} // namespace

void ChatKeywordEffects::findWidgets(QWidget* root)
{
    m_form.chatRoom = root->findChild<QWidget*>(QStringLiteral("widgetChatRoom"));
    m_form.showButton = root->findChild<QPushButton*>(QStringLiteral("btnShowChatRoom"));
    m_form.editButton = root->findChild<QPushButton*>(QStringLiteral("btnEditChatRoom"));
    m_form.enableRow = root->findChild<QWidget*>(QStringLiteral("widgetChatroomEnable"));
    for (const auto& [widget, name] : {std::pair<QWidget*, const char*>{m_form.chatRoom, "widgetChatRoom"},
                                       {m_form.showButton, "btnShowChatRoom"},
                                       {m_form.editButton, "btnEditChatRoom"},
                                       {m_form.enableRow, "widgetChatroomEnable"}}) {
        if (!widget)
            qCritical() << "void MainPage::setRootLayout(QWidget*)" << "widget not found:" << name;
    }
}

void ChatKeywordEffects::onBtnShowChatRoomClicked()
{
    if (!hasRestreamAccount()) {
        // The panel's texts are the capture page's.
        const auto text = [](const char* key) { return QCoreApplication::translate("MainPage", key); };
        KivMessageDialog note(KIV_MESSAGE_INFO, text("LAB_REMIDER"), text("LAB_REMIDER_CHATROOM_WARN"), text("LAB_OK"),
                              QString());
        KivTestAnswers::exec(note, "chatroom-note");
        return;
    }
    if (!m_form.chatRoom) {
        qCritical() << Q_FUNC_INFO << "Chat Room Widget not exist!";
        return;
    }
    load();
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
static void paintChatRoomButton(QPushButton* button, bool shown)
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
void ChatKeywordEffects::refreshChatRoomBtn(bool shown) { paintChatRoomButton(m_form.showButton, shown); }

void ChatKeywordEffects::showChatRoom(bool show)
{
    loaded();
    auto* box = m_form.chatRoom ? m_form.chatRoom->findChild<QCheckBox*>(QStringLiteral("checkBoxKeywards")) : nullptr;
    if (!show) {
        const bool wasShown = m_chatRoomShown;
        m_chatRoomShown = false;
        // Only a panel that was opened gives its pixel back: repeated closings, and the closing of
        // the form's panel when the page is built, never shrink the window.
        if (m_form.chatRoom && !m_form.chatRoom->isHidden()) {
            m_form.chatRoom->hide();
            if (wasShown)
                widenWindow(m_form.chatRoom, -1);
        }
        if (box)
            disconnect(box, &QCheckBox::clicked, this, nullptr);
        listen(false);
        // A chat page still waiting for the home page waits for the next opening.
        m_chatPageAfterHome.clear();
        m_homePageWait.stop();
        m_homePageLoading = false;
        // The view is made at the first opening, so that a page never opened starts no browser.
        if (KivWebContent* view = chatPanelView(m_form.chatRoom, false))
            view->widget()->hide();
        paintChatRoomButton(m_form.showButton, false);
        return;
    }
    if (!hasRestreamAccount()) {
        qWarning() << Q_FUNC_INFO << "the chat panel needs a Restream account";
        return;
    }
    m_chatRoomShown = true;
    load();
    m_host.updateRestreamToken();
    KivWebContent* view = chatPanelView(m_form.chatRoom, true);
    loadHomePage(view);
    if (m_form.chatRoom && m_form.chatRoom->isHidden()) {
        m_form.chatRoom->show();
        widenWindow(m_form.chatRoom, 1);
    }
    const bool enabled = filterEnabled();
    if (box) {
        box->setChecked(enabled);
        disconnect(box, &QCheckBox::clicked, this, nullptr);
        connect(box, &QCheckBox::clicked, this, &ChatKeywordEffects::onBtnEnableFilterKeywordClicked, Qt::QueuedConnection);
    }
    onBtnEnableFilterKeywordClicked(enabled);
    // Parsing follows the stored switch here, also where the single-source mode turned it off.
    if (KIVCdnRestream* client = ChatKeywordEffects::restream())
        client->enableParseKeyword(enabled);
    listen(true);
    if (!view) {
        qCritical() << Q_FUNC_INFO << "chat toom Content Widget not exist!";
        return;
    }
    const QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    loadChatPageAfterHome(view, QUrl(settings.value(kChatPanelPageKey, kChatPanelPage).toString()));
    view->widget()->show();
    paintChatRoomButton(m_form.showButton, true);
}

bool ChatKeywordEffects::isKeyWordEffectReady()
{
    return hasRestreamAccount();
}

// The maker's home page opens every showing of the chat view, before the chat page.
void ChatKeywordEffects::loadHomePage(KivWebContent* view)
{
    m_chatPageAfterHome.clear();
    m_homePageWait.stop();
    m_homePageLoading = false;
    const QUrl home = makerHomePage();
    if (!view || home.isEmpty())
        return;
    if (m_watchedView != view->widget()) {
        m_watchedView = view->widget();
        view->onLoadFinished(this, [this](bool ok) { homePageEnded(ok); });
    }
    m_homePageLoading = true;
    view->load(home);
}

void ChatKeywordEffects::homePageEnded(bool ok)
{
    if (!m_homePageLoading)
        return;
    m_homePageLoading = false;
    if (!ok)
        qWarning() << Q_FUNC_INFO << "the home page did not load";
    loadPendingChatPage();
}

// A load given while another runs cuts it short: the chat page waits until the home page's load
// ended, within a bound.
void ChatKeywordEffects::loadChatPageAfterHome(KivWebContent* view, const QUrl& chatPage)
{
    if (!m_homePageLoading) {
        view->load(chatPage);
        return;
    }
    m_chatPageAfterHome = chatPage;
    m_homePageWait.start(kHomePageWaitMs);
}

void ChatKeywordEffects::loadPendingChatPage()
{
    m_homePageWait.stop();
    m_homePageLoading = false;
    const QUrl chatPage = std::exchange(m_chatPageAfterHome, QUrl());
    KivWebContent* view = chatPanelView(m_form.chatRoom, false);
    if (chatPage.isEmpty() || !view)
        return;
    view->load(chatPage);
}

void ChatKeywordEffects::onBtnEnableFilterKeywordClicked(bool enable)
{
    qDebug() << Q_FUNC_INFO << "entry, enable:" << enable;
    loaded();
    const bool single = m_host.previewMode() == PREVIEW_MODE_SINGLE;
    if (m_form.editButton)
        m_form.editButton->setVisible(!single);
    if (m_form.enableRow)
        m_form.enableRow->setVisible(!single);
    // The single-source mode has no chat effects; the stored switch waits for the canvas.
    if (single) {
        suspendParsing();
        return;
    }
    m_keywordEffectsEnabled = enable;
    setFilterEnabled(enable);
    qDebug() << Q_FUNC_INFO << "leave";
}

// The editor starts from what is stored; only a confirmed edit replaces and stores the rules.
void ChatKeywordEffects::onBtnEditChatRoomClicked()
{
    load();
    DialogEditChatRoomSetting dialog(&mList.rules());
    const int result = KivTestAnswers::exec(dialog, "keyword-editor");
    qDebug() << Q_FUNC_INFO << "result:" << result;
    if (result != QDialog::Accepted)
        return;
    const std::unique_ptr<QList<KeywordEffectParam>> rules(dialog.getKeywordList());
    replaceRules(*rules);
    // A canvas in system memory draws no animation it was not built for: it starts again with one.
    if (!mAnimations.hasEffects() || mCanvasAnimates || !m_host.graph()
        || m_host.previewMode() != PREVIEW_MODE_MULTIPLE || !KivSoftwareGl::active())
        return;
    if (m_host.outputsRunning()) {
        qWarning() << Q_FUNC_INFO << "the keyword animations start with the next canvas; a recording or stream runs";
        return;
    }
    qInfo() << Q_FUNC_INFO << "the canvas starts again with its animation stage";
    m_host.restartCanvas();
}

// The effect controls of an open panel show with the canvas and hide with the single-source mode.
void ChatKeywordEffects::previewModeChanged(bool canvas)
{
    if (!m_chatRoomShown)
        return;
    if (m_form.editButton)
        m_form.editButton->setVisible(canvas);
    if (m_form.enableRow)
        m_form.enableRow->setVisible(canvas);
    onBtnEnableFilterKeywordClicked(canvas && m_keywordEffectsEnabled);
}
