#include "source/VideoCaptureSource.h"

#include "core/logging/KivGstLog.h"
#include "device/controllers/KivGstDeviceController.h"
#include "device/controllers/KivGstDeviceControllerFactory.h"
#include "source/DeviceModelProperties.h"

#include <type_traits>

#define KIV_LOG_MODULE "VideoCaptureSource"

namespace {
using Controller = KivGstDeviceController;

// The models whose controller class the facade makes; every other device gets the plain base.
bool hasOwnController(KivGstDevice::PRODUCT product)
{
    using D = KivGstDevice;
    switch (product) {
    case D::PRODUCT_RT62: case D::PRODUCT_RM22: case D::PRODUCT_RT61: case D::PRODUCT_RD48:
    case D::PRODUCT_RD47: case D::PRODUCT_LB25: case D::PRODUCT_LB24: case D::PRODUCT_WC16:
    case D::PRODUCT_WC07: case D::PRODUCT_LB27:
        return true;
    default:
        return false;
    }
}

template <class T>
T fromVariant(const QVariant& value)
{
    // What Qt cannot convert arrives as 0, false or an empty text.
    if constexpr (std::is_same_v<T, QString>)
        return qvariant_cast<QString>(value);
    else if constexpr (std::is_same_v<T, bool>)
        return value.toBool();
    else
        return value.toInt();
}
} // namespace

void VideoCaptureSource::createDeviceController()
{
    if (mDeviceController)
        return;
    if (hasOwnController(mProduct))
        mDeviceController = KivGstDeviceControllerFactory::create(mProduct);
    if (!mDeviceController)
        mDeviceController = std::make_unique<KivGstDeviceController>();
}

void VideoCaptureSource::releaseDeviceController()
{
    if (mDeviceController)
        mDeviceController->close();
    mDeviceController.reset();
    mAdoptedHandle = nullptr;
}

void* VideoCaptureSource::lentDeviceHandle() const
{
    if (!mSourceElement || !g_object_class_find_property(G_OBJECT_GET_CLASS(mSourceElement), "uvc-device-handle"))
        return nullptr;
    void* handle = nullptr;
    g_object_get(mSourceElement, "uvc-device-handle", &handle, nullptr);
    return handle;
}

void VideoCaptureSource::dropStaleHandle()
{
    if (!mAdoptedHandle || lentDeviceHandle() == mAdoptedHandle)
        return;
    KIVLOG(LOG_LEVEL_WARNING, "the capture element no longer lends the device handle");
    mDeviceController->close();
    mAdoptedHandle = nullptr;
}

bool VideoCaptureSource::openDevice(void* handle)
{
    auto* controller = static_cast<Controller*>(handle);
    if (!controller) {
        KIVLOG(LOG_LEVEL_ERROR, "device controller handle is null");
        return false;
    }
    if (controller == mDeviceController.get())
        dropStaleHandle();
    if (controller->isOpened())
        return true;
    bool opened = false;
    if (mPluginKind == ZuririVEV::VIDEO_CAPTURE_SOURCE_PLUGIN_KIVUVCSRC) {
        void* lent = lentDeviceHandle();
        opened = lent ? controller->open(lent, mProduct) : controller->open(getDevicePathInDeviceMonitor());
        if (opened && lent && controller == mDeviceController.get())
            mAdoptedHandle = lent;
    } else if (mProduct == KivGstDevice::PRODUCT_RT62 || mProduct == KivGstDevice::PRODUCT_WC07) {
        opened = controller->open(mDevicePath);
    } else if (mProduct == KivGstDevice::PRODUCT_RT61) {
        opened = controller->open(getDevicePathInDeviceMonitor());
    } else {
        KIVLOG(LOG_LEVEL_ERROR, "signal detection not supported for this device");
        return false;
    }
    if (!opened)
        KIVLOG(LOG_LEVEL_ERROR, "failed to open device");
    return opened;
}

template <class T>
bool VideoCaptureSource::readDeviceProperty(DEVICE_PROPERTY property, T& value, bool intForm)
{
    const DeviceModelProperties* model = DeviceModelProperties::of(mProduct);
    const bool textForm = std::is_same_v<T, QString>;
    if (!model || (!textForm && !model->texts().getsIntAndBool)) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown property %d", int(property));
        return false;
    }
    QVariant native;
    if (!readModelProperty(*model, property, native)) {
        const QString line = QString::fromUtf8(intForm ? model->texts().getIntFailure : model->texts().getFailure)
                                 .replace(QStringLiteral("%d"), QString::number(property));
        KIVLOG(LOG_LEVEL_ERROR, "%s", qPrintable(line));
        return false;
    }
    value = fromVariant<T>(native);
    return true;
}

bool VideoCaptureSource::readModelProperty(const DeviceModelProperties& model, int property, QVariant& value)
{
    if (model.texts().enterLeave)
        KIVLOG(LOG_LEVEL_DEBUG2, "Enter");
    bool done = false;
    if (!openDevice(mDeviceController.get()))
        KIVLOG(LOG_LEVEL_ERROR, "%s", model.texts().openFailure);
    else
        done = model.read(*mDeviceController, property, value);
    if (model.texts().enterLeave)
        KIVLOG(LOG_LEVEL_DEBUG2, "Leave");
    return done;
}

bool VideoCaptureSource::getDeviceProperty(DEVICE_PROPERTY property, QString& value)
{
    return readDeviceProperty(property, value, false);
}

bool VideoCaptureSource::getDeviceProperty(DEVICE_PROPERTY property, bool& value)
{
    return readDeviceProperty(property, value, false);
}

bool VideoCaptureSource::getDeviceProperty(DEVICE_PROPERTY property, int& value)
{
    if (DeviceProcAmp::of(property)) {
        if (getVideoProcAmpProperty(property, value))
            return true;
        KIVLOG(LOG_LEVEL_ERROR, "failed to get video ProcAmp property %d", int(property));
        return false;
    }
    return readDeviceProperty(property, value, true);
}

bool VideoCaptureSource::setDeviceProperty(DEVICE_PROPERTY property, int value)
{
    if (DeviceProcAmp::of(property)) {
        if (setVideoProcAmpProperty(property, value))
            return true;
        KIVLOG(LOG_LEVEL_ERROR, "failed to set video ProcAmp property %d", int(property));
        return false;
    }
    return writeDeviceProperty(property, value, false);
}

bool VideoCaptureSource::setDeviceProperty(DEVICE_PROPERTY property, bool value)
{
    return writeDeviceProperty(property, value ? 1 : 0, true);
}

bool VideoCaptureSource::writeDeviceProperty(DEVICE_PROPERTY property, int value, bool boolForm)
{
    const DeviceModelProperties* model = DeviceModelProperties::of(mProduct);
    if (!model || !(boolForm ? model->texts().setsBool : model->texts().setsInt)) {
        KIVLOG(LOG_LEVEL_ERROR, "unknown property %d", int(property));
        return false;
    }
    const DeviceModelProperties::Texts& texts = model->texts();
    if (texts.enterLeave)
        KIVLOG(LOG_LEVEL_DEBUG2, "Enter");
    bool done = false;
    if (!openDevice(mDeviceController.get()))
        KIVLOG(LOG_LEVEL_ERROR, "%s", texts.openFailure);
    else
        done = model->write(*mDeviceController, property, value);
    if (texts.enterLeave)
        KIVLOG(LOG_LEVEL_DEBUG2, "Leave");
    if (!done) {
        const QString line = QString::fromUtf8(texts.setFailure).replace(QStringLiteral("%d"), QString::number(property));
        KIVLOG(LOG_LEVEL_ERROR, "%s", qPrintable(line));
    }
    return done;
}

bool VideoCaptureSource::openController()
{
    if (openDevice(mDeviceController.get()))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to open device");
    return false;
}

const DeviceProcAmp* VideoCaptureSource::openedProcAmp(DEVICE_PROPERTY property)
{
    if (!openController())
        return nullptr;
    const DeviceProcAmp* control = DeviceProcAmp::of(property);
    if (!control)
        KIVLOG(LOG_LEVEL_ERROR, "unknown property %d", int(property));
    return control;
}

bool VideoCaptureSource::getVideoProcAmpProperty(DEVICE_PROPERTY property, int& value)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const DeviceProcAmp* control = openedProcAmp(property);
    if (!control)
        return false;
    if ((mDeviceController.get()->*control->get)(value))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to get %s", control->name);
    return false;
}

bool VideoCaptureSource::setVideoProcAmpProperty(DEVICE_PROPERTY property, int value)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const DeviceProcAmp* control = openedProcAmp(property);
    if (!control)
        return false;
    if ((mDeviceController.get()->*control->set)(value))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "failed to set %s", control->name);
    return false;
}
