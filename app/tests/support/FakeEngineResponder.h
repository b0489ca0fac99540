#pragma once

#include "support/FakeMediaGraph.h"

#include <QObject>
#include <QTimer>

// Answers the newest fake graph as the engine would: each source created, each run started and
// each record sink added, from the event loop.
class FakeEngineResponder : public QObject {
public:
    explicit FakeEngineResponder(FakeMediaGraphFactory* factory)
        : mFactory(factory)
    {
        connect(&mTimer, &QTimer::timeout, this, [this] { answer(); });
        mTimer.start(20);
    }

private:
    void answer()
    {
        FakeMediaGraph* graph = mFactory->last();
        if (!graph)
            return;
        // Counted, not compared: a new graph may take the address of the one deleted before it.
        if (mFactory->graphs.size() != mGraphs) {
            mGraphs = mFactory->graphs.size();
            mSeen = 0;
            mCreated = 0;
            mSinks = 0;
        }
        for (; mSeen < graph->calls.size(); ++mSeen) {
            const QString call = graph->calls[mSeen];
            if (call.startsWith(QLatin1String("create")) && call.contains(QLatin1String("Async")))
                Q_EMIT graph->createSourceStatus(SOURCE_STATUS_SUCCESS, mCreated++);
            else if (call.startsWith(QLatin1String("runGraph")))
                Q_EMIT graph->runGraphStatus(RUN_GRAPH_STATUS_SUCCESS);
            else if (call.startsWith(QLatin1String("addRecord")))
                Q_EMIT graph->addSinkStatus(ADD_SINK_STATUS_SUCCESS, mSinks++);
        }
    }

    FakeMediaGraphFactory* mFactory;
    QTimer mTimer;
    qsizetype mGraphs = 0;
    int mSeen = 0;
    int mCreated = 0;
    int mSinks = 0;
};
