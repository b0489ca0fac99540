/*
 * Turns a described account, a hash of setting names and values, into the stored streaming
 * settings. use() deletes the settings and secret files, then for each user creates a login, adds
 * its key to the group list, selects it and lets fill() write the rest. The store's update calls
 * name no account, so selecting the login has to come before filling it. Settings that the
 * description leaves out are mostly not written at all.
 */
#include "support/TestAccounts.h"

#include "accounts/store/CdnSecretStore.h"
#include "accounts/store/CdnStreamingManager.h"
#include "models/StreamingConstants.h"

#include <QFile>
#include <QJsonObject>
#include <QStringList>

namespace {

using Account = QHash<QString, QVariant>;

// A key that is not in the description reads as an empty string.
QString text(const Account& account, const char* key)
{
    return account.value(QLatin1String(key)).toString();
}

// Returns the key of the new login, which use() puts in the group list. Which parts of the
// description count depends on the type: the Facebook RTMP and default kinds take just server and
// stream key, so the user name is ignored there.
QString create(int type, const QString& user, const Account& account)
{
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    const QString server = text(account, "ServerUrl");
    const QString key = text(account, "StreamKey");
    const QString token = text(account, "Token");
    switch (type) {
    case CdnStreamingManager::CDN_TYPE_YOUTUBE:
        return store->createYoutubeLoginInfo(user, server, key, token);
    case CdnStreamingManager::CDN_TYPE_FACEBOOK:
        return store->createFacebookLoginInfo(QJsonObject{
            {"user name", user}, {"stream url", server}, {"stream key", key}, {"token", token}, {"user id", "1"}});
    case CdnStreamingManager::CDN_TYPE_TWITCH:
        return store->createTwitchLoginInfo(user, server, key, token);
    case CdnStreamingManager::CDN_TYPE_NICONICO:
        // This kind signs in with an account and password of its own, not with the user, server or
        // token.
        return store->createNiconicoLoginInfo(text(account, "NicoNicoUserAccount"), text(account, "NicoNicoUserPassword"));
    case CdnStreamingManager::CDN_TYPE_MIXER:
        return store->createMixerLoginInfo(user, server, key, token);
    case CdnStreamingManager::CDN_TYPE_RESTREAM:
        return store->createRestreamioLoginInfo(user, server, key, token);
    case CdnStreamingManager::CDN_TYPE_FACEBOOK_RTMP:
        return store->createFacebookRTMPLoginInfo(server, key);
    default:
        return store->createCustomLoginInfo(server, key);
    }
}

// The profile texts of the description, as the stream panel adds a custom profile.
void addProfile(const Account& account)
{
    // Runs in step with values below: entry i here names the text that entry i there points to.
    // Both must keep the same order and length.
    const char* fields[] = {"FileFormat", "Resolution", "VideoBitrate", "AudioBitrate", "H264Profile", "IFrame", "FPS"};
    if (std::none_of(std::begin(fields), std::end(fields), [&](const char* f) { return account.contains(f); }))
        return;
    // The preset is copied, so fields missing from the description keep its values.
    CdnStreamingQualityInfo profile = youtubeHardwareSQOptimal;
    profile.label = QStringLiteral("Test profile");
    QString* values[] = {&profile.fileFormat, &profile.resolution, &profile.videoBitrate, &profile.audioBitrate,
                         &profile.h264Profile, &profile.iFrame, &profile.fps};
    for (int i = 0; i < 7; ++i) {
        if (account.contains(fields[i]))
            *values[i] = text(account, fields[i]);
    }
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    store->insertCustomCdnSQ(profile);
    // Selects the last profile in the list: with five names that is index 4.
    store->updateCurrentCdnSQIndex(store->getCurrentCdnSQFileNameList().size() - 1);
}

void fill(const Account& account)
{
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    // The hand-entered kinds take no token at creation.
    if (account.contains("Token"))
        store->updateCdnToken(text(account, "Token"));
    if (account.contains("RefreshToken"))
        store->updateCdnRefreshToken(text(account, "RefreshToken"));
    if (account.contains("CdnMixerTokentype"))
        store->updateMixerTokenType(text(account, "CdnMixerTokentype"));
    if (account.contains("CdnMixerFtlMode"))
        store->updateMixerFtlMode(account.value("CdnMixerFtlMode").toBool());
    if (account.contains("VideoEncoderIndex"))
        store->updateCurrentVideoEncordIndex(account.value("VideoEncoderIndex").toInt());
    addProfile(account);
    // Comes after addProfile(), so an index given in the description overrides the selection made
    // there.
    if (account.contains("StreamQualityIndex"))
        store->updateCurrentCdnSQIndex(account.value("StreamQualityIndex").toInt());
}

} // namespace

namespace TestAccounts {

void use(const Account& account)
{
    CdnStreamingManager* store = CdnStreamingManager::getInstance();
    // Earlier accounts must not leak into this test; an empty description stops after this and
    // leaves no account stored.
    QFile::remove(CdnStreamingManager::settingsFilePath());
    QFile::remove(CdnSecretStore::filePath());
    if (account.isEmpty())
        return;
    const int type = account.value("CdnType", 0).toInt();
    QStringList users = account.value("TotalUserName").toStringList();
    if (users.isEmpty())
        users = {QStringLiteral("tester")};
    for (const QString& user : users) {
        // The key goes in first, since the next line selects the last entry of the list. Starting
        // from an empty list, the second of two users gets index 1, and fill() then writes to that
        // login.
        store->insertCdnLoginGroupKey(create(type, user, account));
        store->updateCurrentLoginCdnIndex(int(store->getCdnLoginGroupKeyList().size()) - 1);
        fill(account);
    }
    // The loop moved the selection with each user, so the final choice is made here: the described
    // index, or the last user.
    store->updateCurrentLoginCdnIndex(account.value("CdnLoginSelectedIndex", users.size() - 1).toInt());
    if (account.contains("StreamingBackupIndex"))
        store->updateCurrentStreamingBackupIndex(account.value("StreamingBackupIndex").toInt());
    if (account.contains("StatusStreamingWithRecord"))
        store->updateStreamingWithRecordStatus(account.value("StatusStreamingWithRecord").toBool());
}

void useLoopbackRtmp(int port)
{
    use({{"CdnType", 0},
         {"ServerUrl", QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port)},
         {"StreamKey", "k1"},
         {"FileFormat", "MP4"},
         {"Resolution", "640x360"},
         {"VideoBitrate", "1.5 Mbps"},
         {"AudioBitrate", "128 kbps"},
         {"H264Profile", "MAIN"},
         {"IFrame", "2 seconds"},
         {"FPS", "30"}});
}

} // namespace TestAccounts
