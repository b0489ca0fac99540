#pragma once

#include <QHash>
#include <QJsonArray>
#include <QString>

// The process-wide update parser: the running versions, and the release lists of the version
// service's replies that the update prompts read.
class SoftwareInfoParserUtility {
public:
    static SoftwareInfoParserUtility* getInstance();

    void setCurrentAppVersion(const QString& product, int version);
    void setCurrentDeviceFirmewareVersion(const QString& modelCode, int version);
    void clearCurrentDeviceFirmwareVersion();
    // A text that is no JSON array files nothing.
    void parserAppInfo(const QString& reply);
    void parserFirmwareInfo(const QString& reply);

    int currentAppVersion(const QString& product) const { return mAppVersions.value(product, 0); }
    // 0 when no number is recorded for the model.
    int currentDeviceFirmwareVersion(const QString& modelCode) const { return mFirmwareVersions.value(modelCode, 0); }
    QJsonArray appReleases() const { return mAppReleases; }
    QJsonArray firmwareReleases() const { return mFirmwareReleases; }

private:
    SoftwareInfoParserUtility() = default;

    QHash<QString, int> mAppVersions;
    QHash<QString, int> mFirmwareVersions;
    QJsonArray mAppReleases;
    QJsonArray mFirmwareReleases;
};
