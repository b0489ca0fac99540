/*
 * Answers single questions about an open card: HDR properties, clock, firmware version, input
 * source and Macrovision state. Each method creates a KivDeviceSession, passes open a verdict on
 * whether the product supports the request, and returns early when open refuses. After that,
 * session.call runs a lambda on the listed controller classes, while HDR info goes through a
 * states record from KivDeviceStatesReader. Results come back through reference parameters, except
 * for the firmware text, which is returned, and the Macrovision state, which is sent as a signal.
 */
#include "devices/KivDeviceController.h"

#include "devices/KivDeviceSession.h"
#include "devices/KivDeviceStatesReader.h"

#include "device/controllers/KivGstRD4XDeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/KivGstRT61DeviceController.h"
#include "device/controllers/KivGstSC54FDeviceController.h"
#include "device/controllers/KivGstSC74DeviceController.h"
#include "device/controllers/KivGstSC76DeviceController.h"
#include "device/controllers/KivGstWC07DeviceController.h"
#include "device/controllers/states/KivGstLB27States.h"
#include "device/controllers/states/KivGstRT60BStates.h"
#include "device/controllers/states/KivGstRT61States.h"
#include "device/controllers/states/KivGstRT62States.h"

#include <QDebug>

namespace {

// The dynamic range and colour depth of whichever HDR record the model filled.
template <class... Records>
bool hdrOf(KivGstDeviceStates* states, KivGstDeviceStates::DYNAMIC_RANGE& range,
           KivGstDeviceStates::COLOR_DEPTH& depth)
{
    // A failed dynamic_cast arrives here as null and gives false without touching range or depth.
    auto take = [&](auto* record) {
        if (!record)
            return false;
        range = record->getDynamicRange();
        depth = record->getColorDepth();
        return true;
    };
    // The fold tries the record classes in the order of the template list and stops at the first
    // match, so a derived class would have to be listed before its base. With no match the result
    // is false and both outputs keep the caller's values.
    return (take(dynamic_cast<Records*>(states)) || ...);
}

} // namespace

bool KivDeviceController::getHdrInfo(QString path, KivGstDevice::PRODUCT product,
                                     KivGstDeviceStates::DYNAMIC_RANGE& range, KivGstDeviceStates::COLOR_DEPTH& depth)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportHDRInfo(path, product)))
        return false;
    bool read = false;
    // Success is reported through the read flag, apart from the returned record, so the flag is
    // checked before the record is used.
    const std::unique_ptr<KivGstDeviceStates> states = KivDeviceStatesReader::read(session.controller(), product, read);
    if (!read) {
        qDebug() << Q_FUNC_INFO << "get HDR Info failed!";
        return false;
    }
    // A good read can still end in false here, when the record belongs to none of these four
    // classes.
    return hdrOf<KivGstRT62States, KivGstRT61States, KivGstLB27States, KivGstRT60BStates>(states.get(), range,
                                                                                          depth);
}

bool KivDeviceController::setRtcDateTime(QString path, KivGstDevice::PRODUCT product, int year, int month, int day,
                                         int hour, int minute, int second)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportRTCTime(path, product)))
        return false;
    // The generic lambda is compiled for each listed class, so a model added here needs a
    // setRtcDateTime that takes these six values in this order.
    const bool result = session.call<KivGstRM22DeviceController, KivGstRD4XDeviceController>(
        [&](auto* model) { return model->setRtcDateTime(year, month, day, hour, minute, second); });
    if (!result)
        qDebug() << Q_FUNC_INFO << "set Rtc Date Time failed!";
    return result;
}

QString KivDeviceController::getDeviceFirmwareVersion(QString path, KivGstDevice::PRODUCT product)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportGetDeviceFirmwareVersion(path, product)))
        return {};
    // Stays empty when no model writes to it, so the caller sees the same empty text for a refused
    // open and for a version that could not be read.
    QString version;
    // The text left by the model is the answer; its result is not.
    session.call<KivGstRT62DeviceController, KivGstRM22DeviceController, KivGstRT61DeviceController,
                 KivGstRD4XDeviceController, KivGstSC74DeviceController, KivGstSC54FDeviceController,
                 KivGstSC76DeviceController>([&version](auto* model) { return model->getFirmwareVersion(version); });
    return version;
}

bool KivDeviceController::getInputSourceType(QString path, KivGstDevice::PRODUCT product,
                                             KivGstDevice::INPUT_SOURCE& source)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportVideoInputSourceType(path, product)))
        return false;
    return session.call<KivGstWC07DeviceController>(
        [&source](KivGstWC07DeviceController* wc07) { return wc07->getInputSource(source); });
}

bool KivDeviceController::setInputSourceType(QString path, KivGstDevice::PRODUCT product,
                                             KivGstDevice::INPUT_SOURCE source)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportVideoInputSourceType(path, product)))
        return false;
    return session.call<KivGstWC07DeviceController>(
        [source](KivGstWC07DeviceController* wc07) { return wc07->setInputSource(source); });
}

// A refused open returns before the signal is emitted, so listeners hear nothing in that case and
// the false return is the sole sign of it.
bool KivDeviceController::checkMacroVision(QString path, KivGstDevice::PRODUCT product)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, product == KivGstDevice::PRODUCT_WC07))
        return false;
    // Starts as false because the value is emitted whatever the read returns; a read that fails
    // without writing it is announced as unprotected input.
    bool protectedInput = false;
    const bool result = session.call<KivGstWC07DeviceController>(
        [&protectedInput](KivGstWC07DeviceController* wc07) { return wc07->getMacrovision(protectedInput); });
    // Emitted on the calling thread once the lock is released, also after a failed read.
    session.finish();
    Q_EMIT inputMacrovisionSource(protectedInput);
    return result;
}
