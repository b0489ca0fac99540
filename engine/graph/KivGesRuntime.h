#pragma once

struct KivGesApi;

// The editing services start on the first use of the editing timeline, not with the engine: their
// library is loaded then, and their start brings up an embedded interpreter for their project
// formatters, which an idle capture page has no use for.
namespace KivGesRuntime {
// Loads and starts the editing services once; later calls return at once. False, logged once,
// when the library, one of its functions or its start is missing: no later call tries again.
// Call from the thread that stops them.
bool ensureStarted();
// Whether the editing services have been started in this process.
bool isStarted();
// Stops them if they were started; the library stays loaded for a later start.
void stop();
// The library's functions; filled once ensureStarted() has returned true.
const KivGesApi& api();
// Loads this library in place of the system's on the first start; for tests of a missing library.
void setLibraryForTesting(const char* library);
} // namespace KivGesRuntime
