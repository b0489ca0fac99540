#pragma once

#include <QString>

// UTF-8 copies of platform strings for C interfaces. The platform string is a QString here; it
// needs no creating or releasing of its own.
class StringHelper {
public:
    // A new, terminated UTF-8 copy that the caller frees with releaseUTF8String; null for none.
    static char* convertCFStringToUTF8String(const QString* const& text);
    static void releaseUTF8String(char** text);
};
