/*
 * Declares the port that the input-signal poll calls on its detection thread, with the capture
 * page behind it. The calls fall into two groups: queries about the graph, devices and page state,
 * which answer through a return value or a reference parameter, and orders such as restarting a
 * preview or replacing a source. Work that belongs to the GUI goes through onGuiThread, which
 * keeps the order in which it was handed over.
 */
#pragma once

#include "capture/devices/InputSignalPoll.h"

#include "capture/page/MainPage.h"

// The capture page and its device facade as the input-signal poll sees them, from its detection thread.
class MainPage::SignalPollAdapter : public InputSignalPollPort {
public:
    explicit SignalPollAdapter(MainPage& page);

    bool hasGraph() override;
    // Hands out the mutex itself rather than a held lock, so locking and unlocking lie with the
    // caller.
    QMutex& deviceStateMutex() override;
    bool readPageState(InputSignalPageState& state) override;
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
    // The rate travels as a fraction, so 59.94 frames per second can be given exactly as 60000
    // over 1001.
    void restartSinglePreview(const QString& id, int width, int height, int fpsN, int fpsD,
                              VIDEO_FORMAT format) override;
    void inputStatesChanged(const QString& id, int sourceId, bool locked, int width, int height, bool progressive,
                            int frameRate, int videoFormat) override;
    void inputStatesUpdated(int sourceId, int product, const InputSignalFacts& facts) override;
    void removeAndAddAudioSourceBySourceId(int sourceId, int sampleRate, int channels) override;
    void removeAndAddRT62VideoSource(const QString& id, int width, int height, int fpsN, int fpsD,
                                     int videoFormat) override;

private:
    // Runs a GUI-thread hand-over after what was handed over before it.
    void onGuiThread(std::function<void()> work);

    // Held by reference and not owned: the page must outlive the adapter and any work still
    // waiting to run.
    MainPage& m_page;
};
