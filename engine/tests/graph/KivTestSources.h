#pragma once

#include "source/Source.h"
#include "source/media/MultipleOutputSource.h"

#include "graph/KivGstBaseGraph.h"

#include <QList>
#include <QObject>

#include <atomic>

// A live tone of 22050 Hz mono, a format the graph's mixer has to convert.
class KivTestToneSource : public Source {
public:
    explicit KivTestToneSource(int id, SOURCE_TYPE type = SOURCE_TYPE_AUDIO_CAPTURE);
    ~KivTestToneSource() override;

    bool removeGraph(GstElement* pipeline) override;
    bool syncSourceWithGraph() override;

    // Set when the object is destroyed.
    std::atomic<bool>* destroyed = nullptr;

protected:
    bool onCreateGraph(GstElement** out) override;
    bool onDecodeSource(GstElement* input) override;
};

// A film or network stream that only records when it was asked to build its part.
class KivTestMediaSource : public MultipleOutputSource {
public:
    KivTestMediaSource(int id, SOURCE_TYPE type, QList<int>* started);

protected:
    bool onCreateGraph(GstElement** out) override;

private:
    QList<int>* mStarted;
};

// A media file as the graph sees one: it builds nothing and reports through its signals.
class KivTestFilmSource : public QObject, public MultipleOutputSource {
    Q_OBJECT
public:
    explicit KivTestFilmSource(int id, QList<int>* started);
    // Connects a test film to the graph as the graph connects a film; false for other sources.
    static bool connectTo(KivGstBaseGraph* graph, Source* source);

Q_SIGNALS:
    void filmReady(int id, ADD_FILM_SOURCE_STATUS status);
    void filmEnd(int id);

protected:
    bool onCreateGraph(GstElement** out) override;

private:
    QList<int>* mStarted;
};
