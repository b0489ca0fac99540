#pragma once

#include "device/analog/KivAnalogDevice.h"
#include "device/analog/KivMacIoControl.h"

// The WC07 grabber's picture and sound service over its V4L2 node: the driver's numbered
// selectors with their fixed ranges, mapped onto the node's controls and their own ranges.
class KivWC07PropertiesService : public KivIoConnection {
public:
    static constexpr const char* kClassName = "KivoraVideoPropertiesControllerExecutor";

    // Null when no WC07 is attached.
    static std::unique_ptr<KivIoConnection> open();
    explicit KivWC07PropertiesService(std::unique_ptr<KivAnalogDevice> device);

    bool getValue(unsigned int selector, unsigned long long& value) override;
    bool setValue(unsigned int selector, unsigned long long value) override;

private:
    bool readMacrovision(unsigned long long& value);

    std::unique_ptr<KivAnalogDevice> mDevice;
};
