#pragma once

#include "KivTestBufferCount.h"
#include "KivTestCaptureGraph.h"
#include "KivTestEngine.h"

#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/SoftwareAacEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"
#include "output/encoder/profiles/VtencH265EncodingProfile.h"

#include <QList>
#include <QPair>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

// H.264 at 320x240 and 30 frames per second with AAC: the outputs' usual encoder.
inline KivGstEncodingProfile h264Aac(int audioRate = 44100)
{
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    video.setResolution(QSize(320, 240));
    video.setFrameRate(KivGstFrameRate(30, 1));
    ZuririVEV::Encoder::SoftwareAacEncodingProfile audio;
    audio.setSampleRate(audioRate);
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    profile.addAudioProfile(&audio);
    return profile;
}

// The platform's H.265 at 320x240 and 30 frames per second with AAC.
inline KivGstEncodingProfile h265Aac()
{
    ZuririVEV::Encoder::VtencH265EncodingProfile video;
    video.setResolution(QSize(320, 240));
    video.setFrameRate(KivGstFrameRate(30, 1));
    video.setBitrate(1000);
    video.setKeyFrameInterval(30);
    ZuririVEV::Encoder::SoftwareAacEncodingProfile audio;
    KivGstEncodingProfile profile;
    profile.addVideoProfile(&video);
    profile.addAudioProfile(&audio);
    return profile;
}

// What a graph reported about its sinks, in order.
struct SinkStatus {
    QList<QPair<int, int>> added;
    QList<QPair<int, int>> deleted;
    explicit SinkStatus(KivGstBaseGraph* graph)
    {
        QObject::connect(graph, &KivGstBaseGraph::addSinkStatus, graph,
                         [this](ADD_SINK_STATUS s, int id) { added << qMakePair(int(s), id); },
                         Qt::DirectConnection);
        QObject::connect(graph, &KivGstBaseGraph::deleteSinkStatus, graph,
                         [this](DELETE_SINK_STATUS s, int id) { deleted << qMakePair(int(s), id); },
                         Qt::DirectConnection);
    }
    bool waitDeleted(int id, int timeoutMs = 10000)
    {
        return KivTestEngine::waitFor([&] {
            return std::any_of(deleted.begin(), deleted.end(), [id](auto p) { return p.second == id; });
        }, timeoutMs);
    }
};

// Counts the buffers that enter one branch of a sink's bin.
struct BranchCounter : KivTestSinkCount {
    BranchCounter(KivTestCaptureGraph& graph, int sinkId, const char* ghost = "video_sink")
        : KivTestSinkCount(graph.getPipeline(), sinkId, ghost)
    {
    }
};

// A running test graph whose sinks are taken down by the base graph's own handling.
struct RunningGraph : ::testing::Test {
    struct Engine {
        Engine() { KivTestEngine::start(); }
    };
    void SetUp() override
    {
        graph.forwardSinkStops = true;
        ASSERT_TRUE(graph.runGraph());
    }
    void let(int ms) { KivTestEngine::waitFor([] { return false; }, ms); }
    Engine engine;
    QTemporaryDir dir;
    KivTestCaptureGraph graph;
    SinkStatus status{&graph};
};
