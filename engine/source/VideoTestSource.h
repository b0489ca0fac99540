#pragma once

#include "core/types/KivGstFrameRate.h"
#include "source/Source.h"

#include <QSize>

// A synthetic picture (always snow) already in the memory kind and format of the graph's mixer:
// test source → caps element, with no tee and no decoder.
class VideoTestSource : public Source {
public:
    VideoTestSource(int id, const VIDEO_OUTPUT& output);
    ~VideoTestSource() override;

    void setProperty(VIDEO_PATTERN pattern, const QSize& size, const KivGstFrameRate& rate);
    // A mixer in system memory takes the picture as I420 in system memory; set before the graph.
    void setSystemMemory(bool system) { mSystemMemory = system; }

    bool removeGraph(GstElement* pipeline) override;
    bool syncSourceWithGraph() override;

protected:
    bool onCreateGraph(GstElement** out) override;
    bool onDecodeSource(GstElement* input) override;

private:
    bool createTestSource();
    bool createCapsElement();
    QString capsText() const;

    VIDEO_OUTPUT mVideoOutput;
    VIDEO_PATTERN mPattern = VIDEO_PATTERN_SMPTE;
    QSize mSize{720, 480};
    KivGstFrameRate mFrameRate{30, 1};
    GstElement* mCapsElement = nullptr;
    bool mSystemMemory = false;
};
