#include "devices/KivDeviceController.h"

#include "devices/KivDeviceSession.h"

#include "device/controllers/KivGstDeviceController.h"
#include "device/controllers/KivGstRD4XDeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/KivGstRT61DeviceController.h"

#include <QDebug>

namespace {

using Controller = KivGstDeviceController;

// One picture control: the controller's three operations and the facade's log texts.
struct PictureControl {
    bool (Controller::*range)(int&, int&, int&, int&);
    bool (Controller::*value)(int&);
    bool (Controller::*write)(int);
    bool logsRange;
    const char* rangeFailed;
    const char* valueFailed;
    const char* writeFailed;
};

const PictureControl kBrightness = {&Controller::getBrightnessSetting, &Controller::getBrightness,
                                    &Controller::setBrightness, false, "get brightness setting failed!",
                                    "get brightness value failed!", "set brightness value failed!"};
const PictureControl kContrast = {&Controller::getContrastSetting, &Controller::getContrast, &Controller::setContrast,
                                  true, "get contrast setting failed!", "get contrast value failed!",
                                  "set contrast value failed!"};
const PictureControl kSaturation = {&Controller::getSaturationSetting, &Controller::getSaturation,
                                    &Controller::setSaturation, true, "get saturation setting failed!",
                                    "get saturation value failed!", "set saturation value failed!"};
const PictureControl kHue = {&Controller::getHueSetting, &Controller::getHue, &Controller::setHue, true,
                             "get hue setting failed!", "get hue value failed!", "set hue setting failed!"};

// Picture controls serve every model with a controller: the factory is the gate.
bool readRange(KivDeviceController& facade, const char* signature, const QString& path,
               KivGstDevice::PRODUCT product, const PictureControl& control, int& minimum, int& maximum,
               int& defaultValue, int& step)
{
    KivDeviceSession session(facade, signature);
    if (!session.open(path, product, true))
        return false;
    const bool result = (session.controller()->*control.range)(minimum, maximum, defaultValue, step);
    if (!result)
        qDebug() << signature << control.rangeFailed;
    else if (control.logsRange)
        qDebug() << signature << "min" << minimum << "max:" << maximum << "defaultValue:" << defaultValue << "step"
                 << step;
    return result;
}

bool readValue(KivDeviceController& facade, const char* signature, const QString& path,
               KivGstDevice::PRODUCT product, const PictureControl& control, int& value)
{
    KivDeviceSession session(facade, signature);
    if (!session.open(path, product, true))
        return false;
    const bool result = (session.controller()->*control.value)(value);
    if (result)
        qDebug() << signature << "value" << value;
    else
        qDebug() << signature << control.valueFailed;
    return result;
}

bool writeValue(KivDeviceController& facade, const char* signature, const QString& path,
                KivGstDevice::PRODUCT product, const PictureControl& control, int value)
{
    KivDeviceSession session(facade, signature);
    if (!session.isLocked())
        return false;
    qDebug() << signature << "entry, device path:" << path << "product:" << int(product) << "value:" << value;
    if (!session.open(path, product, true))
        return false;
    const bool result = (session.controller()->*control.write)(value);
    if (!result)
        qDebug() << signature << control.writeFailed;
    return result;
}

void logSupport(const char* signature, const QString& path, bool supported)
{
    qDebug() << signature << path << (supported ? "true" : "false");
}

} // namespace

#define KIV_PICTURE_CONTROL(Name, control)                                                                       \
    bool KivDeviceController::getColor##Name##Setting(QString path, KivGstDevice::PRODUCT product, int& minimum, \
                                                     int& maximum, int& defaultValue, int& step)                \
    {                                                                                                            \
        return readRange(*this, Q_FUNC_INFO, path, product, control, minimum, maximum, defaultValue, step);      \
    }                                                                                                            \
    bool KivDeviceController::getColor##Name(QString path, KivGstDevice::PRODUCT product, int& value)            \
    {                                                                                                            \
        return readValue(*this, Q_FUNC_INFO, path, product, control, value);                                     \
    }                                                                                                            \
    bool KivDeviceController::setColor##Name(QString path, KivGstDevice::PRODUCT product, int value)             \
    {                                                                                                            \
        return writeValue(*this, Q_FUNC_INFO, path, product, control, value);                                    \
    }                                                                                                            \
    bool KivDeviceController::isSupport##Name##Adjustment(QString path, KivGstDevice::PRODUCT product)          \
    {                                                                                                            \
        int range[4] = {};                                                                                       \
        const bool supported = getColor##Name##Setting(path, product, range[0], range[1], range[2], range[3]);   \
        logSupport(Q_FUNC_INFO, path, supported);                                                                \
        return supported;                                                                                        \
    }

KIV_PICTURE_CONTROL(Brightness, kBrightness)
KIV_PICTURE_CONTROL(Contrast, kContrast)
KIV_PICTURE_CONTROL(Saturation, kSaturation)
KIV_PICTURE_CONTROL(Hue, kHue)
#undef KIV_PICTURE_CONTROL

bool KivDeviceController::isSupportColorAdjustment(QString path, KivGstDevice::PRODUCT product)
{
    // The first control that reports a range answers; the others are not asked.
    int r[4] = {};
    const bool supported = getColorBrightnessSetting(path, product, r[0], r[1], r[2], r[3])
        || getColorContrastSetting(path, product, r[0], r[1], r[2], r[3])
        || getColorSaturationSetting(path, product, r[0], r[1], r[2], r[3])
        || getColorHueSetting(path, product, r[0], r[1], r[2], r[3]);
    logSupport(Q_FUNC_INFO, path, supported);
    return supported;
}

bool KivDeviceController::getColorRange(QString path, KivGstDevice::PRODUCT product, COLOR_RANGE_FORMULA& range)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportColorRange(path, product)))
        return false;
    const bool result =
        session.call<KivGstRT62DeviceController, KivGstRM22DeviceController, KivGstRT61DeviceController,
                     KivGstRD4XDeviceController>([&range](auto* model) { return model->getColorRange(range); });
    if (!result)
        qDebug() << Q_FUNC_INFO << "get color range failed!";
    return result;
}

bool KivDeviceController::setColorRange(QString path, KivGstDevice::PRODUCT product, COLOR_RANGE_FORMULA range)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportColorRange(path, product)))
        return false;
    const bool result =
        session.call<KivGstRT62DeviceController, KivGstRM22DeviceController, KivGstRT61DeviceController,
                     KivGstRD4XDeviceController>([range](auto* model) { return model->setColorRange(range); });
    if (!result)
        qDebug() << Q_FUNC_INFO;
    return result;
}
