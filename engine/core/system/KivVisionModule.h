#pragma once

#include "vision/KivVisionCalls.h"

#include <PaperFrame.h>

#include <QString>

#include <memory>

// The people detector's calls (vision/KivVisionCalls.h).
struct KivVisionHumanCalls {
    decltype(&kivVisionHumanInit) init = nullptr;
    decltype(&kivVisionHumanDetect) detect = nullptr;
    decltype(&kivVisionFreeHumanData) freeData = nullptr;
    decltype(&kivVisionHumanUnInit) uninit = nullptr;
};

// The document-edge library's calls (PaperFrame.h).
struct KivVisionDocumentCalls {
    decltype(&kivCreatePaperFrameDetector) create = nullptr;
    decltype(&kivPaperFrameDetect) detect = nullptr;
    decltype(&kivGetDoc4Points) corners = nullptr;
    decltype(&kivDeletePaperFrameDetector) remove = nullptr;
};

// The vision module (OpenCV's people detector and the document-edge library) as the engine
// reaches it: a shared library of its own, mapped by the first detector that needs it, so that
// the program's start maps none of it.
class KivVisionModule {
public:
    // Loads the file at once; a missing file or call is logged and leaves its calls unavailable.
    explicit KivVisionModule(const QString& path);
    ~KivVisionModule();
    KivVisionModule(const KivVisionModule&) = delete;
    KivVisionModule& operator=(const KivVisionModule&) = delete;

    // The process's module, loaded by its first caller on any thread; it stays for the
    // process's life, since detectors keep its calls.
    static KivVisionModule& shared();
    // The shared module where a caller has loaded it already, else null: a call that only
    // ends what was begun (an uninit) never maps the module.
    static KivVisionModule* sharedIfLoaded();
    // The file that shared() loads: brevant-nova/libkiv-vision.so beside the engine library.
    static QString defaultPath();
    // Points shared() at another file; only takes effect before its first call.
    static void setSharedPathForTests(const QString& path);

    // Null where the file did not load or lacks one of the calls.
    const KivVisionHumanCalls* human() const;
    const KivVisionDocumentCalls* document() const;
    QString path() const { return mPath; }

private:
    struct Library;
    template <typename Function>
    bool resolve(const char* name, Function& call) const;

    QString mPath;
    std::unique_ptr<Library> mLibrary;
    KivVisionHumanCalls mHuman;
    KivVisionDocumentCalls mDocument;
    bool mHumanReady = false;
    bool mDocumentReady = false;
};
