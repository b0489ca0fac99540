#pragma once

#include <QString>
#include <QWidget>

class DialogRd47AudioControl;
class MainPage;
class Ui_WidgetRD47VolumeControl;

// The mixer's strip of an RD4X card's audio input, with the button to the card's own audio dialog.
class WidgetRD47VolumeControl : public QWidget {
    Q_OBJECT

public:
    explicit WidgetRD47VolumeControl(QWidget* parent = nullptr);
    ~WidgetRD47VolumeControl() override;

    void setMainPage(MainPage* page) { m_mainPage = page; }
    MainPage* mainPage() const { return m_mainPage; }
    void setAudioDeviceId(QString id);
    QString getAudioDeviceId() const { return m_audioDeviceId; }
    int getAudioSourceId() const;
    void updateAudioLevel(double level);
    void setDisabledAllUI(bool disabled);

    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void onVolumeValueChanged(int value);
    void on_btnMuteRD47Volume_clicked();
    void on_btnSettingsRD47_clicked();
    void onSpinBoxRD47AudioBuffingerChanged(int value);
    void on_btnMonitorVideoVolume_clicked();

private:
    void showMute(bool muted);

    Ui_WidgetRD47VolumeControl* ui;
    QString m_audioDeviceId;
    MainPage* m_mainPage = nullptr;
    // Set only while the card's dialog runs.
    DialogRd47AudioControl* m_settingsDialog = nullptr;
};
