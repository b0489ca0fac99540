#pragma once

#include "graph/editing/KivGstEditingGraph.h"

#include "EditingTestFilms.h"
#include "KivTestEngine.h"

#include <QObject>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

// A fresh editing graph per test, with a helper that loads a film and waits for its probe.
class EditingGraphFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // A render stores its encoder presets in the user's data folder: the build tree's here.
        setenv("XDG_DATA_HOME", KIV_EDITING_FILM_DIR "/data", 1);
        KivTestEngine::start();
        graph = std::make_unique<KivGstEditingGraph>();
    }

    // The film id once its probe has succeeded; -1 otherwise.
    int loadFilm(EditingTestFilms::Kind kind)
    {
        const QString path = EditingTestFilms::path(kind);
        if (path.isEmpty())
            return -1;
        std::optional<LOAD_FILM_STATUS> status;
        QObject receiver;
        QObject::connect(graph.get(), &KivGstEditingGraph::loadFilmStatus, &receiver,
                         [&](LOAD_FILM_STATUS s, int) { status = s; });
        const int filmId = graph->loadFilm(path);
        if (filmId < 0 || !KivTestEngine::waitFor([&] { return status.has_value(); }, 20000))
            return -1;
        return *status == LOAD_FILM_STATUS_SUCCESS ? filmId : -1;
    }

    // The edit of the render tests: film time 1000-3000 at 0, then 5000-6000 at 2000.
    bool placeCutEdit(int filmId)
    {
        const int a = graph->createClip(filmId, 1000, 3000);
        const int b = graph->createClip(filmId, 5000, 6000);
        return a >= 0 && b >= 0 && graph->addClipToTimeline(a, 0) && graph->addClipToTimeline(b, 2000);
    }

    std::unique_ptr<KivGstEditingGraph> graph;
};
