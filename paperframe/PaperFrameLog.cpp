/*
 * Formats the message into a fixed buffer, cutting text beyond 511 characters, before printing it.
 */
#include "PaperFrameLog.h"

#include <cstdarg>
#include <cstdio>

void paperFrameLog(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::fprintf(stderr, "[PaperFrame] %s\n", text);
}
