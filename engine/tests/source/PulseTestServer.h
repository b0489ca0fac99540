#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The PulseAudio server the audio tests use: asks it with pactl and adds null sinks for a test.
namespace PulseTestServer {

// True when a server answers; audio tests skip otherwise.
bool available();
// pactl's standard output, or an empty text when it fails.
QString pactl(const QStringList& arguments);
QString defaultSink();
QString defaultSource();
// The server index of a sink or source by name; -1 when there is none.
int sinkIndex(const QString& name);
int sourceIndex(const QString& name);

// A null sink that lives as long as the object, with the default sink restored afterwards.
class NullSink {
public:
    explicit NullSink(const QString& name);
    ~NullSink();
    NullSink(const NullSink&) = delete;
    NullSink& operator=(const NullSink&) = delete;

    QString name() const { return mName; }
    QString monitor() const { return mName + QStringLiteral(".monitor"); }
    bool isLoaded() const { return !mModule.isEmpty(); }

private:
    QString mName;
    QString mModule;
    QString mDefaultSink;
    QString mDefaultSource;
};

// A microphone of the server's (a sine source) that lives as long as the object, under its own
// description (one word); on PipeWire a silent source node, as a sound card's input is one.
class Microphone {
public:
    Microphone(const QString& name, const QString& description);
    ~Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    bool isLoaded() const { return !mModule.isEmpty(); }

private:
    QString mModule;
};

// True when the server is PipeWire's PulseAudio service.
bool onPipeWire();

// A sound server of the test's own, beside any other on the machine: its own runtime folder and
// socket, a null sink as its only output, and sine inputs. While it lives, this process and the
// programs it starts talk to it alone. It is ended by its process id, and it can be started again
// on the same socket with the same inputs, as a desktop's sound server restarts.
class PrivateServer {
public:
    struct Sine {
        QString name;
        int frequency = 440;
        // Extra source properties, e.g. "device.description=Mic"; none for a plain sine source.
        QString properties;
    };

    explicit PrivateServer(QList<Sine> sines = {{QStringLiteral("kiv_tone"), 440, {}}});
    ~PrivateServer();
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    // True when PulseAudio is installed, so that a server of a test's own can run; tests skip otherwise.
    static bool canRun();
    // Starts the server and waits (up to 10 s) until it answers.
    bool start();
    // The inputs of the next start.
    void setSines(QList<Sine> sines) { mSines = std::move(sines); }
    // The cores the next start runs the server on; the caller's when none are given.
    void setCores(QList<int> cores) { mCores = std::move(cores); }
    // Ends the server by its process id and waits for it to go.
    void stop();
    // Ends the server at once (SIGKILL), as a crash does: it cleans nothing up.
    void kill();
    bool isRunning() const;
    // Stops the server by its process id for that long and lets it go on, as a loaded machine
    // leaves it without a core: what it hands over meanwhile comes that much later.
    bool pause(int ms);

    QString sink() const { return QStringLiteral("kiv_private_out"); }
    QString sinkMonitor() const { return sink() + QStringLiteral(".monitor"); }
    // The server's index of the sine input of that name; -1 when none.
    int sourceIndexOf(const QString& name) const { return sourceIndex(name); }

private:
    QTemporaryDir mDir;
    QList<Sine> mSines;
    QList<int> mCores;
    QProcess mServer;
    QByteArray mOldServer;
    bool mHadServer = false;
};

// Raw signed 16-bit mono samples of what a source gives for the duration, read with parec.
QByteArray record(const QString& source, int rate, int seconds);

} // namespace PulseTestServer
