#pragma once

#include <QObject>

namespace ZuririVEV::System {

// Reports that the system's default output device changed.
class SystemAudioOutputMonitor : public QObject {
    Q_OBJECT
public:
    explicit SystemAudioOutputMonitor(QObject* parent = nullptr);
    ~SystemAudioOutputMonitor() override;

    // Starts listening; false when the platform refuses.
    virtual bool start();
    virtual void stop();

Q_SIGNALS:
    void systemAudioChanged();
};

} // namespace ZuririVEV::System
