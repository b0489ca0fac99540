#pragma once

#include <QString>

// The version of a loaded kernel driver, by its module name.
class KivMacKextManager {
public:
    // False when the driver is not loaded or reports no version; version is then unchanged.
    static bool getVersion(const QString& bundleId, QString& version);
    // Sets *version to the text at info when it is at most 127 bytes long.
    static void getKextVersion(const void* bundleId, const void* info, void* version);
};
