#pragma once

namespace ZuririVEV::Encoder {

// Logs a refused profile setting under the refusing class's name and answers false; the caller
// keeps its stored value.
bool refuseProfileSetting(const char* profileClass, const char* setter, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

} // namespace ZuririVEV::Encoder

// In a profile class's .cpp that defines KIV_LOG_MODULE as the class name.
#define KIV_REFUSE_SETTING(...) \
    ZuririVEV::Encoder::refuseProfileSetting(KIV_LOG_MODULE, __func__, __VA_ARGS__)
