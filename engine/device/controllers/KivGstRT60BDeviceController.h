#pragma once

#include "device/controllers/KivGstHdmiDeviceController.h"
#include "device/controllers/KivGstKivDeviceController.h"

class KivGstRT60BStates;

// The RT60B HDMI capture card: every block's length is asked of the card before each request.
class KivGstRT60BDeviceController : public KivGstKivDeviceController, public KivGstHdmiDeviceController {
public:
    // The card's LED code, one byte on the wire.
    enum LED : unsigned char {};
    enum AUDIO_SOURCE {
        AUDIO_SOURCE_0 = 0,
        AUDIO_SOURCE_1 = 1,
        AUDIO_SOURCE_2 = 2,
    };
    // 1 the scaler conversion, 0 relinking (the default).
    enum LINK_MODE {
        LINK_MODE_RELINK = 0,
        LINK_MODE_SCALER = 1,
    };

    ~KivGstRT60BDeviceController() override;
    void close() override;

    bool getHdcpMode(bool& on) override;
    bool setHdcpMode(bool on) override;
    bool getVersion();
    bool getFirmwareVersion(QString& version);
    bool getModuleVersion1(QString& version);
    bool getLed(LED& led);
    bool setLed(LED led);
    bool getAudioSource(AUDIO_SOURCE& source);
    bool setAudioSource(AUDIO_SOURCE source);
    bool getLinkMode(LINK_MODE& mode);
    bool setLinkMode(LINK_MODE mode);
    bool getDeviceStates(KivGstRT60BStates& states);

private:
    QString mModuleVersion1;
};
