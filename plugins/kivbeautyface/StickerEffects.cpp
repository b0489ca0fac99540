/*
 * Loads animated stickers on a worker thread and draws their current frames as textured quads on
 * the GL thread. Property setters append commands to a queue; run() empties it pass by pass, and
 * add() lays out, loads and uploads a sticker before it joins the list that draw() walks. The face
 * lock guards that list and the landmark tables, and the worker takes it only briefly, never while
 * it loads a picture. start() must come before a sticker can load, and stopThread() must join the
 * worker before the uploader or the context goes.
 */
#include "StickerEffects.h"

#include "Sticker.h"

#include <algorithm>
#include <chrono>

GST_DEBUG_CATEGORY_EXTERN(gst_kiv_beautyface_debug);
#define GST_CAT_DEFAULT gst_kiv_beautyface_debug

namespace {

constexpr auto kCommandPause = std::chrono::milliseconds(5);
// Also sizes the index list built in the constructor: 50 quads use vertices 0 to 199.
// drawSticker() clamps to it, so a draw stays within the index buffer.
constexpr int kMaxQuads = 50; // the landmark element's most faces
constexpr int kFloatsPerVertex = 5;
constexpr int kVerticesPerQuad = 4;
constexpr int kIndicesPerQuad = 6;
// Each vertex is x, y, z, u, v: 5 floats of 4 bytes give a stride of 20, with the texture
// coordinates at byte 12.
constexpr GLsizei kStride = kFloatsPerVertex * sizeof(float);

struct Corner {
    float x, y;
};

struct Quad {
    Corner corners[4]; // top-left, top-right, bottom-right, bottom-left
    float u, v;        // texture extent
};

// Turns each corner about (cx, cy). With s = 1 and c = 0 a corner at offset (0.2, 0) moves to
// offset (0, 0.2).
void rotate(Quad& quad, float cx, float cy, float s, float c)
{
    for (Corner& p : quad.corners) {
        const float x = p.x - cx, y = p.y - cy;
        p = {c * x - s * y + cx, c * y + s * x + cy};
    }
}

} // namespace

// One queued request. Adds and removals share a queue so that they run in the order they were
// made. Copying is deleted because two owners would free the structure twice.
struct KivStickerEffects::Command {
    Command(GstStructure* added, int removed) : config(added), id(removed) {}
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    GstStructure* config; // owned; null for a removal
    int id;

    ~Command()
    {
        if (config)
            gst_structure_free(config);
    }
};

KivStickerEffects::KivStickerEffects(GstElement* owner, GMutex* faceLock, const KivFaceTables* faces)
    : mOwner(owner), mFaceLock(faceLock), mFaces(faces)
{
    for (int quad = 0; quad < kMaxQuads; ++quad) {
        // Two triangles share the quad's diagonal: quad 1 has base 4 and gives 4, 5, 6 and 4, 6,
        // 7.
        const guint16 base = guint16(4 * quad);
        mIndices.insert(mIndices.end(), {base, guint16(base + 1), guint16(base + 2), base, guint16(base + 2),
                                         guint16(base + 3)});
    }
}

KivStickerEffects::~KivStickerEffects()
{
    // The worker uses the stickers and the uploader, so it is joined before either is released.
    stopThread();
    mStickers.clear();
    mCommands.clear();
    if (mUpload)
        gst_object_unref(mUpload);
    if (mContext)
        gst_object_unref(mContext);
}

void KivStickerEffects::queueAdd(const GstStructure* config)
{
    std::lock_guard<std::mutex> lock(mCommandLock);
    mCommands.push_back(std::make_unique<Command>(gst_structure_copy(config), 0));
}

void KivStickerEffects::queueRemove(int id)
{
    std::lock_guard<std::mutex> lock(mCommandLock);
    mCommands.push_back(std::make_unique<Command>(nullptr, id));
}

void KivStickerEffects::start(GstGLContext* context, int width, int height, int fpsN, int fpsD)
{
    stopThread();
    gst_object_replace(reinterpret_cast<GstObject**>(&mContext), GST_OBJECT(context));
    if (mUpload)
        gst_object_unref(mUpload);
    mUpload = gst_gl_upload_new(context);
    setOutputSize(width, height);
    // A rate of 0/1, as caps give for a variable frame rate, becomes 30/1, and add() never divides
    // by zero. These plain ints are written before the thread is created, so it sees them without
    // a lock.
    mFpsN = fpsN > 0 ? fpsN : 30;
    mFpsD = fpsD > 0 ? fpsD : 1;
    mStop = false;
    mThread = std::thread([this] { run(); });
}

// May be called repeatedly, since a joined thread is no longer joinable. The worker looks at mStop
// between passes, so the join lasts until the commands of the current pass are done.
void KivStickerEffects::stopThread()
{
    mStop = true;
    if (mThread.joinable())
        mThread.join();
}

void KivStickerEffects::clear()
{
    stopThread();
    std::vector<std::unique_ptr<KivSticker>> stickers;
    g_mutex_lock(mFaceLock);
    stickers.swap(mStickers);
    g_mutex_unlock(mFaceLock);
    stickers.clear();
    {
        std::lock_guard<std::mutex> lock(mCommandLock);
        mCommands.clear();
    }
    if (mUpload)
        gst_object_unref(mUpload);
    mUpload = nullptr;
    // The GL names belong to this context, so they are deleted while it is still referenced;
    // zeroing them below makes drawQuads() create new ones after the next start.
    if (mContext) {
        const GstGLFuncs* gl = mContext->gl_vtable;
        if (mVertexArray)
            gl->DeleteVertexArrays(1, &mVertexArray);
        if (mVertexBuffer)
            gl->DeleteBuffers(1, &mVertexBuffer);
        if (mIndexBuffer)
            gl->DeleteBuffers(1, &mIndexBuffer);
        gst_object_unref(mContext);
        mContext = nullptr;
    }
    mVertexArray = mVertexBuffer = mIndexBuffer = 0;
}

void KivStickerEffects::setOutputSize(int width, int height)
{
    mWidth = width;
    mHeight = height;
}

bool KivStickerEffects::empty() const
{
    return mStickers.empty();
}

void KivStickerEffects::run()
{
    while (!mStop) {
        runCommands();
        std::this_thread::sleep_for(kCommandPause);
    }
}

void KivStickerEffects::runCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    {
        std::lock_guard<std::mutex> lock(mCommandLock);
        // Taking the whole queue at once keeps the lock short: setters can queue more while a
        // picture loads, and those commands wait for the next pass.
        commands.swap(mCommands);
    }
    for (const auto& command : commands) {
        if (command->config)
            add(command->config);
        else
            remove(command->id);
    }
}

void KivStickerEffects::add(const GstStructure* config)
{
    const KivOutput output{mWidth, mHeight, float(mFpsN) / float(mFpsD)};
    KivFacePoints face0{};
    // The first face is copied so that layout and loading need no lock. Uploading goes through the
    // GL thread, which may be waiting for this lock to draw; holding it across the load could stop
    // both.
    g_mutex_lock(mFaceLock);
    const bool hasFace = mFaces->count() > 0;
    if (hasFace)
        std::copy_n(mFaces->points(0), face0.size(), face0.begin());
    g_mutex_unlock(mFaceLock);
    std::unique_ptr<KivSticker> sticker = kivStickerFromConfig(config, output, hasFace ? &face0 : nullptr);
    if (!mUpload || !kivLoadStickerImage(*sticker, mOwner, mUpload, holdingsOf(sticker->id), holdingsOfAll())) {
        GST_WARNING_OBJECT(mOwner, "sticker %d discarded", sticker->id);
        return;
    }
    g_mutex_lock(mFaceLock);
    mStickers.push_back(std::move(sticker));
    g_mutex_unlock(mFaceLock);
}

// Only this thread adds or removes stickers: the sum stays true while the picture loads.
KivStickerHoldings KivStickerEffects::holdingsOf(int id)
{
    KivStickerHoldings sum;
    g_mutex_lock(mFaceLock);
    for (const auto& sticker : mStickers) {
        if (sticker->id != id)
            continue;
        const KivStickerHoldings held = kivStickerHoldings(*sticker);
        sum.frames += held.frames;
        sum.bytes += held.bytes;
    }
    g_mutex_unlock(mFaceLock);
    return sum;
}

// A completed sticker stays in the list and still counts here until it is removed.
KivStickerHoldings KivStickerEffects::holdingsOfAll()
{
    KivStickerHoldings sum;
    g_mutex_lock(mFaceLock);
    for (const auto& sticker : mStickers) {
        const KivStickerHoldings held = kivStickerHoldings(*sticker);
        sum.frames += held.frames;
        sum.bytes += held.bytes;
    }
    g_mutex_unlock(mFaceLock);
    return sum;
}

void KivStickerEffects::remove(int id)
{
    // The stickers are destroyed when this vector leaves scope, after the unlock: letting go of GL
    // memory can need the GL thread, which may be waiting for the lock.
    std::vector<std::unique_ptr<KivSticker>> removed;
    g_mutex_lock(mFaceLock);
    for (auto it = mStickers.begin(); it != mStickers.end();) {
        if ((*it)->id == id) {
            removed.push_back(std::move(*it));
            it = mStickers.erase(it);
        } else {
            ++it;
        }
    }
    g_mutex_unlock(mFaceLock);
}

// Marks the sticker before signalling, so draw() skips it from the next pass on. Handlers run
// synchronously on the drawing thread with the face lock held.
void KivStickerEffects::complete(KivSticker& sticker)
{
    sticker.done = true;
    g_signal_emit_by_name(mOwner, "complete-effect", sticker.id);
}

// At most one animation frame per output frame; the clock starts at the first draw.
static bool advanceClock(KivSticker& sticker, double now)
{
    if (sticker.nextTime < 0) {
        sticker.nextTime = now + sticker.frames[sticker.frameIndex].delay;
        return false;
    }
    if (now <= sticker.nextTime)
        return false;
    bool finished = false;
    if (++sticker.frameIndex >= sticker.frames.size()) {
        finished = !sticker.repeat;
        sticker.frameIndex = 0;
    }
    // The deadline moves on from the old deadline and not from now. With delays of 0.1 s a first
    // draw at 2.0 sets 2.1; a draw at 2.13 shows frame 1 and sets 2.2. After a long gap the
    // animation catches up one frame per draw.
    sticker.nextTime += sticker.frames[sticker.frameIndex].delay;
    return finished;
}

// An axis that does not move counts as arrived, but a sticker with no movement at all never
// arrives. The comparison is strict: with stepX = 5, stepY = 0 and destX = 100, left = 100 is not
// beyond and 105 is.
static bool beyondDestination(const KivSticker& s)
{
    const bool x = s.stepX == 0 || (s.stepX > 0 ? s.left > s.destX : s.left < s.destX);
    const bool y = s.stepY == 0 || (s.stepY > 0 ? s.top > s.destY : s.top < s.destY);
    return (s.stepX != 0 || s.stepY != 0) && x && y;
}

void KivStickerEffects::draw(GstGLContext* context, GstGLShader* shader, double now)
{
    const GstGLFuncs* gl = context->gl_vtable;
    gl->Enable(GL_BLEND);
    gl->BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto& sticker : mStickers) {
        if (sticker->done || sticker->frames.empty())
            continue;
        if (sticker->onFaces && mFaces->count() == 0) {
            // Resetting the clock but not the frame index pauses the animation while no face is
            // seen; it resumes at the same frame with a full delay.
            sticker->nextTime = -1.0;
            continue;
        }
        if (advanceClock(*sticker, now))
            complete(*sticker);
        drawSticker(context, shader, *sticker, now);
        // The step follows the draw, so the first draw shows the starting position.
        sticker->left += sticker->stepX;
        sticker->top += sticker->stepY;
        if (!sticker->done && beyondDestination(*sticker))
            complete(*sticker);
        // Zero means no limit. The counter is compared before it is increased: with a limit of 3
        // the passes see 0, 1, 2 and 3, and the fourth completes the sticker.
        if (sticker->frameLimit != 0 && sticker->frameCounter++ >= sticker->frameLimit && !sticker->done)
            complete(*sticker);
    }
    gl->Disable(GL_BLEND);
}

namespace {

// The quad of a sticker for one face (or the frame), in normalised output coordinates.
Quad stickerQuad(const KivSticker& s, const KivOutput& out, const int* points, int faceWidth, float& cx, float& cy)
{
    cx = s.anchor.nx;
    cy = s.anchor.ny;
    int left = s.left, top = s.top, width = s.width, height = s.height;
    if (s.anchor.onFace()) {
        int px = 0, py = 0;
        kivAnchorPoint(s.anchor, out, points, px, py);
        cx = 2.0f * float(px) / float(out.width) - 1.0f;
        cy = 2.0f * float(py) / float(out.height) - 1.0f;
        // Sizes are given for a reference face and follow the real one: with refFaceWidth 200, a
        // face 100 wide turns width 80 into 40. Multiplying first keeps the integer division from
        // dropping the ratio to zero.
        if (faceWidth > 0 && s.refFaceWidth > 0) {
            left = left * faceWidth / s.refFaceWidth, top = top * faceWidth / s.refFaceWidth;
            width = width * faceWidth / s.refFaceWidth, height = height * faceWidth / s.refFaceWidth;
        }
    }
    const float x0 = 2.0f * float(left) / float(out.width) + cx;
    const float y0 = 2.0f * float(top) / float(out.height) + cy;
    const float x1 = 2.0f * float(left + width) / float(out.width) + cx;
    const float y1 = 2.0f * float(top + height) / float(out.height) + cy;
    const KivStickerFrame& f = s.frames[s.frameIndex];
    const float cw = float(s.canvasWidth), ch = float(s.canvasHeight);
    // A frame may cover part of the canvas: on a canvas 200 wide, x = 50 and width = 100 fill the
    // middle half. The texture is sampled from its origin, so just the extent, here 0.5, is kept
    // as u.
    const float fx0 = x0 + float(f.x) / cw * (x1 - x0), fy0 = y0 + float(f.y) / ch * (y1 - y0);
    const float fx1 = fx0 + float(f.width) / cw * (x1 - x0), fy1 = fy0 + float(f.height) / ch * (y1 - y0);
    return Quad{{{fx0, fy0}, {fx1, fy0}, {fx1, fy1}, {fx0, fy1}}, float(f.width) / cw, float(f.height) / ch};
}

void appendQuad(std::vector<float>& vertices, const Quad& quad)
{
    const float uv[4][2] = {{0.0f, 0.0f}, {quad.u, 0.0f}, {quad.u, quad.v}, {0.0f, quad.v}};
    for (int i = 0; i < kVerticesPerQuad; ++i)
        vertices.insert(vertices.end(), {quad.corners[i].x, quad.corners[i].y, 0.0f, uv[i][0], uv[i][1]});
}

} // namespace

void KivStickerEffects::drawSticker(GstGLContext* context, GstGLShader* shader, KivSticker& sticker, double now)
{
    const KivStickerFrame& frame = sticker.frames[sticker.frameIndex];
    if (!frame.texture)
        return;
    const KivOutput out{mWidth, mHeight, 0.0f};
    mVertices.clear();
    const int faces = sticker.onFaces ? std::min(mFaces->count(), kMaxQuads) : 1;
    for (int face = 0; face < faces; ++face) {
        const int* points = mFaces->count() > face ? mFaces->points(face) : nullptr;
        const int faceWidth = sticker.onFaces ? mFaces->info(face).width : -1;
        float cx = 0.0f, cy = 0.0f;
        Quad quad = stickerQuad(sticker, out, points, faceWidth, cx, cy);
        if (sticker.onFaces)
            rotate(quad, cx, cy, mFaces->info(face).sine, mFaces->info(face).cosine);
        appendQuad(mVertices, quad);
    }
    GstMapInfo map;
    GstMemory* memory = gst_buffer_peek_memory(frame.texture, 0);
    // With GST_MAP_GL the mapping yields the texture's name and not its pixels.
    if (!gst_memory_map(memory, &map, GstMapFlags(GST_MAP_READ | GST_MAP_GL)))
        return;
    const GLuint texture = *reinterpret_cast<const GLuint*>(map.data);
    const GstGLFuncs* gl = context->gl_vtable;
    gst_gl_shader_use(shader);
    gst_gl_shader_set_uniform_1i(shader, "tex", 0);
    gst_gl_shader_set_uniform_1f(shader, "width", float(sticker.canvasWidth));
    gst_gl_shader_set_uniform_1f(shader, "height", float(sticker.canvasHeight));
    gst_gl_shader_set_uniform_1f(shader, "time", float(now));
    gl->ActiveTexture(GL_TEXTURE0);
    gl->BindTexture(GL_TEXTURE_2D, texture);
    drawQuads(context, shader, faces);
    gst_memory_unmap(memory, &map);
}

void KivStickerEffects::drawQuads(GstGLContext* context, GstGLShader* shader, int quads)
{
    const GstGLFuncs* gl = context->gl_vtable;
    // Created on the first draw, when a context is current; mVertexBuffer doubles as the mark that
    // this was done. The vertex array stays 0 where the context has no function to make one.
    if (!mVertexBuffer) {
        if (gl->GenVertexArrays)
            gl->GenVertexArrays(1, &mVertexArray);
        gl->GenBuffers(1, &mVertexBuffer);
        gl->GenBuffers(1, &mIndexBuffer);
        if (mVertexArray)
            gl->BindVertexArray(mVertexArray);
        gl->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
        gl->BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mIndices.size() * sizeof(guint16)), mIndices.data(),
                       GL_STATIC_DRAW);
    }
    if (mVertexArray)
        gl->BindVertexArray(mVertexArray);
    gl->BindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    gl->BufferData(GL_ARRAY_BUFFER, GLsizeiptr(mVertices.size() * sizeof(float)), mVertices.data(), GL_DYNAMIC_DRAW);
    gl->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    const GLint position = gst_gl_shader_get_attribute_location(shader, "a_position");
    const GLint texcoord = gst_gl_shader_get_attribute_location(shader, "a_texcoord");
    gl->VertexAttribPointer(GLuint(position), 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
    gl->VertexAttribPointer(GLuint(texcoord), 2, GL_FLOAT, GL_FALSE, kStride,
                            reinterpret_cast<const void*>(3 * sizeof(float)));
    gl->EnableVertexAttribArray(GLuint(position));
    gl->EnableVertexAttribArray(GLuint(texcoord));
    gl->DrawElements(GL_TRIANGLES, quads * kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
    gl->DisableVertexAttribArray(GLuint(position));
    gl->DisableVertexAttribArray(GLuint(texcoord));
    // Unbound before the buffers, because clearing the index buffer binding while the vertex array
    // is bound would clear it inside that object.
    if (mVertexArray)
        gl->BindVertexArray(0);
    gl->BindBuffer(GL_ARRAY_BUFFER, 0);
    gl->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}
