// The editing services are loaded on first use: the engine library does not link them, an engine
// that has started maps none of them, and a missing library fails the editing graph cleanly.
// This program must not link the editing services itself.
#include "core/param/KivGstRecordParam.h"
#include "graph/KivGesRuntime.h"
#include "graph/editing/KivGstEditingGraph.h"
#include "output/encoder/KivGstEncodingProfile.h"
#include "output/encoder/profiles/SoftwareH264EncodingProfile.h"

#include "EditingTestFilms.h"
#include "KivTestChildScratch.h"
#include "KivTestEngine.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(maps.readAll());
}

bool mapsEditingServices(const QString& maps)
{
    return maps.contains(QLatin1String("libges-1.0")) || maps.contains(QLatin1String("libpython"));
}

// A death-test body: the first failed step is written out and ends the child with 1.
void check(bool held, const char* step)
{
    if (held)
        return;
    std::fprintf(stderr, "failed: %s\n", step);
    std::_Exit(1);
}

int occurrences(const QString& text, const QString& part)
{
    return int(text.count(part));
}

// The film id once its probe has succeeded; -1 otherwise.
int loadFilm(KivGstEditingGraph& graph)
{
    std::optional<LOAD_FILM_STATUS> status;
    QObject receiver;
    QObject::connect(&graph, &KivGstEditingGraph::loadFilmStatus, &receiver,
                     [&](LOAD_FILM_STATUS s, int) { status = s; });
    const int filmId = graph.loadFilm(EditingTestFilms::path(EditingTestFilms::Kind::Timed));
    if (filmId < 0 || !KivTestEngine::waitFor([&] { return status.has_value(); }, 20000))
        return -1;
    return *status == LOAD_FILM_STATUS_SUCCESS ? filmId : -1;
}

// Whether a thumbnail request ends with its failure signal (index -1, complete).
bool thumbnailsFail(KivGstEditingGraph& graph, int filmId)
{
    std::optional<int> index;
    QObject receiver;
    QObject::connect(&graph, &KivGstEditingGraph::getThumbnailStatus, &receiver,
                     [&](int, int got, int, QImage* image, bool complete) {
                         delete image;
                         if (complete)
                             index = got;
                     });
    if (!graph.getThumbnails(filmId, 0, 2000, 1000, 102, 68))
        return false;
    return KivTestEngine::waitFor([&] { return index.has_value(); }, 20000) && *index == -1;
}

bool renderFails(KivGstEditingGraph& graph, const QString& path)
{
    KivGstEncodingProfile profile;
    ZuririVEV::Encoder::SoftwareH264EncodingProfile video;
    profile.addVideoProfile(&video);
    KivGstRecordParam param(FILE_FORMAT_MP4, path);
    return !graph.save(profile, param) && !QFile::exists(path);
}

} // namespace

// The engine library names neither the editing services nor their interpreter, and leaves none
// of their functions for the loader to find.
TEST(EditingServicesLinkTest, EngineLibraryNeedsNoEditingServices)
{
    const struct {
        const char* tool;
        QStringList arguments;
        const char* expected;   // proves the tool read the library
        const char* forbidden;  // a pattern per line
    } table[] = {
        {"readelf", {QStringLiteral("-d"), QStringLiteral("--wide")}, "libgstreamer-1.0.so",
         R"(\(NEEDED\).*(libges|libpython))"},
        {"nm", {QStringLiteral("-D"), QStringLiteral("--undefined-only")}, "gst_element_factory_make",
         R"(^\s*U\s+ges_)"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.tool);
        const QString output =
            run(QLatin1String(row.tool), row.arguments + QStringList{QStringLiteral(KIV_ENGINE_LIBRARY)});
        ASSERT_TRUE(output.contains(QLatin1String(row.expected))) << output.toStdString();
        const QRegularExpression forbidden(QLatin1String(row.forbidden),
                                           QRegularExpression::MultilineOption);
        EXPECT_FALSE(forbidden.match(output).hasMatch()) << forbidden.match(output).captured().toStdString();
    }
}

// Each in a child process of its own, so that no earlier test has loaded the editing services.
TEST(EditingServicesLoadTest, LoadedWithTheFirstEditingGraphNotWithTheEngine)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const KivTestChildScratch scratch;
    EXPECT_EXIT(
        {
            KivTestEngine::start();
            check(!mapsEditingServices(mappedFiles()), "an engine that has started maps none of them");
            {
                KivGstEditingGraph graph;
                check(KivGesRuntime::isStarted(), "the first editing graph starts them");
            }
            check(mappedFiles().contains(QLatin1String("libges-1.0")), "and maps their library");
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// A library that is missing, or lacks a function the engine calls: the error names it once, the
// editing graph's render and thumbnails report failure, and nothing stays mapped.
TEST(EditingServicesLoadTest, MissingLibraryFailsTheEditingGraph)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const KivTestChildScratch scratch;
    const struct {
        const char* library;
        const char* logged;
    } table[] = {
        {"libkiv-no-such-editing-services.so.0",
         "The editing services library libkiv-no-such-editing-services.so.0 could not be loaded"},
        {"libgstreamer-1.0.so.0", "The editing services library libgstreamer-1.0.so.0 lacks ges_init"},
    };
    ASSERT_FALSE(EditingTestFilms::path(EditingTestFilms::Kind::Timed).isEmpty());
    for (const auto& row : table) {
        SCOPED_TRACE(row.library);
        EXPECT_EXIT(
            {
                setenv("XDG_DATA_HOME", KIV_EDITING_FILM_DIR "/data", 1);
                KivTestEngine::start();
                KivGesRuntime::setLibraryForTesting(row.library);
                KivGstEditingGraph graph;
                check(!KivGesRuntime::isStarted(), "not started");
                const int film = loadFilm(graph);
                check(film >= 0, "the film is still probed");
                const int clip = graph.createClip(film, 0, 2000);
                check(clip >= 0 && graph.addClipToTimeline(clip, 0), "the clip is placed");
                QTemporaryDir dir;
                check(renderFails(graph, dir.filePath(QStringLiteral("out.mp4"))), "the render fails");
                check(renderFails(graph, dir.filePath(QStringLiteral("again.mp4"))), "and fails again");
                check(thumbnailsFail(graph, film), "the thumbnails fail");
                check(!KivGesRuntime::ensureStarted(), "a later start fails at once");
                const QString log = KivTestEngine::logText();
                check(occurrences(log, QLatin1String(row.logged)) == 1, "the error is logged once");
                check(log.contains(QLatin1String("The editing services are not available")),
                      "the graph says why");
                check(!mapsEditingServices(mappedFiles()), "nothing of them stays mapped");
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), "");
    }
}
