#pragma once

#include <QString>

#include <functional>
#include <memory>

// The range of a device control as the driver reports it.
struct KivControlRange {
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    int defaultValue = 0;
};

// The V4L2 node of an analog grabber: its controls and its selectable inputs.
class KivAnalogDevice {
public:
    virtual ~KivAnalogDevice();

    virtual bool queryControl(unsigned int id, KivControlRange& range) = 0;
    virtual bool getControl(unsigned int id, int& value) = 0;
    virtual bool setControl(unsigned int id, int value) = 0;
    // The name and status bits (V4L2_IN_ST_*) of an input; false past the last one.
    virtual bool input(int index, QString& name, unsigned int& status) = 0;
    virtual bool currentInput(int& index) = 0;
    virtual bool selectInput(int index) = 0;

    using Finder = std::function<std::unique_ptr<KivAnalogDevice>()>;
    // The WC07 grabber's node; null when none is attached or it cannot be opened.
    static std::unique_ptr<KivAnalogDevice> findWC07();
    // Tests install a finder of their own; null restores the system's.
    static void setFinder(Finder finder);
};
