/*
 * Keeps the theme identifiers and their captions as two parallel lists, and turns a list index
 * into the resource paths of a theme's two pictures. Captions, pictures and the index stored in a
 * source are tied together by position alone, so inserting or reordering a row shifts them all.
 */
#include "models/ChatRoomThemes.h"

namespace ChatRoom {

const QStringList ThemeNames{
    "default",          "default-compact",    "fortnite-boxed",     "fortnite-compact", "fortnite-blue",
    "comic",            "8-bit",              "8-bit-compact",      "pubg-1",           "pubg-boxed",
    "pubg-compact",     "lol-boxed",          "lol-compact",        "r6-boxed",         "r6-compact",
    "overwatch-boxed",  "overwatch-compact",  "bo4-boxed",          "bo4-compact",      "ac-odyssey-boxed",
    "ac-odyssey-compact", "minecraft-boxed",  "minecraft-compact",  "wot-boxed",        "wot-compact",
    "wow-boxed",        "wow-compact"};

const QStringList ThemeDisplayNames{
    "Basic",           "Basic Compact",      "Fortnite Boxed",   "Fortnite Compact",  "Fortnite Blue",
    "Comic",           "8 Bit",              "8 Bit Compact",    "Pubg 1",            "Pubg Boxed",
    "Pubg Compact",    "Lol Boxed",          "Lol Compact",      "R6 Boxed",          "R6 Compact",
    "Overwatch Boxed", "Overwatch Compact",  "Bo4 Boxed",        "Bo4 Compact",       "Ac Odyssey Boxed",
    "Ac Odyssey Compact", "Minecraft Boxed", "Minecraft Compact", "Wot Boxed",        "Wot Compact",
    "Wow Boxed",       "Wow Compact"};

QString themePictureNumber(int index)
{
    // Counts from 1 and pads to two decimal digits, so index 0 gives "01" and index 26, the last
    // row, gives "27". The index is not checked against the list.
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QString themeThumbnail(int index)
{
    return QStringLiteral(":/images/chatroom/mini/img_restream_mini_%1.png").arg(themePictureNumber(index));
}

QString themePreview(int index)
{
    return QStringLiteral(":/images/chatroom/img_source_restream_%1.png").arg(themePictureNumber(index));
}

} // namespace ChatRoom
