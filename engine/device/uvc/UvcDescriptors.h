#pragma once

#include <QByteArray>
#include <QList>

// What the class-specific VideoControl descriptors tell about a device's entities.
struct UvcDescriptors {
    // Walks the descriptors from the VideoControl header on; malformed input yields what was read
    // before the fault.
    static UvcDescriptors parse(const QByteArray& videoControl);
    // Cuts the class-specific VideoControl descriptors out of a device's whole descriptor set (the
    // device descriptor followed by its configurations, as sysfs gives it).
    static QByteArray videoControlFromDevice(const QByteArray& deviceDescriptors);

    bool hasHeader = false;
    // bmControls of the last camera terminal with a non-zero bControlSize.
    QByteArray terminalControls;
    // bUnitID and bmControls of the last processing unit with a non-zero bControlSize; -1 when none.
    int processingUnitId = -1;
    QByteArray processingUnitControls;
    // Every unit in descriptor order.
    QList<int> inputTerminalIds;
    QList<int> processingUnitIds;
    QList<int> extensionUnitIds;
};
