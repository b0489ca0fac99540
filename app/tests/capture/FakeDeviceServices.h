/*
 * Answers the device dialogs' questions from memory and keeps what they ask for, so a test can
 * check both sides. A test adds devices, sets the public state fields and then hands the object to
 * a dialog. Capability queries narrow a device's modes from format to size to rate. Calls that
 * change something are appended to lists such as edits, adds and liveCalls, which the test reads
 * afterwards through a pointer it kept. A helper that builds source records and two common frame
 * rates complete the set.
 */
#pragma once

#include "capture/devices/dialogs/DeviceDialogServices.h"
#include "devices/KivDeviceController.h"

#include "KivTestEngine.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>

#include <functional>
#include <utility>

// Devices and a capture page in memory for the device dialogs: each device's formats, sizes and
// rates, its input signal and HDR facts; the page's sources and state, and a record of the page
// calls. Picture controls and the analog input go to a real device facade.
class FakeDeviceServices : public DeviceDialogServices {
public:
    // One format and size pair with its rates. The queries filter a flat list of these, so a
    // combination that was not added is simply not offered.
    struct Mode {
        VIDEO_FORMAT format;
        QSize size;
        QList<KivGstFrameRate> rates;
    };
    // The defaults describe a maker's device that is no webcam, whose input signal cannot be read
    // and which reports no colour range. Tests switch on what they need through the returned
    // reference.
    struct Device {
        KivGstVideoDevice record;
        QString name;
        bool maker = true;
        bool webcam = false;
        QList<Mode> modes;
        bool signalRead = false;
        DeviceInputSignal signal;
        int dynamicRange = 0;
        int colorDepth = 0;
        bool hasColorRange = false;
        int colorRange = 1;
    };

    // The facade needs the engine running.
    FakeDeviceServices() : mFacade((KivTestEngine::start(), nullptr)) {}

    // A device of that model with every (format, size) offered at the given rates.
    Device& addDevice(const QString& id, KivGstDevice::PRODUCT product, const QList<VIDEO_FORMAT>& formats,
                      const QList<QSize>& sizes, const QList<KivGstFrameRate>& rates)
    {
        Device device;
        device.record.id = id;
        device.record.name = id;
        device.record.path = QStringLiteral("/dev/fake-") + id;
        device.record.masterId = QStringLiteral("master-") + id;
        device.record.product = product;
        device.name = id;
        // Two formats and three sizes give six modes, grouped by format in the order given; the
        // queries return formats and sizes in that same order.
        for (VIDEO_FORMAT format : formats)
            for (const QSize& size : sizes)
                device.modes.append({format, size, rates});
        // Add an id once only: a second call would list it twice here while the map keeps just the
        // newer entry.
        mOrder.append(id);
        mDevices.insert(id, device);
        // Returns the stored entry, not the local one, so later changes reach the queries.
        return mDevices[id];
    }
    // The record of a device listed by the engine's monitor, so that the facade reaches it.
    Device& addListedDevice(const KivGstVideoDevice& record, const QList<VIDEO_FORMAT>& formats,
                            const QList<QSize>& sizes, const QList<KivGstFrameRate>& rates)
    {
        Device& device = addDevice(record.id, record.product, formats, sizes, rates);
        // Replaces the path and master id that addDevice made up from the id; the display name
        // stays the id.
        device.record = record;
        return device;
    }
    // An unknown id creates a default entry that lookups then find but the device list omits, so
    // ask only for devices already added.
    Device& device(const QString& id) { return mDevices[id]; }

    QList<QString> videoDeviceIdList() override { return mOrder; }
    int videoDeviceCount() override { return mOrder.size(); }
    KivGstVideoDevice videoDevice(const QString& id) override
    {
        return mDevices.contains(id) ? mDevices[id].record : KivGstVideoDevice();
    }
    QString productName(const KivGstVideoDevice& device) override
    {
        return mDevices.contains(device.id) ? mDevices[device.id].name : device.name;
    }
    // The contains check comes first because operator[] would insert an entry for an unknown id
    // and make it look present.
    bool isKivDevice(const QString& id) override { return mDevices.contains(id) && mDevices[id].maker; }
    bool isKivWebCamDevice(const QString& id) override { return mDevices.contains(id) && mDevices[id].webcam; }
    QList<VIDEO_FORMAT> supportFormat(const QString& id) override
    {
        QList<VIDEO_FORMAT> formats;
        // An unknown id yields a default Device without modes, hence an empty list. A format
        // appears once per size in the modes, so repeats are skipped.
        for (const Mode& mode : mDevices.value(id).modes)
            if (!formats.contains(mode.format))
                formats.append(mode.format);
        return formats;
    }
    QList<QSize> supportResolution(const QString& id, VIDEO_FORMAT format) override
    {
        QList<QSize> sizes;
        for (const Mode& mode : mDevices.value(id).modes)
            if (mode.format == format && !sizes.contains(mode.size))
                sizes.append(mode.size);
        return sizes;
    }
    QList<KivGstFrameRate> supportFrameRate(const QString& id, QSize size, VIDEO_FORMAT format) override
    {
        for (const Mode& mode : mDevices.value(id).modes)
            if (mode.format == format && mode.size == size)
                return mode.rates;
        return {};
    }
    KivGstFrameRate convertFrameRate(const QString& id, VIDEO_FORMAT format, QSize size, int hundredths) override
    {
        // Compares in frames per second: 5994 means 59.94, which matches 60000/1001 but not 60/1,
        // as that is 0.06 away. Without a match the result is the rate 0/0.
        for (const KivGstFrameRate& rate : supportFrameRate(id, size, format))
            if (qAbs(double(rate.getFrameRateN()) / rate.getFrameRateD() - hundredths / 100.0) < 0.01)
                return rate;
        return KivGstFrameRate(0, 0);
    }
    bool readInputSignal(const KivGstVideoDevice& device, DeviceInputSignal& signal) override
    {
        // Counted before the check, so failed reads are included. On failure the caller's signal
        // is left untouched.
        ++signalReads;
        if (!mDevices.contains(device.id) || !mDevices[device.id].signalRead)
            return false;
        signal = mDevices[device.id].signal;
        return true;
    }
    bool readHdrInfo(const KivGstVideoDevice& device, KivGstDevice::PRODUCT, KivGstDeviceStates::DYNAMIC_RANGE& range,
                     KivGstDeviceStates::COLOR_DEPTH& depth) override
    {
        range = KivGstDeviceStates::DYNAMIC_RANGE(mDevices.value(device.id).dynamicRange);
        depth = KivGstDeviceStates::COLOR_DEPTH(mDevices.value(device.id).colorDepth);
        return true;
    }
    KivDeviceController& facade() override { return mFacade; }
    bool chromaKeyRange(ChromaKeyValue value, int& minimum, int& maximum, int& defaultValue, int& step) override
    {
        // Each row holds minimum, maximum, default and step, and the enum's number picks the row,
        // so it must be 0 to 2. Value 1, for example, gives 0 to 200 with default 50.
        static const int ranges[3][4] = {{0, 100, 15, 1}, {0, 200, 50, 1}, {0, 100, 60, 1}};
        const int* row = ranges[int(value)];
        minimum = row[0];
        maximum = row[1];
        defaultValue = row[2];
        step = row[3];
        return true;
    }
    void faceDetectionPerformanceRange(int& minimum, int& maximum, int& defaultValue, int& step) override
    {
        minimum = 0;
        maximum = 100;
        defaultValue = 40;
        step = 1;
    }

    QList<AVSource> sources() override { return pageSources; }
    QString currentDeviceId() override { return current.deviceId; }
    AVSource currentVideoSource() override { return current; }
    int uiState() override { return state; }
    bool isVideoDeviceUsing(const QString& id) override { return usedDeviceIds.contains(id); }
    // Being listed means not available, the reverse of the used list above. The two lists are
    // independent, so a device can be in both.
    bool isVideoDeviceAvailable(const QString& id) override { return !heldElsewhereIds.contains(id); }
    // State 3 counts as recording, 4 as streaming and 5 as both; the initial 2 is neither.
    bool isRecording() override { return state == 3 || state == 5; }
    bool isStreaming() override { return state == 4 || state == 5; }
    bool isUsingVrrRecord() override { return vrr; }
    bool getColorRange(const KivGstVideoDevice& device, COLOR_RANGE_FORMULA& formula) override
    {
        if (!mDevices.value(device.id).hasColorRange)
            return false;
        formula = COLOR_RANGE_FORMULA(mDevices.value(device.id).colorRange);
        return true;
    }
    bool setColorRange(const KivGstVideoDevice& device, COLOR_RANGE_FORMULA formula) override
    {
        // Writes to unknown devices are recorded too. The stored value changes for a known one,
        // but getColorRange keeps failing until the test sets hasColorRange.
        rangeWrites.append({device.id, int(formula)});
        if (mDevices.contains(device.id))
            mDevices[device.id].colorRange = int(formula);
        return true;
    }
    void updateVideoSourceToList(AVSource& source) override { pageCalls << QStringLiteral("update:") + source.title; }
    void saveAVSources() override { pageCalls << QStringLiteral("save"); }
    bool startSinglePreview(const AVSource& source) override
    {
        previews.append(source);
        // Makes the previewed source the one that currentDeviceId and currentVideoSource report
        // from now on.
        current = source;
        return true;
    }
    bool addAVSourceToMultipleMode(const AVSource& source) override
    {
        // Recorded even when acceptAdds is false, so a test can see a refused attempt.
        adds.append(source);
        return acceptAdds;
    }
    void editAVSource(AVSource& source) override
    {
        // Stored before the hook runs, so edits made inside the hook come after this one in the
        // list.
        edits.append(source);
        liveCalls << QStringLiteral("edit");
        // As the page does, events are handled while the engine applies the source.
        if (auto during = std::exchange(duringNextEdit, nullptr))
            during();
    }

    // The tabs' live calls, in order, each with what it was handed; an edit is noted among them.
    void setOverlay(AVSource& source) override { note(QStringLiteral("overlay"), source); }
    void enableRemoveBackground(AVSource& source) override { note(QStringLiteral("keying"), source); }
    void editFaceEffect(AVSource& source) override { note(QStringLiteral("effect"), source); }
    void editSkinFilter(AVSource& source) override { note(QStringLiteral("filter"), source); }
    void compareSkinFilter(AVSource& source) override { note(QStringLiteral("compare"), source); }
    void setFaceDetectionPerformance(int sourceId, int performance) override
    {
        // Notes only the text with its numbers, as there is no source to keep.
        liveCalls << QStringLiteral("performance %1 %2").arg(sourceId).arg(performance);
    }
    QSize sourceSize(int) override { return pictureSize; }
    QSize canvasSize() override { return canvas; }
    bool captureVideoSource(int sourceId, const QString& path) override
    {
        // Noted before the outcome is known, so a failed capture shows up as well.
        liveCalls << QStringLiteral("capture %1").arg(sourceId);
        return frame.isNull() ? false : frame.save(path, "PNG");
    }

    void emitSignal(int sourceId, int product, bool locked, int width, int height, int frameRate)
    {
        Q_EMIT inputStatesUpdated(sourceId, product, locked, width, height, true, frameRate, 48000, 2, false);
    }

    QList<AVSource> pageSources;
    AVSource current;
    int state = 2;
    bool vrr = false;
    QStringList usedDeviceIds;
    QStringList heldElsewhereIds;
    QList<QPair<QString, int>> rangeWrites;
    QStringList pageCalls;
    QList<AVSource> previews;
    QList<AVSource> adds;
    // False: the canvas refuses every add.
    bool acceptAdds = true;
    QList<AVSource> edits;
    int signalReads = 0;
    // Taken out before it is called, so an edit made from inside it does not run it again. Set it
    // anew for each edit to be interrupted.
    std::function<void()> duringNextEdit;
    QStringList liveCalls;
    // Filled by note() only. Edits, performance changes and captures add to liveCalls alone, so an
    // index in one list need not fit the other.
    QList<AVSource> liveSources;
    QSize pictureSize{0, 0};
    QSize canvas{1920, 1080};
    // The source's frame the sampler captures; none fails the capture.
    QImage frame;

private:
    void note(const QString& call, const AVSource& source)
    {
        liveCalls << call;
        liveSources << source;
    }

    // The constructor's comma expression starts the engine first and then passes nullptr here, so
    // the facade is never built without it.
    KivDeviceController mFacade;
    // Keeps the order of adding, which the map, sorted by id, would lose.
    QList<QString> mOrder;
    QMap<QString, Device> mDevices;
};

// A device record of the single-mode preview on that device.
inline AVSource deviceSource(const QString& id, int sourceId, VIDEO_FORMAT format, QSize size, int fpsN, int fpsD)
{
    // Title and placement keep AVSource's defaults; tests that need a place set it afterwards.
    AVSource source;
    source.type = AVSource::VIDEO_DEVICE;
    source.deviceId = id;
    source.srcId = sourceId;
    source.deviceSourceFormat = format;
    source.deviceSourceWidth = size.width();
    source.deviceSourceHeight = size.height();
    source.deviceSourceFpsN = fpsN;
    source.deviceSourceFpsD = fpsD;
    return source;
}

// Numerator and denominator, so rates compare as fractions with the records' FpsN and FpsD.
inline const KivGstFrameRate k60(60, 1);
inline const KivGstFrameRate k30(30, 1);
