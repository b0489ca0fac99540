/*
 * Runs the RD4X cards through four blocks on one extension unit: states, settings, versions and
 * volumes. Most calls pass a block to an inherited helper that reads or edits it on the card.
 * Volumes work differently: opening reads their block into mVolumes, getters and setters then use
 * that copy, and the deferred writer sends changes later through writeBlock(). That writer calls
 * back into this object, so it is flushed before the device closes and destroyed before the object
 * goes.
 */
#include "device/controllers/KivGstRD4XDeviceController.h"

#include "device/controllers/KivGstDeferredBlockWrite.h"
#include "device/controllers/states/KivGstRD4XStates.h"

#define KIV_LOG_MODULE "RD4XDeviceCtrl"

namespace {
constexpr int kRD4XUnit = 3;
const KivGstKivDeviceController::ExtensionBlock kRD4XStates = {kRD4XUnit, 10, 4};
const KivGstKivDeviceController::ExtensionBlock kRD4XSettings = {kRD4XUnit, 11, 13};
// Seven bytes, so valid indexes are 0 to 6; the slots below use 1, 2, 3 and 5.
const KivGstKivDeviceController::ExtensionBlock kVolumes = {kRD4XUnit, 13, 7};

// Bytes of the volume block and the range each volume offers.
struct VolumeSlot {
    int byte;
    int maximum;
};
constexpr VolumeSlot kHdmi = {1, 20};
constexpr VolumeSlot kLineIn = {2, 20};
constexpr VolumeSlot kMicrophone = {3, 4};
constexpr VolumeSlot kHeadphone = {5, 20};

// Answers from the slot's constants without touching the device, so it succeeds even when no card
// is open. For kMicrophone the result is 0 to 4 in steps of 1.
bool volumeRange(const VolumeSlot& slot, int& minimum, int& maximum, int& step)
{
    minimum = 0;
    maximum = slot.maximum;
    step = 1;
    return true;
}
} // namespace

KivGstRD4XDeviceController::KivGstRD4XDeviceController() = default;

KivGstRD4XDeviceController::~KivGstRD4XDeviceController()
{
    // Sends a write still waiting for the main loop before the device goes.
    mVolumes.reset();
    // mVolumes is null by now, so the flush in close() is skipped. The call names its class
    // because a destructor does not reach overrides in derived classes.
    KivGstRD4XDeviceController::close();
}

bool KivGstRD4XDeviceController::open(const QString& path)
{
    // The base class opens the device first, since openVolumes() needs it for reading the volume
    // block.
    return openVolumes(KivGstKivDeviceController::open(path));
}

bool KivGstRD4XDeviceController::open(void* handle, KivGstDevice::PRODUCT product)
{
    return openVolumes(KivGstKivDeviceController::open(handle, product));
}

// Second half of both open() overloads: takes the base class's result and makes sure mVolumes
// exists. A failed open drops the volumes, so that the volume calls report failure.
bool KivGstRD4XDeviceController::openVolumes(bool opened)
{
    if (!opened) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to open RD4X device");
        mVolumes.reset();
        return false;
    }
    // Volumes already held stay as they are, and the block is not read again.
    if (mVolumes)
        return true;
    BlockData data;
    if (!readBlock(kVolumes, data, KIV_LOG_SITE, "failed to query volume data"))
        return false;
    // The writer starts from the whole block as read, so that bytes 0, 4 and 6, which no slot
    // names, keep the card's values. The lambda captures this, so the writer must not outlive the
    // controller.
    mVolumes = std::make_unique<KivGstDeferredBlockWrite>(
        QByteArray(reinterpret_cast<const char*>(data.bytes), kVolumes.length),
        [this](const QByteArray& block) { writeBlock(kVolumes, reinterpret_cast<const unsigned char*>(block.constData()), block.size()); });
    return true;
}

void KivGstRD4XDeviceController::close()
{
    // The device must not go while a volume write is on its way to it.
    if (mVolumes)
        mVolumes->flush();
    KivGstKivDeviceController::close();
    // Versions belong to the card just closed and must not show up for the next one.
    mFx3Version.clear();
    mMcuVersion.clear();
}

// No white balance range is offered: false is the whole answer, and the four outputs stay
// unwritten.
bool KivGstRD4XDeviceController::getWhiteBalanceSetting(int&, int&, int&, int&)
{
    return false;
}

// As with white balance, the outputs stay unwritten.
bool KivGstRD4XDeviceController::getExposureSetting(int&, int&, int&, int&)
{
    return false;
}

// The descriptor is ignored here.
void KivGstRD4XDeviceController::setDeviceDescriptor(int) {}

// Builds one field list from the three versions the models share, at bytes 14, 18 and 22, and the
// model's own extras, then fills all of them from a single block. The length must reach past the
// last field: an extra of four bytes at 26 needs 30. The fields hold pointers to the caches, so
// those must stay alive during the call.
bool KivGstRD4XDeviceController::readVersions(int length, const std::vector<VersionField>& extra, const KivLogSite& site)
{
    std::vector<VersionField> fields = {{&mFirmwareVersion, 22, VersionFormat::Dotted4},
                                        {&mFx3Version, 14, VersionFormat::Dotted4},
                                        {&mMcuVersion, 18, VersionFormat::Dotted4}};
    fields.insert(fields.end(), extra.begin(), extra.end());
    return fillVersions({kRD4XUnit, 12, length}, fields, site, nullptr);
}

// Decodes all states from one read, so that they describe the same moment. When the read fails,
// states is left as it was.
bool KivGstRD4XDeviceController::readDeviceStates(KivGstRD4XStates& states, const KivLogSite& site)
{
    BlockData data;
    if (!readBlock(kRD4XStates, data, site, "failed to query device states"))
        return false;
    parseVideoInput(data.bytes, &states);
    parseAudioInput(data.bytes, &states);
    parseRecordButton(data.bytes, &states);
    parseVolumeButton(data.bytes, &states);
    states.setInputColorSpace(getInputColorSpace(data.bytes));
    return true;
}

bool KivGstRD4XDeviceController::getHdcpMode(bool& on)
{
    return readHdcpHandshake(kRD4XSettings, on, KIV_LOG_SITE, nullptr);
}

bool KivGstRD4XDeviceController::setHdcpMode(bool on)
{
    return writeHdcpHandshake(kRD4XSettings, on, KIV_LOG_SITE, {nullptr, nullptr});
}

bool KivGstRD4XDeviceController::getEncodeQuality(QUALITY& h264, QUALITY& mjpeg)
{
    // The helper fills plain bytes, which become QUALITY only after a successful read; on failure
    // both outputs keep their old values.
    unsigned char h264Step = 0;
    unsigned char mjpegStep = 0;
    if (!readEncodeQuality(kRD4XSettings, h264Step, mjpegStep, KIV_LOG_SITE, nullptr))
        return false;
    h264 = static_cast<QUALITY>(h264Step);
    mjpeg = static_cast<QUALITY>(mjpegStep);
    return true;
}

bool KivGstRD4XDeviceController::setH264EncodeQuality(QUALITY quality)
{
    // true picks the H.264 quality; setMjpegEncodeQuality() passes false for the other one in the
    // same block.
    return writeEncodeQuality(kRD4XSettings, true, quality, KIV_LOG_SITE, {nullptr, nullptr});
}

bool KivGstRD4XDeviceController::setMjpegEncodeQuality(QUALITY quality)
{
    // Four bits on the wire: a larger step would spill into the H.264 quality.
    if (quality > 15)
        return false;
    return writeEncodeQuality(kRD4XSettings, false, quality, KIV_LOG_SITE, {nullptr, nullptr});
}

// Answers from the copy in memory, so a value just set is returned even if it has not reached the
// card yet. Without a successful open there is no copy, and value stays unwritten.
bool KivGstRD4XDeviceController::volume(int index, int& value)
{
    if (!mVolumes) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to query index data");
        return false;
    }
    value = mVolumes->byte(index);
    return true;
}

// Changes the copy and returns at once. True means that the change was taken in, not that the card
// has it, as the write follows later.
bool KivGstRD4XDeviceController::setVolume(int index, int value)
{
    if (!mVolumes) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to query index data");
        return false;
    }
    mVolumes->setByte(index, static_cast<unsigned char>(value & 0xFF));
    return true;
}

// The volume calls below differ only in their slot, which ties a byte of the block to its range.
// For the microphone, the range is 0 to 4, and setMicrophoneVolume(2) puts 2 into byte 3 and
// leaves the other volumes alone.
bool KivGstRD4XDeviceController::getHdmiVolumeSetting(int& minimum, int& maximum, int& step) { return volumeRange(kHdmi, minimum, maximum, step); }
bool KivGstRD4XDeviceController::getHdmiVolume(int& value) { return volume(kHdmi.byte, value); }
bool KivGstRD4XDeviceController::setHdmiVolume(int value) { return setVolume(kHdmi.byte, value); }
bool KivGstRD4XDeviceController::getLineInVolumeSetting(int& minimum, int& maximum, int& step) { return volumeRange(kLineIn, minimum, maximum, step); }
bool KivGstRD4XDeviceController::getLineInVolume(int& value) { return volume(kLineIn.byte, value); }
bool KivGstRD4XDeviceController::setLineInVolume(int value) { return setVolume(kLineIn.byte, value); }
bool KivGstRD4XDeviceController::getMicrophoneVolumeSetting(int& minimum, int& maximum, int& step) { return volumeRange(kMicrophone, minimum, maximum, step); }
bool KivGstRD4XDeviceController::getMicrophoneVolume(int& value) { return volume(kMicrophone.byte, value); }
bool KivGstRD4XDeviceController::setMicrophoneVolume(int value) { return setVolume(kMicrophone.byte, value); }
bool KivGstRD4XDeviceController::getHeadphoneVolumeSetting(int& minimum, int& maximum, int& step) { return volumeRange(kHeadphone, minimum, maximum, step); }
bool KivGstRD4XDeviceController::getHeadphoneVolume(int& value) { return volume(kHeadphone.byte, value); }
bool KivGstRD4XDeviceController::setHeadphoneVolume(int value) { return setVolume(kHeadphone.byte, value); }

bool KivGstRD4XDeviceController::getColorRange(COLOR_RANGE_FORMULA& formula)
{
    // The colour range helpers take no block argument, unlike the HDCP, quality, clock and LED
    // helpers, which work on kRD4XSettings.
    return readColorRange(formula, KIV_LOG_SITE, nullptr);
}

bool KivGstRD4XDeviceController::setColorRange(COLOR_RANGE_FORMULA formula)
{
    // The RD4X cards take the byte without a read first.
    return writeColorRange(formula, false, KIV_LOG_SITE, {nullptr, nullptr});
}

bool KivGstRD4XDeviceController::getRtcDateTime(int& year, int& month, int& day, int& hour, int& minute, int& second)
{
    return readClock(kRD4XSettings, year, month, day, hour, minute, second, KIV_LOG_SITE, nullptr);
}

bool KivGstRD4XDeviceController::setRtcDateTime(int year, int month, int day, int hour, int minute, int second)
{
    return writeClock(kRD4XSettings, year, month, day, hour, minute, second, KIV_LOG_SITE, {nullptr, nullptr});
}

bool KivGstRD4XDeviceController::setLed(LED led)
{
    return writeLed(kRD4XSettings, led, false, KIV_LOG_SITE, {"failed to query index data", "failed to query index data"});
}

// Tests bits 2 and 3 of byte 1: a byte of 0x08 gives a zero first argument and a non-zero second
// one.
void KivGstRD4XDeviceController::parseAudioInput(unsigned char* block, KivGstRD4XStates* states)
{
    states->setAudioInput(block[1] & 0x04, block[1] & 0x08);
}

// Uses the top two bits of byte 0, so 0xC0 sets both arguments and 0x40 just the first.
void KivGstRD4XDeviceController::parseRecordButton(unsigned char* block, KivGstRD4XStates* states)
{
    states->setRecordButton(block[0] & 0x40, block[0] & 0x80);
}

// Shares byte 1 with the audio input but looks at bits 4 and 5. A byte of 0x14 therefore sets the
// first argument here and the first one in parseAudioInput().
void KivGstRD4XDeviceController::parseVolumeButton(unsigned char* block, KivGstRD4XStates* states)
{
    states->setVolumeButtons(block[1] & 0x10, block[1] & 0x20);
}
