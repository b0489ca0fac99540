#pragma once

#include "device/controllers/states/KivGstHdrInputStates.h"

class KivGstRT62States : public KivGstHdrInputStates {
public:
    KivGstRT62States() : KivGstHdrInputStates(KivGstDevice::PRODUCT_RT62) {}
    ~KivGstRT62States() override = default;

    int getChannels() const { return mChannels; }
    int getSampleRate() const { return mSampleRate; }
    bool isHdcp() const { return mHdcpContent; }
    DYNAMIC_RANGE getDynamicRange() const { return mDynamicRange; }
    COLOR_DEPTH getColorDepth() const { return mColorDepth; }

    void setAudio(int channels, int sampleRate)
    {
        mChannels = channels;
        mSampleRate = sampleRate;
    }

private:
    int mChannels = 0;
    int mSampleRate = 0;
};
