#pragma once

#include <QMetaType>
#include <QString>

// The record of one produced file, handed to the recordings library.
struct PostEditingVideoInfo {
    QString name;
    QString format;
    QString resolution;
    QString videoBitrate;
    QString fps;
    int length = 0;     // seconds
    qint64 size = 0;    // bytes
    QString category;
    QString path;       // absolute folder followed by "/"
};

Q_DECLARE_METATYPE(PostEditingVideoInfo)
