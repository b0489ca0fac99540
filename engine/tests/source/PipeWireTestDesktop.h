#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <array>

// PipeWire as a desktop runs it, for one test program: a private session bus, pipewire,
// wireplumber and pipewire-pulse, their runtime folders in a temporary folder, each ended by
// its process id. While it runs, this process and the programs it starts use its sound server
// (PULSE_SERVER) and its bus; it offers a null sink "kiv_test_sink" as the default output, as
// the tests' PulseAudio servers do.
class PipeWireTestDesktop {
public:
    PipeWireTestDesktop() = default;
    ~PipeWireTestDesktop();
    PipeWireTestDesktop(const PipeWireTestDesktop&) = delete;
    PipeWireTestDesktop& operator=(const PipeWireTestDesktop&) = delete;

    // What this machine lacks to run one, or nothing.
    static QString missingPiece();
    // Starts it and waits until its sound server answers; what went wrong, or nothing.
    QString start();
    void stop();

    QString runtimeFolder() const { return mDir.path() + "/runtime"; }

private:
    QString startBus();
    bool startDaemon(QProcess& process, const char* program);

    QTemporaryDir mDir;
    qint64 mBusPid = 0;
    QString mBusAddress;
    // pipewire, wireplumber, pipewire-pulse, in the order they start.
    std::array<QProcess, 3> mDaemons;
};
