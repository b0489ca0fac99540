#pragma once

#include "device/analog/KivAnalogDevice.h"

// An analog grabber reached through its V4L2 node.
class KivV4l2AnalogDevice : public KivAnalogDevice {
public:
    // Null when the node cannot be opened.
    static std::unique_ptr<KivV4l2AnalogDevice> open(const QString& node);
    ~KivV4l2AnalogDevice() override;

    bool queryControl(unsigned int id, KivControlRange& range) override;
    bool getControl(unsigned int id, int& value) override;
    bool setControl(unsigned int id, int value) override;
    bool input(int index, QString& name, unsigned int& status) override;
    bool currentInput(int& index) override;
    bool selectInput(int index) override;

private:
    explicit KivV4l2AnalogDevice(int fd) : mFd(fd) {}

    int mFd;
};
