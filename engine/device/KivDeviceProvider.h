#pragma once

// The engine's device provider: the system's cameras (V4L2) and audio devices (PulseAudio),
// with the property keys the device monitor's identification reads.
class KivDeviceProvider {
public:
    static constexpr const char* kFactoryName = "kivdeviceprovider";
    // Registers the provider once per process and retires GStreamer's own providers of the
    // same devices, which would report each device a second time.
    static void registerProvider();
};
