#pragma once

// Waits until the engine's GLib main loop (the default context) has dispatched every callback
// queued before the call: a marker at the lowest priority runs only once nothing queued before
// it is ready. Returns whether the marker ran within the bound; on the loop's own thread nothing
// queued can run meanwhile, so it returns false at once.
namespace KivMainLoopDrain {

bool wait(int timeoutMs);

} // namespace KivMainLoopDrain
