#pragma once

#include <gst/gst.h>

// A first start's plug-in registry: with no registry file to read, GStreamer's own start would scan
// every installed plug-in (half a second and more) before anything else. Narrowed, it scans none;
// the plug-ins the first screen needs are loaded by file, and the rest of the registry is built
// after the first frame is drawn: a child process writes the complete registry file for the next
// start while this process scans the same folders into its own registry. Whatever needs a plug-in
// outside the first set waits for that (a bounded wait with a log line).
class KivFirstStartPlugins {
public:
    // The argument that makes the program a registry writer: it starts GStreamer (which scans every
    // plug-in and writes the registry file) and ends.
    static constexpr const char* kWriterArgument = "--write-plugin-registry";

    // In main, before any thread (it changes the environment): when the registry file that
    // GST_REGISTRY_1_0 or GST_REGISTRY names is not there, GStreamer's start scans nothing. The
    // writer program is started with kWriterArgument and the environment as it was. True when narrowed.
    static bool narrow(const char* writerProgram);
    static bool isNarrowed();
    // After gst_init: the first screen's plug-ins, each by its file. Does nothing when not narrowed.
    static void loadFirstPlugins();
    // The preview's first frame starts the completion; so does anything that waits for it.
    static void firstFrameDrawn();
    static void startCompletion();
    // True when every installed plug-in is in this process's registry (always, when not narrowed).
    static bool isComplete();
    // Waits, with a bound, for the completion (starting it); forWhat names the waiter in the log.
    static bool waitUntilComplete(const char* forWhat);
    // Run on the completing thread once the registry is complete: rules made at the start for
    // features that the first set did not hold (ranks lowered) are made again. At most a few.
    static void afterCompletion(void (*rule)());
    // An element by its factory name; a factory outside the first set waits for the completion.
    static GstElement* makeElement(const char* factoryName, const char* name);
    // At the engine's end: a writer still running is ended, the completing thread joined.
    static void stop();

    // The writer's side (kWriterArgument): 0 when the registry file is there afterwards.
    static int writeRegistry();
};
