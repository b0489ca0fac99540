#pragma once

#include "KivTestBufferCount.h"
#include "OutputTestGraph.h"

#include "output/encoder/KivGstEncoder.h"
#include "output/sink/KivGstSink.h"

#include <atomic>
#include <memory>

class KivGstRecordParam;
class KivGstStreamParam;

// An encoder of H.264 and AAC behind an OutputTestGraph, and the graph's part of adding and
// removing its sinks.
class OutputTestRig {
public:
    struct Settings {
        QSize size{320, 240};
        int fps = 30;
        unsigned int kbps = 800;
        InputFormat framing = H264_INPUT_FORMAT_AVC;
        bool audio = true;
        bool regularise = true;
    };

    explicit OutputTestRig(const Settings& settings);
    explicit OutputTestRig() : OutputTestRig(Settings()) {}
    ~OutputTestRig();

    OutputTestGraph& graph() { return mGraph; }
    KivGstEncoder& encoder() { return *mEncoder; }
    bool ready() const { return mReady; }

    // Builds, links and lists a sink as the graph does; null when building or linking fails.
    KivGstSink* addRecord(int id, FILE_FORMAT format, const QString& path);
    // The same, with the frames given to the recording counted from its first: the count is on its
    // bin before the bin is linked to a running encoder.
    KivGstSink* addRecord(int id, FILE_FORMAT format, const QString& path, std::unique_ptr<KivTestSinkCount>& sent);
    KivGstSink* addStream(int id, KivGstStreamParam& param);
    // Stops the sink and takes it down once its end of stream arrived, as the graph does.
    bool removeSink(int id, int timeoutMs = 10000);
    KivGstSink* sink(int id);

private:
    KivGstSink* connect(std::unique_ptr<KivGstSink> sink, std::unique_ptr<KivTestSinkCount>* sent = nullptr);

    Settings mSettings;
    OutputTestGraph mGraph;
    std::unique_ptr<KivGstEncoder> mEncoder;
    SinkCallbackData mCallbackData;
    std::vector<std::unique_ptr<KivGstSink>> mSinks;
    std::atomic<int> mRemovedSinkId{-1};
    bool mReady = false;
};
