#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class MeasurementProtocol;

// The usage-telemetry collector: each reported happening becomes one analytics event of value 0.
// It exists only while the user allows usage data (MainWindow::getUec answers null otherwise).
class UserExperienceCollection : public QObject {
    Q_OBJECT

public:
    UserExperienceCollection(const QString& clientId, QObject* parent);
    ~UserExperienceCollection() override;

    const QString& clientId() const { return m_clientId; }
    const QString& systemId() const { return m_systemId; }
    // Tests read the machine's facts below a fixture folder in place of "/".
    void setFactsRoot(const QString& root) { m_factsRoot = root; }

    // Stores the capture devices' names and reports the machine's facts, once per run.
    void systemInfo(const QStringList& deviceNames);
    void deviceExistsByUser(const QString& name);

    void postEditingStratTime(uint hour);
    void postEditingDuration(uint seconds);
    void postEditingParameter(const QString& format, const QString& videoCodec, const QString& profile, uint width,
                              uint height, const QString& fps, int videoBitrate, double iframe,
                              const QString& audioCodec, int audioBitrate, bool isMerged);
    void snapshot(bool single, bool recording, bool streaming, unsigned hour);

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
    void recordDuration(bool single, unsigned seconds);
    void streamDuration(bool single, unsigned seconds);
    void streamCdnUrl(bool single, QString url);

    // The label tables of the start hours and the lengths.
    static QString timePeriodLabel(unsigned hour);
    static QString timeDurationLabel(unsigned seconds);

public Q_SLOTS:
    // One pass over the complete facts report.
    void readSystemInfo();

private:
    void send(const QString& category, const QString& action, const QString& label);
    void send(bool single, const char* kind, const QString& action, const QString& label);
    // Sends the machine's facts of a complete report; answers the category of the pass.
    QString reportFacts(const QString& report);
    void reportOnceFacts(const QString& category);

    std::unique_ptr<MeasurementProtocol> m_sender;
    QString m_systemId;
    QString m_clientId;
    QStringList m_deviceNames;
    QString m_factsRoot = QStringLiteral("/");
    bool m_factsReported = false;
};
