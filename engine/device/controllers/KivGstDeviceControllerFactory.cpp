#include "device/controllers/KivGstDeviceControllerFactory.h"

#include "device/controllers/KivGstLB24DeviceController.h"
#include "device/controllers/KivGstLB25DeviceController.h"
#include "device/controllers/KivGstLB27DeviceController.h"
#include "device/controllers/KivGstRD47DeviceController.h"
#include "device/controllers/KivGstRD48DeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/KivGstRT60BDeviceController.h"
#include "device/controllers/KivGstRT61DeviceController.h"
#include "device/controllers/KivGstRT62DeviceController.h"
#include "device/controllers/KivGstSC52EDeviceController.h"
#include "device/controllers/KivGstSC54DeviceController.h"
#include "device/controllers/KivGstSC54FDeviceController.h"
#include "device/controllers/KivGstSC56DeviceController.h"
#include "device/controllers/KivGstSC74DeviceController.h"
#include "device/controllers/KivGstSC76DeviceController.h"
#include "device/controllers/KivGstWC07DeviceController.h"

namespace {
template <class Controller>
std::unique_ptr<KivGstDeviceController> make()
{
    return std::make_unique<Controller>();
}

struct Row {
    KivGstDevice::PRODUCT product;
    std::unique_ptr<KivGstDeviceController> (*create)();
};

const Row kControllers[] = {
    {KivGstDevice::PRODUCT_RT62, &make<KivGstRT62DeviceController>},
    {KivGstDevice::PRODUCT_RM22, &make<KivGstRM22DeviceController>},
    {KivGstDevice::PRODUCT_RT61, &make<KivGstRT61DeviceController>},
    {KivGstDevice::PRODUCT_RD48, &make<KivGstRD48DeviceController>},
    {KivGstDevice::PRODUCT_RD47, &make<KivGstRD47DeviceController>},
    {KivGstDevice::PRODUCT_LB25, &make<KivGstLB25DeviceController>},
    {KivGstDevice::PRODUCT_LB24, &make<KivGstLB24DeviceController>},
    {KivGstDevice::PRODUCT_SC54, &make<KivGstSC54DeviceController>},
    {KivGstDevice::PRODUCT_WC07, &make<KivGstWC07DeviceController>},
    {KivGstDevice::PRODUCT_SC74, &make<KivGstSC74DeviceController>},
    {KivGstDevice::PRODUCT_SC52E, &make<KivGstSC52EDeviceController>},
    {KivGstDevice::PRODUCT_SC56, &make<KivGstSC56DeviceController>},
    {KivGstDevice::PRODUCT_LB27, &make<KivGstLB27DeviceController>},
    {KivGstDevice::PRODUCT_SC54F_L, &make<KivGstSC54FDeviceController>},
    {KivGstDevice::PRODUCT_SC54F_R, &make<KivGstSC54FDeviceController>},
    {KivGstDevice::PRODUCT_SC76, &make<KivGstSC76DeviceController>},
    {KivGstDevice::PRODUCT_RT60B, &make<KivGstRT60BDeviceController>},
};
} // namespace

std::unique_ptr<KivGstDeviceController> KivGstDeviceControllerFactory::create(KivGstDevice::PRODUCT product)
{
    for (const Row& row : kControllers) {
        if (row.product == product)
            return row.create();
    }
    return nullptr;
}
