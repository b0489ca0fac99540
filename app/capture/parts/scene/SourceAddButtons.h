#pragma once

#include "models/AVSource.h"

#include <QString>

#include <functional>

class KivGstAudioDevice;
class MainPage;

// The add buttons under the source list: each opens the dialog of its kind of source over the
// capture page; the device button opens the device picker first and, on request, adds the device's
// own audio inputs.
class SourceAddButtons {
public:
    // audioSource makes the record of an audio input the way the page's controller does.
    SourceAddButtons(MainPage& page, std::function<AVSource(const KivGstAudioDevice&)> audioSource);

    void addText();
    void addImage();
    void addVideo();
    void addCapture();
    void addChatRoom();
    void addAudioInput();
    void addDevice();

private:
    void addDeviceAudioInputs(const QString& masterId);

    MainPage& m_page;
    std::function<AVSource(const KivGstAudioDevice&)> m_audioSource;
};
