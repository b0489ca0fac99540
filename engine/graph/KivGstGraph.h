#pragma once

#include "core/types/KivGstTypes.h"

#include <QObject>

// The root of every pipeline object of the engine: a Qt object that knows its graph type.
class KivGstGraph : public QObject {
    Q_OBJECT

public:
    explicit KivGstGraph(GRAPH_TYPE type);
    ~KivGstGraph() override;

    GRAPH_TYPE getType();

protected:
    GRAPH_TYPE mType;
};
