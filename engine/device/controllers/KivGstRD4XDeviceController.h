#pragma once

#include "device/controllers/KivGstHdmiDeviceController.h"
#include "device/controllers/KivGstKivDeviceController.h"

#include <memory>

class KivGstDeferredBlockWrite;
class KivGstRD4XStates;

// What the RD47 and RD48 share: HDCP, encoder quality, on-device audio volumes, colour range,
// clock and LED, all on extension unit 3. The volumes are read once at open, changed in memory at
// once and written to the card on the engine's main loop, one write per burst of changes.
class KivGstRD4XDeviceController : public KivGstKivDeviceController, public KivGstHdmiDeviceController {
public:
    // An encoder quality step in four bits (0 optimal, 1 good, 2 normal).
    enum QUALITY : unsigned char {};
    // The card's LED code, one byte on the wire.
    enum LED : unsigned char {};

    KivGstRD4XDeviceController();
    ~KivGstRD4XDeviceController() override;

    bool open(const QString& path) override;
    bool open(void* handle, KivGstDevice::PRODUCT product) override;
    void close() override;
    bool getWhiteBalanceSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    bool getExposureSetting(int& minimum, int& maximum, int& defaultValue, int& step) override;
    void setDeviceDescriptor(int descriptor) override;

    virtual bool getFirmwareVersion(QString& version) = 0;
    virtual bool getFx3Version(QString& version) = 0;
    virtual bool getMcuVersion(QString& version) = 0;
    bool getHdcpMode(bool& on) override;
    bool setHdcpMode(bool on) override;
    virtual bool getEncodeQuality(QUALITY& h264, QUALITY& mjpeg);
    virtual bool setH264EncodeQuality(QUALITY quality);
    virtual bool setMjpegEncodeQuality(QUALITY quality);
    virtual bool getHdmiVolumeSetting(int& minimum, int& maximum, int& step);
    virtual bool getHdmiVolume(int& volume);
    virtual bool setHdmiVolume(int volume);
    virtual bool getLineInVolumeSetting(int& minimum, int& maximum, int& step);
    virtual bool getLineInVolume(int& volume);
    virtual bool setLineInVolume(int volume);
    virtual bool getMicrophoneVolumeSetting(int& minimum, int& maximum, int& step);
    virtual bool getMicrophoneVolume(int& volume);
    virtual bool setMicrophoneVolume(int volume);
    virtual bool getHeadphoneVolumeSetting(int& minimum, int& maximum, int& step);
    virtual bool getHeadphoneVolume(int& volume);
    virtual bool setHeadphoneVolume(int volume);
    virtual bool getColorRange(COLOR_RANGE_FORMULA& formula);
    virtual bool setColorRange(COLOR_RANGE_FORMULA formula);
    virtual bool getRtcDateTime(int& year, int& month, int& day, int& hour, int& minute, int& second);
    virtual bool setRtcDateTime(int year, int month, int day, int hour, int minute, int second);
    virtual bool setLed(LED led);

    void parseAudioInput(unsigned char* block, KivGstRD4XStates* states);
    void parseRecordButton(unsigned char* block, KivGstRD4XStates* states);
    void parseVolumeButton(unsigned char* block, KivGstRD4XStates* states);

protected:
    // The model's version block and the caches it fills.
    bool readVersions(int length, const std::vector<VersionField>& extra, const KivLogSite& site);
    bool readDeviceStates(KivGstRD4XStates& states, const KivLogSite& site);

    QString mFx3Version;
    QString mMcuVersion;

private:
    bool openVolumes(bool opened);
    bool volume(int index, int& value);
    bool setVolume(int index, int value);

    std::unique_ptr<KivGstDeferredBlockWrite> mVolumes;
};
