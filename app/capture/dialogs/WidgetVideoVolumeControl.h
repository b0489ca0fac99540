#pragma once

#include "models/AVSource.h"

#include <QWidget>

class MainPage;
class Ui_WidgetVideoVolumeControl;

// The mixer's strip of a film: its title and file, volume (through the mixer), mute, monitor and
// delay, by the source id fixed when the strip is filled.
class WidgetVideoVolumeControl : public QWidget {
    Q_OBJECT

public:
    explicit WidgetVideoVolumeControl(QWidget* parent = nullptr);
    ~WidgetVideoVolumeControl() override;

    void setAVSource(AVSource& source);
    AVSource getAVSource() const { return m_source; }
    int getAudioSourceId() const { return m_source.srcId; }
    void updateAudioLevel(double level);
    void setDisabledAllUI(bool disabled);

private Q_SLOTS:
    void onVolumeValueChanged(int value);
    void on_btnMuteVideoVolume_clicked();
    void onSpinBoxVideoAudioBuffingerChanged(int value);
    void on_btnMonitorVideoVolume_clicked();

private:
    void showMute(bool muted);
    // The capture page, or null with the log line when the film has no id or the strip no mixer.
    MainPage* usablePage(const char* signature);

    Ui_WidgetVideoVolumeControl* ui;
    AVSource m_source;
};
