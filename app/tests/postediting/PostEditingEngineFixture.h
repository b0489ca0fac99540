#pragma once

#include "PostEditingTestSupport.h"

#include "KivTestEngine.h"
#include "support/AppTestEnvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// A private home per test and the engine started; the films are made once per test program.
class PostEditingEngineFixture : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        KivTestEngine::start();
        films() = std::make_unique<QTemporaryDir>();
        filmA() = films()->filePath("filmA.mp4");
        filmB() = films()->filePath("filmB.mp4");
        ASSERT_TRUE(PostEditingTest::makeFilm(filmA(), 3));
        ASSERT_TRUE(PostEditingTest::makeFilm(filmB(), 2));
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
