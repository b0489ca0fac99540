/*
 * Turns a numeric engine code into a fixed English text by searching a constant table from top to
 * bottom, and defines the shared last-error value, which the lookup neither reads nor changes.
 */
#include "core/logging/KivGstErrorCode.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "ErrorCode"

int KivGstErrorCode::lastError = 0;

namespace {

// The codes are unsigned because 0xC0000001 and its like exceed the range of a 32-bit int.
const struct {
    unsigned int code;
    const char* message;
} kMessages[] = {
    {0xC0000001, "Error"},
    {0xC0000003, "Invalid input arguments"},
    {0xC0000004, "Need to call runGraph() before operations"},
    {0xC0000005, "Invalid streaming parameters"},
    {0xC0000006, "Source ID not found"},
    {0xC0000007, "Invalid state"},
    {0xC0000008, "Resource is in use"},
    {0xC0000009, "Encoder ID not found"},
    {0xC000000A, "Invalid encoding parameters"},
    {0xC000000B, "Failed to create encoder graph"},
    {0xC000000C, "Failed to create record graph"},
    {0xC000000D, "Failed to connect to encoder"},
    {0xC000000E, "Invalid recording parameters"},
    {0xC000000F, "Failed to create stream graph"},
    {0xC0000010, "Sink ID not found"},
    {0xC0000011, "The source type of the input ID is not supported by the API"},
    {0xC0010001, "Unknown error occurs"},
    {0xC0020001, "Unknown error occurs"},
    {0xC0050001, "Failed to open device"},
    {0xC0050002, "Failed to query UVC extension data"},
};

} // namespace

QString KivGstErrorCode::getMessage(int code)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    for (const auto& entry : kMessages) {
        // Callers pass such codes as negative ints: -1073741823 converts to 0xC0000001 and finds
        // "Error".
        if (entry.code == static_cast<unsigned int>(code))
            return QString::fromLatin1(entry.message);
    }
    // Zero has no row, so it gets this text too.
    return QStringLiteral("Unknown error");
}
