#pragma once

#include "KivTestEngine.h"

#include <atomic>

// Records the completion callback of a live element change: how often it came and what it said.
struct KivTestCompletion {
    std::atomic<int> calls{0};
    std::atomic<bool> done{false};

    static void record(bool done, void* data)
    {
        auto* completion = static_cast<KivTestCompletion*>(data);
        completion->done = done;
        ++completion->calls;
    }
    bool waitForCall(int ms = 5000)
    {
        return KivTestEngine::waitFor([this] { return calls > 0; }, ms);
    }
};
