/*
 * Keeps one web page laid over the preview and fills it with the chat address of the current
 * Restream account. prepare makes the page when there is none and then loads it; later edits move
 * it directly and, when asked, queue a reload through the event loop. Both ways to real content
 * end in load, which falls back to a blank page when no address can be had. The page deletes
 * itself when closed, so it is held by a guarded pointer.
 */
#include "capture/parts/scene/ChatRoomBillboardSource.h"

#include "accounts/store/CdnStreamingManager.h"
#include "accounts/clients/KIVCdnController.h"
#include "accounts/clients/KIVCdnRestream.h"
#include "chatroom/RestreamBillboard.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kChatAddressWaitMs = 10000;
constexpr int kChatAddressPollMs = 100;
constexpr int kRestreamClientIndex = 4;

// Asked anew at each call, so a queued reload sees an account change made before it runs.
bool currentAccountIsRestream()
{
    return CdnStreamingManager::getInstance()->getCurrentCdnType() == CdnStreamingManager::CDN_TYPE_RESTREAM;
}

} // namespace

ChatRoomBillboardSource::ChatRoomBillboardSource(std::function<bool()> refreshToken)
    : m_refreshToken(std::move(refreshToken))
{
}

ChatRoomBillboardSource::~ChatRoomBillboardSource()
{
    destroy();
}

void ChatRoomBillboardSource::destroy()
{
    // Harmless when the page has already deleted itself on close, because the guarded pointer is
    // null by then.
    delete m_billboard;
    m_billboard = nullptr;
}

void ChatRoomBillboardSource::prepare(AVSource& source, QWidget* previewSurface)
{
    qInfo() << "Create AVSource::CHAT_ROOM";
    if (!m_billboard) {
        m_billboard = new RestreamBillboard(previewSurface);
        m_billboard->setAttribute(Qt::WA_DeleteOnClose);
        source.widget = m_billboard;
    }
    if (!currentAccountIsRestream()) {
        qCritical() << "The cdn type is not restream !!";
        m_billboard->setBlankPage();
        m_billboard->show();
        return;
    }
    if (m_refreshToken)
        m_refreshToken();
    load(source);
}

void ChatRoomBillboardSource::edited(const AVSource& source, bool reload)
{
    // Stored before any return, so a reload already queued uses the newest record: edits with
    // widths 300, 320 and 340 in one burst move the page three times but load it once, with 340.
    m_reloadRecord = source;
    if (!m_billboard)
        return;
    // The canvas draws the page at the page's own size: a move or a resize reaches it at once.
    m_billboard->setGeometry(source.x, source.y, source.width, source.height);
    if (!reload || m_reloadQueued)
        return;
    m_reloadQueued = true;
    // The page is the context: a page destroyed meanwhile takes the reload with it.
    QTimer::singleShot(0, m_billboard.data(), [this] { reloadNow(); });
}

void ChatRoomBillboardSource::reloadNow()
{
    // Cleared first, so an edit from here on queues a fresh reload.
    m_reloadQueued = false;
    if (m_refreshToken && !m_refreshToken())
        qWarning() << Q_FUNC_INFO << "restream token refresh failed";
    load(m_reloadRecord);
}

void ChatRoomBillboardSource::load(AVSource& source)
{
    if (!currentAccountIsRestream() || !m_billboard)
        return;
    auto* client = qobject_cast<KIVCdnRestream*>(KIVCdnController::getInstance()->queryCdnInterface(kRestreamClientIndex));
    if (!client) {
        qCritical() << Q_FUNC_INFO << "no Restream client";
        m_billboard->setBlankPage();
        return;
    }
    // answered ends the wait and obtained tells whether it brought an address; a timeout leaves
    // obtained false and so ends in the blank page.
    bool answered = false;
    bool obtained = false;
    client->requestWebChatRoomUrl([&](bool ok, int) {
        answered = true;
        obtained = ok;
    });
    // The client answers before it returns; the bound only guards against one that does not.
    QElapsedTimer waited;
    waited.start();
    while (!answered && waited.elapsed() < kChatAddressWaitMs)
        QThread::msleep(kChatAddressPollMs);
    if (!obtained) {
        m_billboard->setBlankPage();
        return;
    }
    const QString address = client->getWebchatUrl(source.chatRoomThemeIndex);
    qInfo() << "Initialize Chat room with URL: ";
    if (address.isEmpty())
        m_billboard->setBlankPage();
    else
        m_billboard->load(QUrl(address));
    m_billboard->setGeometry(source.x, source.y, source.width, source.height);
    m_billboard->resize(source.width, source.height);
    m_billboard->show();
    source.widget = m_billboard;
}
