#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CdnStreamingManager;

// Reads values out of the streaming platforms' JSON replies: user names, tokens, the fields of a
// YouTube live broadcast and the Twitch and Mixer ingest lists. A reply that is not JSON, of
// another shape, or without the key gives empty texts; nothing is reported or logged.
class CdnInfoParserUtils {
public:
    static CdnInfoParserUtils* getInstance();

    QString parserYoutubeUserName(const QString& reply) const;
    QString parserYoutubeToken(const QString& reply) const;
    QString parserYoutubeRefreshToken(const QString& reply) const;
    QString parserFacebookUserName(const QString& reply) const;
    QString parserFacebookRefreshToken(const QString& reply) const;
    QString parserTwitchUserName(const QString& reply) const;
    QString parserMixerUserName(const QString& reply) const;
    // Title, description and privacy status of the first broadcast; its latency preference goes
    // to the account store.
    QStringList parserYoutubeStreamingInfo(const QString& reply) const;
    // Access token, token type, refresh token; empty without an access token.
    QStringList parserMixerToken(const QString& reply) const;
    // Names and URLs in parallel; entry 0 is the automatic choice.
    QList<QStringList> parserTwitchServerList(const QString& reply, const QString& automaticLabel) const;
    QList<QStringList> parserMixerServerList(const QString& reply, const QString& recommendedReply,
                                             const QString& automaticLabel) const;

private:
    CdnInfoParserUtils();

    CdnStreamingManager* mAccounts;
};
