#pragma once

#include <QString>

// The engine's error codes and their messages.
class KivGstErrorCode {
public:
    static QString getMessage(int code);

    // Zero at load; read by the graphs' getLastError.
    static int lastError;
};
