#include "accounts/store/CdnStreamingManager.h"

#include "accounts/store/CdnStreamingFile.h"

#include <QDebug>

namespace {

const QString kType = QStringLiteral("Cdn");
const QString kWithRecord = QStringLiteral("StatusStreamingWithRecord");
const QString kBackupIndex = QStringLiteral("StreamingBackupIndex");

} // namespace

QStringList CdnStreamingManager::getCdnLoginGroupKeyList() const
{
    return CdnStreamingFile(settingsFilePath()).loginEntries();
}

QList<QString> CdnStreamingManager::getCdnLoginUserNameList() const
{
    CdnStreamingFile file(settingsFilePath());
    QList<QString> names;
    for (const QString& entry : file.loginEntries())
        names.append(file.value(file.accountKeyOf(entry), QStringLiteral("TotalUserName")).toString());
    return names;
}

QString CdnStreamingManager::insertCdnLoginGroupKey(const QString& accountKey)
{
    CdnStreamingFile file(settingsFilePath());
    // Entries added within one second still get names of their own that sort in order of adding.
    const quint32 number = file.freeNumber(CdnStreamingFile::kLoginGroupWord, getInsertTime(1).toUInt(), true);
    const QString entry = CdnStreamingFile::kLoginGroupWord + QLatin1Char('_') + QString::number(number);
    file.setValue(entry, CdnStreamingFile::kLoginKey, accountKey);
    return file.commit() ? entry : QString();
}

int CdnStreamingManager::getCurrentLoginCdnIndex() const
{
    return CdnStreamingFile(settingsFilePath()).selectedIndex();
}

void CdnStreamingManager::updateCurrentLoginCdnIndex(int index)
{
    CdnStreamingFile file(settingsFilePath());
    if (!file.exists())
        return;
    file.setTopLevel(CdnStreamingFile::kSelectedIndex, index);
    file.commit();
}

int CdnStreamingManager::getCurrentCdnType() const
{
    CdnStreamingFile file(settingsFilePath());
    const int type = file.value(file.selectedAccountKey(), kType, 0).toInt();
    return type >= CDN_TYPE_YOUTUBE && type <= CDN_TYPE_FACEBOOK_RTMP ? type : CDN_TYPE_CUSTOM;
}

int CdnStreamingManager::getCurrentVideoEncordIndex() const
{
    CdnStreamingFile file(settingsFilePath());
    return file.value(file.selectedAccountKey(), QStringLiteral("VideoEncoderIndex"), 0).toInt();
}

bool CdnStreamingManager::updateCurrentVideoEncordIndex(int index)
{
    return updateSelected("VideoEncoderIndex", index);
}

bool CdnStreamingManager::isCdnLoggedIn(int type, const QString& userName) const
{
    CdnStreamingFile file(settingsFilePath());
    for (const QString& entry : file.loginEntries()) {
        const QString account = file.accountKeyOf(entry);
        if (file.value(account, kType, 0).toInt() == type &&
            file.value(account, QStringLiteral("UserName")).toString() == userName)
            return true;
    }
    return false;
}

bool CdnStreamingManager::isCdnLoggedIn(int type) const
{
    return findFirst(type) >= 0;
}

// The login position of the first account of the type; -1 when there is none.
int CdnStreamingManager::findFirst(int type) const
{
    CdnStreamingFile file(settingsFilePath());
    const QStringList entries = file.loginEntries();
    for (int i = 0; i < entries.size(); ++i) {
        if (file.value(file.accountKeyOf(entries[i]), kType, 0).toInt() == type)
            return i;
    }
    return -1;
}

QString CdnStreamingManager::getFirstYoutubeLoginKey() const
{
    const int position = findFirst(CDN_TYPE_YOUTUBE);
    CdnStreamingFile file(settingsFilePath());
    return position < 0 ? QString() : file.accountKeyOf(file.loginEntries()[position]);
}

int CdnStreamingManager::getFirstYoutubeLoginKeyIndex() const
{
    return findFirst(CDN_TYPE_YOUTUBE);
}

QString CdnStreamingManager::getFirstFacebookLoginKey() const
{
    const int position = findFirst(CDN_TYPE_FACEBOOK);
    CdnStreamingFile file(settingsFilePath());
    return position < 0 ? QString() : file.accountKeyOf(file.loginEntries()[position]);
}

int CdnStreamingManager::getFirstFacebookLoginKeyIndex() const
{
    return findFirst(CDN_TYPE_FACEBOOK);
}

bool CdnStreamingManager::deleteCdnLogin()
{
    CdnStreamingFile file(settingsFilePath());
    const int position = file.selectedIndex();
    const QStringList entries = file.loginEntries();
    if (position < 0 || position >= entries.size()) {
        qWarning() << "bool CdnStreamingManager::deleteCdnLogin()" << "no account is selected; nothing is removed";
        return true;
    }
    const QString account = file.accountKeyOf(entries[position]);
    file.removeGroup(entries[position]);
    // An entry without a key names no account: only the entry itself goes.
    const bool ownGroup = !account.isEmpty() && !account.contains(CdnStreamingFile::kLoginGroupWord) &&
                          file.hasGroup(account);
    if (ownGroup)
        file.removeGroup(account);
    if (!file.commit())
        return false;
    if (!account.isEmpty())
        removeAccountSecrets(account);
    return true;
}

// The login entries that name the account go with it, whatever their numbers.
bool CdnStreamingManager::deleteCdnLoginByKey(const QString& accountKey)
{
    if (accountKey.isEmpty() || accountKey.contains(CdnStreamingFile::kLoginGroupWord)) {
        qWarning() << "bool CdnStreamingManager::deleteCdnLoginByKey(QString)" << "no account named; nothing is removed";
        return true;
    }
    CdnStreamingFile file(settingsFilePath());
    for (const QString& entry : file.loginEntries()) {
        if (file.accountKeyOf(entry) == accountKey)
            file.removeGroup(entry);
    }
    if (file.hasGroup(accountKey))
        file.removeGroup(accountKey);
    if (file.exists() && !file.commit())
        return false;
    removeAccountSecrets(accountKey);
    return true;
}

bool CdnStreamingManager::getStreamingWithRecordStatus() const
{
    return CdnStreamingFile(settingsFilePath()).settings().value(kWithRecord, false).toBool();
}

void CdnStreamingManager::updateStreamingWithRecordStatus(bool on)
{
    CdnStreamingFile file(settingsFilePath());
    if (!file.exists())
        return;
    file.setTopLevel(kWithRecord, on);
    file.commit();
}

int CdnStreamingManager::getCurrentStreamingBackupIndex() const
{
    return CdnStreamingFile(settingsFilePath()).settings().value(kBackupIndex, 0).toInt();
}

bool CdnStreamingManager::updateCurrentStreamingBackupIndex(int index)
{
    CdnStreamingFile file(settingsFilePath());
    file.setTopLevel(kBackupIndex, index);
    return file.commit();
}
