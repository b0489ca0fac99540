#include "foundation/SoftwareInfoParserUtility.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char* const kApplicationModel = "Brevant Nova";

QJsonArray releasesOf(const QString& reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
    if (!document.isArray()) {
        qWarning() << "SoftwareInfoParserUtility" << "reply is no release list, length:" << reply.size();
        return {};
    }
    return document.array();
}

// Every member is read as a string: a number, a boolean or null reads as empty text.
QString memberText(const QJsonObject& object, const char* name)
{
    return object.value(QLatin1String(name)).toString();
}

int memberNumber(const QJsonObject& object, const char* name)
{
    return memberText(object, name).toInt();
}

SoftwareInfo releaseOf(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    SoftwareInfo info;
    info.version = memberText(object, "version");
    info.os = memberNumber(object, "os");
    info.versionNumber = SoftwareInfoParserUtility::version2VerionNumber(info.version);
    info.country = memberText(object, "country");
    info.description = memberText(object, "description");
    info.downloadGlobal = memberText(object, "download_global");
    info.downloadFtp = memberText(object, "download_ftp");
    info.showDownload = memberNumber(object, "show_download");
    info.typeOs = memberNumber(object, "type_os");
    info.teachUrl = memberText(object, "teach_url");
    info.model = memberText(object, "p_model");
    return info;
}

} // namespace

SoftwareInfoParserUtility* SoftwareInfoParserUtility::getInstance()
{
    static SoftwareInfoParserUtility instance;
    return &instance;
}

void SoftwareInfoParserUtility::setCurrentAppVersion(const QString& product, int version, const QString& text)
{
    mAppVersions.insert(product, {version, text});
}

void SoftwareInfoParserUtility::setCurrentDeviceFirmewareVersion(const QString& modelCode, int version,
                                                                 const QString& text)
{
    mFirmwareVersions.insert(modelCode, {version, text});
}

void SoftwareInfoParserUtility::clearCurrentDeviceFirmwareVersion()
{
    mFirmwareVersions.clear();
}

void SoftwareInfoParserUtility::clearFirmwareInfoList()
{
    firmwareInfoList.clear();
}

int SoftwareInfoParserUtility::version2VerionNumber(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() != 3 && parts.size() != 4)
        return 0;
    static const int kFour[] = {1000, 100, 10, 1};
    static const int kThree[] = {10000, 1000, 1};
    const int* weights = parts.size() == 4 ? kFour : kThree;
    quint32 sum = 0;
    for (int i = 0; i < parts.size(); ++i)
        sum += static_cast<quint32>(parts[i].toInt()) * static_cast<quint32>(weights[i]);
    return static_cast<int>(sum);
}

int SoftwareInfoParserUtility::compareVersionTexts(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const qlonglong x = left.value(i).toLongLong();
        const qlonglong y = right.value(i).toLongLong();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

void SoftwareInfoParserUtility::merge(QList<SoftwareInfo>& list, const SoftwareInfo& entry)
{
    for (SoftwareInfo& stored : list) {
        if (stored.model != entry.model)
            continue;
        // Parts decide, as for the installed versions; on equal versions the later entry stays.
        if (compareVersionTexts(stored.version, entry.version) <= 0)
            stored = entry;
        return;
    }
    list.append(entry);
}

bool SoftwareInfoParserUtility::parserAppInfo(const QString& reply)
{
    mAppReleases = releasesOf(reply);
    mAppReleasesKnown = QJsonDocument::fromJson(reply.toUtf8()).isArray();
    for (const QJsonValue& value : std::as_const(mAppReleases)) {
        SoftwareInfo info = releaseOf(value);
        info.model = QString::fromLatin1(kApplicationModel);
        info.showBeta = memberNumber(value.toObject(), "show_beta");
        info.promptAtOnce = info.showDownload == 2;
        merge(appInfoList, info);
    }
    return !appInfoList.isEmpty();
}

bool SoftwareInfoParserUtility::parserFirmwareInfo(const QString& reply)
{
    mFirmwareReleases = releasesOf(reply);
    for (const QJsonValue& value : std::as_const(mFirmwareReleases))
        merge(firmwareInfoList, releaseOf(value));
    return true;
}

QList<SoftwareInfo> SoftwareInfoParserUtility::newerThanInstalled(const QList<SoftwareInfo>& list,
                                                                  const QMap<QString, Installed>& installed)
{
    QList<SoftwareInfo> newer;
    for (const SoftwareInfo& entry : list) {
        const auto found = installed.constFind(entry.model);
        if (found == installed.cend())
            continue;
        // The weighted number makes 1.0.11.0 exceed 1.1.0.0: with the installed text known, parts decide.
        const bool isNewer = found->text.isEmpty() ? entry.versionNumber > found->number
                                                   : compareVersionTexts(entry.version, found->text) > 0;
        if (isNewer)
            newer.append(entry);
    }
    return newer;
}

QList<SoftwareInfo> SoftwareInfoParserUtility::getAppInfoList() const
{
    return newerThanInstalled(appInfoList, mAppVersions);
}

QList<SoftwareInfo> SoftwareInfoParserUtility::getFirmwareInfoList() const
{
    return newerThanInstalled(firmwareInfoList, mFirmwareVersions);
}
