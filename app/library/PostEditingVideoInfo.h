#pragma once

// The record of one file that post-editing wrote, as the library takes it in. Post-editing owns
// the type; until its header is part of the build, the library declares the same record here.
#if __has_include("postediting/PostEditingTypes.h")
#include "postediting/PostEditingTypes.h"
#else
#include <QMetaType>
#include <QString>

struct PostEditingVideoInfo {
    QString name;
    QString format;
    QString resolution;
    QString videoBitrate;
    QString fps;
    int length = 0;  // seconds
    qint64 size = 0; // bytes
    QString category;
    QString path; // absolute folder followed by "/"
};

Q_DECLARE_METATYPE(PostEditingVideoInfo)
#endif
