#pragma once

#include <gst/gl/gl.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

// Where a sticker is anchored: a fixed point of the frame (each axis at 0, half or the whole
// output size, with its normalised offset) or a landmark of the face.
struct KivAnchor {
    enum Part { Zero, Half, Full };
    Part x = Zero;
    Part y = Zero;
    float nx = -1.0f;
    float ny = -1.0f;
    int landmark = -1; // 0 to 67 for "flmN"; 68 and above behave as the point (0, 0)

    bool onFace() const { return landmark >= 0; }
};

// Missing text is "top-left"; any text not known anchors at the bottom-right.
KivAnchor kivParseAnchor(const char* text);

// The output geometry a sticker is laid out for.
struct KivOutput {
    int width = 0;
    int height = 0;
    float fps = 30.0f;
};

using KivFacePoints = std::array<int, 136>; // 68 x, y pairs of one face

// What the stickers of one configuration (one id) may hold on the GPU together: their frames, each
// a whole canvas, and the bytes of them all.
constexpr int kKivStickerMaxFrames = 250;
constexpr unsigned long long kKivStickerMaxBytes = 256ull * 1024 * 1024;
// What the stickers of every configuration may hold together: configurations added one after the
// other would each stay within their own caps.
constexpr int kKivStickerMaxTotalFrames = 2 * kKivStickerMaxFrames;
constexpr unsigned long long kKivStickerMaxTotalBytes = 2 * kKivStickerMaxBytes;

// What the other stickers of a configuration hold already, counted against its caps.
struct KivStickerHoldings {
    int frames = 0;
    unsigned long long bytes = 0;
};

struct KivStickerFrame {
    GstBuffer* texture = nullptr; // GL memory, uploaded
    int x = 0, y = 0, width = 0, height = 0;
    double delay = 0.1;
};

struct KivSticker {
    ~KivSticker();

    int id = 0;
    bool onFaces = false;
    std::vector<guint8> key;
    std::string file;
    bool repeat = false;
    int refFaceWidth = 0;
    int time = 0;
    int refWidth = 0, refHeight = 0;
    KivAnchor anchor;
    int left = 0, top = 0, width = 0, height = 0;
    bool hasLeftRange = false, hasTopRange = false;
    int leftRange = 0, topRange = 0;
    bool moving = false;
    KivAnchor destination;
    bool hasDestLeft = false, hasDestTop = false;
    int destLeft = 0, destTop = 0;
    int stepX = 0, stepY = 0;
    int destX = 0, destY = 0;

    int canvasWidth = 0, canvasHeight = 0;
    GstVideoInfo info;
    std::vector<KivStickerFrame> frames;
    double nextTime = -1.0;
    size_t frameIndex = 0;
    int frameCounter = 0;
    int frameLimit = 0;
    bool done = false;
};

// The sticker a configuration describes, laid out for the output; face0 holds the landmarks of
// the first face now held, or null.
std::unique_ptr<KivSticker> kivStickerFromConfig(const GstStructure* config, const KivOutput& output,
                                                 const KivFacePoints* face0);

// The anchor's point in output pixels, for a face's points (or null).
void kivAnchorPoint(const KivAnchor& anchor, const KivOutput& output, const int* points, int& x, int& y);

// What a loaded sticker holds on the GPU.
KivStickerHoldings kivStickerHoldings(const KivSticker& sticker);

// Reads, decrypts and decodes the sticker's picture and uploads each frame; false when the
// sticker must be discarded (the reason is logged), as when its frames and those its configuration
// holds already pass the caps, or those every configuration holds pass the total caps.
bool kivLoadStickerImage(KivSticker& sticker, GstElement* owner, GstGLUpload* upload,
                         const KivStickerHoldings& configuration, const KivStickerHoldings& everyConfiguration);
