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
    void destroy();

private:
    std::function<bool()> m_refreshToken;
    QPointer<RestreamBillboard> m_billboard;
};
