#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// One web request as the frameworks describe it: address, method, header fields and body.
struct KivoWebRequest {
    QString url;
    QByteArray method = "GET";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

// What came back: the body with its HTTP status, or a transport failure (no status).
struct KivoWebReply {
    QByteArray body;
    int status = 0;
    bool transportFailed = false;

    bool succeeded() const { return !transportFailed && status >= 200 && status < 300; }
};

// One part of a multipart form: name, content type, bytes and an optional file name.
struct KivoFormPart {
    QByteArray name;
    QByteArray contentType;
    QByteArray data;
    QByteArray fileName = QByteArray();
};
