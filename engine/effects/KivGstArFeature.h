#pragma once

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

namespace ZuririVEV {

enum AVATAR_THUMBNAIL_TYPE {
    AVATAR_THUMBNAIL_TYPE_HEAD = 0,
    AVATAR_THUMBNAIL_TYPE_BODY = 1,
};

enum KIV_MOUSE_EVENT {
    KIV_MOUSE_EVENT_MOVE = 0,
    KIV_MOUSE_EVENT_PRESS = 1,
    KIV_MOUSE_EVENT_RELEASE = 2,
};

// The augmented-reality avatar feature, which this build does not have: every request is refused.
class KivGstArFeature : public QObject {
    Q_OBJECT
public:
    // The process's one object, created on first use and kept until the process ends.
    static KivGstArFeature* instance();

    bool enableAr(const QString& path);
    bool enableAr(const QString& path, unsigned int frameRate, const QSize& size, int output);
    bool disableAr();
    bool isArFeatureEnabled();
    bool getAvatarThumbnail(const QString& modelPath, AVATAR_THUMBNAIL_TYPE type, QSize size);
    bool resizeAvatarWindow(QSize size, int scale);
    bool enableAvatarWindowMouseEvent(bool enable);

Q_SIGNALS:
    void getAvatarThumbnailStatus(bool success, QSize size, QByteArray thumbnail);
    void avatarWindowMouseEvent(ZuririVEV::KIV_MOUSE_EVENT event, QPoint position);

private:
    KivGstArFeature() = default;
};

} // namespace ZuririVEV
