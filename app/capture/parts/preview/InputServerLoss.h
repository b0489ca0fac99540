#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

class CaptureScene;
class KivMediaController;
class QWidget;

// The audio inputs of the canvas whose sound server is away, as the engine reports them, and how
// the capture page shows them: the gone mark and its tip on the page's way to the inputs (the
// mixer button), and a line for the status bar. An input is known by its device, so that one whose
// engine source the page drops (its device left the list with the server) or makes again while its
// server is away stays marked.
class InputServerLoss {
public:
    // marked: the widget that carries the mark; null while the page has none.
    InputServerLoss(const CaptureScene& scene, std::function<QWidget*()> marked);

    // Hears the controller's reports of its graph's sources, for as long as the controller lives.
    void follow(KivMediaController& media);

    void onLost(int sourceId);
    void onBack(int sourceId);
    // A source that joins the canvas plays: its server answers.
    void onJoined(int sourceId);
    // A new graph: no input of the old one is away any longer.
    void forget();

    // What the status bar says; empty while every input's server answers.
    QString notice() const;

private:
    // The device of the scene's audio input of that engine source, or of the one it was when it
    // joined; empty for none.
    QString deviceOf(int sourceId) const;
    void show();

    const CaptureScene& m_scene;
    std::function<QWidget*()> m_marked;
    QSet<QString> m_lostDevices;
    QHash<int, QString> m_joinedDevices;
};
