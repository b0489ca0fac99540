#pragma once

// The editing services start on the first use of the editing timeline, not with the engine: their
// start brings up an embedded interpreter for their project formatters, which an idle capture
// page has no use for.
namespace KivGesRuntime {
// Starts the editing services once; later calls return at once. Call from the thread that stops them.
void ensureStarted();
// Whether the editing services have been started in this process.
bool isStarted();
// Stops them if they were started.
void stop();
} // namespace KivGesRuntime
