#pragma once

#include "capture/parts/scene/CaptureScene.h"

// Tests lay out a scene's records directly, as a stored scene would hand them over.
struct CaptureSceneTestAccess {
    static QList<AVSource>& records(CaptureScene& scene) { return scene.m_records; }
    // What the scene holds as sent to its graph, per source id.
    static const QHash<int, KivGstOverlayParam>& placements(CaptureScene& scene) { return scene.m_placements; }
};
