#pragma once

#include <QString>

// The vocabulary of the avatar operations of graphs and avatar sources.
struct Kiv3DPoint {
    long x = 0;
    long y = 0;
    long z = 0;
};

enum DRAG_AVATAR_EFFECT {
    DRAG_AVATAR_EFFECT_ROTATE = 0,
    DRAG_AVATAR_EFFECT_MOVE = 1,
};

enum AVATAR_ZOOM_DIRECTION {
    AVATAR_ZOOM_DIRECTION_IN = 0,
    AVATAR_ZOOM_DIRECTION_OUT = 1,
};

namespace ZuririVEV {
// Where a motion receiver listens for VMC messages.
struct KivGstVmcReceiverParam {
    unsigned int port = 0;
    bool enabled = false;
};

// Where a recorded avatar motion goes.
struct KivGstAvatarMotionRecordParam {
    QString path;
    int durationMs = 0;
};
} // namespace ZuririVEV
