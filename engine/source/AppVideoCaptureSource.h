#pragma once

#include "core/handles/KivGstHandle.h"
#include "source/VideoCaptureSource.h"

#include <atomic>

namespace ZuririVEV::Source2 {

// The built-in camera: captured in a small pipeline of its own (capture element → caps filter →
// queue → videorate → appsink) whose frames are pushed into an appsrc that stands in the graph's
// pipeline as the source element. Frames that arrive while the graph asks for none are dropped.
class AppVideoCaptureSource : public VideoCaptureSource {
    Q_OBJECT
public:
    AppVideoCaptureSource(int id, bool isMultipleOutput, bool isDecodeSource,
                          bool enableTransformation);
    ~AppVideoCaptureSource() override;

    bool enableDeviceExclusivity(bool enable) override;
    bool removeGraph(GstElement* pipeline) override;

protected:
    bool onCreateSourceGraph() override;

private:
    bool createCapturePipeline();
    bool createAppSource();
    void tearDownCapturePipeline();

    static GstFlowReturn onNewSample(GstElement* sink, gpointer data);
    static void onNeedData(GstElement* source, guint length, gpointer data);
    static void onEnoughData(GstElement* source, gpointer data);

    KivGst::Handle<GstElement> mCapturePipeline;
    GstElement* mAppSink = nullptr;
    gulong mNewSampleHandler = 0;
    std::atomic<bool> mPushEnabled{false};
};

} // namespace ZuririVEV::Source2
