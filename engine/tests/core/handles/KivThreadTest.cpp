#include "KivTestEngine.h"

#include "core/handles/KivThread.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace {
struct Work {
    std::atomic<bool> done{false};
    std::atomic<int> sleepMs{0};
};

int doWork(void* argument)
{
    auto* work = static_cast<Work*>(argument);
    QThread::msleep(work->sleepMs);
    work->done = true;
    return 42;
}
} // namespace

TEST(KivThreadTest, DeletionWaitsForTheCallback)
{
    KivTestEngine::start();
    Work work;
    work.sleepMs = 300;
    QElapsedTimer timer;
    timer.start();
    auto* worker = new KivThread();
    worker->startThread(1, doWork, &work);
    delete worker;
    EXPECT_TRUE(work.done);
    EXPECT_GE(timer.elapsed(), 290);
}

TEST(KivThreadTest, ZeroOrNegativeDelayRunsWithoutSleeping)
{
    KivTestEngine::start();
    for (int delay : {0, -5}) {
        Work work;
        QElapsedTimer timer;
        timer.start();
        KivThread worker;
        worker.startThread(delay, doWork, &work);
        worker.wait();
        EXPECT_TRUE(work.done);
        // A delay taken as unsigned would sleep for weeks; a busy machine may take a while.
        EXPECT_LT(timer.elapsed(), 2000);
    }
}

TEST(KivThreadTest, DelayIsHonoured)
{
    KivTestEngine::start();
    Work work;
    QElapsedTimer timer;
    timer.start();
    KivThread worker;
    worker.startThread(150, doWork, &work);
    worker.wait();
    EXPECT_TRUE(work.done);
    EXPECT_GE(timer.elapsed(), 145);
}

TEST(KivThreadTest, DeletingAnIdleWorkerReturnsAtOnce)
{
    KivTestEngine::start();
    QElapsedTimer timer;
    timer.start();
    delete new KivThread();
    EXPECT_LT(timer.elapsed(), 1000);
}
