#include "source/media/FilmSource.h"

#include "KivTestEngine.h"
#include "KivTestRegistry.h"
#include "TestFilms.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

// A host that knows nothing of the engine's needs: its main sets no QT_NO_GLIB before it creates
// its application object, as a program of another developer would.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KivTestRegistry::use(KIV_TEST_GST_PLUGIN_PATH, KIV_TEST_GST_REGISTRY);
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Every engine user gets a broken film's report, whatever its main set: Qt's loop is kept off the
// GLib context that the engine's loop owns.
TEST(FilmProbeHostTest, ABrokenFilmIsReportedInAHostThatSetNothing)
{
    EXPECT_STRNE(QAbstractEventDispatcher::instance()->metaObject()->className(), "QEventDispatcherGlib");
    KivTestEngine::start();
    QTemporaryDir folder;
    const QString broken = TestFilms::makeGarbage(folder.path(), QStringLiteral("broken.mp4"));
    ASSERT_FALSE(broken.isEmpty());
    FilmSource film(8);
    std::optional<SOURCE_STATUS> verdict;
    QObject::connect(&film, &FilmSource::finishParsingMediaType, &film,
                     [&](Source*, SOURCE_STATUS status) { verdict = status; });
    film.setFilmPath(broken);
    ASSERT_TRUE(KivTestEngine::waitFor([&] { return verdict.has_value(); }, 10000));
    EXPECT_NE(*verdict, SOURCE_STATUS_SUCCESS);
}

