#pragma once

#include "capture/devices/dialogs/DeviceDialogServices.h"

#include <QMap>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QWidget;

// The colour page and the analog-input choice of a device dialog: loads them from a device, writes
// each change straight to the device, and on Cancel puts back what it read, device by device.
class DeviceColorControls {
public:
    enum Picture { Brightness = 0, Contrast = 1, Saturation = 2, Hue = 3, PictureCount = 4 };

    struct Widgets {
        std::array<QSlider*, PictureCount> sliders{};
        std::array<QLabel*, PictureCount> values{};
        QPushButton* restore = nullptr;
        QRadioButton* autoRange = nullptr;
        QRadioButton* standardRange = nullptr;
        QRadioButton* fullRange = nullptr;
        QWidget* rangePanel = nullptr;
        QWidget* separator = nullptr;
        QWidget* adjustmentPanel = nullptr;
        QRadioButton* sVideo = nullptr;
        QRadioButton* composite = nullptr;
        QTabWidget* tabs = nullptr;
        QWidget* colorPage = nullptr;
    };

    // The colour page stands at colorTabIndex with colorTabTitle when it is put back.
    DeviceColorControls(const Widgets& widgets, int colorTabIndex, QString colorTabTitle);

    void setServices(DeviceDialogServices* services) { mServices = services; }

    // Shows the device's values and remembers the first ones read from it for Cancel.
    void load(const KivGstVideoDevice& device);
    void setColorRange(const KivGstVideoDevice& device, DeviceDialogServices::COLOR_RANGE_FORMULA formula);
    void resetColorRange(const KivGstVideoDevice& device);
    void writePicture(const KivGstVideoDevice& device, Picture picture, int value);
    void restorePictureDefaults(const KivGstVideoDevice& device);
    void setInputSource(const KivGstVideoDevice& device, KivGstDevice::INPUT_SOURCE input);
    // Enables each slider its device offers, the restore button when it offers any.
    void enablePictureControls(const KivGstVideoDevice& device);
    // Writes back, to each device read, the values read from it; nothing that was never read.
    void writeBack();

    bool hasRemembered(const QString& deviceId) const { return mRemembered.contains(deviceId); }

private:
    struct Remembered {
        KivGstVideoDevice device;
        std::array<std::optional<int>, PictureCount> pictures;
        std::optional<int> colorRange;
        std::optional<KivGstDevice::INPUT_SOURCE> input;
    };

    void loadInputSource(const KivGstVideoDevice& device, Remembered& remembered);
    // False when the device has neither colour feature: the page is then taken out.
    bool placeColorPage(bool adjustment, bool range);
    void loadPictures(const KivGstVideoDevice& device, Remembered& remembered);
    void loadColorRange(const KivGstVideoDevice& device, Remembered& remembered);

    Widgets mWidgets;
    int mColorTabIndex;
    QString mColorTabTitle;
    DeviceDialogServices* mServices = nullptr;
    QMap<QString, Remembered> mRemembered;
};
