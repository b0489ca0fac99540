/*
 * Lets four device parts work with the page through one object: each part calls its own interface,
 * and the calls come together on a single page reference. Queries hand back their findings through
 * reference parameters, beside or instead of a return value. The poll's group is called from the
 * detection thread, while the page's widgets belong to the GUI thread, so work bound for them goes
 * through onGuiThread, which keeps it in the order it was handed over.
 */
#pragma once

#include "capture/devices/ColorRangeMemory.h"
#include "capture/devices/DeviceChangeIntake.h"
#include "capture/devices/DeviceLedControl.h"
#include "capture/devices/InputSignalPoll.h"

#include "capture/page/MainPage.h"

// The capture page and its device facade as the device parts see them: the change intake, the
// LED control, the colour range memory and the input-signal poll.
class MainPage::DevicePorts : public DeviceChangeHost,
                            public DeviceLedPort,
                            public ColorRangePort,
                            public InputSignalPollPort {
public:
    // Keeps a reference to the page and takes no ownership, so the page has to outlive this
    // object.
    explicit DevicePorts(MainPage& page);

    // ---- Change intake
    bool isStartingUp() override;
    void closeStaleDialogs() override;
    // Both info and waitForPartner are filled through references, so the answer has three parts:
    // the return value and these two.
    bool describeChange(DEVICE_EVENT event, KivGstDevice::TYPE type, const QString& id, DeviceUpdateInfo& info,
                        bool& waitForPartner) override;
    bool sceneAudioMaster(const QString& deviceId, QString& master) override;
    void onDevicePlugged(const QString& master) override;
    void onDeviceUnplugged(const QString& master, bool isUsingNextDevice) override;
    void onAudioDevicePlugged(const QString& deviceId) override;
    void onAudioDeviceUnplugged(const QString& deviceId) override;
    void reapplyState() override;

    // ---- LEDs
    QList<Device> videoDevices() override;
    QList<Device> breathingDevices() override;
    bool isSupportDeviceLed(const Device& device) override;
    bool isSupportDeviceLedStartUp(const Device& device) override;
    // Fills the same five values that the longer setDeviceLed overload takes, so an effect read
    // here can be passed straight back to it.
    bool getDeviceLedStartUpStatus(const Device& device, KivGstRT62DeviceController::LED& effect, int& red, int& green,
                                   int& blue, int& speed) override;
    bool setDeviceLed(const Device& device, KIV_DEVICE_LED state) override;
    bool setDeviceLed(const Device& device, KivGstRT62DeviceController::LED effect, int red, int green, int blue,
                      int speed) override;

    // ---- Colour range
    QString videoDeviceIdOfPath(const QString& path) override;
    // The formula comes back by reference here and goes in by value in writeColorRange; both find
    // the device by path and product, not by id.
    bool readColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula& formula) override;
    bool writeColorRange(const QString& path, KivGstDevice::PRODUCT product, Formula formula) override;

    // ---- Input-signal poll (detection thread)
    bool hasGraph() override;
    // A reference, because a lock protects the state only when each side locks the very same
    // mutex.
    QMutex& deviceStateMutex() override;
    bool readPageState(InputSignalPageState& state) override;
    // Returned by value, so a caller's loop is not disturbed when the page's list changes later.
    QList<KivGstVideoDevice> signalDevices() override;
    QList<KivGstAudioDevice> audioDevicesOfMaster(const QString& masterId) override;
    bool isSupportGettingInputSignal(const KivGstVideoDevice& device) override;
    bool getInputSignal(const KivGstVideoDevice& device, InputSignalFacts& facts) override;
    bool getHdrInfo(const KivGstVideoDevice& device, KivGstDeviceStates::DYNAMIC_RANGE& range) override;
    bool getHdrToSdrHwConvertionMode(const KivGstVideoDevice& device, bool& on) override;
    bool setHdrToSdrHwConvertionMode(const KivGstVideoDevice& device, bool on) override;
    KivGstFrameRate convertFrameRate(const QString& id, VIDEO_FORMAT format, QSize size, int hundredths) override;
    CaptureModes captureModes(const QString& id) override;
    bool isUsingVrrRecord() override;
    void closeStaleDialog() override;
    void stopDetection() override;
    void stopRecordingAndStreaming() override;
    void writeSingleModeSource(const AVSource& source) override;
    void writeAudioFormat(int sourceId, AUDIO_FORMAT format) override;
    // The frame rate travels as a fraction, so rates that are not whole stay exact: 60000 over
    // 1001 is about 59.94.
    void restartSinglePreview(const QString& id, int width, int height, int fpsN, int fpsD,
                              VIDEO_FORMAT format) override;
    void inputStatesChanged(const QString& id, int sourceId, bool locked, int width, int height, bool progressive,
                            int frameRate, int videoFormat) override;
    void inputStatesUpdated(int sourceId, int product, const InputSignalFacts& facts) override;
    void removeAndAddAudioSourceBySourceId(int sourceId, int sampleRate, int channels) override;
    void removeAndAddRT62VideoSource(const QString& id, int width, int height, int fpsN, int fpsD,
                                     int videoFormat) override;

private:
    // Static: the result depends on the given device alone and not on the page.
    static Device ledDevice(const KivGstVideoDevice& device);
    // Runs a GUI-thread hand-over after what was handed over before it.
    void onGuiThread(std::function<void()> work);

    MainPage& m_page;
};
