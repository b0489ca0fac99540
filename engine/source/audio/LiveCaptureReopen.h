#pragma once

#include "core/handles/KivGstHandle.h"

#include <gst/gst.h>

#include <functional>
#include <memory>
#include <thread>

// Opens a live capture element of a running graph again once its sound server answers again, on
// a worker of its own: opening an input may wait on the server, which neither the streaming
// threads nor the engine's loop may do. The element keeps its place and its links, so what
// follows it (the mixer's pad among them) never sees it go.
class LiveCaptureReopen {
public:
    // reopened: called on the worker each time the element plays again.
    LiveCaptureReopen(GstElement* capture, std::function<void()> reopened);
    // Waits a bounded time for the worker; one stuck on a server is left to end by itself.
    ~LiveCaptureReopen();
    LiveCaptureReopen(const LiveCaptureReopen&) = delete;
    LiveCaptureReopen& operator=(const LiveCaptureReopen&) = delete;

    // An element after the capture that used the same server (its monitor): it is opened again
    // first, or the capture's sound would find no way on. Null for none.
    void setCompanion(GstElement* element);
    // From any thread, without waiting: the worker tries until the element plays again.
    void request();

    // Closes an element of a running graph and opens it again in place, on the graph's clock and
    // base time; false, with the element closed, when it fails to (or, waited for, does not) play.
    static bool reopen(GstElement* element, bool waitToPlay);

private:
    struct Shared;

    static void run(std::shared_ptr<Shared> shared);
    static bool attempt(GstElement* capture, GstElement* companion);
    static bool serverAnswers(GstElement* capture);
    static void playWithoutPreroll(GstElement* element);

    std::shared_ptr<Shared> mShared;
    std::thread mWorker;
};
