/*
 * Formats a refusal, logs it as an error and returns false, so that a setter can refuse in a
 * single return statement.
 */
#include "output/encoder/ProfileSettingRefusal.h"

#include "core/logging/KivGstLog.h"

#include <cstdarg>
#include <cstdio>

namespace ZuririVEV::Encoder {

bool refuseProfileSetting(const char* profileClass, const char* setter, const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    // A message longer than 255 characters is cut, and still ends in a null.
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    KivGstLog::writeLog(profileClass, LOG_LEVEL_ERROR, setter, 0, text);
    return false;
}

} // namespace ZuririVEV::Encoder
