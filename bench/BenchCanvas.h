#pragma once

// The engine's canvas as the benchmarks start it, and the wait they run the graph's work in.

#include "core/param/KivGstVideoMixerParam.h"
#include "graph/variants/KivGstPipGraph.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>

namespace BenchCanvas {

// Runs the graph's main-loop work until the condition holds or the time is up; whether it held.
template <typename Condition>
bool spinUntil(Condition done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Starts the canvas at the rate given and waits (up to 30 s) for it to run.
inline bool start(ZuririVEV::Graph::KivGstPipGraph& graph, int fps)
{
    ZuririVEV::Graph::KivGstVideoMixerParam mixer;
    mixer.frameRate = KivGstFrameRate(fps, 1);
    graph.setVideoMixerOutputProperty(mixer);
    std::atomic<int> runStatus{-1};
    const QMetaObject::Connection watch = QObject::connect(
        &graph, &KivGstBaseGraph::runGraphStatus, &graph, [&](RUN_GRAPH_STATUS status) { runStatus = int(status); },
        Qt::DirectConnection);
    const bool ran = graph.runGraph() && spinUntil([&] { return runStatus >= 0; }, 30000)
                     && runStatus == RUN_GRAPH_STATUS_SUCCESS;
    QObject::disconnect(watch);
    return ran;
}

} // namespace BenchCanvas
