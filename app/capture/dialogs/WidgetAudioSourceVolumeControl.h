#pragma once

#include "models/AVSource.h"

#include <QWidget>

class Ui_WidgetAudioSourceVolumeControl;

// The mixer's strip of an audio input: its volume, mute, monitor and delay go at once to the capture
// page by the source id of the input's device, looked up anew at every use.
class WidgetAudioSourceVolumeControl : public QWidget {
    Q_OBJECT

public:
    explicit WidgetAudioSourceVolumeControl(QWidget* parent = nullptr);
    ~WidgetAudioSourceVolumeControl() override;

    void setAudioSource(AVSource& source);
    AVSource getAudioSource() const { return m_source; }
    int getAudioSourceId() const;
    void updateAudioLevel(double level);
    void setDisabledAllUI(bool disabled);
    void setAudioDeviceName(QString name);

private Q_SLOTS:
    void onVolumeValueChanged(int value);
    void on_btnMuteAudioSourceVolume_clicked();
    void onSpinBoxAudioSourceBuffingerChanged(int value);
    void on_btnMonitorVideoVolume_clicked();

private:
    void showMute(bool muted);

    Ui_WidgetAudioSourceVolumeControl* ui;
    AVSource m_source;
};
