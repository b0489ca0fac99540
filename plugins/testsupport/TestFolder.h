/*
 * Ties a directory's lifetime to an object's scope, with an empty path marking a folder that could
 * not be created.
 */
#pragma once

#include <glib.h>

#include <string>

// A private temporary folder (mode 0700) of the test's own, removed with what it holds.
class TestFolder {
public:
    TestFolder()
    {
        gchar* dir = g_dir_make_tmp("kiv-test-XXXXXX", nullptr);
        // g_dir_make_tmp gives null on failure, which a std::string must not be assigned from.
        mPath = dir ? dir : "";
        g_free(dir);
    }
    ~TestFolder()
    {
        if (mPath.empty())
            return;
        // No shell parses these arguments, so spaces in the path need no quoting.
        const gchar* argv[] = {"rm", "-rf", mPath.c_str(), nullptr};
        g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // A copy's destructor would delete the folder while the other object still uses it.
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};
