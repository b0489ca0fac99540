/*
 * Maps a product to the state record of its model and to the controller call that fills it. The
 * table kRows holds one row for each supported model, and the public functions find their row
 * through rowOf. A product without a row gives a null record, a false result and a null failure
 * text. Supporting another model takes a new row and the headers of its two classes.
 */
#include "devices/KivDeviceStatesReader.h"

#include "device/controllers/KivGstLB27DeviceController.h"
#include "device/controllers/KivGstRD47DeviceController.h"
#include "device/controllers/KivGstRD48DeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/KivGstRT60BDeviceController.h"
#include "device/controllers/KivGstRT61DeviceController.h"
#include "device/controllers/KivGstRT62DeviceController.h"
#include "device/controllers/states/KivGstLB27States.h"
#include "device/controllers/states/KivGstRD47States.h"
#include "device/controllers/states/KivGstRD48States.h"
#include "device/controllers/states/KivGstRM22States.h"
#include "device/controllers/states/KivGstRT60BStates.h"
#include "device/controllers/states/KivGstRT61States.h"
#include "device/controllers/states/KivGstRT62States.h"

namespace {

// Gives every record class a maker with the same signature, returning the base pointer, so that
// its address fits the table; make_unique itself returns a pointer to the derived type.
template <class States>
std::unique_ptr<KivGstDeviceStates> make()
{
    return std::make_unique<States>();
}

// Both casts must succeed before the card is asked, so a controller or record of another model
// gives false instead of being misread.
template <class Controller, class States>
bool fill(KivGstDeviceController* controller, KivGstDeviceStates& states)
{
    auto* model = dynamic_cast<Controller*>(controller);
    auto* record = dynamic_cast<States*>(&states);
    return model && record && model->getDeviceStates(*record);
}

// One model's entry. The make and fill pointers must name the same States class: otherwise the
// cast in fill fails and no read of that model succeeds.
struct Row {
    KivGstDevice::PRODUCT product;
    const char* failure;
    std::unique_ptr<KivGstDeviceStates> (*make)();
    bool (*fill)(KivGstDeviceController*, KivGstDeviceStates&);
};

const Row kRows[] = {
    {KivGstDevice::PRODUCT_RT62, nullptr, &make<KivGstRT62States>, &fill<KivGstRT62DeviceController, KivGstRT62States>},
    {KivGstDevice::PRODUCT_RM22, "Get RM22 Device States Failed!", &make<KivGstRM22States>,
     &fill<KivGstRM22DeviceController, KivGstRM22States>},
    {KivGstDevice::PRODUCT_RT61, nullptr, &make<KivGstRT61States>, &fill<KivGstRT61DeviceController, KivGstRT61States>},
    {KivGstDevice::PRODUCT_RD48, "Get RD48 Device States Failed!", &make<KivGstRD48States>,
     &fill<KivGstRD48DeviceController, KivGstRD48States>},
    {KivGstDevice::PRODUCT_RD47, "Get RD47 Device States Failed!", &make<KivGstRD47States>,
     &fill<KivGstRD47DeviceController, KivGstRD47States>},
    {KivGstDevice::PRODUCT_LB27, "Get LB27 Device States Failed!", &make<KivGstLB27States>,
     &fill<KivGstLB27DeviceController, KivGstLB27States>},
    {KivGstDevice::PRODUCT_RT60B, "Get RT60B Device States Failed!", &make<KivGstRT60BStates>,
     &fill<KivGstRT60BDeviceController, KivGstRT60BStates>},
};

// Returns a pointer into the static table, which callers need not release, or null for a product
// that is not listed.
const Row* rowOf(KivGstDevice::PRODUCT product)
{
    for (const Row& row : kRows) {
        if (row.product == product)
            return &row;
    }
    return nullptr;
}

} // namespace

namespace KivDeviceStatesReader {

std::unique_ptr<KivGstDeviceStates> make(KivGstDevice::PRODUCT product)
{
    const Row* row = rowOf(product);
    return row ? row->make() : nullptr;
}

bool fill(KivGstDeviceController* controller, KivGstDevice::PRODUCT product, KivGstDeviceStates& states)
{
    const Row* row = rowOf(product);
    return row && row->fill(controller, states);
}

std::unique_ptr<KivGstDeviceStates> read(KivGstDeviceController* controller, KivGstDevice::PRODUCT product,
                                         bool& read)
{
    std::unique_ptr<KivGstDeviceStates> states = make(product);
    // The null test comes first because fill takes the record by reference. After a failed fill
    // the record is still returned, so callers must look at the flag and not only at the pointer.
    read = states && fill(controller, product, *states);
    return states;
}

const char* failureText(KivGstDevice::PRODUCT product)
{
    // Null has two sources: a product without a row, and a row such as RT61's that holds no text.
    const Row* row = rowOf(product);
    return row ? row->failure : nullptr;
}

} // namespace KivDeviceStatesReader
