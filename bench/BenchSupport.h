#pragma once

// CPU time measurement and the plug-in registry shared by the benchmarks.

#include <glib.h>
#include <glib/gstdio.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace BenchSupport {

inline double cpuSeconds(const rusage& usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline double selfCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return cpuSeconds(usage);
}

// Runs the shell command line in a child process and returns the child's CPU time (user +
// system), or -1 when it did not end successfully.
inline double childCpuSeconds(const std::string& commandLine)
{
    const pid_t child = fork();
    if (child == 0) {
        execlp("sh", "sh", "-c", commandLine.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return -1;
    return cpuSeconds(usage);
}

// Runs the pipeline with gst-launch-1.0 until its end of stream; the CPU time it took, or -1.
inline double gstLaunchCpuSeconds(const std::string& description)
{
    const double cpu = childCpuSeconds("exec gst-launch-1.0 -q -e " + description + " >/dev/null");
    if (cpu < 0)
        std::fprintf(stderr, "gst-launch-1.0 failed\n");
    return cpu;
}

// The video frames a recording holds (its packets, counted by ffprobe), or -1.
inline int recordedFrames(const std::string& path)
{
    const std::string command = "ffprobe -v error -select_streams v -count_packets -show_entries"
                                " stream=nb_read_packets -of csv=p=0 '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    int frames = -1;
    if (std::fscanf(pipe, "%d", &frames) != 1)
        frames = -1;
    pclose(pipe);
    return frames;
}

// A plug-in registry of the benchmark's own, built once before the runs and used by its child
// processes: one shared with other GStreamer programs of the user is scanned again by a run
// whenever they changed it, and that run is charged the scan.
class PrivateRegistry {
public:
    explicit PrivateRegistry(const char* folderTemplate)
    {
        mFolder = g_dir_make_tmp(folderTemplate, nullptr);
        if (!mFolder)
            return;
        mFile = g_build_filename(mFolder, "registry.bin", nullptr);
        setenv("GST_REGISTRY_1_0", mFile, 1);
    }
    ~PrivateRegistry()
    {
        if (mFile)
            g_unlink(mFile);
        if (mFolder)
            g_rmdir(mFolder);
        g_free(mFile);
        g_free(mFolder);
    }
    PrivateRegistry(const PrivateRegistry&) = delete;
    PrivateRegistry& operator=(const PrivateRegistry&) = delete;

private:
    gchar* mFolder = nullptr;
    gchar* mFile = nullptr;
};

} // namespace BenchSupport
