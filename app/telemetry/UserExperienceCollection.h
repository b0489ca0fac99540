#pragma once

#include <QObject>
#include <QStringList>

// The usage-telemetry collector, present only while the user allows telemetry.
class UserExperienceCollection : public QObject {
    Q_OBJECT

public:
    UserExperienceCollection(const QString& clientId, QObject* parent);

    const QString& clientId() const { return m_clientId; }
    void systemInfo(const QStringList& deviceNames);
    void postEditingStratTime(uint hour);
    void postEditingDuration(uint seconds);
    void postEditingParameter(const QString& format, const QString& videoCodec, const QString& profile, uint width,
                              uint height, const QString& fps, int videoBitrate, double iframe,
                              const QString& audioCodec, int audioBitrate, bool isMerged);

private:
    QString m_clientId;
};
