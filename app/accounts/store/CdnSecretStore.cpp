/*
 * Keeps secret values in the keyring where one answers and otherwise in a settings file. Reads and
 * writes try the keyring first and fall back to a SecretFile opened for that one call; removals go
 * to both, since a value may sit in either. A change to a SecretFile is followed by commit, which
 * protects the file, writes it and checks its permissions.
 */
#include "accounts/store/CdnSecretStore.h"

#include "accounts/store/CdnKeyring.h"
#include "accounts/store/CdnStreamingFile.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

namespace {

// The secrets file: one group per account key, one entry per key name.
class SecretFile {
public:
    SecretFile() : mSettings(CdnSecretStore::filePath(), SettingsFileMark::format()) {}

    std::optional<QString> read(const QString& accountKey, const QString& name)
    {
        if (!QFileInfo(CdnSecretStore::filePath()).isFile())
            return std::nullopt;
        const QString key = accountKey + QLatin1Char('/') + name;
        if (!mSettings.contains(key))
            return std::nullopt;
        return mSettings.value(key).toString();
    }

    // Changes are made only where they can be written (see CdnStreamingFile::canWrite).
    bool set(const QString& accountKey, const QString& name, const QString& value)
    {
        // The check comes before setValue because QSettings also writes pending changes when it is
        // destroyed, so a refused value must not get into it.
        if (!CdnStreamingFile::canWrite(CdnSecretStore::filePath()))
            return false;
        mSettings.setValue(accountKey + QLatin1Char('/') + name, value);
        return true;
    }

    void remove(const QString& key)
    {
        if (CdnStreamingFile::canWrite(CdnSecretStore::filePath()))
            mSettings.remove(key);
    }

    bool holds(const QString& key) { return QFileInfo(CdnSecretStore::filePath()).isFile() && mSettings.contains(key); }

    // QSettings::contains finds entries, not groups, so an account's group is looked up among the
    // child groups.
    bool holdsGroup(const QString& group)
    {
        return QFileInfo(CdnSecretStore::filePath()).isFile() && mSettings.childGroups().contains(group);
    }

    bool commit()
    {
        // Comes before sync, so that protection is asked for before the values are written out.
        protectSettingFile(CdnSecretStore::filePath());
        mSettings.sync();
        if (mSettings.status() == QSettings::NoError && ownerOnly())
            return true;
        qWarning() << "CdnSecretStore: the secrets file" << CdnSecretStore::filePath() << "cannot be written";
        return false;
    }

private:
    static bool ownerOnly()
    {
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                            QFileDevice::WriteOther;
        // Mode 0600 passes; 0640 fails on the group's read bit, and commit then reports failure
        // even if sync went well.
        return (QFileInfo(CdnSecretStore::filePath()).permissions() & others) == 0;
    }

    QSettings mSettings;
};

} // namespace

CdnSecretStore::CdnSecretStore() : mKeyring(std::make_unique<CdnKeyring>()) {}

// Defined here because the header only declares CdnKeyring, and unique_ptr needs the complete type
// to delete it.
CdnSecretStore::~CdnSecretStore() = default;

QString CdnSecretStore::filePath()
{
    return BREvantNova::getStandardPath() + QStringLiteral("/cdn_streaming_secrets");
}

void CdnSecretStore::setKeyringTimeLimit(int milliseconds)
{
    mKeyring->setTimeLimit(milliseconds);
}

std::optional<QString> CdnSecretStore::read(const QString& accountKey, const QString& name)
{
    if (mKeyring->usable()) {
        bool failed = false;
        std::optional<QString> value = mKeyring->lookup(accountKey, name, failed);
        // A missing entry and a failed request both go on to the file, which may hold a value
        // written while the keyring was unusable.
        if (value)
            return value;
    }
    return SecretFile().read(accountKey, name);
}

bool CdnSecretStore::write(const QString& accountKey, const QString& name, const QString& value)
{
    if (mKeyring->usable() && mKeyring->store(accountKey, name, value)) {
        // A value the file kept while no keyring answered gives way to the keyring's.
        SecretFile file;
        const QString key = accountKey + QLatin1Char('/') + name;
        // Left in place, the older file value would be read again as soon as the keyring became
        // unusable.
        if (file.holds(key)) {
            file.remove(key);
            file.commit();
        }
        return true;
    }
    SecretFile file;
    if (file.set(accountKey, name, value) && file.commit())
        return true;
    qWarning() << "CdnSecretStore: the" << name << "of" << accountKey << "could not be kept";
    return false;
}

void CdnSecretStore::remove(const QString& accountKey, const QString& name)
{
    if (mKeyring->usable())
        mKeyring->clear(accountKey, name);
    SecretFile file;
    const QString key = accountKey + QLatin1Char('/') + name;
    if (file.holds(key)) {
        file.remove(key);
        file.commit();
    }
}

void CdnSecretStore::removeAccount(const QString& accountKey)
{
    // An empty key names no account and must not reach the removals below: QSettings::remove with
    // an empty key clears the whole current group.
    if (accountKey.isEmpty())
        return;
    if (mKeyring->usable())
        mKeyring->clearAccount(accountKey);
    SecretFile file;
    if (file.holdsGroup(accountKey)) {
        file.remove(accountKey);
        file.commit();
    }
    // Copies set aside after an unclean end may still hold the account's keys.
    removeSetAsideCopies(CDN_STREAMING_PREF_PATH_AND_FILE_NAME);
    removeSetAsideCopies(filePath());
    removeGroupFromBackup(filePath(), accountKey);
}
