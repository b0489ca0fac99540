#include "core/system/KivVisionModule.h"

#include "core/logging/KivGstLog.h"

#include <QFileInfo>

#include <dlfcn.h>

#include <atomic>
#include <mutex>

#define KIV_LOG_MODULE "VisionModule"

namespace {

const char kModuleFile[] = "brevant-nova/libkiv-vision.so";

std::mutex sPathLock;
QString sSharedPath;
std::atomic<KivVisionModule*> sLoaded{nullptr};

// A function of the engine library itself, whose address tells where the library was mapped from.
void engineAnchor() {}

} // namespace

// The module is opened with RTLD_NODELETE: closing the handle never unmaps code that a thread or
// an exit handler of OpenCV may still run.
struct KivVisionModule::Library {
    struct Close {
        void operator()(void* handle) const { dlclose(handle); }
    };
    std::unique_ptr<void, Close> handle;
};

KivVisionModule::KivVisionModule(const QString& path) : mPath(path), mLibrary(new Library)
{
    if (path.isEmpty())
        return;
    dlerror();
    mLibrary->handle.reset(dlopen(path.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE));
    if (!mLibrary->handle) {
        const char* error = dlerror();
        KIVLOG(LOG_LEVEL_ERROR, "the vision module %s did not load: %s", path.toUtf8().constData(),
               error ? error : "unknown error");
        return;
    }
    // Every call is looked up, so that the log names each one that is missing.
    int missing = 0;
    missing += !resolve("kivVisionHumanInit", mHuman.init);
    missing += !resolve("kivVisionHumanDetect", mHuman.detect);
    missing += !resolve("kivVisionFreeHumanData", mHuman.freeData);
    missing += !resolve("kivVisionHumanUnInit", mHuman.uninit);
    mHumanReady = missing == 0;
    missing = 0;
    missing += !resolve("kivCreatePaperFrameDetector", mDocument.create);
    missing += !resolve("kivPaperFrameDetect", mDocument.detect);
    missing += !resolve("kivGetDoc4Points", mDocument.corners);
    missing += !resolve("kivDeletePaperFrameDetector", mDocument.remove);
    mDocumentReady = missing == 0;
    KIVLOG(LOG_LEVEL_INFO, "the vision module %s is loaded", path.toUtf8().constData());
}

KivVisionModule::~KivVisionModule() = default;

template <typename Function>
bool KivVisionModule::resolve(const char* name, Function& call) const
{
    void* symbol = dlsym(mLibrary->handle.get(), name);
    if (!symbol) {
        KIVLOG(LOG_LEVEL_ERROR, "the vision module %s has no %s", mPath.toUtf8().constData(), name);
        return false;
    }
    call = reinterpret_cast<Function>(symbol);
    return true;
}

KivVisionModule& KivVisionModule::shared()
{
    // Never deleted: detectors made from its calls may outlive every other static object.
    static KivVisionModule* const module = [] {
        std::lock_guard<std::mutex> lock(sPathLock);
        return new KivVisionModule(sSharedPath.isEmpty() ? defaultPath() : sSharedPath);
    }();
    sLoaded.store(module);
    return *module;
}

KivVisionModule* KivVisionModule::sharedIfLoaded()
{
    return sLoaded.load();
}

QString KivVisionModule::defaultPath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&engineAnchor), &info) || !info.dli_fname) {
        KIVLOG(LOG_LEVEL_ERROR, "the engine library's own file is unknown: no %s to load",
               kModuleFile);
        return QString();
    }
    return QFileInfo(QString::fromUtf8(info.dli_fname)).absolutePath() + '/'
        + QString::fromUtf8(kModuleFile);
}

void KivVisionModule::setSharedPathForTests(const QString& path)
{
    std::lock_guard<std::mutex> lock(sPathLock);
    sSharedPath = path;
}

const KivVisionHumanCalls* KivVisionModule::human() const
{
    return mHumanReady ? &mHuman : nullptr;
}

const KivVisionDocumentCalls* KivVisionModule::document() const
{
    return mDocumentReady ? &mDocument : nullptr;
}
