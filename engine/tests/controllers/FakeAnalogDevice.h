#pragma once

#include "device/analog/KivAnalogDevice.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <utility>

// The grabber's node in memory: controls with their ranges and values, named inputs.
struct FakeGrabber {
    struct Control {
        KivControlRange range;
        int value;
    };
    QMap<unsigned int, Control> controls;
    QList<std::pair<QString, unsigned int>> inputs;
    int current = 0;
    QList<std::pair<unsigned int, int>> writes;
};

// An analog grabber's node over a fake grabber, as the WC07's driver service finds it.
class FakeAnalogDevice : public KivAnalogDevice {
public:
    explicit FakeAnalogDevice(std::shared_ptr<FakeGrabber> grabber) : mGrabber(std::move(grabber)) {}

    bool queryControl(unsigned int id, KivControlRange& range) override;
    bool getControl(unsigned int id, int& value) override;
    bool setControl(unsigned int id, int value) override;
    bool input(int index, QString& name, unsigned int& status) override;
    bool currentInput(int& index) override;
    bool selectInput(int index) override;

private:
    std::shared_ptr<FakeGrabber> mGrabber;
};
