#pragma once

// What each kind of source is, one row a kind: whether it has a place on the canvas, what its
// placement carries beyond position, size and order, and what its menu offers.
struct SourceKind {
    int type;
    // Drawn on the canvas: listed, picked by the pointer and sent a placement (all but audio).
    bool placed;
    // The placement carries the record's transparency, its turn and flip, and its cropping.
    bool alpha;
    bool turn;
    bool crop;
    // The source menu offers cropping it and its sound in the mixer.
    bool cropMenu;
    bool mixed;
};

// The row of a kind; null for a type that is no kind.
const SourceKind* sourceKindOf(int type);
// A kind with a place on the canvas.
bool isPlacedKind(int type);
