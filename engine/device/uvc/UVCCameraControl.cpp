#include "device/uvc/UVCCameraControl.h"

#include "core/logging/KivGstLog.h"
#include "device/uvc/UvcDescriptors.h"
#include "device/uvc/UvcTransportFactory.h"

#include <cstring>

#define KIV_LOG_MODULE "UVCCameraControl"

namespace {
const char kTerminalKey[] = "UVC_INPUT_TERMINAL_ID";
const char kProcessingUnitKey[] = "UVC_PROCESSING_UNIT_ID";
const char kExtensionUnitKey[] = "UVC_EXTENSION_UNIT_ID";

const UvcControlRow kRows[] = {
    {1, kTerminalKey, 0x02, 1, 0, 1},        // 0 auto-exposure mode
    {1, kTerminalKey, 0x04, 4, 0, 4},        // 1 exposure time, absolute
    {2, kProcessingUnitKey, 0x02, 2, 0, 2},  // 2 brightness
    {2, kProcessingUnitKey, 0x03, 2, 0, 2},  // 3 contrast
    {2, kProcessingUnitKey, 0x04, 2, 0, 2},  // 4 gain
    {2, kProcessingUnitKey, 0x06, 2, 0, 2},  // 5 hue
    {2, kProcessingUnitKey, 0x10, 1, 0, 1},  // 6 hue, auto
    {2, kProcessingUnitKey, 0x07, 2, 0, 2},  // 7 saturation
    {2, kProcessingUnitKey, 0x08, 2, 0, 2},  // 8 sharpness
    {2, kProcessingUnitKey, 0x0A, 2, 0, 2},  // 9 white balance temperature
    {2, kProcessingUnitKey, 0x0B, 1, 0, 1},  // 10 white balance temperature, auto
    {2, kProcessingUnitKey, 0x09, 2, 0, 2},  // 11 gamma
    {2, kProcessingUnitKey, 0x01, 2, 0, 2},  // 12 backlight compensation
    {2, kProcessingUnitKey, 0x05, 1, 0, 1},  // 13 power-line frequency
    {3, kExtensionUnitKey, 0x0A, 4, 0, 4},   // 14 vendor extension data
    {1, kTerminalKey, 0x08, 1, 0, 1},        // 15 focus, auto
    {1, kTerminalKey, 0x06, 2, 0, 2},        // 16 focus, absolute
    {1, kTerminalKey, 0x03, 1, 0, 1},        // 17 auto-exposure priority
    {1, kTerminalKey, 0x0B, 2, 0, 2},        // 18 zoom, absolute
    {1, kTerminalKey, 0x0D, 8, 0, 4},        // 19 pan
    {1, kTerminalKey, 0x0D, 8, 4, 4},        // 20 tilt
};

// How a control's current value is read and written.
enum class ValueKind { Unsigned8, Switch, Signed16, Unsigned16, Signed32, PanTiltHalf };

struct ControlEntry {
    int row;
    int bit;
    ValueKind kind;
};

// Indexed by UVC_CONTROL.
const ControlEntry kControls[] = {
    {2, 0, ValueKind::Signed16},     // brightness
    {3, 1, ValueKind::Signed16},     // contrast
    {7, 3, ValueKind::Unsigned16},   // saturation
    {5, 2, ValueKind::Signed16},     // hue
    {6, 11, ValueKind::Switch},      // auto hue
    {11, 5, ValueKind::Unsigned16},  // gamma
    {8, 4, ValueKind::Unsigned16},   // sharpness
    {9, 6, ValueKind::Unsigned16},   // white balance
    {10, 12, ValueKind::Switch},     // auto white balance
    {12, 8, ValueKind::Unsigned16},  // backlight compensation
    {1, 3, ValueKind::Signed32},     // exposure
    {0, 1, ValueKind::Unsigned8},    // auto exposure
    {13, 10, ValueKind::Unsigned8},  // power-line frequency
    {16, 5, ValueKind::Unsigned16},  // focus
    {15, 17, ValueKind::Unsigned8},  // auto focus
    {17, 2, ValueKind::Unsigned8},   // auto-exposure priority
    {4, 9, ValueKind::Signed16},     // gain
    {18, 9, ValueKind::Signed16},    // zoom
    {19, 11, ValueKind::PanTiltHalf},// pan
    {20, 11, ValueKind::PanTiltHalf},// tilt
};
constexpr int kControlCount = sizeof(kControls) / sizeof(kControls[0]);

const ControlEntry* entryOf(int control)
{
    return control >= 0 && control < kControlCount ? &kControls[control] : nullptr;
}

long long readLittleEndian(const unsigned char* data, int length, bool signExtend)
{
    unsigned long long value = 0;
    for (int i = 0; i < length; ++i)
        value |= static_cast<unsigned long long>(data[i]) << (8 * i);
    if (signExtend && length < 4 && (data[length - 1] & 0x80))
        value |= ~0ULL << (8 * length);
    if (length == 4)
        return static_cast<int32_t>(value);
    return static_cast<long long>(value);
}

void writeLittleEndian(unsigned char* data, int length, long long value)
{
    for (int i = 0; i < length; ++i)
        data[i] = static_cast<unsigned char>((static_cast<unsigned long long>(value) >> (8 * i)) & 0xFF);
}

std::unique_ptr<UVCCameraControl> wrap(std::unique_ptr<UvcTransport> transport)
{
    if (!transport)
        return nullptr;
    return std::make_unique<UVCCameraControl>(std::move(transport));
}
} // namespace

std::unique_ptr<UVCCameraControl> UVCCameraControl::initWithLocationID(unsigned int locationId)
{
    std::unique_ptr<UvcTransport> transport = UvcTransportFactory::instance().openLocation(locationId);
    if (transport)
        transport->shareDeviceLock(QStringLiteral("location:%1").arg(locationId, 8, 16, QLatin1Char('0')));
    return wrap(std::move(transport));
}

std::unique_ptr<UVCCameraControl> UVCCameraControl::initWithVendorID(long vendorId, long productId)
{
    std::unique_ptr<UvcTransport> transport =
        UvcTransportFactory::instance().openVendorProduct(static_cast<int>(vendorId), static_cast<int>(productId));
    if (transport)
        transport->shareDeviceLock(QStringLiteral("usb:%1:%2").arg(vendorId, 4, 16, QLatin1Char('0')).arg(productId, 4, 16, QLatin1Char('0')));
    return wrap(std::move(transport));
}

UVCCameraControl::UVCCameraControl(std::unique_ptr<UvcTransport> transport)
    : mTransport(std::move(transport))
{
    mUnitIds.insert(QString::fromLatin1(kTerminalKey), 1);
    mUnitIds.insert(QString::fromLatin1(kProcessingUnitKey), 2);
    const UvcDescriptors units = UvcDescriptors::parse(mTransport->videoControlDescriptors());
    mTerminalControlsAvailable = units.terminalControls;
    mProcessingUnitControlsAvailable = units.processingUnitControls;
    if (units.processingUnitId >= 0)
        mUnitIds.insert(QString::fromLatin1(kProcessingUnitKey), units.processingUnitId);
}

UVCCameraControl::~UVCCameraControl() = default;

bool UVCCameraControl::sendControlRequest(UvcRequest& request)
{
    return mTransport->send(request);
}

bool UVCCameraControl::setData2(const unsigned char* data, int length, int selector, int unitId)
{
    QByteArray copy(reinterpret_cast<const char*>(data), length);
    UvcRequest request = UvcRequest::make(UVC_REQUEST_SET_CUR, selector, unitId, length,
                                          reinterpret_cast<unsigned char*>(copy.data()));
    return sendControlRequest(request);
}

bool UVCCameraControl::setData(long long value, int length, int selector, int unitId)
{
    unsigned char bytes[8] = {};
    writeLittleEndian(bytes, qBound(0, length, 8), value);
    return setData2(bytes, qBound(0, length, 8), selector, unitId);
}

bool UVCCameraControl::getDataFor(int request, int length, int selector, int unitId, unsigned char* reply)
{
    UvcRequest r = UvcRequest::make(request, selector, unitId, length, reply);
    return sendControlRequest(r);
}

const UvcControlRow* UVCCameraControl::getControlInfo(int control)
{
    const ControlEntry* entry = entryOf(control);
    return entry ? &kRows[entry->row] : nullptr;
}

int UVCCameraControl::unitId(const char* key) const
{
    return mUnitIds.value(QString::fromLatin1(key), 0);
}

bool UVCCameraControl::readRow(const UvcControlRow& row, int request, long long& value)
{
    unsigned char reply[8] = {};
    if (!getDataFor(request, row.size, row.selector, unitId(row.unitKey), reply))
        return false;
    value = readLittleEndian(reply + row.offset, row.length, true);
    return true;
}

bool UVCCameraControl::getRangeValue(int control, int request, int& value)
{
    const UvcControlRow* row = getControlInfo(control);
    long long read = 0;
    if (!row || !readRow(*row, request, read))
        return false;
    value = static_cast<int>(read);
    return true;
}

bool UVCCameraControl::getMinSetting(int control, int& value)
{
    return getRangeValue(control, UVC_REQUEST_GET_MIN, value);
}

bool UVCCameraControl::getMaxSetting(int control, int& value)
{
    return getRangeValue(control, UVC_REQUEST_GET_MAX, value);
}

bool UVCCameraControl::getDefaultSetting(int control, int& value)
{
    return getRangeValue(control, UVC_REQUEST_GET_DEF, value);
}

bool UVCCameraControl::getStepSetting(int control, int& value)
{
    return getRangeValue(control, UVC_REQUEST_GET_RES, value);
}

bool UVCCameraControl::isSupported(int control)
{
    const ControlEntry* entry = entryOf(control);
    if (!entry)
        return false;
    const UvcControlRow& row = kRows[entry->row];
    const QByteArray& bitmap = row.unit == 1 ? mTerminalControlsAvailable : mProcessingUnitControlsAvailable;
    if (bitmap.isEmpty())
        return true;
    const int byte = entry->bit / 8;
    if (byte >= bitmap.size() || !(static_cast<unsigned char>(bitmap.at(byte)) & (1 << (entry->bit % 8))))
        return false;
    unsigned char reply[8] = {};
    return getDataFor(UVC_REQUEST_GET_INFO, row.size, row.selector, unitId(row.unitKey), reply);
}

bool UVCCameraControl::getValue(int control, int& value)
{
    const ControlEntry* entry = entryOf(control);
    if (!entry)
        return false;
    const UvcControlRow& row = kRows[entry->row];
    unsigned char reply[8] = {};
    if (!getDataFor(UVC_REQUEST_GET_CUR, row.size, row.selector, unitId(row.unitKey), reply))
        return false;
    const bool isSigned = entry->kind == ValueKind::Signed16 || entry->kind == ValueKind::Signed32
        || entry->kind == ValueKind::PanTiltHalf;
    value = static_cast<int>(readLittleEndian(reply + row.offset, row.length, isSigned));
    return true;
}

bool UVCCameraControl::setValue(int control, int value)
{
    const ControlEntry* entry = entryOf(control);
    if (!entry)
        return false;
    const UvcControlRow& row = kRows[entry->row];
    const int unit = unitId(row.unitKey);
    unsigned char data[8] = {};
    // Pan and tilt share one control: the other half goes back as the device holds it.
    if (entry->kind == ValueKind::PanTiltHalf && !getDataFor(UVC_REQUEST_GET_CUR, row.size, row.selector, unit, data))
        return false;
    const long long sent = entry->kind == ValueKind::Switch ? (value != 0 ? 1 : 0) : value;
    writeLittleEndian(data + row.offset, row.length, sent);
    return setData2(data, row.size, row.selector, unit);
}

bool UVCCameraControl::getRangeForControl(const UvcControlRow& row, int& minimum, int& maximum)
{
    long long low = 0;
    long long high = 0;
    if (!readRow(row, UVC_REQUEST_GET_MIN, low) || !readRow(row, UVC_REQUEST_GET_MAX, high))
        return false;
    minimum = static_cast<int>(low);
    maximum = static_cast<int>(high);
    return true;
}

float UVCCameraControl::mapValue(float value, float fromMin, float fromMax, float toMin, float toMax)
{
    return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

bool UVCCameraControl::getValueForControl(const UvcControlRow& row, float& value)
{
    int minimum = 0;
    int maximum = 0;
    long long current = 0;
    if (!getRangeForControl(row, minimum, maximum) || maximum == minimum || !readRow(row, UVC_REQUEST_GET_CUR, current))
        return false;
    value = mapValue(static_cast<float>(current), static_cast<float>(minimum), static_cast<float>(maximum), 0.0f, 1.0f);
    return true;
}

bool UVCCameraControl::setValueForControl(float value, const UvcControlRow& row)
{
    int minimum = 0;
    int maximum = 0;
    if (!getRangeForControl(row, minimum, maximum))
        return false;
    const auto mapped = static_cast<int>(mapValue(value, 0.0f, 1.0f, static_cast<float>(minimum), static_cast<float>(maximum)));
    return setData(mapped, row.size, row.selector, row.unit);
}

bool UVCCameraControl::getExtension(int& value)
{
    unsigned char reply[4] = {};
    if (!getDataFor(UVC_REQUEST_GET_CUR, 4, 0x0A, 3, reply))
        return false;
    value = reply[0];
    return true;
}
