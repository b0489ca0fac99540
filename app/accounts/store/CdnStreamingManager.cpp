#include "accounts/store/CdnStreamingManager.h"

#include "accounts/store/CdnQualityKey.h"
#include "accounts/store/CdnSecretStore.h"
#include "accounts/store/CdnStreamingFile.h"
#include "foundation/SettingFiles.h"
#include "models/PlatformConstants.h"
#include "models/StreamingConstants.h"

#include <QDebug>
#include <QFileInfo>

namespace {

// The three default profiles of each platform family, in the order they are written.
const QList<const CdnStreamingQualityInfo*> kDefaultProfiles[] = {
    {&customHardwareSQOptimal, &customHardwareSQGood, &customHardwareSQNormal},
    {&youtubeHardwareSQOptimal, &youtubeHardwareSQGood, &youtubeHardwareSQNormal},
    {&facebookHardwareSQOptimal, &facebookHardwareSQGood, &facebookHardwareSQNormal},
    {&twitchHardwareSQOptimal, &twitchHardwareSQGood, &twitchHardwareSQNormal},
    {&niconicoHardwareSQOptimal, &niconicoHardwareSQGood, &niconicoHardwareSQNormal},
    {&mixerHardwareSQOptimal, &mixerHardwareSQGood, &mixerHardwareSQNormal},
};
enum Family { kCustom, kYoutube, kFacebook, kTwitch, kNiconico, kMixer };

qint64 systemClock()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

CdnStreamingManager* CdnStreamingManager::getInstance()
{
    static CdnStreamingManager instance;
    return &instance;
}

CdnStreamingManager::CdnStreamingManager()
    : mSecrets(std::make_unique<CdnSecretStore>()),
      mClock(systemClock),
      mYoutubeDefaultIngest(QStringLiteral("rtmp://a.rtmp.youtube.com/live2")),
      mYoutubePrivacy(youtubeStreamingPrivacy),
      mFacebookDefaultIngest(QStringLiteral("rtmp://live-api-s.facebook.com:80/rtmp/")),
      mFacebookPrivacy(facebookStreamingPrivacy),
      mTwitchDefaultIngest(QStringLiteral("rtmp://live-tpe.twitch.tv/app/")),
      mMixerDefaultIngest(QStringLiteral("rtmp://ingest-sea.mixer.com/beam"))
{
}

CdnStreamingManager::~CdnStreamingManager() = default;

QString CdnStreamingManager::settingsFilePath()
{
    return BREvantNova::getStandardPath() + QStringLiteral("/cdn_streaming");
}

void CdnStreamingManager::setClock(std::function<qint64()> secondsSinceEpoch)
{
    mClock = secondsSinceEpoch ? std::move(secondsSinceEpoch) : std::function<qint64()>(systemClock);
}

void CdnStreamingManager::setKeyringTimeLimit(int milliseconds)
{
    mSecrets->setKeyringTimeLimit(milliseconds);
}

QString CdnStreamingManager::getInsertTime(quint32 offset) const
{
    return QString::number(quint32(quint64(mClock()) + offset));
}

// Secrets go first and are taken back when the group cannot be written, so a failed creation
// leaves neither half.
QString CdnStreamingManager::createAccount(int type, const QList<std::pair<QString, QString>>& fields,
                                           const QList<std::pair<QString, QString>>& secrets, int family) const
{
    if (!CdnStreamingFile::canWrite(settingsFilePath())) {
        qWarning() << "CdnStreamingManager:" << settingsFilePath() << "cannot be written; no account is created";
        return QString();
    }
    CdnStreamingFile file(settingsFilePath());
    const quint32 number = file.freeNumber(CdnStreamingFile::kAccountGroupWord, getInsertTime(1).toUInt(), false);
    const QString account = CdnStreamingFile::kAccountGroupWord + QLatin1Char('_') + QString::number(number);
    for (const auto& [name, value] : secrets) {
        if (!mSecrets->write(account, name, value)) {
            qWarning() << "CdnStreamingManager: the new account's secrets could not be kept; nothing is stored";
            mSecrets->removeAccount(account);
            return QString();
        }
    }
    file.setValue(account, QStringLiteral("Cdn"), type);
    for (const auto& [key, value] : fields)
        file.setValue(account, key, value);
    for (quint32 i = 0; i < 3; ++i)
        CdnQualityKey::write(file, account, getInsertTime(i).toUInt(), *kDefaultProfiles[family][int(i)]);
    file.setValue(account, QStringLiteral("HardwareQSIndex"), 0);
    file.setValue(account, QStringLiteral("VideoEncoderIndex"), 0);
    if (!file.commit()) {
        mSecrets->removeAccount(account);
        return QString();
    }
    return account;
}

namespace {

QList<std::pair<QString, QString>> platformFields(const QString& platform, const QString& user, const QString& server)
{
    return {{QStringLiteral("UserName"), user},
            {QStringLiteral("TotalUserName"), platform + QLatin1Char('-') + user},
            {QStringLiteral("ServerUrl"), server}};
}

QList<std::pair<QString, QString>> keyAndToken(const QString& streamKey, const QString& token)
{
    return {{QStringLiteral("StreamKey"), streamKey}, {QStringLiteral("Token"), token}};
}

QString member(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    return value.isString() ? value.toString() : QString();
}

} // namespace

QString CdnStreamingManager::createCustomLoginInfo(const QString& server, const QString& streamKey)
{
    return createAccount(CDN_TYPE_CUSTOM, {{QStringLiteral("TotalUserName"), CUSTOM}, {QStringLiteral("ServerUrl"), server}},
                         {{QStringLiteral("StreamKey"), streamKey}}, kCustom);
}

QString CdnStreamingManager::createYoutubeLoginInfo(const QString& user, const QString& server,
                                                    const QString& streamKey, const QString& token)
{
    return createAccount(CDN_TYPE_YOUTUBE, platformFields(YOUTUBE, user, server), keyAndToken(streamKey, token),
                         kYoutube);
}

QString CdnStreamingManager::createFacebookLoginInfo(const QJsonObject& account) const
{
    auto fields = platformFields(FACEBOOK, member(account, "user name"), member(account, "stream url"));
    fields.append({QStringLiteral("UserId"), member(account, "user id")});
    return createAccount(CDN_TYPE_FACEBOOK, fields, keyAndToken(member(account, "stream key"), member(account, "token")),
                         kFacebook);
}

QString CdnStreamingManager::createTwitchLoginInfo(const QString& user, const QString& server,
                                                   const QString& streamKey, const QString& token)
{
    return createAccount(CDN_TYPE_TWITCH, platformFields(TWITCH, user, server), keyAndToken(streamKey, token), kTwitch);
}

QString CdnStreamingManager::createNiconicoLoginInfo(const QString& mail, const QString& password)
{
    return createAccount(CDN_TYPE_NICONICO,
                         {{QStringLiteral("UserName"), mail},
                          {QStringLiteral("CdnNiconicoAccount"), mail},
                          {QStringLiteral("TotalUserName"), NICONICO + QLatin1Char('-') + mail}},
                         {{QStringLiteral("CdnNiconicoPassword"), password}}, kNiconico);
}

QString CdnStreamingManager::createMixerLoginInfo(const QString& user, const QString& server,
                                                  const QString& streamKey, const QString& token)
{
    return createAccount(CDN_TYPE_MIXER, platformFields(MIXER, user, server), keyAndToken(streamKey, token), kMixer);
}

QString CdnStreamingManager::createRestreamioLoginInfo(const QString& user, const QString& server,
                                                       const QString& streamKey, const QString& token)
{
    return createAccount(CDN_TYPE_RESTREAM, platformFields(RESTREAM, user, server), keyAndToken(streamKey, token),
                         kYoutube);
}

QString CdnStreamingManager::createFacebookRTMPLoginInfo(const QString& server, const QString& streamKey)
{
    return createAccount(CDN_TYPE_FACEBOOK_RTMP,
                         {{QStringLiteral("TotalUserName"), FACEBOOK}, {QStringLiteral("ServerUrl"), server}},
                         {{QStringLiteral("StreamKey"), streamKey}}, kFacebook);
}

bool CdnStreamingManager::backupStreamingProfile()
{
    const QString path = settingsFilePath();
    if (!QFileInfo(path).isFile()) {
        qDebug() << "bool CdnStreamingManager::backupStreamingProfile()" << path << " not exist!";
        return false;
    }
    return backupSettingFile(path);
}

// ---- The selected account and its secrets

QString CdnStreamingManager::selectedAccountKey() const
{
    return CdnStreamingFile(settingsFilePath()).selectedAccountKey();
}

QString CdnStreamingManager::selectedText(const char* key) const
{
    return CdnStreamingFile(settingsFilePath()).value(selectedAccountKey(), QLatin1String(key)).toString();
}

bool CdnStreamingManager::updateSelected(const char* key, const QVariant& value)
{
    CdnStreamingFile file(settingsFilePath());
    const QString account = file.selectedAccountKey();
    if (account.isEmpty()) {
        qWarning() << "CdnStreamingManager: no account is selected;" << key << "is not stored";
        return false;
    }
    file.setValue(account, QLatin1String(key), value);
    return file.commit();
}

QString CdnStreamingManager::selectedSecret(const char* key) const
{
    const QString account = selectedAccountKey();
    return account.isEmpty() ? QString() : secretOf(account, QLatin1String(key));
}

bool CdnStreamingManager::updateSelectedSecret(const char* key, const QString& value)
{
    const QString account = selectedAccountKey();
    if (account.isEmpty()) {
        qWarning() << "CdnStreamingManager: no account is selected;" << key << "is not stored";
        return false;
    }
    return updateSecret(account, QLatin1String(key), value);
}

// The credential store's value, else what an older file holds in the account group.
QString CdnStreamingManager::secretOf(const QString& accountKey, const QString& name) const
{
    if (accountKey.isEmpty())
        return QString();
    if (std::optional<QString> value = mSecrets->read(accountKey, name))
        return *value;
    return CdnStreamingFile(settingsFilePath()).value(accountKey, name).toString();
}

// Into the credential store; a value the file still holds leaves it.
bool CdnStreamingManager::updateSecret(const QString& accountKey, const QString& name, const QString& value)
{
    CdnStreamingFile file(settingsFilePath());
    if (!file.hasGroup(accountKey)) {
        qWarning() << "CdnStreamingManager: no account" << accountKey << "; its" << name << "is not stored";
        return false;
    }
    if (!mSecrets->write(accountKey, name, value))
        return false;
    if (!file.keysOf(accountKey).contains(name))
        return true;
    file.removeKey(accountKey, name);
    return file.commit();
}

void CdnStreamingManager::removeAccountSecrets(const QString& accountKey)
{
    mSecrets->removeAccount(accountKey);
}
