#pragma once

#include "device/controllers/KivGstDeviceController.h"
#include "device/controllers/KivLogSite.h"

#include <QString>

#include <vector>

class KivGstDeviceStates;
class KivGstHdrInputStates;

// The base of the maker's controllers: data blocks read from and written to the device's vendor
// extension unit, and the protocol every model shares on them (settings read-modify-written with
// a select byte, version blocks read once and cached, state blocks decoded).
class KivGstKivDeviceController : public KivGstDeviceController {
public:
    // The capture cards' colour-range setting, one byte on the wire.
    enum COLOR_RANGE_FORMULA {
        COLOR_RANGE_FORMULA_0 = 0,
        COLOR_RANGE_FORMULA_1 = 1,
        COLOR_RANGE_FORMULA_2 = 2,
    };
    enum REQUEST {
        REQUEST_SET_CUR = 0x01,
        REQUEST_GET_CUR = 0x81,
    };

    KivGstKivDeviceController();
    ~KivGstKivDeviceController() override;

    void close() override;

    // One extension-unit transfer of a whole block; the buffer changes only on a successful read.
    bool queryIndexData(int unit, int selector, int request, unsigned char* buffer, int length);
    // GET_LEN of an extension-unit control.
    bool getControlSize(int unit, int selector, int& size);

    // Locked, size, frame rate and scan mode from the signal code in byte 0 of a state block.
    void parseVideoInput(unsigned char* block, KivGstDeviceStates* states);
    int getInputColorSpace(unsigned char* block);

    // A block of the extension unit; length 0 asks the device for it before every request.
    struct ExtensionBlock {
        int unit;
        int selector;
        int length;
    };
    struct BlockData {
        unsigned char bytes[128] = {};
        int length = 0;
    };
    // A field of a settings block: the bits of one byte under the mask, value already in place.
    struct BlockField {
        int byte;
        unsigned char mask;
        unsigned char value;
    };
    // One change of a settings block: the select byte that tells the device what changes (-1 for
    // none) and the fields; with skipWhenSet nothing is written when the fields hold the values.
    struct BlockEdit {
        int selectByte;
        unsigned char selectValue;
        std::vector<BlockField> fields;
        bool skipWhenSet;
    };
    struct BlockTexts {
        const char* query;
        const char* set;
    };
    enum class VersionFormat { Dotted4, Dotted2, ByteByteWord };
    struct VersionField {
        QString* cache;
        int offset;
        VersionFormat format;
    };

protected:
    static BlockField byteField(int byte, int value) { return {byte, 0xFF, static_cast<unsigned char>(value)}; }
    static BlockField bitField(int byte, int bit, bool on)
    {
        return {byte, static_cast<unsigned char>(1 << bit), static_cast<unsigned char>(on ? 1 << bit : 0)};
    }

    bool readBlock(const ExtensionBlock& block, BlockData& data, const KivLogSite& site, const char* queryText);
    bool writeBlock(const ExtensionBlock& block, const unsigned char* bytes, int length);
    // Reads the whole block, changes the select byte and the fields, writes the whole block back.
    bool editBlock(const ExtensionBlock& block, const BlockEdit& edit, const KivLogSite& site, const BlockTexts& texts);
    // One byte of a block, read whole.
    bool readByte(const ExtensionBlock& block, int byte, unsigned char& value, const KivLogSite& site,
                  const char* queryText);

    // The settings that every capture card keeps at the same bytes of its settings block; each
    // model names its block and its log texts.
    bool readHdcpHandshake(const ExtensionBlock& settings, bool& on, const KivLogSite& site, const char* queryText);
    bool writeHdcpHandshake(const ExtensionBlock& settings, bool on, const KivLogSite& site, const BlockTexts& texts);
    bool readLed(const ExtensionBlock& settings, unsigned char& led, const KivLogSite& site, const char* queryText);
    // With skipWhenSet nothing is written when the card already shows the code.
    bool writeLed(const ExtensionBlock& settings, unsigned char led, bool skipWhenSet, const KivLogSite& site,
                  const BlockTexts& texts);
    bool readClock(const ExtensionBlock& settings, int& year, int& month, int& day, int& hour, int& minute,
                   int& second, const KivLogSite& site, const char* queryText);
    bool writeClock(const ExtensionBlock& settings, int year, int month, int day, int hour, int minute, int second,
                    const KivLogSite& site, const BlockTexts& texts);
    // The encoder qualities share one byte: H.264 in the high four bits, MJPEG in the low four.
    bool readEncodeQuality(const ExtensionBlock& settings, unsigned char& h264, unsigned char& mjpeg,
                           const KivLogSite& site, const char* queryText);
    bool writeEncodeQuality(const ExtensionBlock& settings, bool h264, unsigned char quality, const KivLogSite& site,
                            const BlockTexts& texts);
    // The hardware HDR-to-SDR conversion byte as the card holds it.
    bool readHdrToSdr(const ExtensionBlock& settings, unsigned char& mode, const KivLogSite& site,
                      const char* queryText);
    bool writeHdrToSdr(const ExtensionBlock& settings, bool on, const KivLogSite& site, const BlockTexts& texts);
    // The colour-range control of unit 3; with compareFirst it is read and written only when it differs.
    bool readColorRange(COLOR_RANGE_FORMULA& formula, const KivLogSite& site, const char* queryText);
    bool writeColorRange(COLOR_RANGE_FORMULA formula, bool compareFirst, const KivLogSite& site,
                         const BlockTexts& texts);

    // Fills every cache from one read of the version block, unless all of them hold a version.
    bool fillVersions(const ExtensionBlock& block, const std::vector<VersionField>& fields, const KivLogSite& site,
                      const char* queryText);
    // The release number of the USB device at the opened location, for models that keep their
    // firmware version there.
    bool getUsbDeviceVersion(QString& version);
    static bool copyVersion(bool filled, const QString& cached, QString& out, const KivLogSite& site, const char* text);
    static QString formatVersion(const unsigned char* bytes, VersionFormat format);

    // Colour depth (byte 4), dynamic range (byte 5) and, when asked, HDCP content (byte 6);
    // false with a log when the card reports a value outside the table.
    bool decodeHdrInput(const unsigned char* block, KivGstHdrInputStates& states, bool withHdcpContent,
                        const KivLogSite& site, const char* depthText, const char* rangeText);
    // VRR kind, output mode and output VRR support from one byte.
    static void decodeVrr(unsigned char byte, KivGstHdrInputStates& states);

    QString mFirmwareVersion;
};
