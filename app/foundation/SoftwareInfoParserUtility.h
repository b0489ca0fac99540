#pragma once

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QString>

// One release offered by the version service.
struct SoftwareInfo {
    QString version;
    int os = 0;
    int versionNumber = 0;
    QString model;
    QString country;
    QString description;
    QString downloadGlobal;
    QString downloadFtp;
    int showDownload = 0;
    int typeOs = 0;
    QString teachUrl;
    int showBeta = 0;
    bool promptAtOnce = false;
};

// The process-wide update store: the installed versions, and the releases of the version
// service's replies merged per model, handed out when newer than what is installed.
class SoftwareInfoParserUtility {
public:
    static SoftwareInfoParserUtility* getInstance();

    // Installed versions: the number by the version-number rule, and the text when known, which
    // then decides part by part.
    void setCurrentAppVersion(const QString& product, int version, const QString& text = QString());
    void setCurrentDeviceFirmewareVersion(const QString& modelCode, int version, const QString& text = QString());
    void clearCurrentDeviceFirmwareVersion();
    // Merge one reply into the lists; a text that is no JSON array adds nothing.
    bool parserAppInfo(const QString& reply);
    bool parserFirmwareInfo(const QString& reply);
    void clearFirmwareInfoList();

    // Whether the latest application query got a release list: false before any and after one
    // that failed, when "no newer release" cannot be told.
    bool appReleasesKnown() const { return mAppReleasesKnown; }

    // The merged releases newer than what is installed of their model.
    QList<SoftwareInfo> getAppInfoList() const;
    QList<SoftwareInfo> getFirmwareInfoList() const;

    // a.b.c.d weighs 1000, 100, 10, 1; a.b.c weighs 10000, 1000, 1; any other count is 0.
    static int version2VerionNumber(const QString& version);
    // Part by part; a missing part counts 0. Negative, 0 or positive like a - b.
    static int compareVersionTexts(const QString& a, const QString& b);

    int currentAppVersion(const QString& product) const { return mAppVersions.value(product).number; }
    // 0 when no number is recorded for the model.
    int currentDeviceFirmwareVersion(const QString& modelCode) const { return mFirmwareVersions.value(modelCode).number; }
    // The releases of the latest reply as they came.
    QJsonArray appReleases() const { return mAppReleases; }
    QJsonArray firmwareReleases() const { return mFirmwareReleases; }

private:
    struct Installed {
        int number = 0;
        QString text;
    };
    SoftwareInfoParserUtility() = default;
    static QList<SoftwareInfo> newerThanInstalled(const QList<SoftwareInfo>& list, const QMap<QString, Installed>& installed);
    static void merge(QList<SoftwareInfo>& list, const SoftwareInfo& entry);

    QList<SoftwareInfo> firmwareInfoList;
    QList<SoftwareInfo> appInfoList;
    QMap<QString, Installed> mFirmwareVersions;
    QMap<QString, Installed> mAppVersions;
    QJsonArray mAppReleases;
    bool mAppReleasesKnown = false;
    QJsonArray mFirmwareReleases;
};
