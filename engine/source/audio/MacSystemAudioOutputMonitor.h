#pragma once

#include "source/audio/SystemAudioOutputMonitor.h"

#include <QByteArray>

#include <memory>

class PulseAudioConnection;
struct pa_context;
struct pa_server_info;

namespace ZuririVEV::System {

// Follows the PulseAudio server's default sink and emits systemAudioChanged once per change.
class MacSystemAudioOutputMonitor : public SystemAudioOutputMonitor {
    Q_OBJECT
public:
    explicit MacSystemAudioOutputMonitor(QObject* parent = nullptr);
    ~MacSystemAudioOutputMonitor() override;

    bool start() override;
    void stop() override;

private:
    // Both run on the PulseAudio loop thread.
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* data);
    void onDefaultSink(const char* defaultSink);

    std::unique_ptr<PulseAudioConnection> mConnection;
    // The default sink last seen; touched on the loop thread only once listening.
    QByteArray mDefaultSink;
};

} // namespace ZuririVEV::System
