#pragma once

#include "core/types/KivPipeWireRemote.h"

#include <QString>

// One monitor as the screen capture lists it: its position in the capture element's list, that
// position as text, and its size in pixels. On a Wayland desktop it is the stream that the
// desktop's picker shared instead: its PipeWire node and the remote that reaches it.
class KivGstScreen {
public:
    int id = 0;
    QString name;
    int width = 0;
    int height = 0;
    KivPipeWireRemote pipeWireRemote;
    // 0 for a monitor of X11; kGoneShare for a share that no longer runs (no remote).
    quint32 pipeWireNode = 0;
    static constexpr quint32 kGoneShare = 0xffffffff;

    bool isShared() const { return pipeWireNode != 0; }
};
