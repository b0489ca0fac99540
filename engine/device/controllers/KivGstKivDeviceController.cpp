#include "device/controllers/KivGstKivDeviceController.h"

#include "device/UsbMacIoInfo.h"
#include "device/controllers/states/KivGstHdrInputStates.h"
#include "device/uvc/KivUvcControl.h"

#include <algorithm>
#include <cstring>

#define KIV_LOG_MODULE "KivDeviceCtrl"

namespace {
struct SignalMode {
    int width;
    int height;
    int framerate;
    bool progressive;
};

// The video mode of each signal code; codes 0 and 1 mean no signal.
const SignalMode kSignalList[64] = {
    {0, 0, 0, false},          {0, 0, 0, false},          {720, 480, 6000, true},    {720, 480, 6000, false},
    {720, 576, 5000, true},    {720, 576, 5000, false},   {1280, 720, 5000, true},   {1280, 720, 5994, true},
    {1280, 720, 6000, true},   {1920, 1080, 2500, true},  {1920, 1080, 5000, false}, {1920, 1080, 3000, true},
    {1920, 1080, 5000, true},  {1920, 1080, 5994, false}, {1920, 1080, 6000, false}, {1920, 1080, 5994, true},
    {1920, 1080, 6000, true},  {640, 480, 6000, true},    {720, 480, 5994, true},    {720, 480, 5994, false},
    {1920, 1080, 2997, true},  {640, 480, 5994, true},    {1920, 1080, 2398, true},  {1920, 1080, 2400, true},
    {1280, 720, 2398, true},   {1280, 720, 2400, true},   {1280, 720, 2500, true},   {1280, 720, 2997, true},
    {1280, 720, 3000, true},   {1920, 1035, 5994, false}, {1920, 1035, 6000, false}, {800, 600, 6000, true},
    {1024, 768, 6000, true},   {1280, 1024, 6000, true},  {1600, 1200, 6000, true},  {1280, 800, 6000, true},
    {1280, 960, 6000, true},   {1360, 768, 6000, true},   {1366, 768, 6000, true},   {1440, 900, 6000, true},
    {1600, 900, 6000, true},   {1680, 1050, 6000, true},  {1152, 864, 6000, true},   {1400, 1050, 6000, true},
    {2560, 1080, 5994, true},  {2560, 1080, 6000, true},  {2560, 1440, 5994, true},  {2560, 1440, 6000, true},
    {3840, 2160, 2400, true},  {3840, 2160, 2500, true},  {3840, 2160, 2997, true},  {3840, 2160, 3000, true},
    {3840, 2160, 5000, true},  {3840, 2160, 5994, true},  {3840, 2160, 6000, true},  {1920, 1080, 12000, true},
    {1920, 1080, 14400, true}, {1920, 1080, 24000, true}, {2560, 1080, 3000, true},  {2560, 1440, 3000, true},
    {2560, 1080, 12000, true}, {2560, 1080, 14400, true}, {2560, 1440, 12000, true}, {2560, 1440, 14400, true},
};

// Where the capture cards keep their shared settings, and the select-byte value of each.
constexpr int kSelectByte = 0;
constexpr int kLedByte = 1;
constexpr int kClockByte = 2;
constexpr int kQualityByte = 8;
constexpr int kHdcpByte = 9;
constexpr int kSecondSelectByte = 15;
constexpr int kHdrToSdrByte = 17;
constexpr unsigned char kSelectLed = 0x01;
constexpr unsigned char kSelectClock = 0x02;
constexpr unsigned char kSelectQuality = 0x04;
constexpr unsigned char kSelectHdcp = 0x10;
constexpr unsigned char kSelectHdrToSdr = 0x02;
const KivGstKivDeviceController::ExtensionBlock kColorRange = {3, 16, 1};
} // namespace

KivGstKivDeviceController::KivGstKivDeviceController() = default;

KivGstKivDeviceController::~KivGstKivDeviceController() = default;

void KivGstKivDeviceController::close()
{
    KivGstDeviceController::close();
    mFirmwareVersion.clear();
}

bool KivGstKivDeviceController::queryIndexData(int unit, int selector, int request, unsigned char* buffer, int length)
{
    if (request != REQUEST_SET_CUR && request != REQUEST_GET_CUR) {
        if (!hasLibuvcHandle() && uvcControl())
            KIVLOG(LOG_LEVEL_ERROR, "unknown request code [%d]", request);
        return false;
    }
    QByteArray reply(length, '\0');
    unsigned char* data = request == REQUEST_GET_CUR ? reinterpret_cast<unsigned char*>(reply.data()) : buffer;
    bool done = false;
    if (hasLibuvcHandle()) {
        const int unitId = libuvcExtensionUnit(unit);
        if (unitId < 0) {
            KIVLOG(LOG_LEVEL_ERROR, "the device has no extension unit %d", unit);
            return false;
        }
        done = libuvcRequest(request, selector, unitId, length, data);
    } else if (uvcControl()) {
        const bool set = request == REQUEST_SET_CUR;
        done = set ? KivUvcControl::setControl(uvcControl(), unit, selector, length, data)
                   : KivUvcControl::getControl(uvcControl(), unit, selector, length, data);
        if (!done)
            KIVLOG(LOG_LEVEL_ERROR, set ? "failed to set uvc extension" : "failed to get uvc extension");
    }
    if (done && request == REQUEST_GET_CUR)
        memcpy(buffer, reply.constData(), length);
    return done;
}

bool KivGstKivDeviceController::getControlSize(int unit, int selector, int& size)
{
    unsigned char reply[2] = {};
    bool done = false;
    if (hasLibuvcHandle()) {
        const int unitId = libuvcExtensionUnit(unit);
        done = unitId >= 0 && libuvcRequest(UVC_REQUEST_GET_LEN, selector, unitId, 2, reply);
    } else {
        int length = 0;
        done = KivUvcControl::getControlSize(uvcControl(), unit, selector, length);
        reply[0] = static_cast<unsigned char>(length & 0xFF);
        reply[1] = static_cast<unsigned char>(length >> 8);
    }
    if (!done) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to get control size");
        return false;
    }
    size = reply[0] | (reply[1] << 8);
    return true;
}

void KivGstKivDeviceController::parseVideoInput(unsigned char* block, KivGstDeviceStates* states)
{
    const SignalMode& mode = kSignalList[block[0] & 0x3F];
    const bool locked = (block[0] & 0x3F) >= 2;
    states->setVideoInput(locked, mode.width, mode.height, mode.progressive, mode.framerate);
}

int KivGstKivDeviceController::getInputColorSpace(unsigned char* block)
{
    return block[3];
}

bool KivGstKivDeviceController::readBlock(const ExtensionBlock& block, BlockData& data, const KivLogSite& site,
                                          const char* queryText)
{
    int length = block.length;
    if (length == 0 && !getControlSize(block.unit, block.selector, length)) {
        site.error("Failed to query control size.");
        return false;
    }
    if (length <= 0 || length > static_cast<int>(sizeof(data.bytes))) {
        KIVLOG(LOG_LEVEL_ERROR, "unit %d selector %d reports %d bytes, more than a block holds", block.unit,
               block.selector, length);
        return false;
    }
    if (!queryIndexData(block.unit, block.selector, REQUEST_GET_CUR, data.bytes, length)) {
        site.error(queryText);
        return false;
    }
    data.length = length;
    return true;
}

bool KivGstKivDeviceController::writeBlock(const ExtensionBlock& block, const unsigned char* bytes, int length)
{
    QByteArray copy(reinterpret_cast<const char*>(bytes), length);
    return queryIndexData(block.unit, block.selector, REQUEST_SET_CUR, reinterpret_cast<unsigned char*>(copy.data()),
                          length);
}

bool KivGstKivDeviceController::editBlock(const ExtensionBlock& block, const BlockEdit& edit, const KivLogSite& site,
                                          const BlockTexts& texts)
{
    BlockData data;
    if (!readBlock(block, data, site, texts.query))
        return false;
    for (const BlockField& f : edit.fields) {
        if (f.byte >= data.length || edit.selectByte >= data.length) {
            KIVLOG(LOG_LEVEL_ERROR, "selector %d reports %d bytes, too few for byte %d", block.selector, data.length,
                   std::max(f.byte, edit.selectByte));
            return false;
        }
    }
    bool alreadySet = edit.skipWhenSet;
    for (const BlockField& f : edit.fields)
        alreadySet = alreadySet && (data.bytes[f.byte] & f.mask) == (f.value & f.mask);
    if (alreadySet)
        return true;
    if (edit.selectByte >= 0)
        data.bytes[edit.selectByte] = edit.selectValue;
    for (const BlockField& f : edit.fields)
        data.bytes[f.byte] = static_cast<unsigned char>((data.bytes[f.byte] & ~f.mask) | (f.value & f.mask));
    if (!writeBlock(block, data.bytes, data.length)) {
        site.error(texts.set);
        return false;
    }
    return true;
}

bool KivGstKivDeviceController::readByte(const ExtensionBlock& block, int byte, unsigned char& value,
                                         const KivLogSite& site, const char* queryText)
{
    BlockData data;
    if (!readBlock(block, data, site, queryText))
        return false;
    if (byte >= data.length) {
        KIVLOG(LOG_LEVEL_ERROR, "selector %d reports %d bytes, too few for byte %d", block.selector, data.length, byte);
        return false;
    }
    value = data.bytes[byte];
    return true;
}

bool KivGstKivDeviceController::readHdcpHandshake(const ExtensionBlock& settings, bool& on, const KivLogSite& site,
                                                  const char* queryText)
{
    unsigned char value = 0;
    if (!readByte(settings, kHdcpByte, value, site, queryText))
        return false;
    on = value == 1;
    return true;
}

bool KivGstKivDeviceController::writeHdcpHandshake(const ExtensionBlock& settings, bool on, const KivLogSite& site,
                                                   const BlockTexts& texts)
{
    return editBlock(settings, {kSelectByte, kSelectHdcp, {byteField(kHdcpByte, on ? 1 : 0)}, true}, site, texts);
}

bool KivGstKivDeviceController::readLed(const ExtensionBlock& settings, unsigned char& led, const KivLogSite& site,
                                        const char* queryText)
{
    return readByte(settings, kLedByte, led, site, queryText);
}

bool KivGstKivDeviceController::writeLed(const ExtensionBlock& settings, unsigned char led, bool skipWhenSet,
                                         const KivLogSite& site, const BlockTexts& texts)
{
    return editBlock(settings, {kSelectByte, kSelectLed, {byteField(kLedByte, led)}, skipWhenSet}, site, texts);
}

bool KivGstKivDeviceController::readClock(const ExtensionBlock& settings, int& year, int& month, int& day, int& hour,
                                          int& minute, int& second, const KivLogSite& site, const char* queryText)
{
    BlockData data;
    if (!readBlock(settings, data, site, queryText))
        return false;
    int* fields[6] = {&year, &month, &day, &hour, &minute, &second};
    for (int i = 0; i < 6; ++i)
        *fields[i] = data.bytes[kClockByte + i];
    return true;
}

bool KivGstKivDeviceController::writeClock(const ExtensionBlock& settings, int year, int month, int day, int hour,
                                           int minute, int second, const KivLogSite& site, const BlockTexts& texts)
{
    const int values[6] = {year, month, day, hour, minute, second};
    BlockEdit edit{kSelectByte, kSelectClock, {}, false};
    for (int i = 0; i < 6; ++i)
        edit.fields.push_back(byteField(kClockByte + i, values[i]));
    return editBlock(settings, edit, site, texts);
}

bool KivGstKivDeviceController::readEncodeQuality(const ExtensionBlock& settings, unsigned char& h264,
                                                  unsigned char& mjpeg, const KivLogSite& site, const char* queryText)
{
    unsigned char value = 0;
    if (!readByte(settings, kQualityByte, value, site, queryText))
        return false;
    h264 = value >> 4;
    mjpeg = value & 0x0F;
    return true;
}

bool KivGstKivDeviceController::writeEncodeQuality(const ExtensionBlock& settings, bool h264, unsigned char quality,
                                                   const KivLogSite& site, const BlockTexts& texts)
{
    const BlockField field = h264 ? BlockField{kQualityByte, 0xF0, static_cast<unsigned char>(quality << 4)}
                                  : BlockField{kQualityByte, 0x0F, quality};
    return editBlock(settings, {kSelectByte, kSelectQuality, {field}, false}, site, texts);
}

bool KivGstKivDeviceController::readHdrToSdr(const ExtensionBlock& settings, unsigned char& mode, const KivLogSite& site,
                                             const char* queryText)
{
    return readByte(settings, kHdrToSdrByte, mode, site, queryText);
}

bool KivGstKivDeviceController::writeHdrToSdr(const ExtensionBlock& settings, bool on, const KivLogSite& site,
                                              const BlockTexts& texts)
{
    // The conversion has its own select byte; byte 0 goes back as read.
    return editBlock(settings, {kSecondSelectByte, kSelectHdrToSdr, {byteField(kHdrToSdrByte, on ? 1 : 0)}, true},
                     site, texts);
}

bool KivGstKivDeviceController::readColorRange(COLOR_RANGE_FORMULA& formula, const KivLogSite& site,
                                               const char* queryText)
{
    unsigned char value = 0;
    if (!readByte(kColorRange, 0, value, site, queryText))
        return false;
    formula = static_cast<COLOR_RANGE_FORMULA>(value);
    return true;
}

bool KivGstKivDeviceController::writeColorRange(COLOR_RANGE_FORMULA formula, bool compareFirst,
                                                const KivLogSite& site, const BlockTexts& texts)
{
    if (compareFirst)
        return editBlock(kColorRange, {-1, 0, {byteField(0, formula)}, true}, site, texts);
    const unsigned char value = static_cast<unsigned char>(formula);
    if (writeBlock(kColorRange, &value, 1))
        return true;
    site.error(texts.set);
    return false;
}

QString KivGstKivDeviceController::formatVersion(const unsigned char* b, VersionFormat format)
{
    switch (format) {
    case VersionFormat::Dotted4:
        return QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
    case VersionFormat::Dotted2:
        return QStringLiteral("%1.%2").arg(b[0]).arg(b[1]);
    case VersionFormat::ByteByteWord:
        return QStringLiteral("%1.%2.%3").arg(b[0]).arg(b[1]).arg(b[2] | (b[3] << 8));
    }
    return {};
}

bool KivGstKivDeviceController::fillVersions(const ExtensionBlock& block, const std::vector<VersionField>& fields,
                                             const KivLogSite& site, const char* queryText)
{
    // A block whose length the device reports is asked for its length even when cached.
    ExtensionBlock sized = block;
    if (sized.length == 0 && !getControlSize(block.unit, block.selector, sized.length)) {
        site.error("Failed to query control size.");
        return false;
    }
    bool cached = true;
    for (const VersionField& f : fields)
        cached = cached && !f.cache->isEmpty();
    if (cached)
        return true;
    BlockData data;
    if (!readBlock(sized, data, site, queryText))
        return false;
    for (const VersionField& f : fields) {
        if (f.offset + (f.format == VersionFormat::Dotted2 ? 2 : 4) > data.length)
            return false;
        *f.cache = formatVersion(data.bytes + f.offset, f.format);
    }
    return true;
}

bool KivGstKivDeviceController::getUsbDeviceVersion(QString& version)
{
    return UsbMacIoInfo().getDeviceVersion(static_cast<int>(getLocationId()), version);
}

bool KivGstKivDeviceController::copyVersion(bool filled, const QString& cached, QString& out, const KivLogSite& site,
                                            const char* text)
{
    if (!filled) {
        site.error(text);
        return false;
    }
    out = cached;
    return true;
}

bool KivGstKivDeviceController::decodeHdrInput(const unsigned char* block, KivGstHdrInputStates& states,
                                               bool withHdcpContent, const KivLogSite& site, const char* depthText,
                                               const char* rangeText)
{
    switch (block[4]) {
    case 8: states.setColorDepth(KivGstDeviceStates::COLOR_DEPTH_8BIT); break;
    case 10: states.setColorDepth(KivGstDeviceStates::COLOR_DEPTH_10BIT); break;
    case 12: states.setColorDepth(KivGstDeviceStates::COLOR_DEPTH_12BIT); break;
    default:
        site.error(depthText);
        return false;
    }
    if (block[5] > 1) {
        site.error(rangeText);
        return false;
    }
    states.setDynamicRange(static_cast<KivGstDeviceStates::DYNAMIC_RANGE>(block[5]));
    if (withHdcpContent)
        states.setHdcpContent(block[6] == 1);
    return true;
}

void KivGstKivDeviceController::decodeVrr(unsigned char byte, KivGstHdrInputStates& states)
{
    const int kind = byte & 0x3F;
    const auto type = kind >= 1 && kind <= 3 ? static_cast<KivGstDeviceStates::VRR_TYPE>(kind)
                                             : KivGstDeviceStates::VRR_TYPE_NONE;
    states.setVrr(type, (byte & 0x40) ? 1 : 0, (byte & 0x80) != 0);
}
