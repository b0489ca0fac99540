#pragma once

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

#include "device/audio/AudioDevice.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// One connection to the PulseAudio server on a loop thread of its own. Requests wait for their
// answer with a time limit, so no caller blocks for long when the server hangs or goes away.
class PulseAudioConnection {
public:
    static constexpr int kTimeoutMs = 3000;

    // A connection for short requests, shared while anybody holds it; null when no server
    // answers.
    static std::shared_ptr<PulseAudioConnection> shared();
    // A connection of the caller's own; null when no server answers (error receives the
    // PulseAudio error code).
    static std::unique_ptr<PulseAudioConnection> open(int* error = nullptr);

    ~PulseAudioConnection();
    PulseAudioConnection(const PulseAudioConnection&) = delete;
    PulseAudioConnection& operator=(const PulseAudioConnection&) = delete;

    bool isReady();
    int lastError();

    // The waiting side of one request: the loop thread finishes it, the caller waits for that.
    class Completion {
    public:
        void finish(bool ok);
        bool wait(int timeoutMs);
        bool isFinished();
        bool succeeded();

    private:
        std::mutex mMutex;
        std::condition_variable mDone;
        bool mFinished = false;
        bool mOk = false;
    };

    // Issues one operation under the loop lock and waits for its completion. A request that is
    // not answered in time is cancelled, so its callback never runs after this returns.
    bool call(const std::function<pa_operation*(pa_context*, Completion*)>& start,
              int timeoutMs = kTimeoutMs);

    // Each entry of a list query (sinks, sources); true when the list was read to its end.
    bool forEachSink(const std::function<void(const pa_sink_info&)>& visit);
    bool forEachSource(const std::function<void(const pa_source_info&)>& visit);
    bool sinkByIndex(unsigned int index, const std::function<void(const pa_sink_info&)>& visit);
    bool sourceByIndex(unsigned int index,
                       const std::function<void(const pa_source_info&)>& visit);
    bool serverInfo(const std::function<void(const pa_server_info&)>& visit);

    // Server events arrive on the loop thread, where no blocking request may be made.
    using EventHandler = std::function<void(pa_context*, pa_subscription_event_type_t, uint32_t)>;
    bool subscribe(pa_subscription_mask_t mask, EventHandler handler);

    // Runs a function under the loop lock (for streams and other objects of this context).
    void withLock(const std::function<void(pa_context*)>& work);

    // Sample formats between the server's terms and the engine's.
    static AudioStreamBasicDescription toDescription(const pa_sample_spec& spec);
    static bool toSampleSpec(const AudioStreamBasicDescription& format, pa_sample_spec& spec);

private:
    PulseAudioConnection();
    bool connect(int timeoutMs);

    static void onContextState(pa_context* context, void* data);
    static void onEvent(pa_context* context, pa_subscription_event_type_t type, uint32_t index,
                        void* data);

    pa_threaded_mainloop* mLoop = nullptr;
    pa_context* mContext = nullptr;
    Completion mConnected;
    EventHandler mEventHandler;
};
