#include "KivoOauthFB/KivoOauthFB.h"

#include "KivoWebCore/KivoLog.h"
#include "KivoWebCore/KivoText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The braces of the field selection are the only characters a query must not carry as they are.
const char* const kMeFields = "&fields=id,name,email,events%7Bid,name%7D,accounts%7Bid,name,access_token%7D";

QString jsonTextOf(const QJsonValue& value)
{
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson());
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson());
    // Only lists and objects are stored; anything else (a missing member) reads as null.
    return QStringLiteral("null");
}

QString member(const QJsonValue& object, const char* name)
{
    return Kivo::jsonText(object.toObject().value(QLatin1String(name)));
}

} // namespace

QByteArray KivoOauthFB::getMeJSonData()
{
    return creatRequestWithUrlString(addTokenToURLWithUrl(fbLinkGetME()) + QLatin1String(kMeFields),
                                     QStringLiteral("GET"));
}

void KivoOauthFB::updateUserByMeWithMe(const QByteArray& me)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(me, &error);
    if (error.error != QJsonParseError::NoError) {
        kivoLog(QStringLiteral("The user reply is not JSON; the user record is kept"));
        return;
    }
    const QJsonValue reply = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    const QJsonValue events = reply.toObject().value(QStringLiteral("events")).toObject().value(QStringLiteral("data"));
    const QJsonValue accounts = reply.toObject().value(QStringLiteral("accounts")).toObject().value(QStringLiteral("data"));
    QList<std::shared_ptr<FBEvent>> eventList;
    for (const QJsonValue& entry : events.toArray()) {
        auto event = std::make_shared<FBEvent>();
        event->id = member(entry, "id");
        event->name = member(entry, "name");
        eventList.append(event);
    }
    QList<std::shared_ptr<FBPage>> pageList;
    for (const QJsonValue& entry : accounts.toArray()) {
        auto page = std::make_shared<FBPage>();
        page->id = member(entry, "id");
        page->name = member(entry, "name");
        page->access_token = member(entry, "access_token");
        pageList.append(page);
    }
    const std::shared_ptr<FBUserInfo> record = user();
    record->userInfoJSON = reply;
    record->Name = member(reply, "name");
    record->ID = member(reply, "id");
    record->email = member(reply, "email");
    record->eventsJson = events.isUndefined() ? QJsonValue(QJsonValue::Null) : events;
    record->pagesJson = accounts.isUndefined() ? QJsonValue(QJsonValue::Null) : accounts;
    record->events = eventList;
    record->pages = pageList;
}

void KivoOauthFB::updateUser()
{
    updateUserByMeWithMe(getMeJSonData());
}

QString KivoOauthFB::getCurrentID()
{
    const QString id = member(QJsonDocument::fromJson(getMeJSonData()).object(), "id");
    kivoLog(id);
    return id;
}

QString KivoOauthFB::deleteME()
{
    return Kivo::toString(creatRequestWithUrlString(addTokenToURLWithUrl(fbGraphLink() + QStringLiteral("me/permissions?")),
                                                    QStringLiteral("DELETE")));
}

QString KivoOauthFB::getOauthToken() const
{
    return getAccessToken();
}

QString KivoOauthFB::getUserInfoJSON() const
{
    return jsonTextOf(user()->userInfoJSON);
}

QString KivoOauthFB::getUserEventsJSON() const
{
    const QString text = jsonTextOf(user()->eventsJson);
    kivoLog(text);
    return text;
}

QString KivoOauthFB::getUserPagesJSON() const
{
    // Never written out: the pages carry their own access tokens.
    return jsonTextOf(user()->pagesJson);
}
