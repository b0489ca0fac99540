#pragma once

#include "capture/devices/DevicePickerForm.h"
#include "models/AVSource.h"
#include "ui/KivDialog.h"

class MainPage;
class QLabel;
class QListWidgetItem;

// The audio inputs that no audio-device source of the scene uses yet; OK adds the chosen one as
// an audio-device source of the current preview mode and closes only when the page took it.
class DialogListAddAudioInput : public KivDialog {
    Q_OBJECT

public:
    explicit DialogListAddAudioInput(QWidget* parent = nullptr);
    ~DialogListAddAudioInput() override;

    void setController(MainPage* page, AVSource::AudioSourceSubtype subtype, bool showAudioOnly);

public Q_SLOTS:
    void onListAudioInputClicked(QListWidgetItem* item);
    void on_btnOkClicked();
    void on_btnCancelClicked();

private:
    bool addThroughPage(const AVSource& source);
    void showFailure();
    // A line beside the buttons, in the user's language where it has one.
    void showNote(const char* key, const char* english);

    DevicePickerForm m_form;
    QLabel* m_failure = nullptr;
    MainPage* m_page = nullptr;
    AVSource::AudioSourceSubtype m_subtype = AVSource::AUDIO_SUBTYPE_NONE;
};
