#include "source/VideoCaptureSource.h"

#include "core/logging/KivGstLog.h"
#include "device/controllers/KivGstLB24DeviceController.h"
#include "device/controllers/KivGstLB25DeviceController.h"
#include "device/controllers/KivGstLB27DeviceController.h"
#include "device/controllers/KivGstRD47DeviceController.h"
#include "device/controllers/KivGstRD48DeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/KivGstRT61DeviceController.h"
#include "device/controllers/KivGstRT62DeviceController.h"
#include "device/controllers/KivGstWC07DeviceController.h"
#include "device/controllers/KivGstWC16DeviceController.h"
#include "device/controllers/states/KivGstLB24States.h"
#include "device/controllers/states/KivGstLB25States.h"
#include "device/controllers/states/KivGstLB27States.h"
#include "device/controllers/states/KivGstRD47States.h"
#include "device/controllers/states/KivGstRD48States.h"
#include "device/controllers/states/KivGstRM22States.h"
#include "device/controllers/states/KivGstRT61States.h"
#include "device/controllers/states/KivGstRT62States.h"
#include "device/controllers/states/KivGstWC16States.h"
#include "source/DeviceModelProperties.h"

#include <memory>

#define KIV_LOG_MODULE "VideoCaptureSource"

namespace {
using StatesController = KivGstDeviceController;

// The model's reader with the model's record: -1 when the controller or record is of another class.
template <class Model, class Record>
int readStatesAs(StatesController* controller, KivGstDeviceStates* states)
{
    auto* model = dynamic_cast<Model*>(controller);
    auto* record = dynamic_cast<Record*>(states);
    if (!model || !record)
        return -1;
    return model->getDeviceStates(*record) ? 1 : 0;
}

using StatesReader = int (*)(StatesController*, KivGstDeviceStates*);

struct StatesRow {
    KivGstDevice::PRODUCT product;
    StatesReader read;
    const char* failure;
};

const StatesRow kStateRows[] = {
    {KivGstDevice::PRODUCT_RT62, readStatesAs<KivGstRT62DeviceController, KivGstRT62States>, "Failed to get the input signal."},
    {KivGstDevice::PRODUCT_RM22, readStatesAs<KivGstRM22DeviceController, KivGstRM22States>, "failed to get input signal"},
    {KivGstDevice::PRODUCT_RT61, readStatesAs<KivGstRT61DeviceController, KivGstRT61States>, "failed to get input signal"},
    {KivGstDevice::PRODUCT_RD48, readStatesAs<KivGstRD48DeviceController, KivGstRD48States>, "failed to get input signal"},
    {KivGstDevice::PRODUCT_RD47, readStatesAs<KivGstRD47DeviceController, KivGstRD47States>, "failed to get input signal"},
    {KivGstDevice::PRODUCT_LB25, readStatesAs<KivGstLB25DeviceController, KivGstLB25States>, "failed to get input signal"},
    {KivGstDevice::PRODUCT_LB24, readStatesAs<KivGstLB24DeviceController, KivGstLB24States>, "failed to get input signal"},
    {KivGstDevice::PRODUCT_WC16, readStatesAs<KivGstWC16DeviceController, KivGstWC16States>, "failed to get input signal"},
    {KivGstDevice::PRODUCT_LB27, readStatesAs<KivGstLB27DeviceController, KivGstLB27States>, "Failed to get the input signal."},
};

// The state record of the models whose input may be HDR; null for every other model.
std::unique_ptr<KivGstDeviceStates> hdrRecordOf(KivGstDevice::PRODUCT product)
{
    switch (product) {
    case KivGstDevice::PRODUCT_RT62:
        return std::make_unique<KivGstRT62States>();
    case KivGstDevice::PRODUCT_LB27:
        return std::make_unique<KivGstLB27States>();
    case KivGstDevice::PRODUCT_RT61:
        return std::make_unique<KivGstRT61States>();
    default:
        return nullptr;
    }
}

KivGstDeviceStates::DYNAMIC_RANGE dynamicRangeOf(const KivGstDeviceStates& states)
{
    if (auto* rt62 = dynamic_cast<const KivGstRT62States*>(&states))
        return rt62->getDynamicRange();
    if (auto* lb27 = dynamic_cast<const KivGstLB27States*>(&states))
        return lb27->getDynamicRange();
    if (auto* rt61 = dynamic_cast<const KivGstRT61States*>(&states))
        return rt61->getDynamicRange();
    return KivGstDeviceStates::DYNAMIC_RANGE_SDR;
}
} // namespace

bool VideoCaptureSource::getDeviceStates(KivGstDeviceStates* states)
{
    if (!openController())
        return false;
    for (const StatesRow& row : kStateRows) {
        if (row.product != mProduct)
            continue;
        const int read = row.read(mDeviceController.get(), states);
        if (read < 0) {
            KIVLOG(LOG_LEVEL_ERROR, "the state record is not of the device's model");
            return false;
        }
        if (read == 0)
            KIVLOG(LOG_LEVEL_ERROR, "%s", row.failure);
        return read == 1;
    }
    KIVLOG(LOG_LEVEL_ERROR, "signal detection not supported for this device");
    return false;
}

bool VideoCaptureSource::isHdrSource()
{
    if (!mDeviceController) {
        KIVLOG(LOG_LEVEL_ERROR, "Device controller instance does not exist.");
        return false;
    }
    if (mCaptureFormat != VIDEO_FORMAT_P010_10LE)
        return false;
    if (!openDevice(mDeviceController.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to open the device.");
        return false;
    }
    bool hdr = false;
    std::unique_ptr<KivGstDeviceStates> states = hdrRecordOf(mProduct);
    if (!states)
        KIVLOG(LOG_LEVEL_ERROR, "Unknown product %d.", int(mProduct));
    else if (!getDeviceStates(states.get()))
        KIVLOG(LOG_LEVEL_ERROR, "Failed to get device states.");
    else
        hdr = dynamicRangeOf(*states) == KivGstDeviceStates::DYNAMIC_RANGE_HDR;
    // The query never leaves the device open; the next operation opens it again.
    mDeviceController->close();
    mAdoptedHandle = nullptr;
    return hdr;
}

bool VideoCaptureSource::getDeviceSetting(DEVICE_PROPERTY property, int& minimum, int& maximum, int& defaultValue,
                                          int& step)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!openController())
        return false;
    if (const DeviceProcAmp* control = DeviceProcAmp::of(property)) {
        if ((mDeviceController.get()->*control->range)(minimum, maximum, defaultValue, step))
            return true;
        KIVLOG(LOG_LEVEL_ERROR, "failed to get %s", control->name);
        return false;
    }
    // The ranges only one model has: the RD4X volumes and the WC07 sharpness and volume.
    struct ModelRange {
        bool served;
        bool ofModel;
        bool (VideoCaptureSource::*range)(DEVICE_PROPERTY, int&, int&, int&, int&);
        const char* otherModel;
        const char* failure;
    };
    const bool rd4x = mProduct == KivGstDevice::PRODUCT_RD48 || mProduct == KivGstDevice::PRODUCT_RD47;
    const ModelRange ranges[] = {
        {property >= PROP_RD4X_HDMI_VOLUME && property <= PROP_RD4X_HEADPHONE_VOLUME, rd4x,
         &VideoCaptureSource::getRD4XDeviceSetting, "The source is not RD4X product", "failed to get RD4X device setting"},
        {property == PROP_WC07_SHARPNESS || property == PROP_WC07_VOLUME, mProduct == KivGstDevice::PRODUCT_WC07,
         &VideoCaptureSource::getWC07DeviceSetting, "It is not a WC07 source.", "failed to get WC07 device setting"},
    };
    for (const ModelRange& r : ranges) {
        if (!r.served)
            continue;
        if (!r.ofModel) {
            KIVLOG(LOG_LEVEL_ERROR, "%s", r.otherModel);
            return false;
        }
        if ((this->*r.range)(property, minimum, maximum, defaultValue, step))
            return true;
        KIVLOG(LOG_LEVEL_ERROR, "%s", r.failure);
        return false;
    }
    KIVLOG(LOG_LEVEL_ERROR, "invalid property %d", int(property));
    return false;
}

bool VideoCaptureSource::getRD4XDeviceSetting(DEVICE_PROPERTY property, int& minimum, int& maximum,
                                              int& defaultValue, int& step)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    using RD4X = KivGstRD4XDeviceController;
    struct Volume {
        bool (RD4X::*range)(int&, int&, int&);
        const char* failure;
    };
    static const Volume kVolumes[] = {
        {&RD4X::getHdmiVolumeSetting, "failed to get hdmi volume setting"},
        {&RD4X::getLineInVolumeSetting, "failed to get line-in volume setting"},
        {&RD4X::getMicrophoneVolumeSetting, "failed to get microphone volume setting"},
        {&RD4X::getHeadphoneVolumeSetting, "failed to get headphone volume setting"},
    };
    if (!openController())
        return false;
    auto* rd4x = dynamic_cast<RD4X*>(mDeviceController.get());
    const int index = property - PROP_RD4X_HDMI_VOLUME;
    if (!rd4x || index < 0 || index > 3) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown property %d", int(property));
        return false;
    }
    int low = 0, high = 0, resolution = 0;
    if (!(rd4x->*kVolumes[index].range)(low, high, resolution)) {
        KIVLOG(LOG_LEVEL_ERROR, "%s", kVolumes[index].failure);
        return false;
    }
    minimum = low;
    maximum = high;
    defaultValue = high;
    step = resolution;
    return true;
}

bool VideoCaptureSource::getWC07DeviceSetting(DEVICE_PROPERTY property, int& minimum, int& maximum,
                                              int& defaultValue, int& step)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!openController())
        return false;
    auto* wc07 = dynamic_cast<KivGstWC07DeviceController*>(mDeviceController.get());
    if (wc07 && property == PROP_WC07_SHARPNESS) {
        if (wc07->getSharpnessSetting(minimum, maximum, defaultValue, step))
            return true;
        KIVLOG(LOG_LEVEL_ERROR, "failed to get sharpness setting");
        return false;
    }
    if (wc07 && property == PROP_WC07_VOLUME) {
        int low = 0, high = 0, resolution = 0;
        if (!wc07->getVolumeSetting(low, high, resolution)) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to get volume setting");
            return false;
        }
        minimum = low;
        maximum = high;
        defaultValue = high;
        step = resolution;
        return true;
    }
    KIVLOG(LOG_LEVEL_ERROR, "unknown property %d", int(property));
    return false;
}
