#pragma once

#include <QMetaType>
#include <QString>

// What the device monitor knows of one capture or playback device. A plain value: the monitor
// fills it, keeps it in its lists and hands out copies.
class KivGstDevice {
public:
    enum TYPE {
        TYPE_VIDEO_SOURCE = 0,
        TYPE_AUDIO_SOURCE = 1,
        TYPE_AUDIO_SINK = 2,
    };

    // The analog inputs of a device with selectable inputs.
    enum INPUT_SOURCE {
        INPUT_SOURCE_COMPOSITE = 0,
        INPUT_SOURCE_SVIDEO = 1,
    };

    // The maker's model of a device; PRODUCT_NONE for every other device.
    enum PRODUCT {
        PRODUCT_NONE = 0,
        PRODUCT_RT62 = 1,
        PRODUCT_RM22 = 2,
        PRODUCT_RT61 = 3,
        PRODUCT_RD48 = 4,
        PRODUCT_RD47 = 5,
        PRODUCT_LB25 = 6,
        PRODUCT_LB24 = 7,
        PRODUCT_SC72 = 8,
        PRODUCT_SC54 = 9,
        PRODUCT_SC52 = 10,
        PRODUCT_WN09 = 11,
        PRODUCT_MK08 = 12,
        PRODUCT_WC16 = 13,
        PRODUCT_WC15 = 14,
        PRODUCT_WC07 = 15,
        PRODUCT_SC74 = 16,
        PRODUCT_VIRTUAL_AUDIO = 17,
        PRODUCT_VIRTUAL_CAMERA = 18,
        PRODUCT_SC52E = 19,
        PRODUCT_SC56 = 20,
        PRODUCT_LB27 = 21,
        PRODUCT_SC54F_L = 22,
        PRODUCT_SC54F_R = 23,
        PRODUCT_SC76 = 24,
        PRODUCT_RT60B = 25,
    };

    KivGstDevice() = default;
    virtual ~KivGstDevice();
    // Copies only: the base record has no move of its own, so a moved record keeps its texts.
    KivGstDevice(const KivGstDevice&) = default;
    KivGstDevice& operator=(const KivGstDevice&) = default;

    QString getPath() const { return path; }

    // Whether the device can be opened now; the result says whether that could be found out.
    virtual bool checkDeviceAvailablibity(bool& available);

    QString name;
    TYPE type = TYPE_VIDEO_SOURCE;
    PRODUCT product = PRODUCT_NONE;
    // The key of every lookup by id and of change detection.
    QString id;
    bool builtIn = false;
    bool isVirtual = false;
    // Set only for the engine's own virtual camera and virtual audio device.
    QString mappingId;
    // Shared by the video and the audio half of one physical device.
    QString masterId;
    // The text by which the application names the device when it opens it.
    QString path;
    // "&&"-separated decimal fields that the graphs and controllers parse to open the device.
    QString descriptorPath;
    int vid = -1;
    int pid = -1;
    QString serialNumber;
};

Q_DECLARE_METATYPE(KivGstDevice::TYPE)
