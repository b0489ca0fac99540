/*
 * Sets and reads the LEDs of the cards, reads the record button, and converts between a colour and
 * its brightness. A KIV_DEVICE_LED is first turned into the model's own number by kLedCodes, with
 * the product choosing the column, and then cast to the LED type of the controller that receives
 * it. The RT62 also has a second path that takes its native LED value with colour and speed and
 * skips the table. Device access goes through a KivDeviceSession, while the convert methods touch
 * no hardware.
 */
#include "devices/KivDeviceController.h"

#include "devices/KivDeviceSession.h"
#include "devices/KivDeviceStatesReader.h"

#include "device/controllers/KivGstRD4XDeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/KivGstRT60BDeviceController.h"
#include "device/controllers/KivGstRT61DeviceController.h"
#include "device/controllers/states/KivGstRD4XStates.h"

#include <QDebug>

#include <type_traits>

namespace {

// The values index the columns of kLedCodes, so the two must change together.
enum LedColumn { kSharedColumn = 0, kRT60BColumn = 1, kRT62Column = 2 };

// KIV_DEVICE_LED to the model's LED code: RD47, RD48, RM22 and RT61 share the first column;
// the last row serves every value outside 0 to 9.
constexpr int kLedCodes[][3] = {
    {2, 2, 12}, {2, 2, 5}, {3, 3, 2}, {10, 10, 3}, {9, 9, 1}, {4, 4, 6},
    {1, 4, 6},  {9, 9, 1}, {5, 5, 7}, {5, 5, 7},   {1, 4, 6},
};
// Taken from the table so that the range check in ledCode follows its size. The catch-all row has
// to stay last: a new LED's row goes just before it.
constexpr int kLedRows = int(sizeof(kLedCodes) / sizeof(kLedCodes[0]));

// With 11 rows, the values 0 to 9 select their own row and the rest fall to row 10. For example,
// led 3 gives 10 in the shared column and 3 in the RT62 column, while led 10 or -1 reads row 10
// and gives 1 and 6.
int ledCode(KIV_DEVICE_LED led, LedColumn column)
{
    const int row = (int(led) >= 0 && int(led) < kLedRows - 1) ? int(led) : kLedRows - 1;
    return kLedCodes[row][column];
}

// Products without a column of their own fall back to the shared one, so a new model with
// different codes needs both a column and a branch here.
LedColumn ledColumnOf(KivGstDevice::PRODUCT product)
{
    if (product == KivGstDevice::PRODUCT_RT62)
        return kRT62Column;
    if (product == KivGstDevice::PRODUCT_RT60B)
        return kRT60BColumn;
    return kSharedColumn;
}

} // namespace

int KivDeviceController::convertRD4XDeviceLed(KIV_DEVICE_LED led)
{
    return ledCode(led, kSharedColumn);
}

int KivDeviceController::convertRM22DeviceLed(KIV_DEVICE_LED led)
{
    return ledCode(led, kSharedColumn);
}

int KivDeviceController::convertRT61DeviceLed(KIV_DEVICE_LED led)
{
    return ledCode(led, kSharedColumn);
}

int KivDeviceController::convertRT60BDeviceLed(KIV_DEVICE_LED led)
{
    return ledCode(led, kRT60BColumn);
}

int KivDeviceController::convertRT62DeviceLed(KIV_DEVICE_LED led)
{
    return ledCode(led, kRT62Column);
}

bool KivDeviceController::setDeviceLed(QString path, KivGstDevice::PRODUCT product, KIV_DEVICE_LED led)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportDeviceLed(path, product)))
        return false;
    // The code is settled by product before the call, so the lambda has nothing model-specific
    // left but the cast.
    const int code = ledCode(led, ledColumnOf(product));
    if (product == KivGstDevice::PRODUCT_RT62)
        qDebug() << Q_FUNC_INFO << "set LED light:" << code;
    const bool result = session.call<KivGstRT62DeviceController, KivGstRM22DeviceController,
                                     KivGstRT61DeviceController, KivGstRD4XDeviceController,
                                     KivGstRT60BDeviceController>([code](auto* model) {
        using Model = std::remove_pointer_t<decltype(model)>;
        // Each controller class declares its own LED type, so the cast target is taken from the
        // class the lambda is instantiated for. A listed class must therefore have both a nested
        // LED and a setLed that accepts it.
        return model->setLed(static_cast<typename Model::LED>(code));
    });
    if (!result)
        qDebug() << Q_FUNC_INFO << "set LED light failed!";
    return result;
}

// The LED value is already the RT62's own here and must not pass through kLedCodes, which is why
// the product is compared directly and no other model is accepted.
bool KivDeviceController::setDeviceLed(QString path, KivGstDevice::PRODUCT product,
                                       KivGstRT62DeviceController::LED led, int red, int green, int blue, int speed)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, product == KivGstDevice::PRODUCT_RT62))
        return false;
    const bool result = session.call<KivGstRT62DeviceController>(
        [&](KivGstRT62DeviceController* rt62) { return rt62->setLed(led, red, green, blue, speed); });
    if (!result)
        qDebug() << Q_FUNC_INFO << "set LED light failed!";
    return result;
}

// The five outputs are handed straight to getStartUpLed, so a refused open leaves them as the
// caller set them.
bool KivDeviceController::getDeviceLedStartUpStatus(QString path, KivGstDevice::PRODUCT product,
                                                    KivGstRT62DeviceController::LED& led, int& red, int& green,
                                                    int& blue, int& speed)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, product == KivGstDevice::PRODUCT_RT62, KivDeviceSession::Gate::Quiet))
        return false;
    return session.call<KivGstRT62DeviceController>(
        [&](KivGstRT62DeviceController* rt62) { return rt62->getStartUpLed(led, red, green, blue, speed); });
}

bool KivDeviceController::getRecordButtonState(QString path, KivGstDevice::PRODUCT product, bool& clicked,
                                               bool& keepPressed)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportRecordButton(path, product)))
        return false;
    bool result = false;
    const std::unique_ptr<KivGstDeviceStates> states = KivDeviceStatesReader::read(session.controller(), product, result);
    auto* rd4x = static_cast<KivGstRD4XStates*>(states.get());
    clicked = rd4x->isRecordButtonClicked();
    keepPressed = rd4x->isRecordButtonKeepingPressed();
    if (!result)
        qDebug() << Q_FUNC_INFO << "get device button state failed!";
    return result;
}

bool KivDeviceController::convertColorToBrightness(QColor color, int& brightness)
{
    int hue = 0;
    int saturation = 0;
    // Brightness is the value part of HSV, which is the largest of red, green and blue: (200, 100,
    // 50) gives 200. Hue and saturation are dropped, so the colour cannot be rebuilt from the
    // brightness alone.
    color.getHsv(&hue, &saturation, &brightness);
    return true;
}

// Keeps hue and saturation, replaces the value part and makes the result opaque. For example,
// (200, 100, 0) with brightness 100 becomes about (100, 50, 0). A grey has hue -1, which setHsv
// accepts, so it stays grey. A brightness outside 0 to 255 is rejected by setHsv and yields an
// invalid colour.
QColor KivDeviceController::convertBrightnessToColor(QColor color, int brightness)
{
    int hue = 0;
    int saturation = 0;
    int value = 0;
    color.getHsv(&hue, &saturation, &value);
    QColor result;
    result.setHsv(hue, saturation, brightness, 255);
    return result;
}
