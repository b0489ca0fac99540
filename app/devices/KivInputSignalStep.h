#pragma once

// What the detection thread runs on each tick: the capture page's input-signal step. It must
// take its locks with a zero time-out and report only by queued signals.
class KivInputSignalStep {
public:
    virtual void onTimerKivDeviceInputSignalProcessing() = 0;

protected:
    ~KivInputSignalStep() = default;
};
