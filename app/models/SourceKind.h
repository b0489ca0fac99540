#pragma once

#include <span>

// What a source needs to be shown: nothing of its own, its device plugged in, its file on disk,
// or the desktop's share it reads.
// A screen capture needs its desktop share running where the desktop's picker started one.
enum class SourceNeed { Nothing, VideoDevice, AudioDevice, File, DesktopShare };

// Which tally of the usage report a source of the kind adds one to.
enum class UsageTally { None, Device, Video, Image, Text };

// What each kind of source is, one row a kind: whether it has a place on the canvas, what its
// placement carries beyond position, size and order, what its menu offers, and what it needs.
struct SourceKind {
    int type;
    // Drawn on the canvas: listed, picked by the pointer and sent a placement (all but audio).
    bool placed;
    // The placement carries the record's transparency, its turn and flip, and its cropping.
    bool alpha;
    bool turn;
    bool crop;
    // The record's colour key goes to the graph with its placement (a camera before a green screen).
    bool keyed;
    // The source menu offers cropping it and its sound in the mixer.
    bool cropMenu;
    bool mixed;
    // Its own sound has a strip in the mixer and feeds the page's meters (audio inputs and films).
    bool sounding;
    SourceNeed need;
    // Made by the engine from the record's own content (a text, a picture, a film): a source the engine
    // could not make is shown as failed.
    bool madeFromContent;
    // How many of the kind one canvas holds; 0 for a kind whose add button does not count them.
    int limit;
    // A film: played from its file, with a playing state, a position and a play mode of its own.
    bool film;
    // Its content is a text the engine draws in the record's text style.
    bool styledText;
    // Shows the live stream's chat: it needs the streaming account and a chat page of its own.
    bool streamChat;
    UsageTally usage;
};

// Every kind's row, in the order of the types.
std::span<const SourceKind> sourceKinds();
// The row of a kind; null for a type that is no kind.
const SourceKind* sourceKindOf(int type);
// A kind with a place on the canvas.
bool isPlacedKind(int type);
// A kind whose colour key goes with its placement.
bool isKeyedKind(int type);
// A kind whose sound has a strip in the mixer.
bool isSoundingKind(int type);
// What a kind needs to be shown; nothing for a type that is no kind.
SourceNeed sourceNeedOf(int type);
// A kind that is a plugged device, which can be unplugged.
bool isDeviceKind(int type);
// How many sources of a kind one canvas holds; 0 for a type its add buttons do not count.
int canvasLimitOf(int type);
// A kind shown from a plugged camera or capture card.
bool isVideoDeviceKind(int type);
// A kind heard from a plugged sound input.
bool isAudioInputKind(int type);
// A kind that shows what the desktop's share reads.
bool isDesktopShareKind(int type);
// A kind played from a film file.
bool isFilmKind(int type);
// A kind whose content is drawn in a text style.
bool isStyledTextKind(int type);
// A kind showing the live stream's chat.
bool isStreamChatKind(int type);
// The usage report's tally a kind counts for; none for a type that is no kind.
UsageTally usageTallyOf(int type);
