#pragma once

#include <QString>

// One entry of the recordings list as read back.
struct VideoInfoParam {
    QString name;
    QString date;
    QString dateTime;
    QString format;
    QString sizeText;
    float size = 0; // kilobytes of 1000 bytes
    QString length;
    QString resolution;
    QString videoBitrate;
    QString fps;
    QString category;
    QString path;
    bool needUpload = false;
    bool uploadedYoutube = false;
    bool uploadedFacebook = false;
    QString videoCodec;
    bool damaged = false;
    // The entry's group in the list, and its file's size and time when its facts were last read
    // (-1: never, as in a list written before they were kept).
    QString key;
    qint64 fileBytes = -1;
    qint64 fileModifiedMs = -1;
};
