#include <cstdlib>

// The engine's loop thread owns GLib's default context, where its bus watches and timers run. A Qt
// event loop on that context (Qt's GLib dispatcher) would take it from the engine or be starved by
// it, and a film's error would reach nobody: the engine keeps Qt off GLib itself, as it is loaded,
// before any host creates its application object.
namespace {
[[maybe_unused]] const bool kQtKeptOffGlib = ::setenv("QT_NO_GLIB", "1", 1) == 0;
} // namespace
