#include "device/analog/KivMacIoControl.h"

#include "core/logging/KivGstLog.h"
#include "device/analog/KivWC07PropertiesService.h"

#include <cstring>

#define KIV_LOG_MODULE "MacIoCtrl"

namespace {
struct ServiceRow {
    const char* className;
    std::unique_ptr<KivIoConnection> (*open)();
};

// The driver services this system talks to, by class name.
const ServiceRow kServices[] = {
    {KivWC07PropertiesService::kClassName, &KivWC07PropertiesService::open},
};
} // namespace

KivIoConnection::~KivIoConnection() = default;

KivMacIoControl::~KivMacIoControl()
{
    KivMacIoControl::uninit();
}

void KivMacIoControl::uninit()
{
    mConnection.reset();
}

bool KivMacIoControl::openService(const char* className)
{
    for (const ServiceRow& row : kServices) {
        if (strcmp(row.className, className) == 0)
            mConnection = row.open();
    }
    if (!mConnection) {
        KIVLOG(LOG_LEVEL_ERROR, "Unable to access IOService.");
        return false;
    }
    return true;
}

bool KivMacIoControl::getIoValue(unsigned int selector, unsigned long long& value)
{
    if (!mConnection) {
        KIVLOG(LOG_LEVEL_ERROR, "the io control handle has not been initialized.");
        return false;
    }
    if (!mConnection->getValue(selector, value)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get device value. [%u]", selector);
        return false;
    }
    return true;
}

bool KivMacIoControl::setIoValue(unsigned int selector, unsigned long long value)
{
    if (!mConnection) {
        KIVLOG(LOG_LEVEL_ERROR, "the io control handle has not been initialized.");
        return false;
    }
    if (!mConnection->setValue(selector, value)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to set io value. [%u-%llu]", selector, value);
        return false;
    }
    return true;
}
