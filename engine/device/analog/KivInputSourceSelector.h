#pragma once

#include "device/analog/KivAnalogDevice.h"

#include <QString>

// Chooses the WC07 grabber's analog input by the input's name; every call finds the device anew.
class KivInputSourceSelector {
public:
    enum INPUT_SOURCE {
        INPUT_SOURCE_NONE = 0,
        INPUT_SOURCE_COMPOSITE = 1,
        INPUT_SOURCE_SVIDEO = 2,
    };

    static std::unique_ptr<KivAnalogDevice> findWC07();
    // The index of the device's input with that name; -1 when it has none.
    static int findInputSource(KivAnalogDevice& device, const QString& name);
    static bool setInputSource(KivAnalogDevice& device, int index);
    static bool getInputSource(KivAnalogDevice& device, int& index);
    // "Composite" for 1, "S-Video" for 2, empty otherwise.
    static QString getInputSourceNSString(const INPUT_SOURCE& source);
    static INPUT_SOURCE getInputSourceType(const QString& name);

    static bool setWC07InputSource(const INPUT_SOURCE& source);
    static bool getWC07InputSource(INPUT_SOURCE& source);
};
