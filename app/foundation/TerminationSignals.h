#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the program through its normal shut-down when the session asks it to (SIGTERM at logout
// or shutdown, SIGHUP when the terminal goes, SIGINT from Ctrl+C): the handler only writes the
// signal into a pipe, and the event loop, woken by it, leaves all its loops.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe or a handler could not be installed (then the signals end the process).
    bool isWatching() const { return mNotifier != nullptr; }
    // Whether a signal ended the run: nobody is left to answer a question then.
    bool received() const { return mReceived; }
    // The application's event loop, ended at once when a signal already came: one handled in a
    // nested processEvents() before the loop started found no loop to end.
    int runEventLoop();

Q_SIGNALS:
    // Emitted as a signal arrives, before the loops are ended: a step that returns from a nested
    // loop learns from it that the run is over.
    void terminationRequested();

private:
    void onSignalWritten();

    QSocketNotifier* mNotifier = nullptr;
    bool mReceived = false;
};
