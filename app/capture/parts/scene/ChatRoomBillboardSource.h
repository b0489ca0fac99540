#pragma once

#include "models/AVSource.h"

#include <QPointer>

#include <functional>

class QWidget;
class RestreamBillboard;

// The chat room of the canvas: the Restream page laid over the preview, made with the first chat
// room record and loaded with the current account's chat address.
class ChatRoomBillboardSource {
public:
    // refreshToken renews the Restream account's token before the address is asked for.
    explicit ChatRoomBillboardSource(std::function<bool()> refreshToken);
    ~ChatRoomBillboardSource();

    RestreamBillboard* billboard() const { return m_billboard; }
    // The page over the preview surface for the chat-room record, blank without a Restream account.
    void prepare(AVSource& source, QWidget* previewSurface);
    // The account's chat address loaded, the page placed at the record; blank when none is had.
    void load(AVSource& source);
    // An edited record: the page takes its place and size at once; with reload, it is loaded again
    // from the event loop with a renewed token. A burst of edits ends in one reload with the last
    // record, and no edit waits for it.
    void edited(const AVSource& source, bool reload);
    void destroy();

private:
    void reloadNow();

    std::function<bool()> m_refreshToken;
    QPointer<RestreamBillboard> m_billboard;
    AVSource m_reloadRecord;
    bool m_reloadQueued = false;
};
