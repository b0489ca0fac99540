#include "devices/KivDeviceController.h"

#include "devices/KivDeviceProducts.h"

#include "device/controllers/KivGstDeviceController.h"
#include "device/controllers/KivGstDeviceControllerFactory.h"

KivDeviceController::KivDeviceController(QObject* parent)
    : QObject(parent),
      mControllerFactory([](KivGstDevice::PRODUCT product) {
          return KivGstDeviceControllerFactory::create(product).release();
      })
{
}

KivDeviceController::~KivDeviceController() = default;

KivGstDeviceController* KivDeviceController::getDeviceController(KivGstDevice::PRODUCT product)
{
    return mControllerFactory(product);
}

void KivDeviceController::setDeviceControllerFactory(ControllerFactory factory)
{
    mControllerFactory = std::move(factory);
}

bool KivDeviceController::isSupportGettingInputSignal(QString, KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kInputSignal.contains(product);
}

bool KivDeviceController::isSupportVrr(KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kVrr.contains(product);
}

bool KivDeviceController::isSupportYuvFullToLimited(KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kYuvFullToLimited.contains(product);
}

bool KivDeviceController::isSupportHdrToSdrHwConvertionMode(QString, KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kHdrToSdr.contains(product);
}

bool KivDeviceController::isSupportColorRange(QString, KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kColorRange.contains(product);
}

bool KivDeviceController::isSupportAudoModeOfColorRange(QString, KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kAutoColorRange.contains(product);
}

bool KivDeviceController::isSupportAudioInputState(QString, KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kRD4X.contains(product);
}

bool KivDeviceController::isSupportRecordButton(QString, KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kRD4X.contains(product);
}

bool KivDeviceController::isSupportDeviceLed(QString, KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kLed.contains(product);
}

bool KivDeviceController::isSupportDeviceLedStartUp(QString, KivGstDevice::PRODUCT product)
{
    return product == KivGstDevice::PRODUCT_RT62;
}

bool KivDeviceController::isSupportHDRInfo(QString, KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kHdrInfo.contains(product);
}

bool KivDeviceController::isSupportRTCTime(QString, KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kYuvFullToLimited.contains(product);
}

bool KivDeviceController::isSupportGetDeviceFirmwareVersion(QString, KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kFirmwareVersion.contains(product);
}

bool KivDeviceController::isSupportVideoInputSourceType(QString, KivGstDevice::PRODUCT product)
{
    return product == KivGstDevice::PRODUCT_WC07;
}
