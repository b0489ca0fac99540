#include "source/DeviceModelProperties.h"

#include "core/logging/KivGstLog.h"
#include "device/controllers/KivGstLB2XDeviceController.h"
#include "device/controllers/KivGstRD48DeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/KivGstRT61DeviceController.h"
#include "device/controllers/KivGstRT62DeviceController.h"
#include "device/controllers/KivGstWC07DeviceController.h"
#include "device/controllers/KivGstWC16DeviceController.h"
#include "source/DeviceProperty.h"

#include <functional>
#include <type_traits>
#include <vector>

#define KIV_LOG_MODULE "VideoCaptureSource"

namespace {
using RD4X = KivGstRD4XDeviceController;
using RM22 = KivGstRM22DeviceController;
using RT61 = KivGstRT61DeviceController;
using RT62 = KivGstRT62DeviceController;
using WC16 = KivGstWC16DeviceController;
using WC07 = KivGstWC07DeviceController;
using LB2X = KivGstLB2XDeviceController;

// A row's operation may replace the failure line it logs (a clock that cannot be read first).
template <class Model>
struct ModelRow {
    int property;
    std::function<bool(Model&, QVariant&, const char*&)> get;
    std::function<bool(Model&, int, const char*&)> set;
    const char* getFailure;
    const char* setFailure;
};

template <class Native>
QVariant toVariant(const Native& native)
{
    if constexpr (std::is_enum_v<Native>)
        return QVariant(static_cast<int>(native));
    else
        return QVariant::fromValue(native);
}

template <class Model, class Native, class Owner>
std::function<bool(Model&, QVariant&, const char*&)> getter(bool (Owner::*op)(Native&))
{
    return [op](Model& model, QVariant& value, const char*&) {
        Native native{};
        if (!(model.*op)(native))
            return false;
        value = toVariant(native);
        return true;
    };
}

template <class Model, class Native, class Owner>
std::function<bool(Model&, int, const char*&)> setter(bool (Owner::*op)(Native))
{
    return [op](Model& model, int value, const char*&) {
        if constexpr (std::is_same_v<Native, bool>)
            return (model.*op)(value != 0);
        else
            return (model.*op)(static_cast<Native>(value));
    };
}

// One field of the six-field device clock, read whole and written back whole.
template <class Model>
std::function<bool(Model&, QVariant&, const char*&)> clockGetter(int field)
{
    return [field](Model& model, QVariant& value, const char*&) {
        int f[6] = {};
        if (!model.getRtcDateTime(f[0], f[1], f[2], f[3], f[4], f[5]))
            return false;
        value = f[field];
        return true;
    };
}

template <class Model>
std::function<bool(Model&, int, const char*&)> clockSetter(int field, const char* readFailure)
{
    return [field, readFailure](Model& model, int value, const char*& failure) {
        int f[6] = {};
        if (!model.getRtcDateTime(f[0], f[1], f[2], f[3], f[4], f[5])) {
            failure = readFailure;
            return false;
        }
        f[field] = value;
        return model.setRtcDateTime(f[0], f[1], f[2], f[3], f[4], f[5]);
    };
}

// A set failure names the requested value: %d as the number, %s as enabled or disabled.
void logFailure(const char* text, int value)
{
    QString line = QString::fromUtf8(text);
    line.replace(QStringLiteral("%d"), QString::number(value));
    line.replace(QStringLiteral("%s"), value ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    KIVLOG(LOG_LEVEL_ERROR, "%s", qPrintable(line));
}

template <class Model>
class ModelTable : public DeviceModelProperties {
public:
    ModelTable(const Texts& texts, std::vector<ModelRow<Model>> rows)
        : DeviceModelProperties(texts), mRows(std::move(rows))
    {
    }

    bool read(KivGstDeviceController& controller, int property, QVariant& value) const override
    {
        // A controller made for another model is never asked, whatever the value.
        auto* model = dynamic_cast<Model*>(&controller);
        const ModelRow<Model>* row = find(property);
        if (!model || !row || !row->get)
            return unknown(property);
        const char* failure = row->getFailure;
        if (row->get(*model, value, failure))
            return true;
        logFailure(failure, property);
        return false;
    }

    bool write(KivGstDeviceController& controller, int property, int value) const override
    {
        auto* model = dynamic_cast<Model*>(&controller);
        const ModelRow<Model>* row = find(property);
        if (!model || !row || !row->set)
            return unknown(property);
        const char* failure = row->setFailure;
        if (row->set(*model, value, failure))
            return true;
        logFailure(failure, value);
        return false;
    }

private:
    const ModelRow<Model>* find(int property) const
    {
        for (const ModelRow<Model>& row : mRows) {
            if (row.property == property)
                return &row;
        }
        return nullptr;
    }

    bool unknown(int property) const
    {
        logFailure(texts().unknown, property);
        return false;
    }

    std::vector<ModelRow<Model>> mRows;
};

constexpr const char* kOpen = "failed to open device";
constexpr const char* kUnknown = "unknown property %d";
constexpr const char* kFirmwareFailure = "failed to get firmware version";

const DeviceModelProperties& rd4x()
{
    using Q = RD4X::QUALITY;
    const auto quality = [](bool h264) {
        return [h264](RD4X& model, QVariant& value, const char*&) {
            Q first{};
            Q second{};
            if (!model.getEncodeQuality(first, second))
                return false;
            value = static_cast<int>(h264 ? first : second);
            return true;
        };
    };
    const auto splitter = [](RD4X& model, QVariant& value, const char*& failure) {
        auto* rd48 = dynamic_cast<KivGstRD48DeviceController*>(&model);
        if (!rd48) {
            failure = "RD47 doesn't have hdmi splitter version";
            return false;
        }
        QString version;
        if (!rd48->getHdmiSplitterVersion(version))
            return false;
        value = version;
        return true;
    };
    std::vector<ModelRow<RD4X>> rows = {
        {PROP_FIRMWARE_VERSION, getter<RD4X>(&RD4X::getFirmwareVersion), nullptr, kFirmwareFailure, nullptr},
        {PROP_RD4X_FX3_VERSION, getter<RD4X>(&RD4X::getFx3Version), nullptr, "failed to get fx3 version", nullptr},
        {PROP_RD4X_MCU_VERSION, getter<RD4X>(&RD4X::getMcuVersion), nullptr, "failed to get mcu version", nullptr},
        {PROP_RD4X_HDCP_MODE, getter<RD4X>(&RD4X::getHdcpMode), setter<RD4X>(&RD4X::setHdcpMode),
         "failed to get HDCP mode", "failed to set HDCP mode"},
        {PROP_RD4X_H264_ENCODE_QUALITY, quality(true), setter<RD4X>(&RD4X::setH264EncodeQuality),
         "failed to get encode quality", "failed to set h264 encode quality"},
        {PROP_RD4X_MJPEG_ENCODE_QUALITY, quality(false), setter<RD4X>(&RD4X::setMjpegEncodeQuality),
         "failed to get encode quality", "failed to set mjpeg encode quality"},
        {PROP_RD4X_HDMI_VOLUME, getter<RD4X>(&RD4X::getHdmiVolume), setter<RD4X>(&RD4X::setHdmiVolume),
         "failed to get hdmi volume", "failed to set hdmi volume"},
        {PROP_RD4X_LINE_IN_VOLUME, getter<RD4X>(&RD4X::getLineInVolume), setter<RD4X>(&RD4X::setLineInVolume),
         "failed to get line-in volume", "failed to set line-in volume"},
        {PROP_RD4X_MICROPHONE_VOLUME, getter<RD4X>(&RD4X::getMicrophoneVolume),
         setter<RD4X>(&RD4X::setMicrophoneVolume), "failed to get microphone volume",
         "failed to set microphone volume"},
        {PROP_RD4X_HEADPHONE_VOLUME, getter<RD4X>(&RD4X::getHeadphoneVolume),
         setter<RD4X>(&RD4X::setHeadphoneVolume), "failed to get headphone volume",
         "failed to set headphone volume"},
        {PROP_RD4X_LED, nullptr, setter<RD4X>(&RD4X::setLed), nullptr, "failed to set led %d"},
        {PROP_RD4X_COLOR_RANGE, getter<RD4X>(&RD4X::getColorRange), setter<RD4X>(&RD4X::setColorRange),
         "failed to get color range setting", "failed to set color range"},
        {PROP_RD4X_HDMI_SPLITTER_VERSION, splitter, nullptr, "failed to get hdmi splitter version", nullptr},
    };
    for (int field = 0; field < 6; ++field)
        rows.push_back({PROP_RD4X_RTC_YEAR + field, clockGetter<RD4X>(field),
                        clockSetter<RD4X>(field, "failed to get rtc"), "failed to get rtc", "failed to set rtc"});
    static const ModelTable<RD4X> table(
        {"failed to get RD4X property %d", "failed to get RD4X property %d", "failed to set RD4X property %d", kOpen,
         kUnknown, true, true, true, false},
        std::move(rows));
    return table;
}

const DeviceModelProperties& rm22()
{
    std::vector<ModelRow<RM22>> rows = {
        {PROP_FIRMWARE_VERSION, getter<RM22>(&RM22::getFirmwareVersion), nullptr, kFirmwareFailure, nullptr},
        {PROP_RM22_FX3_VERSION, getter<RM22>(&RM22::getFx3Version), nullptr, "failed to get fx3 version", nullptr},
        {PROP_RM22_MCU_VERSION, getter<RM22>(&RM22::getMcuVersion), nullptr, "failed to get mcu version", nullptr},
        {PROP_RM22_HDMI_SPLITTER_VERSION, getter<RM22>(&RM22::getHdmiSplitterVersion), nullptr,
         "failed to get hdmi splitter version", nullptr},
        {PROP_RM22_HDCP_MODE, getter<RM22>(&RM22::getHdcpMode), setter<RM22>(&RM22::setHdcpMode),
         "failed to get HDCP mode", "failed to set HDCP mode"},
        {PROP_RM22_H264_ENCODE_QUALITY, getter<RM22>(&RM22::getH264EncodeQuality), nullptr,
         "failed to get encode quality", nullptr},
        {PROP_RM22_LED, nullptr, setter<RM22>(&RM22::setLed), nullptr, "failed to set LED %d"},
        {PROP_RM22_COLOR_RANGE, getter<RM22>(&RM22::getColorRange), setter<RM22>(&RM22::setColorRange),
         "failed to get color range setting", "failed to set color range"},
    };
    for (int field = 0; field < 6; ++field)
        rows.push_back({PROP_RM22_RTC_YEAR + field, clockGetter<RM22>(field),
                        clockSetter<RM22>(field, "failed to get RTC date time"), "failed to get RTC date time",
                        "failed to set RTC date time"});
    static const ModelTable<RM22> table(
        {"failed to get RM22 property %d", "failed to get RM22 property %d", "failed to set RM22 property %d", kOpen,
         kUnknown, true, true, true, false},
        std::move(rows));
    return table;
}

const DeviceModelProperties& rt61()
{
    static const ModelTable<RT61> table(
        {"failed to get RT61 property %d", "failed to get RT61 property %d", "failed to set RT61 property %d", kOpen,
         kUnknown, true, true, true, true},
        {
            {PROP_FIRMWARE_VERSION, getter<RT61>(&RT61::getFirmwareVersion), nullptr, kFirmwareFailure, nullptr},
            {PROP_RT61_FX3_VERSION, getter<RT61>(&RT61::getFx3Version), nullptr, "failed to get fx3 version", nullptr},
            {PROP_RT61_MCU_VERSION, getter<RT61>(&RT61::getMcuVersion), nullptr, "failed to get mcu version", nullptr},
            {PROP_RT61_FPGA_VERSION, getter<RT61>(&RT61::getFpgaVersion), nullptr, "failed to get fpga version",
             nullptr},
            {PROP_RT61_HDCP_MODE, getter<RT61>(&RT61::getHdcpMode), setter<RT61>(&RT61::setHdcpMode),
             "failed to get HDCP mode", "failed to set HDCP mode"},
            {PROP_RT61_LED, nullptr, setter<RT61>(&RT61::setLed), nullptr, "failed to set LED %d"},
            {PROP_RT61_HDR_TO_SDR_HW_CONVERSION, getter<RT61>(&RT61::getHdrToSdrHwConvertionMode), nullptr,
             "failed to get HDR to SDR hardware convertion mode", nullptr},
            {PROP_RT61_COLOR_RANGE, getter<RT61>(&RT61::getColorRange), setter<RT61>(&RT61::setColorRange),
             "failed to get color range setting", "failed to set color range"},
        });
    return table;
}

const DeviceModelProperties& rt62()
{
    const auto getLed = static_cast<bool (RT62::*)(RT62::LED&)>(&RT62::getLed);
    const auto setLed = static_cast<bool (RT62::*)(RT62::LED)>(&RT62::setLed);
    static const ModelTable<RT62> table(
        {"Failed to get the RT62 property %d.", "Failed to get RT62 property %d.",
         "Failed to set the RT62 property %d.", "Failed to open the device.", "Unknown property %d", false, true, true,
         true},
        {
            {PROP_FIRMWARE_VERSION, getter<RT62>(&RT62::getFirmwareVersion), nullptr,
             "Failed to get the firmware version.", nullptr},
            {PROP_RT62_DRIVER_VERSION, getter<RT62>(&RT62::getDriverVersion), nullptr,
             "Failed to get the driver version.", nullptr},
            {PROP_RT62_COLOR_RANGE, getter<RT62>(&RT62::getColorRange), setter<RT62>(&RT62::setColorRange),
             "Failed to get the color range setting.", "Failed to set color range to %d."},
            {PROP_RT62_HDCP_MODE, getter<RT62>(&RT62::getHdcpMode), setter<RT62>(&RT62::setHdcpMode),
             "Failed to get the HDCP handshake mode.", "Failed to set HDCP handshake mode to %s."},
            {PROP_RT62_LED, getter<RT62>(getLed), setter<RT62>(setLed), "Failed to get the LED setting.",
             "Failed to set the bottom LED to %d."},
            {PROP_RT62_HDR_TO_SDR_HW_CONVERSION, getter<RT62>(&RT62::getHdrToSdrHwConvertionMode),
             setter<RT62>(&RT62::setHdrToSdrHwConvertionMode),
             "Failed to get the HDR to SDR hardware convertion mode.",
             "Failed to set the HDR to SDR hardware convertion mode %d."},
        });
    return table;
}

const DeviceModelProperties& wc16()
{
    static const ModelTable<WC16> table(
        {"failed to get WC16 property %d", "failed to get WC16 property %d", nullptr, kOpen, kUnknown, true, true,
         false, false},
        {
            {PROP_FIRMWARE_VERSION, getter<WC16>(&WC16::getFirmwareVersion), nullptr, kFirmwareFailure, nullptr},
            {PROP_WC16_HDCP_MODE, getter<WC16>(&WC16::getHdcpMode), nullptr, "failed to get HDCP mode", nullptr},
            {PROP_WC16_ENCODE_VIDEO_BITRATE, getter<WC16>(&WC16::getEncodeVideoBitrate), nullptr,
             "failed to get encode quality", nullptr},
            {PROP_WC16_SAMPLE_RATE, getter<WC16>(&WC16::getSampleRate), nullptr, "failed to get encode quality",
             nullptr},
        });
    return table;
}

const DeviceModelProperties& lb2x()
{
    static const ModelTable<LB2X> table(
        {"failed to get LB2X property %d", nullptr, nullptr, kOpen, kUnknown, true, false, false, false},
        {{PROP_FIRMWARE_VERSION, getter<LB2X>(&LB2X::getFirmwareVersion), nullptr, kFirmwareFailure, nullptr}});
    return table;
}

const DeviceModelProperties& wc07()
{
    static const ModelTable<WC07> table(
        {"failed to get WC07 property %d", "failed to get WC07 property %d", "failed to set WC07 property %d", kOpen,
         kUnknown, true, true, true, true},
        {
            {PROP_FIRMWARE_VERSION, getter<WC07>(&WC07::getFirmwareVersion), nullptr, kFirmwareFailure, nullptr},
            {PROP_WC07_FIRST_DRIVER_VERSION, getter<WC07>(&WC07::getKivoLodestarVersion), nullptr,
             "failed to get KivoLodestar version", nullptr},
            {PROP_WC07_SECOND_DRIVER_VERSION, getter<WC07>(&WC07::getKivoTunerKitVersion), nullptr,
             "failed to get KivoTunerKit version", nullptr},
            {PROP_WC07_SHARPNESS, getter<WC07>(&WC07::getSharpness), setter<WC07>(&WC07::setSharpness),
             "failed to get sharpness", "failed to set sharpness"},
            {PROP_WC07_MUTE, getter<WC07>(&WC07::getMute), setter<WC07>(&WC07::setMute), "failed to get mute setting",
             "failed to set mute"},
            {PROP_WC07_VOLUME, getter<WC07>(&WC07::getVolume), setter<WC07>(&WC07::setVolume), "failed to get volume",
             "failed to set volume"},
            {PROP_WC07_MACROVISION, getter<WC07>(&WC07::getMacrovision), nullptr,
             "failed to get that the input source is macrovisioned or not", nullptr},
            {PROP_WC07_INPUT_SOURCE, getter<WC07>(&WC07::getInputSource), nullptr,
             "failed to get the input source type", nullptr},
        });
    return table;
}
} // namespace

const DeviceModelProperties* DeviceModelProperties::of(KivGstDevice::PRODUCT product)
{
    switch (product) {
    case KivGstDevice::PRODUCT_RT62:
        return &rt62();
    case KivGstDevice::PRODUCT_RM22:
        return &rm22();
    case KivGstDevice::PRODUCT_RT61:
        return &rt61();
    case KivGstDevice::PRODUCT_RD48:
    case KivGstDevice::PRODUCT_RD47:
        return &rd4x();
    case KivGstDevice::PRODUCT_LB25:
    case KivGstDevice::PRODUCT_LB24:
        return &lb2x();
    case KivGstDevice::PRODUCT_WC16:
        return &wc16();
    case KivGstDevice::PRODUCT_WC07:
        return &wc07();
    default:
        return nullptr;
    }
}

const DeviceProcAmp* DeviceProcAmp::of(int property)
{
    using C = KivGstDeviceController;
    static const DeviceProcAmp kProcAmps[] = {
        {&C::getBrightness, &C::setBrightness, &C::getBrightnessSetting, "brightness"},
        {&C::getContrast, &C::setContrast, &C::getContrastSetting, "contrast"},
        {&C::getSaturation, &C::setSaturation, &C::getSaturationSetting, "saturation"},
        {&C::getHue, &C::setHue, &C::getHueSetting, "hue"},
    };
    return static_cast<unsigned int>(property) < 4 ? &kProcAmps[property] : nullptr;
}
