#pragma once

#include "core/types/KivGstTypes.h"

#include <QString>

#include <functional>

// Starts the engine once per test process and gives access to what it logged.
namespace KivTestEngine {

// Starts the engine with its log in a fresh temporary file; later calls return the same path.
QString start(LOG_LEVEL level = LOG_LEVEL_DEBUG2, LOG_TYPE type = LOG_TYPE_IMMEDIATE);
// The engine log written so far.
QString logText();
// After the last test, before the program's exit: the engine's device watchers and its own threads stop
// and its log folder goes, so that nothing of the run is left behind even when the exit itself fails.
void finish();
// Spins Qt's event loop until the condition holds or the time runs out.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

} // namespace KivTestEngine
