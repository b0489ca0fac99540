#pragma once

#include "models/AVSource.h"
#include "ui/KivDialog.h"

#include <QList>

class MainPage;
class QDialog;
class QTimer;
class Ui_DialogVoiceMixer;

// The audio mixer: one volume strip per audio input and film of the scene, in the internal group
// (upper section) and the external group (lower section), each section with its master mute,
// master volume, group meter, and buttons to add, delete and move a source to the other group.
class DialogVoiceMixer : public KivDialog {
    Q_OBJECT

public:
    explicit DialogVoiceMixer(QWidget* parent = nullptr);
    ~DialogVoiceMixer() override;

    void setMainPage(MainPage* page) { m_mainPage = page; }
    MainPage* mainPage() const { return m_mainPage; }
    void loadUi();
    void removeUi();
    void focusFirstAudioSourceWidget();
    void focusAudioSourceWidgetByAVSource(AVSource source);
    // The strips again, for the page's audio sources as they are now.
    void rebuild();
    // A film strip's volume, applied by record.
    void volumeValueChange(AVSource source, int volume);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The strips by kind, in building order, and the selected one; read by the tests.
    const QList<QWidget*>& rd4xStrips() const { return m_rd4xAudioWidgets; }
    const QList<QWidget*>& commonStrips() const { return m_commonAudioWidgets; }
    const QList<QWidget*>& filmStrips() const { return m_filmAudioWidgets; }
    const QList<QWidget*>& otherStrips() const { return m_otherAudioWidgets; }
    QWidget* selectedStrip() const { return m_selectedWidget; }

private Q_SLOTS:
    void mousePressEvent(QMouseEvent* event) override;
    void on_btnShowInfo_clicked();
    void on_btnMoveDown_clicked();
    void on_btnAddDefaultAudioSource_clicked();
    void on_btnDeleteDefaultAudioSource_clicked();
    void on_btnMuteDefaultAudioSource_clicked();
    void onMainVolumeValueChanged(int value);
    void on_btnMoveUp_clicked();
    void on_btnAddExternalAudioSource_clicked();
    void on_btnDeleteExternalAudioSource_clicked();
    void on_btnMuteExternalAudioSource_clicked();
    void onExternalVolumeValueChanged(int value);
    void onTimerUpdateAudioLevels();

private:
    // The kinds of strip: which list holds it and how its source is named in the scene.
    enum StripKind { Rd4x = 0, Common = 1, Film = 2, Other = 3 };
    QList<QWidget*>& listOf(StripKind kind);
    bool findStrip(QWidget* strip, StripKind& kind, int& index);
    AVSource stripSource(StripKind kind, QWidget* strip, bool forDeletion);
    static StripKind kindOf(const AVSource& source, int product);
    bool groupPresent(AVSource::AudioSourceSubtype subtype);
    QPoint placeGroup(AVSource::AudioSourceSubtype subtype, QPoint at, bool& placed);
    QWidget* createStrip(StripKind kind, AVSource& source);
    void disableStrip(StripKind kind, QWidget* strip);
    void showMasterLooks();
    void setSelectionButtons(bool upper, bool lower);
    void disableDeleteForBuiltIn(const AVSource& source, bool lower);
    void moveSelectedAudioSoutce(bool toExternal);
    void addAudioSource(AVSource::AudioSourceSubtype subtype);
    void removeSelectedAudioSource();
    bool removeFromScene(const AVSource& source);

    Ui_DialogVoiceMixer* ui;
    MainPage* m_mainPage = nullptr;
    QList<QWidget*> m_rd4xAudioWidgets;
    QList<QWidget*> m_commonAudioWidgets;
    QList<QWidget*> m_filmAudioWidgets;
    QList<QWidget*> m_otherAudioWidgets;
    QWidget* m_selectedWidget = nullptr;
    QTimer* m_levelTimer = nullptr;
    // The modal dialog that a mixer slot runs, raised again when the mixer comes forward.
    QDialog* m_floatingWindow = nullptr;
};
