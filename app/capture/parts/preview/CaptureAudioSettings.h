#pragma once

#include "models/AVSource.h"

#include <QList>
#include <QString>

#include <functional>

class KivMediaGraph;
class MainPage;
class QPushButton;
class QSlider;
class WidgetAudioLevel;

// The page's master audio controls, found on its form.
struct AudioControlsView {
    QSlider* mainVolume = nullptr;
    QSlider* externalVolume = nullptr;
    QPushButton* mainMute = nullptr;
    QPushButton* externalMute = nullptr;
    QPushButton* mainMonitor = nullptr;
    WidgetAudioLevel* mainMeter = nullptr;
    WidgetAudioLevel* externalMeter = nullptr;
};

// What the capture page hears: the master volumes, mutes and monitor switch of the two audio
// groups, stored in common_setting, and each source's own volume, mute, monitor and delay, kept in
// its record. Everything runs on the GUI thread, where the page's source list lives.
class CaptureAudioSettings {
public:
    // The internal group (a capture device's sound, films) and the external group (inputs).
    enum Group { Main = 0, External = 1 };

    // The page's public operations, and its running graph (null without one).
    CaptureAudioSettings(MainPage& page, std::function<KivMediaGraph*()> graph);
    void setView(const AudioControlsView& view) { m_view = view; }

    // ---- Stored master values; each read opens common_setting anew.
    static int storedVolume(Group group);
    static bool storedMute(Group group);
    static bool storedMonitor();

    // ---- Master controls. A change holds only when every source it touched accepted it; else
    // the sources already changed are set back and nothing is stored.
    bool setMasterVolume(Group group, int value);
    bool setMasterMute(Group group, bool mute);
    bool setMasterMonitor(bool monitor);
    void refreshMuteButton(Group group, bool mute);
    void refreshMonitorButton(bool monitor);
    void restoreAll();

    // ---- Per-source settings by the graph's source id.
    int volumeOf(int sourceId);
    void setVolume(int sourceId, int volume);
    int graphVolumeOf(const AVSource& source);
    void setVolumeOf(const AVSource& source, int volume);
    bool muteOf(int sourceId);
    bool setMute(int sourceId, bool mute);
    bool monitorOf(int sourceId);
    bool setMonitor(int sourceId, bool monitor);
    bool delayOf(int sourceId, int& delay);
    bool setDelay(int sourceId, int delay);
    void restoreSource(int sourceId);
    bool setFaceDetectionPerformance(int sourceId, int performance);
    int currentSourceVolume();
    bool currentSourceMute();

    // ---- The page's two meters, every 100 ms.
    void updateMeters();

    // Audio devices and films carry sound of their own.
    static bool carriesSound(const AVSource& source);
    // The image set and tooltip key of a look, for the page's and the mixer's buttons.
    static QString buttonStyle(const QString& imageSet);

private:
    struct Touched {
        int sourceId;
        bool previous;
    };
    bool inPreview() const;
    bool hasGraph(const char* signature) const;
    bool selectedForVolume(Group group, const AVSource& source);
    bool selectedForMute(Group group, const AVSource& source);
    bool devicePresent(const QString& deviceId);
    // The master that a type-2 record's own changes combine with; false when nothing is sent.
    bool masterOfDevice(const AVSource& source, Group& group);
    bool ownMute(const AVSource& source);
    bool videoOfSoundShown(const QString& audioDeviceId);
    QSlider* slider(Group group) const;
    void setSliderSilently(Group group, int value);
    bool applyMasterVolume(Group group, int value, QList<int>* accepted);
    void setMuteBack(Group group, const QList<Touched>& touched);
    void setMonitorBack(const QList<Touched>& touched);
    bool sendVolume(const AVSource& source, Group group, int volume);
    void restoreDelays();
    void restoreSourceDelayAndMonitor(const AVSource& source);
    const AVSource* recordOf(int sourceId);
    void keepRecord(const AVSource& changed);
    int currentSoundId();

    MainPage& m_page;
    std::function<KivMediaGraph*()> m_graph;
    AudioControlsView m_view;
};
