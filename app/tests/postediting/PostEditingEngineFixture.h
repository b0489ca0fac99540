#pragma once

#include "PostEditingTestSupport.h"

#include "KivTestEngine.h"
#include "support/AppTestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <glib.h>

#include <gtest/gtest.h>

#include <cstdlib>

// A private home per test and the engine started; the films are made once per test program.
class PostEditingEngineFixture : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        keepSoundServer();
        films() = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/postediting-films-XXXXXX"));
        // Renders keep their encoder presets in the user's data folder, which GLib reads once:
        // one folder for the whole program, not the first test's private one.
        qputenv("XDG_DATA_HOME", QFile::encodeName(films()->filePath("data")));
        g_get_user_data_dir();
        KivTestEngine::start();
        filmA() = films()->filePath("filmA.mp4");
        filmB() = films()->filePath("filmB.mp4");
        ASSERT_TRUE(PostEditingTest::makeFilm(filmA(), 3));
        ASSERT_TRUE(PostEditingTest::makeFilm(filmB(), 2));
    }

    // The tests' private homes hide the shared sound server: its address is kept in the environment.
    static void keepSoundServer()
    {
        if (qEnvironmentVariableIsSet("PULSE_SERVER"))
            return;
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (!pactl.waitForFinished(10000))
            return;
        for (const QString& line : QString::fromUtf8(pactl.readAllStandardOutput()).split('\n')) {
            if (line.startsWith(QLatin1String("Server String: ")))
                qputenv("PULSE_SERVER", line.mid(15).trimmed().toUtf8());
        }
    }

    static void TearDownTestSuite() { films().reset(); }

    static std::unique_ptr<QTemporaryDir>& films()
    {
        static std::unique_ptr<QTemporaryDir> dir;
        return dir;
    }
    static QString& filmA()
    {
        static QString path;
        return path;
    }
    static QString& filmB()
    {
        static QString path;
        return path;
    }

    AppTestEnvironment env;
};
