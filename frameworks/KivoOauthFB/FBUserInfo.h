#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// A page that the user manages, with the page's own access token.
class FBPage {
public:
    QString id;
    QString name;
    QString access_token;
};

// An event of the user.
class FBEvent {
public:
    QString id;
    QString name;
};

// Everything the Facebook client knows about the signed-in user. The client keeps one record and
// writes every update into it; the lists are replaced whole, never changed in place.
class FBUserInfo {
public:
    QString ID;
    QString StreamKey;
    QString StreamURL;
    QString accessToken;
    QString Name;
    QString email;
    QJsonValue userInfoJSON = QJsonObject();
    QList<std::shared_ptr<FBPage>> pages;
    QList<std::shared_ptr<FBEvent>> events;
    QJsonValue pagesJson = QJsonObject();
    QJsonValue eventsJson = QJsonObject();
};
