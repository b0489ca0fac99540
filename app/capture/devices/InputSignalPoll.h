#pragma once

#include "capture/devices/Rt61SignalRules.h"
#include "device/KivGstAudioDevice.h"
#include "device/KivGstVideoDevice.h"
#include "device/controllers/states/KivGstDeviceStates.h"
#include "models/AVSource.h"
#include "models/PreviewTypes.h"

#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <optional>

// One device's input signal as the card reports it; rates in hundredths of a frame per second.
struct InputSignalFacts {
    bool locked = false;
    int width = 0;
    int height = 0;
    bool progressive = false;
    int frameRate = 0;
    int sampleRate = 0;
    int channels = -1;
    bool hdcp = false;
    KivGstDeviceStates::VRR_TYPE vrr = KivGstDeviceStates::VRR_TYPE_NONE;
};

// What the poll reads of the page: a copy the GUI thread, the records' only writer, made.
struct InputSignalPageState {
    PREVIEW_MODE mode = PREVIEW_MODE_NONE;
    QList<AVSource> sources;
    AVSource singleModeSource;
};

// One copy of the page state, given on the GUI thread and taken on the detection thread. Shared
// by both, so that a copy given after the taker stopped waiting lands nowhere harmful.
class InputSignalPageHandOver {
public:
    void give(InputSignalPageState state);
    // False when nothing was given within the wait.
    bool take(InputSignalPageState& state, int waitMs);

private:
    QMutex m_lock;
    QWaitCondition m_given;
    std::optional<InputSignalPageState> m_state;
};

// The page and the device facade as the poll sees them. The reads run on the detection thread;
// every hand-over is queued to the GUI thread in the order of the calls.
class InputSignalPollPort {
public:
    virtual bool hasGraph() = 0;
    virtual QMutex& deviceStateMutex() = 0;
    // A copy of the page state made on the GUI thread; false when none came in time.
    virtual bool readPageState(InputSignalPageState& state) = 0;
    virtual QList<KivGstVideoDevice> signalDevices() = 0;
    virtual QList<KivGstAudioDevice> audioDevicesOfMaster(const QString& masterId) = 0;
    virtual bool isSupportGettingInputSignal(const KivGstVideoDevice& device) = 0;
    virtual bool getInputSignal(const KivGstVideoDevice& device, InputSignalFacts& facts) = 0;
    virtual bool getHdrInfo(const KivGstVideoDevice& device, KivGstDeviceStates::DYNAMIC_RANGE& range) = 0;
    virtual bool getHdrToSdrHwConvertionMode(const KivGstVideoDevice& device, bool& on) = 0;
    virtual bool setHdrToSdrHwConvertionMode(const KivGstVideoDevice& device, bool on) = 0;
    virtual KivGstFrameRate convertFrameRate(const QString& id, VIDEO_FORMAT format, QSize size, int hundredths) = 0;
    virtual CaptureModes captureModes(const QString& id) = 0;
    virtual bool isUsingVrrRecord() = 0;

    // Hand-overs to the GUI thread.
    virtual void closeStaleDialog() = 0;
    virtual void stopDetection() = 0;
    virtual void stopRecordingAndStreaming() = 0;
    virtual void writeSingleModeSource(const AVSource& source) = 0;
    virtual void writeAudioFormat(int sourceId, AUDIO_FORMAT format) = 0;
    virtual void restartSinglePreview(const QString& id, int width, int height, int fpsN, int fpsD,
                                      VIDEO_FORMAT format) = 0;
    // The page's signals.
    virtual void inputStatesChanged(const QString& id, int sourceId, bool locked, int width, int height,
                                    bool progressive, int frameRate, int videoFormat) = 0;
    virtual void inputStatesUpdated(int sourceId, int product, const InputSignalFacts& facts) = 0;
    virtual void removeAndAddAudioSourceBySourceId(int sourceId, int sampleRate, int channels) = 0;
    virtual void removeAndAddRT62VideoSource(const QString& id, int width, int height, int fpsN, int fpsD,
                                             int videoFormat) = 0;

protected:
    ~InputSignalPollPort() = default;
};

// The detection thread's step: reads the input signal of every maker card in use, reports it and
// hands a rebuild to the GUI thread when the capture no longer matches the signal.
class InputSignalPoll {
public:
    explicit InputSignalPoll(InputSignalPollPort& port);

    void tick();

private:
    // What one device's step leads to.
    enum class Next { Device, EndTick };
    struct Input {
        KivGstVideoDevice device;
        InputSignalFacts facts;
        int sourceId = -1;
    };

    Next stepOf(const Input& input);
    Next followSizeAndRate(const Input& input);
    Next followRt62(const Input& input);
    bool switchHdrConversion(const Input& input);
    void followRt62Audio(const Input& input);
    Next followRt61(const Input& input);
    Next rt61Single(const Input& input);
    Next rt61Multiple(const Input& input);
    Next rt61Hdr(const Input& input);
    Next selectForVrr(const Input& input);
    Next vrrOnCanvas(const Input& input, const CaptureTarget& target);
    void emitChange(const QString& id, int sourceId, const Input& input, const CaptureTarget& target);

    InputSignalPollPort& m_port;
    InputSignalPageState m_page;
};
