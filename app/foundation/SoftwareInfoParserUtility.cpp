#include "foundation/SoftwareInfoParserUtility.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

QJsonArray releasesOf(const QString& reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
    if (!document.isArray()) {
        qWarning() << "SoftwareInfoParserUtility" << "reply is no release list, length:" << reply.size();
        return {};
    }
    return document.array();
}

} // namespace

SoftwareInfoParserUtility* SoftwareInfoParserUtility::getInstance()
{
    static SoftwareInfoParserUtility instance;
    return &instance;
}

void SoftwareInfoParserUtility::setCurrentAppVersion(const QString& product, int version)
{
    mAppVersions.insert(product, version);
}

void SoftwareInfoParserUtility::setCurrentDeviceFirmewareVersion(const QString& modelCode, int version)
{
    mFirmwareVersions.insert(modelCode, version);
}

void SoftwareInfoParserUtility::clearCurrentDeviceFirmwareVersion()
{
    mFirmwareVersions.clear();
}

void SoftwareInfoParserUtility::parserAppInfo(const QString& reply)
{
    mAppReleases = releasesOf(reply);
}

void SoftwareInfoParserUtility::parserFirmwareInfo(const QString& reply)
{
    mFirmwareReleases = releasesOf(reply);
}
