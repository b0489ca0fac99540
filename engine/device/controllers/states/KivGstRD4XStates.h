#pragma once

#include "device/controllers/states/KivGstDeviceStates.h"

// The RD47 and RD48 report their audio plugs and buttons besides the signal.
class KivGstRD4XStates : public KivGstDeviceStates {
public:
    explicit KivGstRD4XStates(KivGstDevice::PRODUCT product) : KivGstDeviceStates(product) {}
    ~KivGstRD4XStates() override = 0;

    bool isLineInDetected() const { return mLineIn; }
    bool isMicrophoneDetected() const { return mMicrophone; }
    bool isRecordButtonClicked() const { return mRecordClicked; }
    bool isRecordButtonKeepingPressed() const { return mRecordPressed; }
    bool isVolumeUpButtonClicked() const { return mVolumeUp; }
    bool isVolumeDownButtonClicked() const { return mVolumeDown; }
    int getInputColorSpace() const { return mInputColorSpace; }

    void setAudioInput(bool lineIn, bool microphone)
    {
        mLineIn = lineIn;
        mMicrophone = microphone;
    }
    void setRecordButton(bool clicked, bool keptPressed)
    {
        mRecordClicked = clicked;
        mRecordPressed = keptPressed;
    }
    void setVolumeButtons(bool up, bool down)
    {
        mVolumeUp = up;
        mVolumeDown = down;
    }
    void setInputColorSpace(int code) { mInputColorSpace = code; }

private:
    bool mLineIn = false;
    bool mMicrophone = false;
    bool mRecordClicked = false;
    bool mRecordPressed = false;
    bool mVolumeUp = false;
    bool mVolumeDown = false;
    int mInputColorSpace = 0;
};

inline KivGstRD4XStates::~KivGstRD4XStates() = default;
