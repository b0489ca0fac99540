#pragma once

#include <QString>

// The frameworks' diagnostic lines go to standard output, one whole line per call from any thread.
// Callers never pass a token, key, password, code or an address that carries one.
void kivoLog(const QString& line);
