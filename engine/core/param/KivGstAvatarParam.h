#pragma once

#include <QColor>
#include <QString>

// The picture that the avatar effect of a capture source shows, on an optional background colour.
class KivGstAvatarParam {
public:
    explicit KivGstAvatarParam(const QString& path)
        : avatarPath(path)
    {
    }
    KivGstAvatarParam(const QString& path, QColor color)
        : avatarPath(path)
        , backgroundColor(color)
        , hasBackgroundColor(true)
    {
    }
    KivGstAvatarParam(const KivGstAvatarParam&) = default;
    KivGstAvatarParam& operator=(const KivGstAvatarParam&) = default;

    QString avatarPath;
    QColor backgroundColor;
    bool hasBackgroundColor = false;
};
