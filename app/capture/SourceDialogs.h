#pragma once

// The source dialogs of later work in their least form: each takes its record, and its OK adds
// or keeps the source through the page, as the capture page expects of it.
#include "models/AVSource.h"
#include "ui/KivDialog.h"

#include <QSize>

class MainPage;
class QCheckBox;
class QListWidget;

// OK ("btnOk") and Cancel ("btnCancel") under a title.
class KivLeastSourceDialog : public KivDialog {
    Q_OBJECT

public:
    explicit KivLeastSourceDialog(const QString& title, QWidget* parent = nullptr);

protected:
    virtual void onOk() { accept(); }
    virtual void onCancel() { reject(); }
    // Adds the record through the page and closes the dialog when the page took it.
    void addThroughPage(AVSource::SourceType type);
    void setSource(const AVSource& source, MainPage* page, bool isAdd, QSize canvasSize);

    MainPage* m_page = nullptr;
    AVSource m_source;
    AVSource m_savedSource;
    bool m_isAdd = true;
    QSize m_canvasSize;
};

// A media dialog that adds a record of its kind, or edits one and puts it back on Cancel.
class KivLeastMediaDialog : public KivLeastSourceDialog {
    Q_OBJECT

public:
    KivLeastMediaDialog(const QString& title, AVSource::SourceType type, QWidget* parent);
    void setAVSource(AVSource source, MainPage* page, bool isAdd, QSize canvasSize);

protected:
    void onOk() override;
    void onCancel() override;

private:
    AVSource::SourceType m_type;
};

class DialogAddChatRoom : public KivLeastMediaDialog {
    Q_OBJECT
public:
    explicit DialogAddChatRoom(QWidget* parent = nullptr);
    void setupSource(MainPage* page);
    void editSource(MainPage* page, const AVSource& source);
};

class DialogAddDevice : public KivLeastMediaDialog {
    Q_OBJECT
public:
    explicit DialogAddDevice(QWidget* parent = nullptr);
    void setFaceEffectTab() { m_faceEffectTab = true; }
    bool isFaceEffectTab() const { return m_faceEffectTab; }

protected:
    void onOk() override;

private:
    bool m_faceEffectTab = false;
};

// The audio inputs that no source uses yet ("listAudioInput"); OK adds the selected one.
class DialogListAddAudioInput : public KivLeastSourceDialog {
    Q_OBJECT
public:
    explicit DialogListAddAudioInput(QWidget* parent = nullptr);
    void setController(MainPage* page, AVSource::AudioSourceSubtype subtype, bool showAudioOnly);

protected:
    void onOk() override;

private:
    QListWidget* m_list = nullptr;
    AVSource::AudioSourceSubtype m_subtype = AVSource::AUDIO_SUBTYPE_NONE;
};

// The video devices that no source uses yet ("listVideoDevice"), and whether to add their audio.
class DialogListAddVideoDevice : public KivLeastSourceDialog {
    Q_OBJECT
public:
    explicit DialogListAddVideoDevice(QWidget* parent = nullptr);
    void setController(MainPage* page);
    QString getSelectedVideoDeviceId() const { return m_selectedId; }
    bool isAddAudioInput() const;

protected:
    void onOk() override;

private:
    QListWidget* m_list = nullptr;
    QCheckBox* m_addAudio = nullptr;
    QString m_selectedId;
};

class DialogVoiceMixer : public KivLeastSourceDialog {
    Q_OBJECT
public:
    explicit DialogVoiceMixer(QWidget* parent = nullptr);
    void setMainPage(MainPage* page) { m_page = page; }
    void loadUi();
    void focusFirstAudioSourceWidget() {}
};
