#include "device/controllers/KivGstRT62DeviceController.h"

#include "device/KivGstAudioDevice.h"
#include "device/KivGstDeviceMonitor.h"
#include "device/controllers/states/KivGstRT62States.h"
#include "device/kivo/KivoDriverClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

#define KIV_LOG_MODULE "RT62DeviceCtrl"

namespace {
// The driver's effect code of each LED, and whether its parameters carry colour and speed.
struct LedRow {
    int code;
    bool colour;
    bool speed;
};
const LedRow kLedTable[] = {
    {0, false, false},   {1, false, false},   {2, false, false},  {22, false, false}, {3, false, false},
    {4, false, false},   {5, false, false},   {21, false, false}, {6, false, false},  {23, false, false},
    {14, false, false},  {15, false, false},  {16, false, false}, {17, false, false}, {18, false, false},
    {19, false, false},  {20, false, false},  {241, true, false}, {244, true, true},  {245, false, true},
    {246, false, true},  {242, true, true},   {243, false, true},
};
constexpr int kLedCount = sizeof(kLedTable) / sizeof(kLedTable[0]);
constexpr KivGstRT62DeviceController::LED kDefaultStartUpLed = KivGstRT62DeviceController::LED_12;
constexpr int kDefaultColour = 127;
constexpr int kDefaultSpeed = 4;
constexpr int kMaxSpeed = 9;
const char kLineInName[] = "Grabix Flash (Line-in)";

enum Rt62Property : unsigned int {
    kSignal = 19, kInputHdcp = 20, kVersions = 21, kAudio = 22, kHdcpMode = 23, kSetHdcpMode = 24, kLedEffect = 25,
    kSetLedEffect = 26, kLedParameters = 29, kSetLedParameters = 30, kColorRange = 34, kSetColorRange = 35,
    kColorDepth = 38, kHdrToSdr = 42, kSetHdrToSdr = 43, kDynamicRange = 44,
};
enum ProcAmp { kNoProcAmp = -1, kProcAmpBrightness = 0, kProcAmpHue = 1, kProcAmpSaturation = 2, kProcAmpContrast = 3 };

// The controls the card answers itself: the picture ones by their ProcAmp number, the others
// only in manual mode and without a range. The rest go to the UVC path of the base.
struct CardControl {
    KivGstDeviceController::CONTROL_ID id;
    int procAmp;
};
const CardControl kCardControls[] = {
    {KivGstDeviceController::CONTROL_BRIGHTNESS, kProcAmpBrightness},
    {KivGstDeviceController::CONTROL_CONTRAST, kProcAmpContrast},
    {KivGstDeviceController::CONTROL_SATURATION, kProcAmpSaturation},
    {KivGstDeviceController::CONTROL_HUE, kProcAmpHue},
    {KivGstDeviceController::CONTROL_GAMMA, kNoProcAmp},
    {KivGstDeviceController::CONTROL_SHARPNESS, kNoProcAmp},
    {KivGstDeviceController::CONTROL_WHITE_BALANCE, kNoProcAmp},
    {KivGstDeviceController::CONTROL_BACKLIGHT, kNoProcAmp},
    {KivGstDeviceController::CONTROL_EXPOSURE, kNoProcAmp},
    {KivGstDeviceController::CONTROL_POWER_LINE, kNoProcAmp},
};

const CardControl* cardControlOf(KivGstDeviceController::CONTROL_ID id)
{
    for (const CardControl& card : kCardControls) {
        if (card.id == id)
            return &card;
    }
    return nullptr;
}

// The driver's colour-range value of each formula, and back: 0 and 1 swap.
int swapRange(int value)
{
    return value == 0 ? 1 : value == 1 ? 0 : value;
}

uint32_t wordAt(const unsigned char* data, int offset)
{
    uint32_t value;
    memcpy(&value, data + offset, sizeof(value));
    return value;
}

bool isColourCode(int code)
{
    return code == 241 || code == 242 || code == 244;
}
} // namespace

KivGstRT62DeviceController::KivGstRT62DeviceController() = default;

KivGstRT62DeviceController::~KivGstRT62DeviceController()
{
    KivGstRT62DeviceController::close();
}

bool KivGstRT62DeviceController::open(const QString& path)
{
    KivGstDeviceMonitor* devices = monitor();
    for (int i = 0; devices && i < devices->audioDeviceSize(); ++i) {
        const KivGstAudioDevice device = devices->audioDevice(i);
        if (device.path == path && device.name == QLatin1String(kLineInName)) {
            KIVLOG(LOG_LEVEL_ERROR, "Open a RT62 Line-in device is unsupported.");
            close();
            return false;
        }
    }
    close();
    mService = std::make_unique<kivo_service>();
    if (!kivo_open(mService.get())) {
        KIVLOG(LOG_LEVEL_ERROR, "Failed to open the RT62 device.");
        mService.reset();
        return false;
    }
    return true;
}

void KivGstRT62DeviceController::close()
{
    if (mService) {
        kivo_close(mService.get());
        mService.reset();
    }
    KivGstKivDeviceController::close();
}

bool KivGstRT62DeviceController::isOpened()
{
    return mService != nullptr;
}

// ---- Driver properties ----

bool KivGstRT62DeviceController::readProperty(unsigned int property, void* data)
{
    return mService && property_get(*mService, property, data);
}

bool KivGstRT62DeviceController::readValue(unsigned int property, unsigned int& value)
{
    unsigned char data[4] = {};
    if (!readProperty(property, data))
        return false;
    value = wordAt(data, 0);
    return true;
}

bool KivGstRT62DeviceController::writeValue(unsigned int property, unsigned int value)
{
    uint32_t data = value;
    return mService && property_set(*mService, property, &data);
}

bool KivGstRT62DeviceController::getProperty(int property, void* data)
{
    return readProperty(static_cast<unsigned int>(property), data);
}

bool KivGstRT62DeviceController::setProperty(int property, void* data)
{
    return mService && property_set(*mService, static_cast<unsigned int>(property), data);
}

// ---- ProcAmp ----

bool KivGstRT62DeviceController::getVideoProcAmpProperty(int procAmp, int* value, int* minimum, int* maximum,
                                                         int* defaultValue, int* step)
{
    unsigned int read[4] = {};
    if (!mService || !property_get_property(*mService, static_cast<unsigned int>(procAmp), &read[0], &read[1], &read[2], &read[3]))
        return false;
    int* outputs[4] = {value, minimum, maximum, defaultValue};
    for (int i = 0; i < 4; ++i) {
        if (outputs[i])
            *outputs[i] = static_cast<int>(read[i]);
    }
    if (step)
        *step = 1;
    return true;
}

bool KivGstRT62DeviceController::setVideoProcAmpProperty(int procAmp, int value)
{
    return mService && property_set_property(*mService, static_cast<unsigned int>(procAmp), static_cast<unsigned int>(value));
}

bool KivGstRT62DeviceController::manualOnly(CONTROL_FLAG& flag)
{
    flag = CONTROL_FLAG_MANUAL;
    return true;
}

// ---- The control table's hooks ----

bool KivGstRT62DeviceController::rangeOf(CONTROL_ID id, int& minimum, int& maximum, int& defaultValue, int& step)
{
    const CardControl* card = cardControlOf(id);
    if (!card)
        return KivGstKivDeviceController::rangeOf(id, minimum, maximum, defaultValue, step);
    return card->procAmp != kNoProcAmp
        && getVideoProcAmpProperty(card->procAmp, nullptr, &minimum, &maximum, &defaultValue, &step);
}

bool KivGstRT62DeviceController::capabilityOf(CONTROL_ID id, CONTROL_FLAG& capability)
{
    const CardControl* card = cardControlOf(id);
    if (!card || card->procAmp == kNoProcAmp)
        return KivGstKivDeviceController::capabilityOf(id, capability);
    return manualOnly(capability);
}

bool KivGstRT62DeviceController::modeOf(CONTROL_ID id, CONTROL_FLAG& flag)
{
    if (!cardControlOf(id))
        return KivGstKivDeviceController::modeOf(id, flag);
    return manualOnly(flag);
}

bool KivGstRT62DeviceController::valueOf(CONTROL_ID id, int& value)
{
    const CardControl* card = cardControlOf(id);
    if (!card || card->procAmp == kNoProcAmp)
        return KivGstKivDeviceController::valueOf(id, value);
    return getVideoProcAmpProperty(card->procAmp, &value, nullptr, nullptr, nullptr, nullptr);
}

bool KivGstRT62DeviceController::setValueOf(CONTROL_ID id, int value)
{
    const CardControl* card = cardControlOf(id);
    if (!card || card->procAmp == kNoProcAmp)
        return KivGstKivDeviceController::setValueOf(id, value);
    return setVideoProcAmpProperty(card->procAmp, value);
}

// ---- Card settings ----

bool KivGstRT62DeviceController::getHdcpMode(bool& on)
{
    unsigned int value = 0;
    if (!readValue(kHdcpMode, value))
        return false;
    on = value == 1;
    return true;
}

bool KivGstRT62DeviceController::setHdcpMode(bool on)
{
    return writeValue(kSetHdcpMode, on ? 1 : 0);
}

bool KivGstRT62DeviceController::getFirmwareVersion(QString& version)
{
    unsigned char data[512] = {};
    if (!readProperty(kVersions, data))
        return false;
    QString text = QStringLiteral("%1%2%3%4.%5%6.%7%8");
    for (int i = 0; i < 8; ++i)
        text = text.arg(QChar::fromLatin1(static_cast<char>(data[256 + i])));
    version = text;
    return true;
}

bool KivGstRT62DeviceController::getDriverVersion(QString& version)
{
    unsigned char data[512] = {};
    if (!readProperty(kVersions, data))
        return false;
    const char* text = reinterpret_cast<const char*>(data);
    version = QString::fromUtf8(text, qstrnlen(text, 256));
    return true;
}

bool KivGstRT62DeviceController::getColorRange(COLOR_RANGE_FORMULA& formula)
{
    unsigned int value = 0;
    if (!readValue(kColorRange, value) || value > 2)
        return false;
    formula = static_cast<COLOR_RANGE_FORMULA>(swapRange(static_cast<int>(value)));
    return true;
}

bool KivGstRT62DeviceController::setColorRange(COLOR_RANGE_FORMULA formula)
{
    if (formula < COLOR_RANGE_FORMULA_0 || formula > COLOR_RANGE_FORMULA_2)
        return false;
    return writeValue(kSetColorRange, static_cast<unsigned int>(swapRange(formula)));
}

bool KivGstRT62DeviceController::getHdrToSdrHwConvertionMode(bool& on)
{
    unsigned int value = 0;
    if (!readValue(kHdrToSdr, value))
        return false;
    on = value == 1;
    return true;
}

bool KivGstRT62DeviceController::setHdrToSdrHwConvertionMode(bool on)
{
    return writeValue(kSetHdrToSdr, on ? 1 : 0);
}

// ---- Signal state ----

bool KivGstRT62DeviceController::getDeviceStates(KivGstRT62States& states)
{
    unsigned char signal[32] = {};
    unsigned char audio[12] = {};
    unsigned int hdcp = 0;
    unsigned int dynamicRange = 0;
    unsigned int depth = 0;
    if (!readProperty(kSignal, signal) || !readProperty(kAudio, audio) || !readValue(kInputHdcp, hdcp)
        || !readValue(kDynamicRange, dynamicRange) || !readValue(kColorDepth, depth))
        return false;
    if (wordAt(signal, 0) != 2) {
        states.setVideoInput(false, 0, 0, true, 0);
        states.setAudio(0, 0);
        states.setHdcpContent(false);
        states.setDynamicRange(KivGstDeviceStates::DYNAMIC_RANGE_SDR);
        states.setColorDepth(KivGstDeviceStates::COLOR_DEPTH_8BIT);
        return true;
    }
    // An interlaced signal reports one field: the frame is twice as tall and comes half as often.
    const bool interlaced = wordAt(signal, 16) != 0;
    const int factor = interlaced ? 2 : 1;
    states.setVideoInput(true, static_cast<int>(wordAt(signal, 8)), static_cast<int>(wordAt(signal, 12)) * factor,
                         !interlaced, static_cast<int>(wordAt(signal, 4)) * factor);
    states.setAudio(static_cast<int>(wordAt(audio, 4)), static_cast<int>(wordAt(audio, 8)));
    states.setHdcpContent(hdcp == 1);
    states.setDynamicRange(dynamicRange ? KivGstDeviceStates::DYNAMIC_RANGE_HDR : KivGstDeviceStates::DYNAMIC_RANGE_SDR);
    states.setColorDepth(depth == 10   ? KivGstDeviceStates::COLOR_DEPTH_10BIT
                         : depth == 12 ? KivGstDeviceStates::COLOR_DEPTH_12BIT
                                       : KivGstDeviceStates::COLOR_DEPTH_8BIT);
    return true;
}

// ---- LED effects ----

int KivGstRT62DeviceController::codeOf(LED led)
{
    return led >= 0 && led < kLedCount ? kLedTable[led].code : -1;
}

bool KivGstRT62DeviceController::ledOfCode(int code, LED& led)
{
    for (int i = 0; i < kLedCount; ++i) {
        if (kLedTable[i].code == code) {
            led = static_cast<LED>(i);
            return true;
        }
    }
    return false;
}

bool KivGstRT62DeviceController::isCustomizedLed(int code)
{
    return code >= 241 && code < 247;
}

unsigned char KivGstRT62DeviceController::convertToDriverLedSpeed(int speed)
{
    if (speed > kMaxSpeed)
        return 0;
    if (speed < 0)
        return kMaxSpeed;
    return static_cast<unsigned char>(kMaxSpeed - speed);
}

int KivGstRT62DeviceController::convertToSdkLedSpeed(unsigned char speed)
{
    return speed > kMaxSpeed ? 0 : kMaxSpeed - speed;
}

bool KivGstRT62DeviceController::isValidLedParameters(int code, int red, int green, int blue, int speed)
{
    if (!isCustomizedLed(code))
        return true;
    if (speed < 0 || speed > kMaxSpeed)
        return false;
    if (!isColourCode(code))
        return true;
    for (int component : {red, green, blue}) {
        if (component < 0 || component > 255)
            return false;
    }
    return true;
}

bool KivGstRT62DeviceController::getLedSpeedRange(int& minimum, int& maximum, int& step)
{
    minimum = 0;
    maximum = kMaxSpeed;
    step = 1;
    return true;
}

bool KivGstRT62DeviceController::getLedCapability(LED led, bool& colour, bool& speed)
{
    if (led < 0 || led >= kLedCount)
        return false;
    colour = kLedTable[led].colour;
    speed = kLedTable[led].speed;
    return true;
}

bool KivGstRT62DeviceController::setLed(LED led)
{
    return setLed(led, kDefaultColour, kDefaultColour, kDefaultColour, kDefaultSpeed);
}

bool KivGstRT62DeviceController::setLed(LED led, int red, int green, int blue, int speed)
{
    const int code = codeOf(led);
    if (code < 0 || !isValidLedParameters(code, red, green, blue, speed) || !mService)
        return false;
    if (isCustomizedLed(code)) {
        unsigned char parameters[4] = {static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                                       static_cast<unsigned char>(blue), convertToDriverLedSpeed(speed)};
        if (!property_set(*mService, kSetLedParameters, parameters))
            return false;
    }
    uint32_t effect[2] = {static_cast<uint32_t>(code), static_cast<uint32_t>(code)};
    return property_set(*mService, kSetLedEffect, effect);
}

bool KivGstRT62DeviceController::getLed(LED& led)
{
    int red, green, blue, speed;
    return getLed(led, red, green, blue, speed);
}

bool KivGstRT62DeviceController::getLed(LED& led, int& red, int& green, int& blue, int& speed)
{
    unsigned char effect[8] = {};
    LED found = LED_0;
    if (!readProperty(kLedEffect, effect) || !ledOfCode(static_cast<int>(wordAt(effect, 4)), found))
        return false;
    if (!isCustomizedLed(kLedTable[found].code)) {
        led = found;
        return true;
    }
    unsigned char parameters[4] = {};
    if (!readProperty(kLedParameters, parameters))
        return false;
    const LedRow& row = kLedTable[found];
    red = row.colour ? parameters[0] : -1;
    green = row.colour ? parameters[1] : -1;
    blue = row.colour ? parameters[2] : -1;
    speed = row.speed ? convertToSdkLedSpeed(parameters[3]) : -1;
    led = found;
    return true;
}

QString KivGstRT62DeviceController::startUpLedPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/Kivora/customer_led");
}

bool KivGstRT62DeviceController::setStartUpLed(LED led, int red, int green, int blue, int speed)
{
    const int code = codeOf(led);
    if (code < 0 || !isValidLedParameters(code, red, green, blue, speed))
        return false;
    const QString path = startUpLedPath();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString line = QStringLiteral("%1,%2,%3,%4,%5").arg(code).arg(red).arg(green).arg(blue).arg(convertToDriverLedSpeed(speed));
    const QByteArray bytes = line.toUtf8();
    return file.write(bytes) == bytes.size();
}

bool KivGstRT62DeviceController::getStartUpLed(LED& led, int& red, int& green, int& blue, int& speed)
{
    QFile file(startUpLedPath());
    if (!file.exists()) {
        led = kDefaultStartUpLed;
        red = green = blue = kDefaultColour;
        speed = kDefaultSpeed;
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QStringList fields = QString::fromUtf8(file.readLine(256)).trimmed().split(QLatin1Char(','));
    if (fields.size() != 5)
        return false;
    if (!ledOfCode(fields[0].toInt(), led))
        led = kDefaultStartUpLed;
    red = fields[1].toInt();
    green = fields[2].toInt();
    blue = fields[3].toInt();
    speed = convertToSdkLedSpeed(static_cast<unsigned char>(fields[4].toInt() & 0xFF));
    return true;
}
