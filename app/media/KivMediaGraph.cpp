#include "media/KivMediaGraph.h"

#include <QMetaType>

KivMediaGraph::KivMediaGraph(QObject* parent)
    : QObject(parent)
{
    // The statuses cross threads by queued connections, also when no engine graph registered them.
    qRegisterMetaType<SOURCE_STATUS>("SOURCE_STATUS");
    qRegisterMetaType<REMOVE_SOURCE_STATUS>("REMOVE_SOURCE_STATUS");
    qRegisterMetaType<ADD_SOURCE_STATUS>("ADD_SOURCE_STATUS");
    qRegisterMetaType<RUN_GRAPH_STATUS>("RUN_GRAPH_STATUS");
    qRegisterMetaType<ADD_SINK_STATUS>("ADD_SINK_STATUS");
    qRegisterMetaType<DELETE_SINK_STATUS>("DELETE_SINK_STATUS");
    qRegisterMetaType<PAUSE_FILM_SOURCE_STATUS>("PAUSE_FILM_SOURCE_STATUS");
    qRegisterMetaType<STOP_FILM_SOURCE_STATUS>("STOP_FILM_SOURCE_STATUS");
    qRegisterMetaType<PLAY_FILM_SOURCE_STATUS>("PLAY_FILM_SOURCE_STATUS");
    qRegisterMetaType<SNAPSHOT_STATUS>("SNAPSHOT_STATUS");
}

KivMediaGraph::~KivMediaGraph() = default;
