#pragma once

#include <QMutex>
#include <QSemaphore>

#include <utility>

// One permit of a semaphore used as a lock whose release may happen on another path or thread
// than its take (a pad probe, an idle callback, a completion). Whoever holds the permit releases
// it, exactly once, when it is destroyed or released; moving it hands the duty over.
class KivPermit {
public:
    KivPermit() = default;
    ~KivPermit() { release(); }

    KivPermit(const KivPermit&) = delete;
    KivPermit& operator=(const KivPermit&) = delete;
    KivPermit(KivPermit&& other) noexcept : mSemaphore(other.mSemaphore) { other.mSemaphore = nullptr; }
    KivPermit& operator=(KivPermit&& other) noexcept
    {
        if (this != &other) {
            release();
            mSemaphore = other.mSemaphore;
            other.mSemaphore = nullptr;
        }
        return *this;
    }

    // Waits for the permit without bound: only for locks whose holders always hand back.
    static KivPermit take(QSemaphore& semaphore)
    {
        semaphore.acquire();
        return KivPermit(semaphore);
    }

    // Waits at most timeoutMs; an empty permit when the wait ran out.
    static KivPermit tryTake(QSemaphore& semaphore, int timeoutMs = 0)
    {
        return semaphore.tryAcquire(1, timeoutMs) ? KivPermit(semaphore) : KivPermit();
    }

    // Owns a permit that was acquired by hand earlier (where a caller still takes it raw).
    static KivPermit adopt(QSemaphore& semaphore) { return KivPermit(semaphore); }

    bool held() const { return mSemaphore != nullptr; }
    explicit operator bool() const { return held(); }

    void release()
    {
        if (!mSemaphore)
            return;
        mSemaphore->release();
        mSemaphore = nullptr;
    }

    // Gives the duty to release back to the caller, for a C callback that releases by hand.
    QSemaphore* detach()
    {
        QSemaphore* semaphore = mSemaphore;
        mSemaphore = nullptr;
        return semaphore;
    }

private:
    explicit KivPermit(QSemaphore& semaphore) : mSemaphore(&semaphore) {}

    QSemaphore* mSemaphore = nullptr;
};

// A permit handed from the path that took it to a callback that ends the hold, perhaps on another
// thread, which knows only where to find it. Handing it over before starting the work that calls
// back means a callback that comes early still finds it; whoever takes it back releases it.
class KivPermitHandOff {
public:
    void hand(KivPermit permit)
    {
        KivPermit previous;
        QMutexLocker locker(&mLock);
        previous = std::exchange(mPermit, std::move(permit));
    }
    // Empty when nothing was handed over or the permit was taken back already.
    KivPermit takeBack()
    {
        QMutexLocker locker(&mLock);
        return std::exchange(mPermit, KivPermit());
    }

private:
    QMutex mLock;
    KivPermit mPermit;
};

// The graph's three hand-offs, named after what they guard.
// The turn of live element changes (effects, canvas, preview, freeze, levels).
using KivElementChangeTurn = KivPermit;
// The turn of one synchronous call, released by its completion.
using KivSyncCallTurn = KivPermit;
// Held from a reconnection request until its callback has rebuilt the source.
using KivReconnectHold = KivPermit;
