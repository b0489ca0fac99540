/*
 * Copies a QString into a newly allocated UTF-8 buffer and frees such a buffer again, setting the
 * caller's pointer to null.
 */
#include "core/helpers/StringHelper.h"

#include "core/logging/KivGstLog.h"

#include <cstring>

#define KIV_LOG_MODULE "MacStringHelper"

char* StringHelper::convertCFStringToUTF8String(const QString* const& text)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!text) {
        KIVLOG(LOG_LEVEL_ERROR, "The input CFString is NULL");
        return nullptr;
    }
    const QByteArray utf8 = text->toUtf8();
    auto* buffer = new char[utf8.size() + 1];
    // The extra byte copies the terminating null that QByteArray keeps behind its data.
    std::memcpy(buffer, utf8.constData(), utf8.size() + 1);
    return buffer;
}

void StringHelper::releaseUTF8String(char** text)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    if (!text)
        return;
    delete[] *text;
    *text = nullptr;
}
