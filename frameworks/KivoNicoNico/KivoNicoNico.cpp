#include "KivoNicoNico/KivoNicoNico.h"

#include <QUrl>

#include <cstdio>

namespace {

QString formEncoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

KivoNicoNico::KivoNicoNico()
    : mNicoAPILoginUrl(QStringLiteral("https://secure.nicovideo.jp/secure/login?site=nicolive_antenna&"))
    , mNicoAPIGetRTMPXML(QStringLiteral("https://live.nicovideo.jp/api/getpublishstatus?"))
{
    printf("init done\n");
}

void KivoNicoNico::setupUserInfoWithId(const QString& mail, const QString& password)
{
    mUserID = QStringLiteral("mail=") + formEncoded(mail) + QLatin1Char('&');
    mUserPWD = QStringLiteral("password=") + formEncoded(password) + QLatin1Char('&');
    mRtmpItem.stream.clear();
    mRtmpItem.url.clear();
}

QString KivoNicoNico::getRTMPUrl()
{
    if (mRtmpItem.url.isEmpty())
        getRTMP();
    return mRtmpItem.url;
}

QString KivoNicoNico::getRTMPStream()
{
    if (mRtmpItem.stream.isEmpty())
        getRTMP();
    return mRtmpItem.stream;
}

qint64 KivoNicoNico::getRTMP()
{
    // No web exchange yet: the sign-in fails and the cache stays as it is.
    return -1;
}
