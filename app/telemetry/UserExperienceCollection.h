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

    // Recording and streaming starts, each formatted into one event; the first argument says
    // whether the capture page shows the single-device preview.
    virtual void streamPipeElemenets(bool single, unsigned devices, unsigned videos, unsigned images, unsigned texts);
    virtual void streamParameter(bool single, QString encoder, QString profile, unsigned width, unsigned height,
                                 QString frameRate, unsigned videoBitrate, unsigned keyFrameInterval,
                                 QString audioCodec, unsigned audioBitrate, QList<QString> devices);
    virtual void streamStartTime(bool single, unsigned hour);
    virtual void streamBackup(bool single, bool sameAsStream);
    virtual void recordPipeElemenets(bool single, unsigned devices, unsigned videos, unsigned images, unsigned texts);
    virtual void recordParameter(bool single, QString format, QString encoder, QString profile, unsigned width,
                                 unsigned height, QString frameRate, int videoBitrate, double keyFrameInterval,
                                 QString audioCodec, int audioBitrate, QList<QString> devices);
    virtual void recordStratTime(bool single, unsigned hour);
    virtual void recordTag(bool single, QString tag);

private:
    // The events are sent by the telemetry's own work; until then each is logged.
    void post(bool single, const char* kind, const QString& action, const QString& label) const;

    QString m_clientId;
};
