/*
 * Reads and changes the stored details of streaming accounts. Methods open a CdnStreamingFile for
 * the one call, and those without an account key work on the selected account; an update sets its
 * fields, then commits once. Tokens, stream keys and the Niconico password go through secret
 * storage instead. The Niconico stream address and key come from the bridge once the login has
 * been handed over.
 */
#include "accounts/store/CdnStreamingManager.h"

#include "accounts/store/CdnSecretStore.h"
#include "accounts/store/CdnStreamingFile.h"
#include "accounts/clients/NiconicoBridge.h"
#include "accounts/store/SimpleCrypt.h"
#include "foundation/SettingFiles.h"
#include "models/PlatformConstants.h"
#include "models/StreamingConstants.h"

#include <QDebug>
#include <QSettings>

namespace {

const QString kNiconicoPassword = QStringLiteral("CdnNiconicoPassword");
// The key under which older files scrambled the Niconico password; a setting of common_setting.
const char* const kScramblerKeySetting = "cdn_password_scrambler_key";
// Used where the common settings hold no number. A password scrambled under it can be read only
// with the same value, so it must not change.
constexpr unsigned long long kDefaultScramblerKey = 40263958ULL;

unsigned long long scramblerKey()
{
    const QSettings common(BREvantNova::getCommonSettingsFilePath(), QSettings::NativeFormat);
    bool ok = false;
    // The text must convert as a whole: "12" is used, while "12x" or a missing setting gives the
    // default.
    const unsigned long long key = common.value(kScramblerKeySetting).toString().toULongLong(&ok);
    return ok ? key : kDefaultScramblerKey;
}

// The first entry that holds the stored name; 0 when none does.
int positionHolding(const QStringList& list, const QString& stored)
{
    // Part of an entry is enough: with "US" stored, {"EU", "US West", "US"} gives 1. An empty
    // stored text is contained in the first entry and so gives 0, which in the parsed server lists
    // is the automatic choice.
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].contains(stored))
            return i;
    }
    return 0;
}

// The framework takes 8-bit Latin-1 text: a character beyond it cannot be sent as typed.
bool fitsLatin1(const QString& text)
{
    // U+00E9 passes and U+20AC does not. toLatin1 would put another character in place of the
    // second, so the text is tested before it is converted.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xff; });
}

} // namespace

// Without a selected account nothing is written. The six fields are set first, and the single
// commit decides the result.
bool CdnStreamingManager::updateYoutubeStreamInfo(const QString& title, const QString& description,
                                                  const QString& tags, const QString& categoryName,
                                                  const QString& categoryId, const QString& privacy)
{
    CdnStreamingFile file(settingsFilePath());
    const QString account = file.selectedAccountKey();
    if (account.isEmpty())
        return false;
    const std::pair<const char*, QString> fields[] = {{"CdnYoutubeTitle", title},          {"CdnYoutubeDesc", description},
                                                      {"CdnYoutubeTag", tags},             {"CdnYoutubeCategoryName", categoryName},
                                                      {"CdnYoutubeCategoryId", categoryId}, {"CdnYoutubePrivacy", privacy}};
    for (const auto& [key, value] : fields)
        file.setValue(account, QLatin1String(key), value);
    return file.commit();
}

// Gives five texts in a fixed order: title, description, tags, privacy, category id. A missing
// entry becomes an empty text, so the positions hold; the category name is not among them.
QStringList CdnStreamingManager::getYoutubeUploadInfo(const QString& accountKey) const
{
    CdnStreamingFile file(settingsFilePath());
    QStringList info;
    for (const char* key : {"CdnYoutubeTitle", "CdnYoutubeDesc", "CdnYoutubeTag", "CdnYoutubePrivacy", "CdnYoutubeCategoryId"})
        info.append(file.value(accountKey, QLatin1String(key)).toString());
    return info;
}

int CdnStreamingManager::getYoutubeCategoryIndex() const
{
    return positionHolding(mYoutubeCategoryNames, selectedText("CdnYoutubeCategoryName"));
}

int CdnStreamingManager::getYoutubePrivacyIndex() const
{
    // An exact match, unlike the category name. indexOf gives -1 for an unknown status, and max
    // turns that into entry 0.
    return std::max(0, int(mYoutubePrivacy.indexOf(selectedText("CdnYoutubePrivacy"))));
}

QString CdnStreamingManager::getUserNameByKey(const QString& accountKey) const
{
    return CdnStreamingFile(settingsFilePath()).value(accountKey, QStringLiteral("UserName")).toString();
}

// Without a selected account the group is empty, and value then returns the fallback, here 0.
int CdnStreamingManager::getFacebookPrivacyIndex() const
{
    CdnStreamingFile file(settingsFilePath());
    return file.value(file.selectedAccountKey(), QStringLiteral("CdnFacebookPrivacy"), 0).toInt();
}

bool CdnStreamingManager::updateFacebookStreamInfo(const QString& title, const QString& description, int privacy)
{
    CdnStreamingFile file(settingsFilePath());
    const QString account = file.selectedAccountKey();
    if (account.isEmpty())
        return false;
    file.setValue(account, QStringLiteral("CdnFacebookTitle"), title);
    file.setValue(account, QStringLiteral("CdnFacebookDesc"), description);
    file.setValue(account, QStringLiteral("CdnFacebookPrivacy"), privacy);
    return file.commit();
}

int CdnStreamingManager::getTwitchServerNameIndex(const QStringList& names) const
{
    return positionHolding(names, selectedText("CdnTwitchServerName"));
}

// The text "-1 Kbps" is returned when no bandwidth is stored or no account is selected.
QString CdnStreamingManager::getTwitchBandwidth() const
{
    CdnStreamingFile file(settingsFilePath());
    return file.value(file.selectedAccountKey(), QStringLiteral("CdnTwitchBandwidth"), QStringLiteral("-1 Kbps"))
        .toString();
}

bool CdnStreamingManager::isTwitchApplyProfileByBandwidth() const
{
    CdnStreamingFile file(settingsFilePath());
    return file.value(file.selectedAccountKey(), QStringLiteral("CdnTwitchIsApplyProfileByBandwidth"), true).toBool();
}

bool CdnStreamingManager::updateTwitchApplyProfileByBandwidth(bool on)
{
    return updateSelected("CdnTwitchIsApplyProfileByBandwidth", on);
}

int CdnStreamingManager::getMixerServerNameIndex(const QStringList& names) const
{
    return positionHolding(names, selectedText("CdnMixerServerName"));
}

bool CdnStreamingManager::getMixerFtlMode() const
{
    CdnStreamingFile file(settingsFilePath());
    return file.value(file.selectedAccountKey(), QStringLiteral("CdnMixerFtlMode"), false).toBool();
}

bool CdnStreamingManager::updateMixerFtlMode(bool on)
{
    return updateSelected("CdnMixerFtlMode", on);
}

QString CdnStreamingManager::getCdnTokenByKey(const QString& accountKey) const
{
    return secretOf(accountKey, QStringLiteral("Token"));
}

// An empty account key gives false before updateSecret is called.
bool CdnStreamingManager::updateCdnTokenByKey(const QString& accountKey, const QString& token)
{
    return !accountKey.isEmpty() && updateSecret(accountKey, QStringLiteral("Token"), token);
}

QString CdnStreamingManager::getCdnRefreshTokenByKey(const QString& accountKey) const
{
    return secretOf(accountKey, QStringLiteral("RefreshToken"));
}

bool CdnStreamingManager::updateCdnRefreshTokenByKey(const QString& accountKey, const QString& token)
{
    return !accountKey.isEmpty() && updateSecret(accountKey, QStringLiteral("RefreshToken"), token);
}

// The credential store's password, else the scrambled form an older file holds.
QString CdnStreamingManager::getNicoNicoUserPassword() const
{
    const QString account = selectedAccountKey();
    if (account.isEmpty())
        return QString();
    // The test is for a stored value, not for a non-empty one: an empty password in the credential
    // store still wins over the older form.
    if (std::optional<QString> password = mSecrets->read(account, kNiconicoPassword))
        return *password;
    const QString scrambled = CdnStreamingFile(settingsFilePath()).value(account, kNiconicoPassword).toString();
    if (scrambled.isEmpty())
        return QString();
    return SimpleCrypt(scramblerKey()).decryptToString(scrambled);
}

// The result has two texts, address and stream key; both are empty when the login does not fit
// Latin-1.
QStringList CdnStreamingManager::getNicoNicoStreamInfo() const
{
    const QString mailText = getNicoNicoUserAccount();
    QString passwordText = getNicoNicoUserPassword();
    if (!fitsLatin1(mailText) || !fitsLatin1(passwordText)) {
        qWarning() << "QStringList CdnStreamingManager::getNicoNicoStreamInfo()"
                   << "the Niconico mail or password holds a character that cannot be sent; nothing is asked";
        return {QString(), QString()};
    }
    QByteArray mail = mailText.toLatin1();
    QByteArray password = passwordText.toLatin1();
    passwordText.fill(QLatin1Char('\0'));
    // The bridge calls below take no arguments, so the login has to be given first.
    setNiconicoUserInfo(mail.data(), password.data());
    password.fill('\0');
    const char* url = getNiconicoRtmpUrl();
    // Copied into a QString before the next bridge call, so the pointer need not stay valid that
    // long; a null pointer gives an empty text.
    const QString address = QString::fromUtf8(url ? url : "");
    const char* key = getNiconicoStreamKey();
    return {address, QString::fromUtf8(key ? key : "")};
}

// Custom accounts and the Facebook RTMP ones below differ only in the platform word, which starts
// the total user name.
bool CdnStreamingManager::updateCustomCdnInfo(const QString& userName, const QString& server, const QString& streamKey)
{
    return updateRtmpAccount(CUSTOM, userName, server, streamKey);
}

bool CdnStreamingManager::updateFacebookRTMPCdnInfo(const QString& userName, const QString& server,
                                                   const QString& streamKey)
{
    return updateRtmpAccount(FACEBOOK, userName, server, streamKey);
}

// The key first: when it cannot be kept, the name and address stay as they were too.
bool CdnStreamingManager::updateRtmpAccount(const QString& platform, const QString& userName, const QString& server,
                                            const QString& streamKey)
{
    CdnStreamingFile file(settingsFilePath());
    const QString account = file.selectedAccountKey();
    if (account.isEmpty() || !mSecrets->write(account, QStringLiteral("StreamKey"), streamKey))
        return false;
    file.setValue(account, QStringLiteral("UserName"), userName);
    // With a name, the two are joined by a dash; without one the platform stands alone, with no
    // dash left at its end.
    file.setValue(account, QStringLiteral("TotalUserName"),
                  userName.isEmpty() ? platform : platform + QLatin1Char('-') + userName);
    file.setValue(account, QStringLiteral("ServerUrl"), server);
    // The key now lives in the credential store, so a copy in the settings file is removed.
    file.removeKey(account, QStringLiteral("StreamKey"));
    return file.commit();
}
