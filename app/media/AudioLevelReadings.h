#pragma once

#include "models/AVSource.h"

#include <QList>

class KivMediaGraph;

// The audio levels of the sources on the controller's current graph, on the meters' scale.
class AudioLevelReadings {
public:
    // graph is the controller's pointer, read at every call: the controller replaces its graph.
    explicit AudioLevelReadings(KivMediaGraph* const& graph);

    // (internal, external): the highest level of each kind; empty without a graph.
    QList<double> maxLevels(const QList<AVSource>& sources);
    // One source's level; 0 without a graph or a reading.
    double levelOf(int sourceId);
    // A dB reading on the meters' scale: (dB + 60) x 0.0167, never below 0.
    static double meterValueOf(double decibels);

private:
    bool readLevel(int sourceId, double& level);

    KivMediaGraph* const& m_graph;
};
