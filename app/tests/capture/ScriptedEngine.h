#pragma once

#include "support/FakeMediaGraph.h"

#include <QObject>
#include <QRegularExpression>
#include <QTimer>

// Answers the fake graph as the engine would: each new creation is reported with the next status
// of the script (success once the script runs out), and a run is reported as it happens.
class ScriptedEngine : public QObject {
public:
    ScriptedEngine(FakeMediaGraphFactory* graphs, QList<int> statuses) : mGraphs(graphs), mStatuses(statuses)
    {
        connect(&mTimer, &QTimer::timeout, this, &ScriptedEngine::answer);
        mTimer.start(10);
    }
    bool silent = false;

private:
    void answer()
    {
        FakeMediaGraph* graph = mGraphs->last();
        if (!graph || silent)
            return;
        if (graph != mGraph) {
            mGraph = graph;
            mAnswered = 0;
            mRan = false;
        }
        const QStringList creations = graph->calls.filter(QRegularExpression("^create\\w+Async"));
        while (mAnswered < creations.size()) {
            const int status = mStatuses.isEmpty() ? 0 : mStatuses.takeFirst();
            Q_EMIT graph->createSourceStatus(SOURCE_STATUS(status), mAnswered);
            ++mAnswered;
        }
        if (!mRan && graph->count("runGraph") > 0) {
            mRan = true;
            Q_EMIT graph->runGraphStatus(RUN_GRAPH_STATUS_SUCCESS);
        }
    }

    FakeMediaGraphFactory* mGraphs;
    QList<int> mStatuses;
    QTimer mTimer;
    FakeMediaGraph* mGraph = nullptr;
    int mAnswered = 0;
    bool mRan = false;
};

