#pragma once

#include "models/AVSource.h"

// What the chat-room dialog hands its record to: the canvas that adds it, or applies its edits.
// The capture page implements it.
class ChatRoomSourceTarget {
public:
    virtual ~ChatRoomSourceTarget() = default;

    // Places a new record on the canvas; false when it could not be added.
    virtual bool addAVSourceToMultipleMode(AVSource source) = 0;
    // Applies an edited record to the scene and the graph.
    virtual void editAVSource(AVSource& source) = 0;
};
