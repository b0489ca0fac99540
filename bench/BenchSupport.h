#pragma once

// CPU time measurement and the plug-in registry shared by the benchmarks.

#include <glib.h>
#include <glib/gstdio.h>

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// The processors this process may run on, in order.
inline std::vector<int> allowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            cpus.push_back(cpu);
    }
    return cpus;
}

// A shell command line for a child process, on the given processors (this process's when none).
struct ChildCommand {
    std::string commandLine;
    std::vector<int> cpus;
};

// How a child process ended: its CPU time (user + system), or -1 when it did not end
// successfully, and the seconds from the start of all to its end.
struct ChildOutcome {
    double cpu = -1;
    double wall = 0;
};

// Runs the commands at the same time, each in a child process of its own, and waits for all.
inline std::vector<ChildOutcome> runChildrenAtOnce(const std::vector<ChildCommand>& commands)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> children;
    for (const ChildCommand& command : commands) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (const int cpu : command.cpus)
            CPU_SET(cpu, &set);
        const pid_t child = fork();
        if (child == 0) {
            if (!command.cpus.empty())
                sched_setaffinity(0, sizeof(set), &set);
            execlp("sh", "sh", "-c", command.commandLine.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        children.push_back(child);
    }
    // Each child is waited for by its own id, so that no other child of this process is reaped.
    std::vector<ChildOutcome> outcomes(commands.size());
    std::vector<bool> waiting(children.size());
    size_t running = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        waiting[i] = children[i] > 0;
        running += waiting[i] ? 1 : 0;
    }
    while (running > 0) {
        for (size_t i = 0; i < children.size(); ++i) {
            if (!waiting[i])
                continue;
            int status = 0;
            rusage usage{};
            const pid_t ended = wait4(children[i], &status, WNOHANG, &usage);
            if (ended == 0)
                continue;
            waiting[i] = false;
            --running;
            outcomes[i].wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (ended == children[i] && WIFEXITED(status) && WEXITSTATUS(status) == 0)
                outcomes[i].cpu = cpuSeconds(usage);
        }
        if (running > 0)
            g_usleep(5000);
    }
    return outcomes;
}

// Runs the shell command line in a child process and returns the child's CPU time (user +
// system), or -1 when it did not end successfully.
inline double childCpuSeconds(const std::string& commandLine)
{
    return runChildrenAtOnce({ChildCommand{commandLine, {}}}).front().cpu;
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
