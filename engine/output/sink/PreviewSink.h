#pragma once

#include "output/sink/KivGstSink.h"

class KivGstRenderer;

namespace ZuririVEV::Sink {

// A further preview of a graph's raw video in a renderer's widget, fed by a pad of the graph's
// own output tee.
class PreviewSink : public KivGstSink {
    Q_OBJECT

public:
    PreviewSink(int id, GstElement* pipeline, KivGstRenderer* renderer, VIDEO_OUTPUT videoOutput,
                SinkCallbackData* callbackData);

    using KivGstSink::createGraph;
    // Builds the bin for the caps the feeding pad carries.
    bool createGraph(GstCaps* caps);
    bool connectGraph(GstPad* videoPad, GstPad* audioPad) override;
    void stop() override;

protected:
    void onTeePadStopped(GstPad* teePad) override;

private:
    KivGstRenderer* mRenderer;
    VIDEO_OUTPUT mVideoOutput;
};

} // namespace ZuririVEV::Sink
