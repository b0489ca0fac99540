#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Posts one usage event as one analytics hit; no queue and no retry, a failed post is logged.
class MeasurementProtocol : public QObject {
    Q_OBJECT

public:
    explicit MeasurementProtocol(QObject* parent = nullptr);
    ~MeasurementProtocol() override;

    void initialize(const QString& trackingId, const QString& clientId);
    void uninitialize();
    void sendEventTacking(const QString& category, const QString& action, const QString& label, unsigned int value);

    // The form body of one hit: version, hit type, the ids and texts that are set, the value.
    static QByteArray hitBody(const QString& trackingId, const QString& clientId, const QString& category,
                              const QString& action, const QString& label, unsigned int value);

public Q_SLOTS:
    void networkreply(QNetworkReply* reply);

private:
    QNetworkAccessManager* manager;
    QUrl collectUrl;
    QString trackingId;
    QString clientId;
};
