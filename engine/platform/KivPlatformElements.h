#pragma once

#include <gst/gst.h>

// The elements that the engine creates by name and that the platform provides elsewhere. On this
// platform each name is registered over a standard element of the same kind, as a thin subclass
// that may add what the engine's call sites expect.
class KivPlatformElements {
public:
    struct StandIn {
        const char* name;                  // the factory name the engine asks for
        const char* base;                  // the standard factory it stands on
        GClassInitFunc classInit;         // extra properties or signals; null for none
        bool onFirstUse = false;          // registered when first asked for, not at start
        bool encoder = false;             // an encoder: at its first use once deferEncoders() was called
    };

    // Before the start (loadBasePlugins, registerElements): the encoders' stand-ins wait for their
    // first use, which asks for them through ensureRegistered(). The program's own start does
    // this; tests and tools keep every stand-in registered from the start.
    static void deferEncoders();

    // Registers the static plug-in once per process; later calls do nothing.
    static void registerElements();
    // Loads the plug-ins of the standard elements ours stand on, on any thread and before the log
    // is open (it writes no log line): registerElements() then finds them loaded.
    static void loadBasePlugins();
    // Registers a stand-in kept for its first use, loading its base plug-in; true when the
    // factory exists. Safe from any thread; a name registered already costs one look-up.
    static bool ensureRegistered(const char* name);
    // Whether the factory exists or would exist at its first use (its base is installed), without
    // loading any plug-in.
    static bool isAvailable(const char* name);
    // The type registered under that name, or 0 when its base element is missing.
    static GType standInType(const StandIn& standIn);
    // The element type of a factory, its plug-in loaded; 0 when the factory is missing.
    static GType loadedElementType(const char* factoryName);
};
