/*
 * Shows a capture device's input signal as text and has an RT61's lists refilled when that signal
 * changes. Signal reports enter through report(), which sets label visibility, compares the signal
 * with the last one remembered and then writes the text. Nothing happens until the services are
 * set.
 */
#include "capture/devices/dialogs/DeviceSignalStatus.h"

#include "devices/KivDeviceController.h"

#include <QCoreApplication>
#include <QLabel>

DeviceSignalStatus::DeviceSignalStatus(QLabel* title, QLabel* text, const char* context)
    : mTitle(title)
    , mText(text)
    , mContext(context)
{
}

void DeviceSignalStatus::forgetLastSignal()
{
    // -1 marks that no signal has been seen, so the next locked one counts as the first.
    mLastWidth = mLastHeight = mLastFrameRate = -1;
}

void DeviceSignalStatus::showNoSignal()
{
    mText->setText(QCoreApplication::translate(mContext, "LAB_NO_SIGNAL"));
    mText->setStyleSheet(QStringLiteral("color:rgb(255, 0, 0)"));
}

void DeviceSignalStatus::report(const KivGstVideoDevice& device, int product, bool locked, int width, int height,
                                int frameRate, bool listsEmpty, const Refill& refill)
{
    if (!mServices)
        return;
    const auto model = KivGstDevice::PRODUCT(product);
    const bool queried = mServices->facade().isSupportGettingInputSignal(device.getPath(), model);
    mTitle->setVisible(queried);
    mText->setVisible(queried);
    // The last signal is not forgotten here, so the same signal returning after a loss does not
    // refill the lists.
    if (!locked) {
        if (queried)
            showNoSignal();
        return;
    }
    const bool changed = width != mLastWidth || height != mLastHeight || frameRate != mLastFrameRate;
    if (model == KivGstDevice::PRODUCT_RT61 && changed) {
        const bool first = mLastWidth == -1 || mLastHeight == -1 || mLastFrameRate == -1;
        // Stored before the refill, so a report of the same signal arriving during it counts as
        // unchanged.
        mLastWidth = width;
        mLastHeight = height;
        mLastFrameRate = frameRate;
        // Lists left empty for want of a signal are built from the first signal that comes.
        if (!first || listsEmpty)
            refill(width, height, frameRate);
    }
    showSignalText(device, model, width, height, frameRate);
    mText->setStyleSheet(QStringLiteral("color:rgb(255, 215, 0)"));
}

void DeviceSignalStatus::showSignalText(const KivGstVideoDevice& device, KivGstDevice::PRODUCT product, int width,
                                        int height, int frameRate)
{
    KivDeviceController& facade = mServices->facade();
    // Six significant digits without trailing zeros: 5994 gives 59.94 and 6000 gives 60.
    const QString rate = QString::number(frameRate / 100.0, 'g', 6);
    if (!facade.isSupportHDRInfo(device.getPath(), product)) {
        mText->setText(QStringLiteral("%1 X %2  %3FPS").arg(width).arg(height).arg(rate));
        return;
    }
    // Zeroed first; zeros left in place would read as SDR with the lowest depth.
    KivGstDeviceStates::DYNAMIC_RANGE range{};
    KivGstDeviceStates::COLOR_DEPTH depth{};
    mServices->readHdrInfo(device, product, range, depth);
    // Depth 1 means 10 bit and 0 means 8 bit, left blank on the RT62; other values show as 12 bit.
    QString depthText = QStringLiteral("12 bit");
    if (int(depth) == 1)
        depthText = QStringLiteral("10 bit");
    else if (int(depth) == 0)
        depthText = product == KivGstDevice::PRODUCT_RT62 ? QString() : QStringLiteral("8 bit");
    // An unknown range or a missing width keeps the previous text.
    if (width < 1 || (int(range) != 0 && int(range) != 1))
        return;
    const QString pattern =
        int(range) == 1 ? QStringLiteral("%1 X %2 HDR %3 %4FPS") : QStringLiteral("%1 X %2 SDR %3 %4FPS");
    // Gives, for example, "3840 X 2160 HDR 10 bit 60FPS".
    mText->setText(pattern.arg(width).arg(height).arg(depthText, rate));
}
