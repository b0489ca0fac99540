#pragma once

#include <QObject>
#include <QString>

class MediaDeviceHost;
class QNetworkReply;

// The version queries: this program's and the device's firmware versions filed with the release
// parser, and the latest releases asked of the version service.
class VersionQueries : public QObject {
    Q_OBJECT

public:
    explicit VersionQueries(MediaDeviceHost& host, QObject* parent = nullptr);

    void queryAppVersion();
    void requestLatestAppVersion();
    void requestLatestFirmwareVersion();
    void queryDeviceFirmwareVersion(const QString& devicePath, int product);
    void clearDeviceFirmwareVersion();
    void onfinish(QNetworkReply* reply);
    // False where the build names no version service (its address is the unroutable default).
    static bool serviceSet();
    // "1.2.80" -> 12080; parts beyond the third are ignored, a part that is no number counts 0.
    static int appVersionNumber(const QString& text);
    // "1.0.2.5" -> 1025; parts beyond the fourth are ignored, a part that is no number counts 0.
    static int firmwareVersionNumber(const QString& text);

Q_SIGNALS:
    void queryAppVersionFinish();
    void queryDeviceFirmwareFinish();

private:
    void postVersionQuery(int kind);
    void finishVersionQuery(const QString& releases);

    static constexpr int kQueryAppVersion = 0;
    static constexpr int kQueryFirmwareVersion = 1;
    MediaDeviceHost& m_host;
    int m_pendingQuery = -1;
};
