/*
 * Holds the tokens it is given and sends nothing. setMixerAccessToken() fills the access token and
 * its type, refreshMixerToken() only the refresh token, so a caller needs both to supply all
 * three. login() returns false, which puts the caller on its failure path.
 */
#include "accounts/KIVCdnMixer.h"

#include <QDebug>

void KIVCdnMixer::setMixerAccessToken(const QString& accessToken, const QString& tokenType)
{
    mAccessToken = accessToken;
    mTokenType = tokenType;
}

void KIVCdnMixer::refreshMixerToken(const QString& refreshToken)
{
    mRefreshToken = refreshToken;
    qWarning() << Q_FUNC_INFO << "no Mixer requests in this build";
}

void KIVCdnMixer::requestUserInfoAndStreamKey()
{
    qWarning() << Q_FUNC_INFO << "no Mixer requests in this build";
}

bool KIVCdnMixer::login()
{
    qWarning() << Q_FUNC_INFO << "no Mixer sign-in in this build";
    return false;
}

void KIVCdnMixer::requestServerList()
{
    qWarning() << Q_FUNC_INFO << "no Mixer requests in this build";
}

void KIVCdnMixer::requestBestServer()
{
    qWarning() << Q_FUNC_INFO << "no Mixer requests in this build";
}

void KIVCdnMixer::reset()
{
    qDebug() << "Reset Mixer";
}
