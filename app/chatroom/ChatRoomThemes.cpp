/*
 * Defines the theme names in the order that stored theme indexes refer to.
 */
#include "chatroom/ChatRoomThemes.h"

namespace ChatRoom {

// Index 5 is "comic"; a name inserted before it would change the theme of stored sources, so new
// names belong at the end, after index 26.
const QStringList ThemeNames{
    "default",          "default-compact",    "fortnite-boxed",     "fortnite-compact", "fortnite-blue",
    "comic",            "8-bit",              "8-bit-compact",      "pubg-1",           "pubg-boxed",
    "pubg-compact",     "lol-boxed",          "lol-compact",        "r6-boxed",         "r6-compact",
    "overwatch-boxed",  "overwatch-compact",  "bo4-boxed",          "bo4-compact",      "ac-odyssey-boxed",
    "ac-odyssey-compact", "minecraft-boxed",  "minecraft-compact",  "wot-boxed",        "wot-compact",
    "wow-boxed",        "wow-compact"};

} // namespace ChatRoom
