#pragma once

#include "KivTestEngine.h"
#include "TestFilms.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Starting, probing or ending a film decodes it, which a loaded machine may take many seconds for;
// the wait still ends as soon as the condition holds.
inline bool waitForFilm(const std::function<bool()>& condition)
{
    return KivTestEngine::waitFor(condition, 30000);
}

// How many descriptors of this process the file is open on: a pipeline that still plays it holds one.
inline int openOn(const QString& path)
{
    int count = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : descriptors.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(descriptors.filePath(fd)) == path)
            ++count;
    }
    return count;
}

// A running engine and the test films, made once for the suite in a private folder.
class FilmFixture : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        KivTestEngine::start();
        sFolder = std::make_unique<QTemporaryDir>();
        const QString folder = sFolder->path();
        sFilm = TestFilms::make(folder, QStringLiteral("film.mp4"), TestFilms::Kind::Mp4H264Aac, 1000);
        sMkv = TestFilms::make(folder, QStringLiteral("film.mkv"), TestFilms::Kind::MkvH264Vorbis, 1000);
        sVideoOnly = TestFilms::make(folder, QStringLiteral("video.mp4"), TestFilms::Kind::Mp4VideoOnly, 1000);
        sGarbage = TestFilms::makeGarbage(folder, QStringLiteral("broken.mp4"));
    }

    static void TearDownTestSuite() { sFolder.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(sFilm.isEmpty());
        ASSERT_FALSE(sMkv.isEmpty());
        ASSERT_FALSE(sVideoOnly.isEmpty());
    }

    static QString folder() { return sFolder->path(); }

    static inline std::unique_ptr<QTemporaryDir> sFolder;
    static inline QString sFilm;
    static inline QString sMkv;
    static inline QString sVideoOnly;
    static inline QString sGarbage;
};
