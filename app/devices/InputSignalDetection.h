#pragma once

#include <QList>
#include <QObject>

#include <memory>

class DetectInputSignalStates;
class KivInputSignalStep;
class QObject;
class QThread;

// The capture page's detection thread and its worker: started when the graph has run, ended by
// quit and wait from the GUI thread. Never more than one thread at a time.
class InputSignalDetection {
public:
    // A result signal of the page and the page's own slot for it, joined by member-function pointers.
    struct ResultConnection {
        QMetaObject::Connection (*link)(QObject* page, Qt::ConnectionType type);
        bool (*unlink)(QObject* page);
    };
    // The connection of Signal to Slot, both members of the page's class.
    template <auto Signal, auto Slot>
    static ResultConnection result()
    {
        using Page = typename QtPrivate::FunctionPointer<decltype(Signal)>::Object;
        using Receiver = typename QtPrivate::FunctionPointer<decltype(Slot)>::Object;
        return {[](QObject* page, Qt::ConnectionType type) {
                    return QObject::connect(static_cast<Page*>(page), Signal, static_cast<Receiver*>(page), Slot, type);
                },
                [](QObject* page) {
                    return QObject::disconnect(static_cast<Page*>(page), Signal, static_cast<Receiver*>(page), Slot);
                }};
    }

    InputSignalDetection();
    ~InputSignalDetection();
    InputSignalDetection(const InputSignalDetection&) = delete;
    InputSignalDetection& operator=(const InputSignalDetection&) = delete;

    // Ends a running detection first; connects each result once, however often it starts.
    void start(QObject* page, KivInputSignalStep* step, const QList<ResultConnection>& results);
    // Quits the thread, waits for it, deletes the worker and the thread. The wait is bounded: a
    // thread still running then is left to delete itself and its worker when it ends (false).
    bool stop();
    static constexpr int kStopWaitMs = 5000;
    bool isRunning() const { return mThread != nullptr; }
    QThread* thread() const { return mThread.get(); }

    static void disconnectResults(QObject* page, const QList<ResultConnection>& results);

private:
    std::unique_ptr<QThread> mThread;
    std::unique_ptr<DetectInputSignalStates> mWorker;
};
