#pragma once

#include <functional>

class KivMediaGraph;

// The page's bounded waits on the graph: each hands the event loop round, so that the graph's
// reports reach their slots, until the awaited state comes, the graph is gone or the time is up.
class GraphWaits {
public:
    GraphWaits(std::function<KivMediaGraph*()> graph, std::function<bool()> runPending);

    // True once the graph runs with no run pending; a graph that is gone or late is a failure.
    bool waitForRun(int deadlineMs) const;
    // True once an output's flag has cleared.
    bool waitForClear(const bool& flag, int deadlineMs) const;
    // Waits while an engine report is awaited; with checkGraph a graph that goes is a failure.
    bool waitForReport(const bool& waiting, bool checkGraph, int deadlineMs) const;

private:
    std::function<KivMediaGraph*()> m_graph;
    std::function<bool()> m_runPending;
};
