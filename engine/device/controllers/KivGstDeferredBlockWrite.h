#pragma once

#include <QByteArray>
#include <QMutex>
#include <QWaitCondition>

#include <functional>
#include <memory>

// A block kept in memory and written to the device later, on the engine's main loop: changes
// made between two turns of the loop cost one write. Destroying it sends a write still waiting
// and waits for one that is running, without depending on the loop.
class KivGstDeferredBlockWrite {
public:
    using Writer = std::function<void(const QByteArray&)>;

    KivGstDeferredBlockWrite(const QByteArray& block, Writer writer);
    ~KivGstDeferredBlockWrite();
    KivGstDeferredBlockWrite(const KivGstDeferredBlockWrite&) = delete;
    KivGstDeferredBlockWrite& operator=(const KivGstDeferredBlockWrite&) = delete;

    unsigned char byte(int index) const;
    // Changes one byte now and makes sure a write is scheduled.
    void setByte(int index, unsigned char value);
    // Sends a write still waiting here and now, and waits for one that is running.
    void flush();

private:
    struct State {
        mutable QMutex mutex;
        QWaitCondition idle;
        QByteArray block;
        Writer writer;
        unsigned int sourceId = 0;
        bool pending = false;
        bool running = false;
    };
    static int runWrite(void* data);
    // Takes a waiting write off the main loop; the caller sends what it returns.
    QByteArray takePending(Writer& writer);

    std::shared_ptr<State> mState;
};
