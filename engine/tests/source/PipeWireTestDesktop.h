#pragma once

#include "PulseTestServer.h"

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <list>

// PipeWire as a desktop runs it, for one test program: a private session bus, pipewire,
// wireplumber and pipewire-pulse, their runtime folders in a temporary folder, each ended by
// its process id. While it runs, this process and the programs it starts use its sound server
// (PULSE_SERVER) and its PipeWire socket (PIPEWIRE_RUNTIME_DIR); the bus is the daemons' alone. It offers a null sink "kiv_test_sink" as the default output, as the
// tests' PulseAudio servers do, and sine inputs as PulseTestServer::PrivateServer does, under the
// same names and descriptions; it can be stopped and started again, as a desktop's sound restarts.
class PipeWireTestDesktop {
public:
    using Sine = PulseTestServer::PrivateServer::Sine;

    explicit PipeWireTestDesktop(QList<Sine> sines = {{QStringLiteral("kiv_tone"), 440, {}}});
    ~PipeWireTestDesktop();
    PipeWireTestDesktop(const PipeWireTestDesktop&) = delete;
    PipeWireTestDesktop& operator=(const PipeWireTestDesktop&) = delete;

    // What this machine lacks to run one, or nothing.
    static QString missingPiece();
    static bool canRun() { return missingPiece().isEmpty(); }
    // Starts it and waits until its sound server answers with every input; false with failure() said.
    bool start();
    QString failure() const { return mFailure; }
    // The inputs of the next start.
    void setSines(QList<Sine> sines) { mSines = std::move(sines); }
    void stop();

    // The private session bus, as DBUS_SESSION_BUS_ADDRESS names it; empty before start().
    QString busAddress() const { return mEnvironment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); }
    // The environment of a program that runs on this desktop (its bus, its PipeWire and sound).
    QProcessEnvironment environment() const { return mEnvironment; }

    // Where a monitor's frames lie: in buffers that PipeWire maps for the stream (pipewiresink's),
    // or in files of the monitor's own, as a desktop's compositor draws them.
    enum class Buffers { PipeWire, OwnFiles };
    // A monitor of the desktop: videotestsrc's pattern of that size, a stream node, at fps frames
    // a second, with videotestsrc's further settings (e.g. "horizontal-speed=4"); its node id, 0
    // with failure() said. Ended with the desktop or by stopScreen().
    quint32 startScreen(int width, int height, int fps = 25, const QStringList& pattern = {},
                        Buffers buffers = Buffers::PipeWire);
    void stopScreen();
    // The tests' ScreenCast portal on the private bus, sharing the node with those switches; waits
    // until it owns its name. What it was asked so far, a line each.
    bool startPortal(quint32 node, int width, int height, const QStringList& switches = {});
    QStringList portalLines();
    void stopPortal();
    // The desktop ends every share, as when the user stops it.
    bool closeShares();

private:
    quint32 waitForNode(const QString& name);
    bool fail(const QString& why);
    bool startBus();
    bool startDaemon(QProcess& process, const char* program);
    bool addSine(const Sine& sine);

    QTemporaryDir mDir;
    QList<Sine> mSines;
    QString mFailure;
    QProcessEnvironment mEnvironment;
    QProcess mBus;
    // pipewire, wireplumber, pipewire-pulse, in the order they start.
    std::array<QProcess, 3> mDaemons;
    // The writers of the sine inputs' tones.
    std::list<QProcess> mTones;
    QProcess mScreen;
    QProcess mPortal;
    QStringList mPortalLines;
};
