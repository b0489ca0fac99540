#pragma once

#include <QStringList>

// The chat overlay's themes: a chat-room source stores an index into this list.
namespace ChatRoom {

extern const QStringList ThemeNames;

} // namespace ChatRoom
