#pragma once

// Hot-plug of capture devices: a connected and a disconnected callback with a context, called on
// the application's main thread whenever a capture device comes or goes.
class KivDeviceDetector {
public:
    // A later call replaces the callbacks and the observer of an earlier one.
    static void initDeviceHotPlug(void (*added)(void*), void (*removed)(void*), void* context);
    // Later notifications call nothing; the observer stays.
    static void removeCallback();
    // Before the program ends: no notification after it, and the observer's monitor is stopped.
    static void stopObserver();
};
