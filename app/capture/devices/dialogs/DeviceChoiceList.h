#pragma once

#include "capture/devices/dialogs/DeviceDialogServices.h"
#include "models/AVSource.h"

class KivComboBox;

// The device combo of the source dialog: every video device by its product name, the ones that
// another source of the canvas uses or another application holds greyed out, with the reason as
// their tool tip.
class DeviceChoiceList {
public:
    DeviceChoiceList(KivComboBox* list, const char* context);

    void setServices(DeviceDialogServices* services) { mServices = services; }
    // Lists the devices and returns the first one that can be chosen, the item count when none
    // can. While editing, source's own device is not marked as used.
    int fill(const AVSource& source, bool isAdd);
    bool isSelectable(int index) const;
    // Appends one entry, its text elided at the right in the list's font.
    void add(const QString& name);

private:
    void markOccupied(int index, const char* reasonKey);

    KivComboBox* mList;
    const char* mContext;
    DeviceDialogServices* mServices = nullptr;
};
