#pragma once

#include "core/types/KivGstTypes.h"

#include <QString>

class KivGstLog;

namespace ZuririVEV::CamEngine {
class DeviceManager;
}

// The engine's static entry point: init once at start, uninit once at the end.
class KivGstStreamCore {
public:
    // Engine log lines go to Qt's message output.
    static void init(LOG_LEVEL level, LOG_TYPE type);
    // A non-empty path names the engine log file, created anew.
    static void init(LOG_LEVEL level, LOG_TYPE type, QString logPath);
    // Starts GStreamer and loads the plug-ins the engine's own elements extend on a thread of its
    // own, while the caller makes its application object; init() waits for it. Optional.
    static void prepare();
    // True while prepare()'s thread builds the plug-in registry anew (the file GST_REGISTRY_1_0 or
    // GST_REGISTRY names was not there at its start, and narrowFirstScan() was not called): a scan
    // of every installed plug-in, half a second and more, which the caller may spend on work
    // needing no GStreamer.
    static bool isScanningPlugins();
    // Before prepare() and init(): the encoders' plug-ins load with their first use (a recording, a
    // render, the record settings' look at an encoder) instead of before the first frame. The
    // encoders stay offered and are made by the engine as before; a caller that makes one by its
    // factory name itself must not use this.
    static void deferEncoderPlugins();
    // In main, before any thread and before prepare(): a start without a registry file loads only
    // the first screen's plug-ins and completes the registry after its first frame, the complete
    // file written by writerProgram started with kRegistryWriterArgument.
    static void narrowFirstScan(const char* writerProgram);
    static constexpr const char* kRegistryWriterArgument = "--write-plugin-registry";
    // The program started with kRegistryWriterArgument: writes the registry file and returns the exit status.
    static int writePluginRegistry();
    // After init(), with the application object made: the GL context the preview's first GL
    // element takes is made on a thread of its own while the caller goes on (the program's start).
    static void prepareGlContext();
    // Also for a program that ends before init(): it waits for prepare()'s thread. The log thread
    // ends after its last line; the main loop runs on until endThreads() or the exit; GStreamer's
    // own end is awaited with a bound, as a pipeline that still plays would hold it for ever.
    static void uninit();
    // Ends the engine's own threads, its GLib main loop and then its log writer after its last
    // queued line, each awaited with a bound; later lines are written by the thread that logs.
    // A program that leaves GStreamer to its exit calls it before main returns, and the exit does
    // it for every program that started the engine.
    static void endThreads();
    static QString getVersion();

    // Run-once guard: set as the last step of init and never reset.
    static bool isInit;

private:
    static void startMainLoopThread();
    static void lowerAutoplugRanks();
};
