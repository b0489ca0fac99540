#pragma once

#include "core/types/KivGstDevice.h"

#include <memory>

class KivGstDeviceController;
class KivGstDeviceStates;

// The state record of each capture card and the model operation that fills it, held once.
namespace KivDeviceStatesReader {

// A new record of the model's class; null for a model without one.
std::unique_ptr<KivGstDeviceStates> make(KivGstDevice::PRODUCT product);
// Fills the record through the model's own controller; false when the controller is of
// another class or the card does not answer.
bool fill(KivGstDeviceController* controller, KivGstDevice::PRODUCT product, KivGstDeviceStates& states);
// A new record of the model filled through the controller; read tells whether the card answered.
// The record is null only for a model without one.
std::unique_ptr<KivGstDeviceStates> read(KivGstDeviceController* controller, KivGstDevice::PRODUCT product,
                                         bool& read);
// What a failed read logs after the signature; null when the line holds the signature alone.
const char* failureText(KivGstDevice::PRODUCT product);

} // namespace KivDeviceStatesReader
