#pragma once

#include "FaceTables.h"

#include <gst/gl/gl.h>
#include <gst/gl/gstglfuncs.h>
#include <gst/gst.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct KivSticker;
struct KivStickerHoldings;

// The stickers of the beauty-face filter: commands queued by the property setters, carried out
// by the thread "flm" (decoding, decryption and upload stay off the video path), and the draw of
// the current frame of each sticker after the beauty pass. The sticker list is guarded by the
// filter's face lock, which the draw holds.
class KivStickerEffects {
public:
    KivStickerEffects(GstElement* owner, GMutex* faceLock, const KivFaceTables* faces);
    ~KivStickerEffects();
    KivStickerEffects(const KivStickerEffects&) = delete;
    KivStickerEffects& operator=(const KivStickerEffects&) = delete;

    void queueAdd(const GstStructure* config);
    void queueRemove(int id);

    // GL start: an uploader for the context and the output geometry; starts the thread.
    void start(GstGLContext* context, int width, int height, int fpsN, int fpsD);
    void stopThread();
    // GL stop: the thread, every sticker and queued command, the uploader and GL objects.
    void clear();
    // The output size of the frame being drawn.
    void setOutputSize(int width, int height);

    // GL thread, face lock held.
    bool empty() const;
    void draw(GstGLContext* context, GstGLShader* shader, double now);

    // Runs one pass of queued commands; the thread does this every 5 ms.
    void runCommands();

private:
    struct Command;

    void run();
    void add(const GstStructure* config);
    // What the loaded stickers of the configuration with this id hold on the GPU together.
    KivStickerHoldings holdingsOf(int id);
    // What the loaded stickers of every configuration hold on the GPU together.
    KivStickerHoldings holdingsOfAll();
    void remove(int id);
    void drawSticker(GstGLContext* context, GstGLShader* shader, KivSticker& sticker, double now);
    void drawQuads(GstGLContext* context, GstGLShader* shader, int quads);
    void complete(KivSticker& sticker);

    GstElement* mOwner;
    GMutex* mFaceLock;
    const KivFaceTables* mFaces;

    std::mutex mCommandLock;
    std::vector<std::unique_ptr<Command>> mCommands;

    std::thread mThread;
    std::atomic<bool> mStop{false};

    GstGLContext* mContext = nullptr;
    GstGLUpload* mUpload = nullptr;
    std::atomic<int> mWidth{0};
    std::atomic<int> mHeight{0};
    int mFpsN = 30;
    int mFpsD = 1;

    // Face lock.
    std::vector<std::unique_ptr<KivSticker>> mStickers;
    // GL thread only.
    GLuint mVertexArray = 0;
    GLuint mVertexBuffer = 0;
    GLuint mIndexBuffer = 0;
    std::vector<float> mVertices;
    std::vector<guint16> mIndices;
};
