#pragma once

#include "device/controllers/states/KivGstDeviceStates.h"

// The input facts of the HDR-capable cards: colour depth, dynamic range, HDCP-protected content
// and variable refresh rate. Each model's record shows the getters its card reports.
class KivGstHdrInputStates : public KivGstDeviceStates {
public:
    using KivGstDeviceStates::KivGstDeviceStates;
    ~KivGstHdrInputStates() override = 0;

    void setRunning(bool running) { mRunning = running; }
    void setColorDepth(COLOR_DEPTH depth) { mColorDepth = depth; }
    void setDynamicRange(DYNAMIC_RANGE range) { mDynamicRange = range; }
    void setHdcpContent(bool hdcp) { mHdcpContent = hdcp; }
    void setVrr(VRR_TYPE type, int outputMode, bool outputVrrSupported)
    {
        mVrrType = type;
        mOutputMode = outputMode;
        mOutputVrrSupported = outputVrrSupported;
    }

protected:
    bool mRunning = false;
    COLOR_DEPTH mColorDepth = COLOR_DEPTH_8BIT;
    DYNAMIC_RANGE mDynamicRange = DYNAMIC_RANGE_SDR;
    bool mHdcpContent = false;
    VRR_TYPE mVrrType = VRR_TYPE_NONE;
    int mOutputMode = 0;
    bool mOutputVrrSupported = false;
};

inline KivGstHdrInputStates::~KivGstHdrInputStates() = default;
