/*
 * Builds stickers from configuration structures and loads their pictures onto the GPU.
 * kivStickerFromConfig reads the fields, works out movement, scales to the output and draws random
 * starts; kivLoadStickerImage then reads the file, decrypts it if there is a key, and uploads the
 * frames one by one as the APNG reader composes them. The sticker carries the state between these
 * steps: its canvas size and video info are set at the first frame and used for all later ones.
 * The caller passes in what other stickers already hold, so that the caps cover them together.
 */
#include "Sticker.h"

#include "ApngReader.h"
#include "KivCrypto.h"

#include <cstdlib>
#include <cstring>

// The category is defined and initialised elsewhere; making it the default sends the logging
// macros below to it.
GST_DEBUG_CATEGORY_EXTERN(gst_kiv_beautyface_debug);
#define GST_CAT_DEFAULT gst_kiv_beautyface_debug

namespace {

struct AnchorRow {
    const char* name;
    KivAnchor anchor;
};

// Order matters: kivParseAnchor returns row 0 for a missing text and row 3 for an unknown one, so
// new rows belong at the end.
const AnchorRow kAnchors[] = {
    {"top-left", {KivAnchor::Zero, KivAnchor::Zero, -1.0f, -1.0f, -1}},
    {"top-right", {KivAnchor::Full, KivAnchor::Zero, 1.0f, -1.0f, -1}},
    {"bottom-left", {KivAnchor::Zero, KivAnchor::Full, -1.0f, 1.0f, -1}},
    {"bottom-right", {KivAnchor::Full, KivAnchor::Full, 1.0f, 1.0f, -1}},
    {"bottom-center", {KivAnchor::Half, KivAnchor::Full, 0.0f, 1.0f, -1}},
    {"top-center", {KivAnchor::Half, KivAnchor::Zero, 0.0f, -1.0f, -1}},
    {"center-center", {KivAnchor::Half, KivAnchor::Half, 0.0f, 0.0f, -1}},
};

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Half rounds down: 1279 gives 639.
int partOf(KivAnchor::Part part, int size)
{
    return part == KivAnchor::Zero ? 0 : part == KivAnchor::Half ? size / 2 : size;
}

// A field that is missing or not an int gives the fallback. The present flag lets a caller tell a
// configured 0 from an absent field.
int intField(const GstStructure* config, const char* name, int fallback, bool* present = nullptr)
{
    int value = fallback;
    const bool found = gst_structure_get_int(config, name, &value);
    if (present)
        *present = found;
    return found ? value : fallback;
}

// The key stays empty, which means a plain file, unless the field is a variant holding a byte
// string. The length is not checked here; initKivAesCrypto refuses anything but 16 bytes.
void readKey(const GstStructure* config, KivSticker& sticker)
{
    const GValue* value = gst_structure_get_value(config, "decrypt-key");
    if (!value || !G_VALUE_HOLDS_VARIANT(value))
        return;
    GVariant* variant = g_value_get_variant(value);
    if (!variant || !g_variant_is_of_type(variant, G_VARIANT_TYPE_BYTESTRING))
        return;
    // The bytes are read as a C string, so the array has to end in a zero byte and hold no other.
    const gchar* bytes = g_variant_get_bytestring(variant);
    sticker.key.assign(bytes, bytes + strlen(bytes));
}

// Missing numbers become 0 and a missing file an empty name, which kivLoadStickerImage later
// refuses. Positions are stored here as configured, before any scaling.
void readFields(const GstStructure* config, KivSticker& s)
{
    s.id = intField(config, "id", 0);
    s.onFaces = g_strcmp0(gst_structure_get_string(config, "type"), "face") == 0;
    readKey(config, s);
    const gchar* file = gst_structure_get_string(config, "file");
    s.file = file ? file : "";
    gboolean repeat = FALSE;
    s.repeat = gst_structure_get_boolean(config, "repeat", &repeat) && repeat;
    s.refFaceWidth = intField(config, "flm0-16", 0);
    s.time = intField(config, "time", 0);
    s.refWidth = intField(config, "ref-width", 0);
    s.refHeight = intField(config, "ref-height", 0);
    s.anchor = kivParseAnchor(gst_structure_get_string(config, "position/origin"));
    s.left = intField(config, "position/left", 0);
    s.top = intField(config, "position/top", 0);
    s.width = intField(config, "position/width", 0);
    s.height = intField(config, "position/height", 0);
    s.leftRange = intField(config, "position/left-range", 0, &s.hasLeftRange);
    s.topRange = intField(config, "position/top-range", 0, &s.hasTopRange);
    const gchar* destination = gst_structure_get_string(config, "animation/origin");
    // Having a destination origin is what makes a sticker move. The animation offsets alone do
    // not, and each axis moves only if its own offset is present.
    s.moving = destination != nullptr;
    s.destination = kivParseAnchor(destination);
    s.destLeft = intField(config, "animation/left", 0, &s.hasDestLeft);
    s.destTop = intField(config, "animation/top", 0, &s.hasDestTop);
}

// Milliseconds to output frames, cut to a whole number: 1500 ms at 30 fps is 45, while 20 ms at 30
// fps is 0.6 and becomes 0.
int framesFor(int timeMs, float fps)
{
    return int(float(timeMs) * fps / 1000.0f);
}

// Steps per output frame toward the destination, which is then kept relative to the anchor.
void setUpMovement(KivSticker& s, const KivOutput& output, const KivFacePoints* face0)
{
    // Without a face the points are null, and kivAnchorPoint then puts landmark anchors at 0,0.
    const int* points = face0 ? face0->data() : nullptr;
    int startX = 0, startY = 0, endX = 0, endY = 0;
    kivAnchorPoint(s.anchor, output, points, startX, startY);
    startX += s.left;
    startY += s.top;
    // A destination landmark of 68 or more names no point, so the end is measured from the
    // sticker's own anchor instead.
    const KivAnchor& end = s.destination.landmark >= 68 ? s.anchor : s.destination;
    kivAnchorPoint(end, output, points, endX, endY);
    s.destX = endX + (s.hasDestLeft ? s.destLeft : 0);
    s.destY = endY + (s.hasDestTop ? s.destTop : 0);
    // A time too short for one frame gives 0, which must not reach the divisions below; the steps
    // then keep their earlier values.
    const int frames = framesFor(s.time, output.fps);
    if (frames == 0)
        return;
    // Whole pixels per frame: from 100 to 400 in 2000 ms at 30 fps is 300 / 60 = 5. A distance
    // shorter than the frame count gives a step of 0.
    s.stepX = s.hasDestLeft ? (s.destX - startX) / frames : 0;
    s.stepY = s.hasDestTop ? (s.destY - startY) / frames : 0;
    // Taking the anchor's own position off leaves an offset: with a right-hand anchor on a
    // 1920-wide output, a destination of 1500 becomes -420. Landmark anchors are left out, as
    // their point moves with the face.
    if ((s.stepX || s.stepY) && !s.anchor.onFace()) {
        s.destX -= partOf(s.anchor.x, output.width);
        s.destY -= partOf(s.anchor.y, output.height);
    }
}

void scaleToOutput(KivSticker& s, const KivOutput& output)
{
    // Without both reference sizes the numbers are taken as output pixels already; the check also
    // keeps zero out of the divisions.
    if (s.refWidth == 0 || s.refHeight == 0)
        return;
    // Multiplying first keeps the precision of integer arithmetic: 100 * 1280 / 1920 is 66,
    // whereas 100 / 1920 would already be 0.
    s.left = s.left * output.width / s.refWidth;
    s.width = s.width * output.width / s.refWidth;
    s.leftRange = s.leftRange * output.width / s.refWidth;
    s.top = s.top * output.height / s.refHeight;
    s.height = s.height * output.height / s.refHeight;
    s.topRange = s.topRange * output.height / s.refHeight;
}

// Picks a start from value toward range, with range itself left out: 100 and 130 give 100 to 129,
// and 100 and 70 give 100 down to 71.
int randomStart(int value, int range)
{
    const int spread = std::abs(range - value);
    // Equal ends leave nothing to pick, and a remainder by 0 would be undefined.
    if (spread == 0)
        return value;
    const int r = std::rand() % spread;
    return range > value ? value + r : value - r;
}

// The file's bytes as PNG data, decrypted in memory when the sticker has a key.
bool readPicture(const KivSticker& sticker, std::vector<uint8_t>& png)
{
    gchar* contents = nullptr;
    gsize length = 0;
    GError* error = nullptr;
    if (!g_file_get_contents(sticker.file.c_str(), &contents, &length, &error)) {
        GST_WARNING("cannot read sticker file %s: %s", sticker.file.c_str(), error->message);
        g_clear_error(&error);
        return false;
    }
    if (sticker.key.empty()) {
        png.assign(contents, contents + length);
        g_free(contents);
        return true;
    }
    void* context = nullptr;
    unsigned char* plain = nullptr;
    int plainLength = 0;
    bool ok = initKivAesCrypto(&context, sticker.key.data(), int(sticker.key.size())) == 0;
    // The context exists only after a successful init, and it is released whether or not the
    // decryption worked.
    if (ok) {
        ok = decryptKivAes(context, reinterpret_cast<unsigned char*>(contents), int(length), &plain, &plainLength) == 0;
        unInitKivAesCrypto(context);
    }
    g_free(contents);
    if (!ok) {
        GST_WARNING("cannot decrypt sticker file %s", sticker.file.c_str());
        return false;
    }
    // The bytes are copied into the vector so that the buffer can go back through freeKivCrypto,
    // the call that matches its allocation.
    png.assign(plain, plain + plainLength);
    freeKivCrypto(plain);
    return true;
}

// Input and output caps differ in memory kind alone: system memory in, GL memory out. The info
// filled here later gives uploadFrame its buffer size and strides. The rate of 10/1 is nominal;
// the real delay of a frame is kept in its KivStickerFrame.
bool prepareUpload(KivSticker& sticker, GstGLUpload* upload)
{
    GstCaps* in = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", "width", G_TYPE_INT,
                                      sticker.canvasWidth, "height", G_TYPE_INT, sticker.canvasHeight, "framerate",
                                      GST_TYPE_FRACTION, 10, 1, nullptr);
    gchar* text = g_strdup_printf("video/x-raw(memory:GLMemory), format=RGBA, width=%d, height=%d, framerate=%d/%d",
                                  sticker.canvasWidth, sticker.canvasHeight, 10, 1);
    GstCaps* out = gst_caps_from_string(text);
    g_free(text);
    const bool ok = gst_video_info_from_caps(&sticker.info, in) && gst_gl_upload_set_caps(upload, in, out);
    gst_caps_unref(in);
    gst_caps_unref(out);
    return ok;
}

// The uploader takes canvas-sized RGBA from the first frame on.
bool startUpload(KivSticker& sticker, const KivApngImage& image, GstElement* owner, GstGLUpload* upload)
{
    // The size must be stored first, because prepareUpload builds its caps from it.
    sticker.canvasWidth = image.width;
    sticker.canvasHeight = image.height;
    if (prepareUpload(sticker, upload))
        return true;
    GST_WARNING_OBJECT(owner, "the uploader refuses %dx%d RGBA", image.width, image.height);
    return false;
}

// The stickers of every configuration together, past the total caps: one line says which file is refused.
bool withinTotalCaps(int index, unsigned long long canvasBytes, GstElement* owner, const std::string& file,
                     const KivStickerHoldings& all)
{
    // index counts the frames of this file already taken, and all holds the other stickers. With a
    // cap of 100 and 90 held, index 9 passes as the hundredth frame and index 10 is refused.
    if (all.frames + index >= kKivStickerMaxTotalFrames) {
        GST_WARNING_OBJECT(owner, "sticker file %s is refused: more than %d frames with the stickers of every configuration",
                           file.c_str(), kKivStickerMaxTotalFrames);
        return false;
    }
    // index + 1 includes the frame about to be uploaded, so the cap is checked before its memory
    // is taken.
    if (all.bytes + canvasBytes * unsigned(index + 1) > kKivStickerMaxTotalBytes) {
        GST_WARNING_OBJECT(owner, "sticker file %s is refused: its frames take more than %llu bytes with the stickers of every configuration",
                           file.c_str(), kKivStickerMaxTotalBytes);
        return false;
    }
    return true;
}

// Every frame is a canvas of its own on the GPU: a file of many large frames, or a configuration of
// many such files, would hold gigabytes.
bool withinStickerCaps(int index, const KivApngImage& image, GstElement* owner, const std::string& file,
                       const KivStickerHoldings& configuration, const KivStickerHoldings& all)
{
    // Starting with 4ull makes the whole product 64-bit. A canvas of 8000x8000 takes 256,000,000
    // bytes per frame, however small the rectangle drawn in it.
    const unsigned long long canvasBytes = 4ull * unsigned(image.width) * unsigned(image.height);
    const char* together = configuration.frames > 0 ? " with the others of its configuration" : "";
    if (configuration.frames + index >= kKivStickerMaxFrames) {
        GST_WARNING_OBJECT(owner, "sticker file %s is refused: more than %d frames%s", file.c_str(), kKivStickerMaxFrames,
                           together);
        return false;
    }
    if (configuration.bytes + canvasBytes * unsigned(index + 1) > kKivStickerMaxBytes) {
        GST_WARNING_OBJECT(owner, "sticker file %s is refused: its frames take more than %llu bytes%s", file.c_str(),
                           kKivStickerMaxBytes, together);
        return false;
    }
    return withinTotalCaps(index, canvasBytes, owner, file, all);
}

// False means that no buffer could be made or mapped, and it ends the loading. The frame must hold
// a full canvas of RGBA, as its rows are read up to canvasHeight.
bool uploadFrame(KivSticker& sticker, GstElement* owner, GstGLUpload* upload, const KivApngFrame& frame, int index)
{
    const gsize size = sticker.info.size;
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, size, nullptr);
    if (!buffer) {
        GST_ERROR_OBJECT(owner, "Failed to allocate %u bytes", guint(size));
        return false;
    }
    GstVideoFrame video;
    if (!gst_video_frame_map(&video, &sticker.info, buffer, GST_MAP_WRITE)) {
        GST_ELEMENT_ERROR(owner, RESOURCE, WRITE, (nullptr), ("Can't write to buffer"));
        gst_buffer_unref(buffer);
        return false;
    }
    // Source rows are packed tightly, while the buffer's rows advance by the mapped stride;
    // copying row by row keeps the two independent.
    const size_t row = size_t(sticker.canvasWidth) * 4;
    for (int y = 0; y < sticker.canvasHeight; ++y)
        std::memcpy(static_cast<guint8*>(GST_VIDEO_FRAME_PLANE_DATA(&video, 0)) + y * GST_VIDEO_FRAME_PLANE_STRIDE(&video, 0),
                    &frame.rgba[size_t(y) * row], row);
    // The mapping has to end before the uploader reads the buffer.
    gst_video_frame_unmap(&video);
    KivStickerFrame uploaded{nullptr, frame.x, frame.y, frame.width, frame.height, frame.delay};
    // A failed upload is logged and the frame still added, so later frames keep their index and
    // delay; the texture of such an entry may be null.
    if (gst_gl_upload_perform_with_buffer(upload, buffer, &uploaded.texture) != GST_GL_UPLOAD_DONE)
        GST_ERROR_OBJECT(owner, "Failed to upload with frame index %d", index);
    gst_buffer_unref(buffer);
    sticker.frames.push_back(uploaded);
    return true;
}

} // namespace

// The frames own the buffers that the uploader returned, and this is where those references are
// dropped. Entries without a texture are skipped by gst_clear_buffer.
KivSticker::~KivSticker()
{
    for (KivStickerFrame& frame : frames)
        gst_clear_buffer(&frame.texture);
}

// A missing text means top-left, an unknown one bottom-right.
KivAnchor kivParseAnchor(const char* text)
{
    if (!text)
        return kAnchors[0].anchor;
    for (const AnchorRow& row : kAnchors) {
        if (g_strcmp0(text, row.name) == 0)
            return row.anchor;
    }
    // Parsing stops at the first non-digit, so "flm30" gives landmark 30 and "flm0-16" gives 0.
    // The number is not limited here; users of the anchor check it against 68.
    if (g_str_has_prefix(text, "flm") && g_ascii_isdigit(text[3])) {
        KivAnchor anchor;
        anchor.landmark = int(g_ascii_strtoll(text + 3, nullptr, 10));
        return anchor;
    }
    return kAnchors[3].anchor;
}

void kivAnchorPoint(const KivAnchor& anchor, const KivOutput& output, const int* points, int& x, int& y)
{
    if (!anchor.onFace()) {
        x = partOf(anchor.x, output.width);
        y = partOf(anchor.y, output.height);
        return;
    }
    // Points are x, y pairs, so landmark 30 is read from entries 60 and 61. With no face, or a
    // landmark past 67, the answer is 0,0.
    const bool known = points && anchor.landmark < 68;
    x = known ? points[2 * anchor.landmark] : 0;
    y = known ? points[2 * anchor.landmark + 1] : 0;
}

std::unique_ptr<KivSticker> kivStickerFromConfig(const GstStructure* config, const KivOutput& output,
                                                 const KivFacePoints* face0)
{
    auto sticker = std::make_unique<KivSticker>();
    readFields(config, *sticker);
    if (sticker->moving)
        setUpMovement(*sticker, output, face0);
    // Scaling comes before the random starts, so that a position and its range are both in output
    // pixels when a value is drawn between them.
    scaleToOutput(*sticker, output);
    if (sticker->hasLeftRange)
        sticker->left = randomStart(sticker->left, sticker->leftRange);
    if (sticker->hasTopRange)
        sticker->top = randomStart(sticker->top, sticker->topRange);
    // A time of 0 leaves frameLimit at its default.
    if (sticker->time != 0)
        sticker->frameLimit = framesFor(sticker->time, output.fps);
    return sticker;
}

// Counts whole canvases, as the caps do: three frames of 200x100 are 3 * 80,000 = 240,000 bytes. A
// sticker with no frames loaded counts as nothing.
KivStickerHoldings kivStickerHoldings(const KivSticker& sticker)
{
    const unsigned long long canvasBytes = 4ull * unsigned(sticker.canvasWidth) * unsigned(sticker.canvasHeight);
    return {int(sticker.frames.size()), canvasBytes * sticker.frames.size()};
}

// Both holdings must leave this sticker out, since its frames are added through the index. After a
// failure, frames uploaded before the stop stay in the sticker until it is destroyed.
bool kivLoadStickerImage(KivSticker& sticker, GstElement* owner, GstGLUpload* upload,
                         const KivStickerHoldings& configuration, const KivStickerHoldings& everyConfiguration)
{
    std::vector<uint8_t> png;
    if (sticker.file.empty() || !readPicture(sticker, png))
        return false;
    // The length is tested first so that memcmp never reads past a short file. Decrypted bytes go
    // through the same test.
    if (png.size() < sizeof(kPngSignature) || std::memcmp(png.data(), kPngSignature, sizeof(kPngSignature)) != 0) {
        GST_WARNING_OBJECT(owner, "sticker file %s is not a PNG", sticker.file.c_str());
        return false;
    }
    // Each frame goes to the GPU as soon as it is composed: one canvas is held in memory.
    KivApngImage image;
    std::string error;
    int index = 0;
    // The reader fills in image's size before the first frame, so the uploader can be set up at
    // index 0 and no sooner. The caps come before uploadFrame, which keeps a refused frame off the
    // GPU.
    auto uploadNext = [&](const KivApngFrame& frame) {
        if (index == 0 && !startUpload(sticker, image, owner, upload))
            return false;
        if (!withinStickerCaps(index, image, owner, sticker.file, configuration, everyConfiguration))
            return false;
        return uploadFrame(sticker, owner, upload, frame, index++);
    };
    if (!kivReadApngFrames(png.data(), png.size(), image, uploadNext, error)) {
        GST_WARNING_OBJECT(owner, "cannot decode sticker file %s: %s", sticker.file.c_str(), error.c_str());
        return false;
    }
    return true;
}
