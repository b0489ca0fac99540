#pragma once

#include "capture/devices/dialogs/DeviceDialogServices.h"

#include <functional>

class QLabel;

// The input-signal line of a device dialog ("Video Source" and the signal text), and the last RT61
// signal seen, whose changes rebuild the dialog's lists.
class DeviceSignalStatus {
public:
    using Refill = std::function<void(int width, int height, int frameRate)>;

    DeviceSignalStatus(QLabel* title, QLabel* text, const char* context);

    void setServices(DeviceDialogServices* services) { mServices = services; }
    // No signal recorded: the next locked RT61 report is only stored.
    void forgetLastSignal();
    // One report of the capture page for the dialog's device. listsEmpty: the dialog opened or
    // switched without a signal, so the first locked report must build its lists.
    void report(const KivGstVideoDevice& device, int product, bool locked, int width, int height, int frameRate,
                bool listsEmpty, const Refill& refill);
    void showNoSignal();

private:
    void showSignalText(const KivGstVideoDevice& device, KivGstDevice::PRODUCT product, int width, int height,
                        int frameRate);

    QLabel* mTitle;
    QLabel* mText;
    const char* mContext;
    DeviceDialogServices* mServices = nullptr;
    int mLastWidth = -1;
    int mLastHeight = -1;
    int mLastFrameRate = -1;
};
