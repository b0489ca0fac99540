#include "KivoNicoNico/KivoNicoNico.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"

#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

#include <optional>

namespace {

// The text of every element below the root, by its path from the root ("rtmp/url"); the first
// element of a path wins. Nothing for a document that is not well-formed.
std::optional<QHash<QString, QString>> xmlTexts(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    QStringList open;
    QStringList text;
    QHash<QString, QString> texts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            open.append(reader.name().toString());
            text.append(QString());
        } else if (reader.isCharacters() && !text.isEmpty()) {
            text.last() += reader.text();
        } else if (reader.isEndElement() && !open.isEmpty()) {
            const QString path = open.mid(1).join(QLatin1Char('/'));
            if (open.size() > 1 && !texts.contains(path))
                texts.insert(path, text.last());
            open.removeLast();
            text.removeLast();
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return texts;
}

} // namespace

KivoNicoNico::KivoNicoNico(const KivoNicoNicoSettings& settings)
    : KivoWebClient(settings.requestTimeoutMs)
    , mNicoAPILoginUrl(settings.loginHost + QStringLiteral("/secure/login?site=nicolive_antenna&"))
    , mNicoAPIGetRTMPXML(settings.liveHost + QStringLiteral("/api/getpublishstatus?"))
{
    kivoLog(QStringLiteral("init done"));
}

void KivoNicoNico::setupUserInfoWithId(const QString& mail, const QString& password)
{
    setUserID(QStringLiteral("mail=") + Kivo::formEncoded(mail) + QLatin1Char('&'));
    setUserPWD(QStringLiteral("password=") + Kivo::formEncoded(password) + QLatin1Char('&'));
    RTMPItemType item = rtmpItem();
    item.stream.clear();
    item.url.clear();
    setRtmpItem(item);
}

void KivoNicoNico::setRTMPKeyWithKey(const QString& key)
{
    setRtmpKey(QStringLiteral("ticket=") + Kivo::formEncoded(key) + QLatin1Char('&'));
}

QString KivoNicoNico::createLoginUrlString()
{
    const QString address = nicoAPILoginUrl();
    kivoLog(address);
    return address;
}

QString KivoNicoNico::createGetRtmpUrlString()
{
    return nicoAPIGetRTMPXML() + rtmpKey();
}

QByteArray KivoNicoNico::getNicoNicoKeybyID()
{
    KivoWebRequest request;
    request.url = createLoginUrlString();
    request.method = "POST";
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
    // The account travels in the form body only, never in the address.
    request.body = (userID() + userPWD()).toUtf8();
    const QByteArray reply = fetch(request);
    return reply.isEmpty() ? QByteArray("noData") : reply;
}

QByteArray KivoNicoNico::getNicoNicoStreamKeyByKeyWithKey(const QString& /*key*/)
{
    return fetch(createGetRtmpUrlString(), "GET");
}

qint64 KivoNicoNico::getRTMP()
{
    const QByteArray login = getNicoNicoKeybyID();
    if (Kivo::toString(login) == QLatin1String("noData"))
        return -1;
    const std::optional<QHash<QString, QString>> loginTexts = xmlTexts(login);
    if (!loginTexts || !loginTexts->contains(QStringLiteral("ticket"))) {
        kivoLog(QStringLiteral("The login reply holds no ticket"));
        return -1;
    }
    setRTMPKeyWithKey(loginTexts->value(QStringLiteral("ticket")));
    const std::optional<QHash<QString, QString>> status = xmlTexts(getNicoNicoStreamKeyByKeyWithKey(rtmpKey()));
    if (!status) {
        kivoLog(QStringLiteral("The publish status is not an XML document"));
        return -1;
    }
    RTMPItemType item = rtmpItem();
    if (!status->contains(QStringLiteral("rtmp/url"))) {
        item.url.clear();
        setRtmpItem(item);
        return -1;
    }
    if (!status->contains(QStringLiteral("rtmp/stream"))) {
        item.stream.clear();
        setRtmpItem(item);
        return -1;
    }
    setRtmpItem(RTMPItemType(status->value(QStringLiteral("rtmp/url")), status->value(QStringLiteral("rtmp/stream"))));
    return 1;
}

QString KivoNicoNico::getRTMPUrl()
{
    if (rtmpItem().url.isEmpty())
        getRTMP();
    return rtmpItem().url;
}

QString KivoNicoNico::getRTMPStream()
{
    if (rtmpItem().stream.isEmpty())
        getRTMP();
    return rtmpItem().stream;
}

QString KivoNicoNico::getkey()
{
    kivoLog(createLoginUrlString());
    kivoLog(nicoAPIGetRTMPXML());
    kivoLog(QStringLiteral("hi"));
    return QStringLiteral("hi");
}
