/*
 * Runs the tests inside an X session of their own. The session starts Xvfb, learns the display
 * number through a pipe, exports it as DISPLAY, starts openbox and waits until that has announced
 * itself on the root window. Only then are the application object and GoogleTest set up. A run
 * that only lists the tests skips the session and uses the offscreen platform. The session object
 * outlives the application, so the server stops last.
 */
#include "KivTestRegistry.h"

#ifdef KIV_TEST_WEB_VIEW
#include "ui/KivGlShareContext.h"
#endif

#include <QApplication>

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

#ifndef KIV_TEST_SCREEN
#define KIV_TEST_SCREEN "1920x1080x24"
#endif

constexpr int kServerStartMs = 15000;
constexpr int kManagerStartMs = 10000;

// Returns the child's pid, or -1 when fork fails. The child keeps the standard streams and keepFd
// and closes the other descriptors below 1024, so it holds no stray pipe ends.
pid_t spawn(const char* const* argv, int keepFd = -1)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keepFd)
            close(fd);
    }
    execvp(argv[0], const_cast<char* const*>(argv));
    // Reached only when exec fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
}

void stop(pid_t pid)
{
    // kill() takes 0 or -1 as a whole group of processes, and -1 is the value of a process never
    // started.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    // Up to 100 polls 50 ms apart give the process about five seconds to end before SIGKILL.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Runs a command to its end and tells whether it succeeded.
bool succeeds(const char* const* argv)
{
    const pid_t pid = spawn(argv);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A private X server with a stacking window manager and no compositing manager, as a user of a
// plain desktop has it; started before the tests and ended by process id after them.
class PrivateXSession {
public:
    bool start()
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return false;
        // The server gets the descriptor's number as text, so spawn must leave that same
        // descriptor open.
        const std::string fd = std::to_string(pipeFds[1]);
        const char* server[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", KIV_TEST_SCREEN,
                                "-nolisten", "tcp", "-noreset", nullptr};
        mServer = spawn(server, pipeFds[1]);
        // With the parent's write end closed, a server that dies early gives end of file instead
        // of a wait for the full deadline.
        close(pipeFds[1]);
        const std::string display = readDisplay(pipeFds[0]);
        close(pipeFds[0]);
        if (display.empty()) {
            std::fprintf(stderr, "the private X server did not start\n");
            return false;
        }
        // Set before the window manager is spawned, which inherits it.
        setenv("DISPLAY", (":" + display).c_str(), 1);
        const char* manager[] = {"openbox", "--sm-disable", nullptr};
        mManager = spawn(manager);
        return waitForManager();
    }

    ~PrivateXSession()
    {
        stop(mManager);
        stop(mServer);
    }

private:
    static std::string readDisplay(int fd)
    {
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kServerStartMs);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd waiting{fd, POLLIN, 0};
            if (poll(&waiting, 1, 200) <= 0)
                continue;
            char c = 0;
            if (read(fd, &c, 1) != 1)
                break;
            // The number counts only once its newline arrives: "9", "9", newline gives "99", while
            // end of file after "9" gives an empty string.
            if (c == '\n')
                return number;
            number += c;
        }
        return std::string();
    }

    static bool waitForManager()
    {
        const char* check[] = {"sh", "-c", "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'", nullptr};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kManagerStartMs);
        while (std::chrono::steady_clock::now() < deadline) {
            if (succeeds(check))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::fprintf(stderr, "the window manager did not start\n");
        return false;
    }

    pid_t mServer = -1;
    pid_t mManager = -1;
};

bool listingOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        // Comparing 18 characters also accepts a form with a value, such as --gtest_list_tests=1.
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return true;
    }
    return false;
}

} // namespace

// Tests that drive the program through a real X server, by the pointer and keys of xdotool.
int main(int argc, char** argv)
{
    setenv("QT_NO_GLIB", "1", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
#ifdef KIV_TEST_WEB_VIEW
    // A web view needs its flags and shared GL contexts before the application object exists.
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu", 1);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    KivGlShareContext::reserve();
#endif
    KivTestRegistry::use(KIV_TEST_GST_PLUGIN_PATH, KIV_TEST_GST_REGISTRY);
    PrivateXSession session;
    if (listingOnly(argc, argv)) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else if (!session.start()) {
        return 1;
    }
    int result = 0;
    {
        // The inner block destroys the application while the X server still runs.
        QApplication app(argc, argv);
#ifdef KIV_TEST_WEB_VIEW
        KivGlShareContext::adopt(app);
#endif
        testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
