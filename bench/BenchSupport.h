#pragma once

// CPU time measurement shared by the benchmarks.

#include <QByteArray>
#include <QString>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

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

// Runs the pipeline with gst-launch-1.0 until its end of stream; the CPU time it took.
inline double gstLaunchCpuSeconds(const QString& description)
{
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray text = description.toUtf8();
        execlp("sh", "sh", "-c", ("exec gst-launch-1.0 -q -e " + text + " >/dev/null").constData(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "gst-launch-1.0 failed\n");
    return cpuSeconds(usage);
}

} // namespace BenchSupport
