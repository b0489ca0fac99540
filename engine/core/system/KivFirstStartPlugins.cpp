#include "core/system/KivFirstStartPlugins.h"

#include "core/logging/KivGstLog.h"
#include "core/logging/KivStartPhases.h"

#include <glib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#define KIV_LOG_MODULE "FirstStartPlugins"

namespace {

// The first screen's plug-ins by file: the canvas (mixers, converters, the test sources), its
// pictures' and texts' decoders and overlay, the preview's GL and Vulkan sinks, the sound server's
// source, a capture card's source, the encoders. Files named like ours (kOwnPrefixes) come too.
constexpr const char* kFirstPlugins[] = {
    "libgstcoreelements.so", "libgstcompositor.so", "libgstvideoconvertscale.so", "libgstvideocrop.so",
    "libgstvideofilter.so", "libgstvideotestsrc.so", "libgstvideorate.so", "libgstaudiomixer.so",
    "libgstaudioconvert.so", "libgstaudioresample.so", "libgstaudiotestsrc.so", "libgstvolume.so",
    "libgstlevel.so", "libgstopengl.so", "libgstvulkan.so", "libgstdecklink.so", "libgstapp.so",
    "libgstpango.so", "libgstplayback.so", "libgsttypefindfunctions.so", "libgstpng.so", "libgstjpeg.so",
    "libgstgdkpixbuf.so", "libgstimagefreeze.so", "libgstpulseaudio.so", "libgstvideo4linux2.so",
    // The window's record and stream panels list the encoders as they are built, and the canvas's
    // size follows the record profile they choose from: every plug-in of an encoder row and every
    // hardware encoder's plug-in is registered before the first frame.
    "libgstx264.so", "libgstx265.so", "libgstopenh264.so", "libgstvaapi.so", "libgstva.so", "libgstnvcodec.so",
    "libgstqsv.so", "libgstmsdk.so", "libgstomx.so", "libgstvoaacenc.so", "libgstopus.so", "libgstlame.so",
    "libgstmulaw.so",
};
constexpr const char* kOwnPrefixes[] = {"libgstkiv", "libkiv"};

// GStreamer reads the newer name of each variable first.
constexpr const char* kPathVariables[] = {"GST_PLUGIN_PATH_1_0", "GST_PLUGIN_PATH", "GST_PLUGIN_SYSTEM_PATH_1_0",
                                          "GST_PLUGIN_SYSTEM_PATH"};
// A scan of every plug-in took 2.6 s on a loaded two-core machine: far more is a hung scanner.
constexpr auto kCompletionBound = std::chrono::seconds(60);
constexpr auto kWriterBound = std::chrono::seconds(120);
constexpr auto kWriterPoll = std::chrono::milliseconds(50);
// Without a first frame (a start into another page, a preview that fails) the rest comes anyway.
constexpr auto kFirstFrameBound = std::chrono::seconds(5);

struct FirstStartState {
    std::mutex lock;
    std::condition_variable changed;
    bool narrowed = false;
    bool started = false;
    bool complete = false;
    // Set once the completing thread has taken the rules: a later rule runs where it is made.
    bool rulesTaken = false;
    bool firstFrame = false;
    bool stopping = false;
    std::thread thread;
    std::string writer;
    // The variables as the user's environment had them, for the scan and for the writer.
    std::optional<std::string> saved[std::size(kPathVariables)];
    std::vector<std::string> folders;
    std::vector<void (*)()> rules;
    // A program that ends without the engine's stop still ends its writer and joins the thread.
    ~FirstStartState()
    {
        {
            const std::lock_guard<std::mutex> locked(lock);
            stopping = true;
        }
        changed.notify_all();
        if (thread.joinable())
            thread.join();
    }
};
FirstStartState firstStart;
std::atomic<bool> firstFrameSeen{false};
std::atomic<bool> completeFlag{false};

bool registryFileMissing()
{
    const char* path = g_getenv("GST_REGISTRY_1_0");
    if (!path)
        path = g_getenv("GST_REGISTRY");
    return path && *path && !g_file_test(path, G_FILE_TEST_EXISTS);
}

const char* savedValue(int index)
{
    return firstStart.saved[index] ? firstStart.saved[index]->c_str() : nullptr;
}

// The folders GStreamer would scan, in its order: the plug-in path, then the system path.
std::vector<std::string> scannedFolders()
{
    std::vector<std::string> folders;
    for (int first : {0, 2}) {
        const char* value = savedValue(first) ? savedValue(first) : savedValue(first + 1);
        if (!value)
            continue;
        g_auto(GStrv) parts = g_strsplit(value, G_SEARCHPATH_SEPARATOR_S, 0);
        for (char** part = parts; *part; ++part) {
            if (**part)
                folders.emplace_back(*part);
        }
    }
    return folders;
}

bool isFirstPlugin(const char* basename)
{
    for (const char* prefix : kOwnPrefixes) {
        if (g_str_has_prefix(basename, prefix) && g_str_has_suffix(basename, G_MODULE_SUFFIX))
            return true;
    }
    for (const char* name : kFirstPlugins) {
        if (std::strcmp(name, basename) == 0)
            return true;
    }
    return false;
}

// A plug-in is known by its file's name: the first folder that holds it wins, as in a scan.
void loadFolder(const std::string& folder)
{
    g_autoptr(GDir) dir = g_dir_open(folder.c_str(), 0, nullptr);
    if (!dir)
        return;
    while (const char* entry = g_dir_read_name(dir)) {
        if (!isFirstPlugin(entry))
            continue;
        g_autofree char* path = g_build_filename(folder.c_str(), entry, nullptr);
        g_autoptr(GstPlugin) known = gst_registry_lookup(gst_registry_get(), path);
        if (known || !g_file_test(path, G_FILE_TEST_IS_REGULAR))
            continue;
        g_autoptr(GError) error = nullptr;
        g_autoptr(GstPlugin) plugin = gst_plugin_load_file(path, &error);
        if (!plugin)
            KIVLOG(LOG_LEVEL_WARNING, "plug-in %s not loaded: %s", path, error ? error->message : "");
    }
}

// The environment as the program was given it, for the writer.
gchar** writerEnvironment()
{
    gchar** environment = g_get_environ();
    for (size_t index = 0; index < std::size(kPathVariables); ++index) {
        environment = savedValue(int(index)) ? g_environ_setenv(environment, kPathVariables[index], savedValue(int(index)), TRUE)
                                              : g_environ_unsetenv(environment, kPathVariables[index]);
    }
    return environment;
}

GPid startWriter()
{
    GPid pid = 0;
    gchar* argv[] = {const_cast<gchar*>(firstStart.writer.c_str()), const_cast<gchar*>(KivFirstStartPlugins::kWriterArgument),
                     nullptr};
    g_auto(GStrv) environment = writerEnvironment();
    g_autoptr(GError) error = nullptr;
    const auto flags = GSpawnFlags(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_STDOUT_TO_DEV_NULL);
    // A group of its own: the plug-in scanners it starts end with it.
    const GSpawnChildSetupFunc ownGroup = [](gpointer) { setpgid(0, 0); };
    if (!g_spawn_async(nullptr, argv, environment, flags, ownGroup, nullptr, &pid, &error)) {
        KIVLOG(LOG_LEVEL_ERROR, "the plug-in registry writer did not start: %s", error->message);
        return 0;
    }
    return pid;
}

// Ends with the writer's exit, or ends the writer after the bound or at the engine's stop.
void awaitWriter(GPid pid)
{
    const auto deadline = std::chrono::steady_clock::now() + kWriterBound;
    int status = 0;
    pid_t ended = 0;
    std::unique_lock<std::mutex> locked(firstStart.lock);
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0) {
        if (firstStart.stopping || std::chrono::steady_clock::now() >= deadline) {
            KIVLOG(LOG_LEVEL_WARNING, "the plug-in registry writer (pid %d) is ended unfinished", int(pid));
            kill(-pid, SIGTERM);
            waitpid(pid, &status, 0);
            break;
        }
        firstStart.changed.wait_for(locked, kWriterPoll);
    }
    g_spawn_close_pid(pid);
    if (ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        KIVLOG(LOG_LEVEL_INFO, "the plug-in registry file is written");
        KivStartPhases::mark("engine: plug-in registry written (its process)");
    } else if (ended == pid) {
        KIVLOG(LOG_LEVEL_ERROR, "the plug-in registry writer failed (status %d): the next start scans again", status);
    }
}

void scanEveryFolder()
{
    for (const std::string& folder : firstStart.folders)
        gst_registry_scan_path(gst_registry_get(), folder.c_str());
    std::vector<void (*)()> rules;
    {
        const std::lock_guard<std::mutex> locked(firstStart.lock);
        firstStart.rulesTaken = true;
        rules = firstStart.rules;
    }
    for (auto rule : rules)
        rule();
    GList* plugins = gst_registry_get_plugin_list(gst_registry_get());
    KIVLOG(LOG_LEVEL_INFO, "the plug-in registry is complete: %u plug-ins", g_list_length(plugins));
    gst_plugin_list_free(plugins);
    KivStartPhases::mark("engine: plug-in registry complete (its thread)");
}

void completeRegistry()
{
    {
        std::unique_lock<std::mutex> locked(firstStart.lock);
        firstStart.changed.wait_for(locked, kFirstFrameBound, [] { return firstStart.firstFrame || firstStart.stopping; });
        if (firstStart.stopping)
            return;
    }
    const GPid writer = firstStart.writer.empty() ? 0 : startWriter();
    scanEveryFolder();
    {
        const std::lock_guard<std::mutex> locked(firstStart.lock);
        firstStart.complete = true;
        completeFlag = true;
    }
    firstStart.changed.notify_all();
    if (writer)
        awaitWriter(writer);
}

} // namespace

bool KivFirstStartPlugins::narrow(const char* writerProgram)
{
    if (firstStart.narrowed || !registryFileMissing())
        return false;
    for (size_t index = 0; index < std::size(kPathVariables); ++index) {
        if (const char* value = g_getenv(kPathVariables[index]))
            firstStart.saved[index] = value;
    }
    firstStart.folders = scannedFolders();
    // Without a system path GStreamer scans its own folders, which are not looked for here.
    if (!savedValue(2) && !savedValue(3))
        return false;
    firstStart.writer = writerProgram ? writerProgram : "";
    g_setenv("GST_PLUGIN_PATH_1_0", "", TRUE);
    g_setenv("GST_PLUGIN_SYSTEM_PATH_1_0", "", TRUE);
    firstStart.narrowed = true;
    return true;
}

bool KivFirstStartPlugins::isNarrowed()
{
    return firstStart.narrowed;
}

void KivFirstStartPlugins::loadFirstPlugins()
{
    static std::once_flag once;
    if (!firstStart.narrowed)
        return;
    std::call_once(once, [] {
        for (const std::string& folder : firstStart.folders)
            loadFolder(folder);
    });
}

void KivFirstStartPlugins::firstFrameDrawn()
{
    if (firstFrameSeen.exchange(true) || !firstStart.narrowed)
        return;
    {
        const std::lock_guard<std::mutex> locked(firstStart.lock);
        firstStart.firstFrame = true;
    }
    firstStart.changed.notify_all();
    startCompletion();
}

void KivFirstStartPlugins::startCompletion()
{
    if (!firstStart.narrowed)
        return;
    const std::lock_guard<std::mutex> locked(firstStart.lock);
    if (firstStart.started || firstStart.stopping)
        return;
    firstStart.started = true;
    firstStart.thread = std::thread(completeRegistry);
}

bool KivFirstStartPlugins::isComplete()
{
    return !firstStart.narrowed || completeFlag;
}

bool KivFirstStartPlugins::waitUntilComplete(const char* forWhat)
{
    if (isComplete())
        return true;
    KIVLOG(LOG_LEVEL_INFO, "%s waits for the plug-in registry", forWhat);
    KivStartPhases::markOnce("engine: first wait for the plug-in registry");
    {
        // A waiter does not wait for the first frame as well.
        const std::lock_guard<std::mutex> locked(firstStart.lock);
        firstStart.firstFrame = true;
    }
    firstStart.changed.notify_all();
    startCompletion();
    std::unique_lock<std::mutex> locked(firstStart.lock);
    if (!firstStart.changed.wait_for(locked, kCompletionBound, [] { return firstStart.complete || firstStart.stopping; })) {
        KIVLOG(LOG_LEVEL_ERROR, "%s: the plug-in registry was not complete after %lld s", forWhat,
               static_cast<long long>(kCompletionBound.count()));
        return false;
    }
    return firstStart.complete;
}

void KivFirstStartPlugins::afterCompletion(void (*rule)())
{
    if (!firstStart.narrowed)
        return;
    {
        const std::lock_guard<std::mutex> locked(firstStart.lock);
        if (!firstStart.rulesTaken) {
            firstStart.rules.push_back(rule);
            return;
        }
    }
    // Made after the completion: the registry it applies to is already whole.
    rule();
}

GstElement* KivFirstStartPlugins::makeElement(const char* factoryName, const char* name)
{
    GstElement* element = gst_element_factory_make(factoryName, name);
    if (element || isComplete() || !waitUntilComplete(factoryName))
        return element;
    return gst_element_factory_make(factoryName, name);
}

void KivFirstStartPlugins::stop()
{
    {
        const std::lock_guard<std::mutex> locked(firstStart.lock);
        firstStart.stopping = true;
    }
    firstStart.changed.notify_all();
    if (firstStart.thread.joinable())
        firstStart.thread.join();
}

int KivFirstStartPlugins::writeRegistry()
{
    gst_init(nullptr, nullptr);
    const char* path = g_getenv("GST_REGISTRY_1_0");
    if (!path)
        path = g_getenv("GST_REGISTRY");
    const bool written = path && g_file_test(path, G_FILE_TEST_EXISTS);
    gst_deinit();
    return written ? 0 : 1;
}
