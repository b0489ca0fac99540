/*
 * Reads and writes the H.264 encode quality of cards that encode on their own hardware. Both
 * methods open a KivDeviceSession with the verdict of hasOwnEncoder, then choose the controller
 * class by product: members of kRD4X go to the RD4X controller, and what is left takes the RM22
 * path. The level travels as a plain int and is cast to or from the QUALITY type of the chosen
 * class.
 */
#include "devices/KivDeviceController.h"

#include "devices/KivDeviceProducts.h"
#include "devices/KivDeviceSession.h"

#include "device/controllers/KivGstRD4XDeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"

#include <QDebug>

namespace {

bool hasOwnEncoder(KivGstDevice::PRODUCT product)
{
    return KivDeviceProducts::kRD4X.contains(product) || product == KivGstDevice::PRODUCT_RM22;
}

} // namespace

bool KivDeviceController::getH264EncodeQuality(QString path, KivGstDevice::PRODUCT product, int& level)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, hasOwnEncoder(product)))
        return false;
    if (KivDeviceProducts::kRD4X.contains(product)) {
        return session.call<KivGstRD4XDeviceController>([&](KivGstRD4XDeviceController* card) {
            // One call fills both codecs' qualities, so the MJPEG value has to be received here
            // and is then dropped.
            KivGstRD4XDeviceController::QUALITY h264{};
            KivGstRD4XDeviceController::QUALITY mjpeg{};
            const bool read = card->getEncodeQuality(h264, mjpeg);
            // The level is written even when the read failed, so the return value decides whether
            // it means anything.
            level = int(h264);
            return read;
        });
    }
    return session.call<KivGstRM22DeviceController>([&](KivGstRM22DeviceController* card) {
        KivGstRM22DeviceController::QUALITY h264{};
        const bool read = card->getH264EncodeQuality(h264);
        level = int(h264);
        return read;
    });
}

bool KivDeviceController::setH264EncodeQuality(QString path, KivGstDevice::PRODUCT product, int level)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, hasOwnEncoder(product)))
        return false;
    if (KivDeviceProducts::kRD4X.contains(product)) {
        return session.call<KivGstRD4XDeviceController>([&](KivGstRD4XDeviceController* card) {
            // The int is cast without a range check, and the RM22 branch casts to a QUALITY type
            // of its own.
            return card->setH264EncodeQuality(KivGstRD4XDeviceController::QUALITY(level));
        });
    }
    return session.call<KivGstRM22DeviceController>([&](KivGstRM22DeviceController* card) {
        return card->setH264EncodeQuality(KivGstRM22DeviceController::QUALITY(level));
    });
}
