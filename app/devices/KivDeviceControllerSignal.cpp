/*
 * Reads the input signal of a card, derives the yuvFullToLimited flag from it, and switches the
 * hardware HDR to SDR conversion. getInputSignal reads a states record through the open session,
 * copies it to the caller's references and, when a signal is present, hands the same controller
 * and record to setYuvFullToLimited. That method combines the input colour space with the card's
 * colour range and looks the pair up in kFullToLimited. The flag is a member that outlives the
 * call, so the order in which it is cleared and set matters.
 */
#include "devices/KivDeviceController.h"

#include "devices/KivDeviceProducts.h"
#include "devices/KivDeviceSession.h"
#include "devices/KivDeviceStatesReader.h"

#include "device/controllers/KivGstRD4XDeviceController.h"
#include "device/controllers/KivGstRM22DeviceController.h"
#include "device/controllers/KivGstRT61DeviceController.h"
#include "device/controllers/states/KivGstRD4XStates.h"
#include "device/controllers/states/KivGstRM22States.h"
#include "device/controllers/states/KivGstRT60BStates.h"
#include "device/controllers/states/KivGstRT62States.h"

#include <QDebug>

#include <optional>

namespace {

// The full-to-limited rule: per input colour-space code and card colour range, the flag for the
// RM22 and for the RD47/RD48; nullopt leaves the flag as it is.
struct FullToLimitedRow {
    int code;
    int range;
    std::optional<bool> rm22;
    std::optional<bool> rd4x;
};

// Code 1 with COLOR_RANGE_FORMULA_2, for example, sets the flag on the RM22 but leaves it alone on
// the RD47 and RD48. Code 0 with COLOR_RANGE_FORMULA_1 has no row, so it changes nothing on
// either.
const FullToLimitedRow kFullToLimited[] = {
    {1, KivGstKivDeviceController::COLOR_RANGE_FORMULA_0, true, true},
    {1, KivGstKivDeviceController::COLOR_RANGE_FORMULA_2, true, std::nullopt},
    {1, KivGstKivDeviceController::COLOR_RANGE_FORMULA_1, false, false},
    {0, KivGstKivDeviceController::COLOR_RANGE_FORMULA_0, true, true},
};

// The first matching row wins, so a code and range pair should appear once. An empty result means
// either that no row matched or that the row leaves this model alone; the caller treats both
// alike.
std::optional<bool> fullToLimited(bool rm22, int code, int range)
{
    for (const FullToLimitedRow& row : kFullToLimited) {
        if (row.code == code && row.range == range)
            return rm22 ? row.rm22 : row.rd4x;
    }
    return std::nullopt;
}

// The input colour-space code of the model's record; -1 when the record is of another class.
int inputColorSpace(KivGstDeviceStates* states)
{
    if (auto* rm22 = dynamic_cast<KivGstRM22States*>(states))
        return rm22->getInputColorSpace();
    if (auto* rd4x = dynamic_cast<KivGstRD4XStates*>(states))
        return rd4x->getInputColorSpace();
    // No row of kFullToLimited has code -1, so an unknown record leaves the flag unchanged.
    return -1;
}

// The card's colour range read through the open controller; nullopt when it cannot be read.
std::optional<int> readColorRange(KivGstDeviceController* controller)
{
    // The start value is never returned as a reading: if neither cast matches or the read fails,
    // the result is nullopt.
    KivGstKivDeviceController::COLOR_RANGE_FORMULA range = KivGstKivDeviceController::COLOR_RANGE_FORMULA_1;
    bool read = false;
    if (auto* rm22 = dynamic_cast<KivGstRM22DeviceController*>(controller))
        read = rm22->getColorRange(range);
    else if (auto* rd4x = dynamic_cast<KivGstRD4XDeviceController*>(controller))
        read = rd4x->getColorRange(range);
    if (!read)
        return std::nullopt;
    return int(range);
}

} // namespace

bool KivDeviceController::getInputSignal(QString path, KivGstDevice::PRODUCT product, bool& locked, int& width,
                                         int& height, bool& progressive, int& framerate, int& sampleRate,
                                         int& channels, bool& hdcp, KivGstDeviceStates::VRR_TYPE& vrr)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    // Checked before the flag is touched, so a call that did not get the lock cannot clear what
    // another call has set.
    if (!session.isLocked())
        return false;
    // Cleared before open, so that a refused open or a failed read does not leave the flag of an
    // earlier signal standing.
    yuvFullToLimited = false;
    if (!session.open(path, product, isSupportGettingInputSignal(path, product)))
        return false;
    bool read = false;
    const std::unique_ptr<KivGstDeviceStates> states = KivDeviceStatesReader::read(session.controller(), product, read);
    if (!read) {
        // Some products may have no failure text, and a null pointer must not be streamed as a
        // string, so the signature is then logged alone.
        if (const char* failure = KivDeviceStatesReader::failureText(product))
            qCritical() << Q_FUNC_INFO << failure;
        else
            qCritical() << Q_FUNC_INFO;
        return false;
    }
    locked = states->isLocked();
    width = states->getWidth();
    height = states->getHeight();
    progressive = states->isProgressive();
    framerate = states->getFramerate();
    // Sample rate, channels and HDCP are written for an RT62 record alone, and the VRR type below
    // for an RT60B record. For other models these references keep the caller's values, so they
    // need sensible values before the call.
    if (auto* rt62 = dynamic_cast<KivGstRT62States*>(states.get())) {
        sampleRate = rt62->getSampleRate();
        channels = rt62->getChannels();
        hdcp = rt62->isHdcp();
    }
    if (auto* rt60b = dynamic_cast<KivGstRT60BStates*>(states.get()))
        vrr = rt60b->getVrrType();
    // Without a signal the colour range is not read and the flag stays cleared.
    if (isSupportYuvFullToLimited(product) && width >= 1 && height >= 1 && framerate >= 1)
        setYuvFullToLimited(session.controller(), product, states.get());
    return true;
}

// Opens no session of its own: the controller has to come from one that is still open, and the
// states record from the same device.
void KivDeviceController::setYuvFullToLimited(KivGstDeviceController* controller, KivGstDevice::PRODUCT product,
                                              KivGstDeviceStates* states)
{
    if (!isSupportYuvFullToLimited(product)) {
        qWarning() << Q_FUNC_INFO << "not support product:" << int(product);
        return;
    }
    const std::optional<int> range = readColorRange(controller);
    if (!range) {
        // No range to judge by: the flag keeps its value.
        qDebug() << Q_FUNC_INFO << "get color range failed!";
        return;
    }
    // The first argument chooses the table column, so a supported product other than the RM22 is
    // judged by the RD4X column.
    const std::optional<bool> flag =
        fullToLimited(product == KivGstDevice::PRODUCT_RM22, inputColorSpace(states), *range);
    // An empty result must not be turned into false. In getInputSignal the flag was cleared
    // beforehand, so there "unchanged" ends as false.
    if (flag)
        yuvFullToLimited = *flag;
}

bool KivDeviceController::getHdrToSdrHwConvertionMode(QString path, KivGstDevice::PRODUCT product, bool& on)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportHdrToSdrHwConvertionMode(path, product)))
        return false;
    // Both classes are served by one generic lambda, so each needs a getHdrToSdrHwConvertionMode
    // that takes a bool reference.
    const bool result = session.call<KivGstRT61DeviceController, KivGstRT62DeviceController>(
        [&on](auto* model) { return model->getHdrToSdrHwConvertionMode(on); });
    if (!result)
        qDebug() << Q_FUNC_INFO << "get HDR to SDR HW Convertion Mode failed!";
    return result;
}

bool KivDeviceController::setHdrToSdrHwConvertionMode(QString path, KivGstDevice::PRODUCT product, bool on)
{
    KivDeviceSession session(*this, Q_FUNC_INFO);
    if (!session.open(path, product, isSupportHdrToSdrHwConvertionMode(path, product)))
        return false;
    const bool result = session.call<KivGstRT61DeviceController, KivGstRT62DeviceController>(
        [on](auto* model) { return model->setHdrToSdrHwConvertionMode(on); });
    if (!result)
        qDebug() << Q_FUNC_INFO;
    return result;
}
