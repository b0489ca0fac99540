#pragma once

#include <QThread>

// Runs one callback with one argument on a thread of its own, after an optional delay.
// Deleting the worker waits for the callback; a new task needs a new worker.
class KivThread : public QThread {
public:
    KivThread();
    ~KivThread() override;

    void startThread(int delay, int (*callback)(void*), void* argument);

protected:
    void run() override;

private:
    int mDelay = 0;
    int (*mCallback)(void*) = nullptr;
    void* mArgument = nullptr;
};
