#include "KivTestEngine.h"

#include "graph/parts/KivGstGraphSyncCalls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// The turn goes back once per call, however many completions report it: a second report of the
// same call, or one of an asynchronous call, must not let two synchronous calls run at once.
TEST(GraphSyncCallsTest, OnlyTheCallInProgressIsCompleted)
{
    KivTestEngine::start();
    KivGstGraphSyncCalls calls;
    calls.setTimeout(100);
    calls.complete();
    EXPECT_EQ(calls.available(), 1);

    ASSERT_TRUE(calls.begin(1));
    EXPECT_EQ(calls.available(), 0);
    calls.complete();
    calls.complete();
    EXPECT_TRUE(calls.await("adding", 1));
    EXPECT_EQ(calls.available(), 1);

    ASSERT_TRUE(calls.begin(2));
    EXPECT_FALSE(calls.begin(3));
    EXPECT_TRUE(KivTestEngine::logText().contains("timed out waiting for an earlier synchronous call [source id: 3]"));
}

// The waiter wakes when a worker completes the call; a waiter that gave up leaves the turn with
// the late completion, which hands it on.
TEST(GraphSyncCallsTest, CompletionOnAWorkerEndsTheWaitOrHandsTheTurnOn)
{
    KivTestEngine::start();
    KivGstGraphSyncCalls calls;
    ASSERT_TRUE(calls.begin(4));
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        calls.complete();
    });
    EXPECT_TRUE(calls.await("creating the source", 4));
    worker.join();
    EXPECT_EQ(calls.available(), 1);

    calls.setTimeout(100);
    ASSERT_TRUE(calls.begin(5));
    EXPECT_FALSE(calls.await("creating the source", 5));
    EXPECT_TRUE(KivTestEngine::logText().contains("timed out creating the source [source id: 5]"));
    EXPECT_EQ(calls.available(), 0);
    std::thread late([&] { calls.complete(); });
    late.join();
    EXPECT_TRUE(calls.begin(6));
}
