#pragma once

#include "core/types/KivGstFrameRate.h"
#include "output/sink/KivGstSink.h"

#include <QSize>

#include <memory>

namespace ZuririVEV {
class VideoDevice;
namespace CamEngine {
class MacDevice;
}
} // namespace ZuririVEV

namespace ZuririVEV::Sink {

// What the graph's tee pad carries towards a virtual video sink.
struct VideoPadInfo {
    int memoryType = MEMORY_TYPE_SYSTEM;
    VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
    QSize resolution{-1, -1};
    KivGstFrameRate frameRate;
};

// Feeds a graph's raw video to one virtual camera device, converted to the format, size and rate
// that the device announces. It leaves without end of stream and reports its own removal.
class VirtualVideoSink : public KivGstSink {
    Q_OBJECT

public:
    VirtualVideoSink(int id, GstElement* pipeline, ZuririVEV::VideoDevice* device,
                     VIDEO_OUTPUT videoOutput);
    ~VirtualVideoSink() override;

    using KivGstSink::createGraph;
    bool createGraph(MEDIA_CODEC videoCodec, MEDIA_CODEC audioCodec, const VideoPadInfo* info);
    bool connectGraph(GstPad* videoPad, GstPad* audioPad) override;
    void stop() override;
    // Takes a bin that never left the pipeline (a failed link or unlink) out of it.
    void onStopGraph() override;
    QString getDeviceId() const;

    static GstPadProbeReturn sinkPadCb(GstPad* teePad, GstPadProbeInfo* info, gpointer sink);

Q_SIGNALS:
    void deleteSinkStatus(DELETE_SINK_STATUS status, int sinkId);

private:
    bool buildBin(const VideoPadInfo& info, VIDEO_FORMAT format, const QSize& size,
                  const KivGstFrameRate& frameRate);
    DELETE_SINK_STATUS detach(GstPad* teePad);

    std::unique_ptr<ZuririVEV::CamEngine::MacDevice> mDevice;
    GstElement* mVirtualBin = nullptr;
    VIDEO_OUTPUT mVideoOutput;
};

} // namespace ZuririVEV::Sink
