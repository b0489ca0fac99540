#pragma once

#include <QString>
#include <QStringList>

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

} // namespace PulseTestServer
