#pragma once

#include <QString>

class CaptureScene;
class KivMediaController;

// The canvas's screen shares that the desktop ended without a word on the bus: the engine's report
// that a share's stream stopped (its node gone, its error) ends the share, as the desktop's Closed
// does, so that its source is marked as a gone device is and is chosen again in the picker. Also
// the line the status bar shows for every ended share of the scene.
class ScreenShareLoss {
public:
    explicit ScreenShareLoss(const CaptureScene& scene);

    // Hears the controller's reports of its graph's sources, for as long as the controller lives.
    void follow(KivMediaController& media);

    void onLost(int sourceId);

    // What the status bar says; empty while every share of the scene runs.
    QString notice() const;

private:
    const CaptureScene& m_scene;
};
