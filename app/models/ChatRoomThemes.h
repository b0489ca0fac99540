#pragma once

#include <QString>
#include <QStringList>

// The chat overlay's themes: a chat-room source stores an index into this list.
namespace ChatRoom {

extern const QStringList ThemeNames;
// The name shown under each theme's tile, row for row with ThemeNames.
extern const QStringList ThemeDisplayNames;

// "01" to "27": the number in a theme's picture names.
QString themePictureNumber(int index);
QString themeThumbnail(int index);
QString themePreview(int index);

} // namespace ChatRoom
