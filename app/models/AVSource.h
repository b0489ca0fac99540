#pragma once

#include "core/types/KivGstTypes.h"
#include "core/param/KivGstOverlayParam.h"

#include <QColor>
#include <QMetaType>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// One source of the capture page's canvas: what it is, where it sits, how it is cut, turned and
// drawn, and its audio, effect and screen-capture settings. A plain value, copied freely.
class AVSource {
public:
    enum SourceType {
        NONE_SOURCE = 0,
        VIDEO_DEVICE = 1,
        AUDIO_DEVICE = 2,
        TEXT = 3,
        IMAGE = 4,
        FILM = 5,
        SCREEN_CAPTURE = 6,
        CHAT_ROOM = 7,
    };
    enum AudioSourceSubtype { AUDIO_SUBTYPE_NONE = 0, AUDIO_SUBTYPE_INTERNAL = 1, AUDIO_SUBTYPE_EXTERNAL = 2 };
    // 4 x rotation + flip, the picture rotated first and then flipped; all 16 values are states.
    enum RotateFlip : int { ROTATE_FLIP_FIRST = 0, ROTATE_FLIP_LAST = 15 };
    enum RotateFlipAction : int { ROTATE_RIGHT = 0, ROTATE_LEFT = 1, FLIP_HORIZONTALLY = 2, FLIP_VERTICALLY = 3 };
    enum SOFTWARE_CAPTURE_MODE { CAPTURE_FULL_SCREEN = 0, CAPTURE_WINDOW = 1 };

    AVSource();

    static RotateFlip changeRotateFlip(RotateFlip state, RotateFlipAction action);
    static void convertRotateFlip(RotateFlip state, KivGstOverlayParam::SOURCE_ROTATE& rotate,
                                  KivGstOverlayParam::SOURCE_FLIP& flip);
    // Crop margins (left, top, right, bottom carried by the rectangle's edges) of the source's own
    // orientation, as seen on the canvas.
    static QRect convertCropRect(QRect margins, KivGstOverlayParam::SOURCE_ROTATE rotate,
                                 KivGstOverlayParam::SOURCE_FLIP flip);
    // The reverse: margins seen on the canvas, back in the source's own orientation.
    static QRect resetRotateFlip(QRect margins, RotateFlip state);
    // Drops the crop and widens the canvas rectangle to show the whole picture of this size.
    void resetCrop(QSize size);

    int type = NONE_SOURCE;
    AudioSourceSubtype audioSubtype = AUDIO_SUBTYPE_NONE;
    qint64 createdTime = 0;
    int srcId = -1;
    int zOrder = -1;
    QString title;
    int deviceState = 0;
    QString deviceId;
    QString masterDeviceId;
    QString filePath;
    QString text;
    int deviceSourceWidth = 1920;
    int deviceSourceHeight = 1080;
    int deviceSourceFpsD = 83333;
    int deviceSourceFpsN = 5000000;
    int deviceSourceFormat = VIDEO_FORMAT_NV12;
    int x = 100;
    int y = 100;
    int width = 640;
    int height = 360;
    bool keepAspectRatio = true;
    int transparency = 0;
    int cropLeft = 0;
    int cropRight = 0;
    int cropTop = 0;
    int cropBottom = 0;
    RotateFlip rotateFlip = ROTATE_FLIP_FIRST;
    QString textFamily;
    uint fontSize = 48;
    uint textColor = 0xFFFFFFFF;
    bool useOutline = true;
    uint outlineColor = 0xFF000000;
    uint outlineWidth = 2;
    bool isBorder = false;
    bool isItalic = false;
    int textAlignH = 0;
    int textAlignV = 0;
    int playbackMode = 1;
    bool isPlaybackAtLoading = false;
    bool isMediaReady = false;
    bool isKeyingEffects = false;
    QColor backgroundColor = QColor(0, 177, 64);
    int smoothRange = 0;
    int similarity = 0;
    int colorSpill = 0;
    int volume = 80;
    int isMute = 0;
    int audioDelay = 0;
    bool isAutomaticAdd = true;
    bool isMonitor = true;
    int audioSampleRate = -1;
    int audioFormat = -1;
    int inputSampleRate = -1;
    int audioChannels = -1;
    int faceEffectPerformance = -1;
    int faceEffectType = 0;
    bool faceEffectIsEnable = true;
    bool filterIsEnable = false;
    int filterSofteningSkinValue = 50;
    int filterWhiteningValue = 0;
    int screenCaptureMode = CAPTURE_FULL_SCREEN;
    bool screenCaptureIsHideApp = true;
    QString screenCaptureOwner;
    QString screenCaptureName;
    int screenCaptureFullId = 0;
    QString screenCaptureFullName;
    int screenCaptureFullWidth = 0;
    int screenCaptureFullHeight = 0;
    bool screenCaptureKeepPosition = false;
    // On a Wayland desktop: the token with which the desktop starts the same screen share again
    // without its picker; empty for a monitor or window of X11.
    QString screenCaptureRestoreToken;
    // The live screen share the record's source reads (ScreenShares); 0 for none. Not stored.
    int screenShareKey = 0;
    int chatRoomThemeIndex = 0;
    QString chatRoomCssData;
    // The page that a chat-room source shows; owned by the capture page.
    QWidget* widget = nullptr;
};

Q_DECLARE_METATYPE(AVSource)
