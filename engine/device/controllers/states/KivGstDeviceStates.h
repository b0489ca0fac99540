#pragma once

#include "core/types/KivGstDevice.h"

// What a capture card reports about its input right now. The caller makes the record of its
// model, hands it to the controller's getDeviceStates and reads it; the record does no I/O.
class KivGstDeviceStates {
public:
    enum COLOR_DEPTH {
        COLOR_DEPTH_8BIT = 0,
        COLOR_DEPTH_10BIT = 1,
        COLOR_DEPTH_12BIT = 2,
    };
    enum DYNAMIC_RANGE {
        DYNAMIC_RANGE_SDR = 0,
        DYNAMIC_RANGE_HDR = 1,
    };
    // The card's three kinds of variable refresh rate are passed through as 1, 2 and 3.
    enum VRR_TYPE {
        VRR_TYPE_NONE = 0,
        VRR_TYPE_1 = 1,
        VRR_TYPE_2 = 2,
        VRR_TYPE_3 = 3,
    };

    explicit KivGstDeviceStates(KivGstDevice::PRODUCT product);
    virtual ~KivGstDeviceStates() = 0;

    KivGstDevice::PRODUCT getProduct() const { return mProduct; }
    bool isLocked() const { return mLocked; }
    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    bool isProgressive() const { return mProgressive; }
    // Hundredths of a frame per second.
    int getFramerate() const { return mFramerate; }

    void setVideoInput(bool locked, int width, int height, bool progressive, int framerate);

private:
    KivGstDevice::PRODUCT mProduct;
    bool mLocked = false;
    int mWidth = 0;
    int mHeight = 0;
    bool mProgressive = true;
    int mFramerate = 0;
};
