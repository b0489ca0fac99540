#include "ApngReader.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kChunkOverhead = 12; // length, type, CRC
constexpr size_t kFrameControlSize = 26;
constexpr int kMaxSide = 16384;
constexpr uint8_t kDisposeBackground = 1;
constexpr uint8_t kDisposePrevious = 2;
constexpr uint8_t kBlendOver = 1;

uint32_t be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

uint16_t be16(const uint8_t* p)
{
    return uint16_t(p[0] << 8 | p[1]);
}

void putBe32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

struct Chunk {
    std::string type;
    const uint8_t* data;
    uint32_t length;
};

struct FrameControl {
    uint32_t width, height, x, y;
    uint16_t delayNum, delayDen;
    uint8_t dispose, blend;
};

// A frame's control and its compressed picture data, without the sequence numbers.
struct RawFrame {
    FrameControl control;
    std::vector<std::vector<uint8_t>> parts;
};

void appendChunk(std::vector<uint8_t>& png, const char* type, const uint8_t* data, uint32_t length)
{
    putBe32(png, length);
    const size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data, data + length);
    putBe32(png, uint32_t(crc32(0, &png[typeAt], uInt(4 + length))));
}

bool readChunks(const uint8_t* data, size_t size, std::vector<Chunk>& chunks, std::string& error)
{
    size_t at = sizeof(kSignature);
    while (at < size) {
        if (size - at < kChunkOverhead) {
            error = "truncated chunk header";
            return false;
        }
        const uint32_t length = be32(data + at);
        if (length > size - at - kChunkOverhead) {
            error = "truncated chunk " + std::string(reinterpret_cast<const char*>(data + at + 4), 4);
            return false;
        }
        chunks.push_back({std::string(reinterpret_cast<const char*>(data + at + 4), 4), data + at + 8, length});
        at += kChunkOverhead + length;
        if (chunks.back().type == "IEND")
            return true;
    }
    error = "no IEND chunk: the file is truncated";
    return false;
}

bool readFrameControl(const Chunk& chunk, const KivApngImage& image, FrameControl& control, std::string& error)
{
    if (chunk.length < kFrameControlSize) {
        error = "short fcTL chunk";
        return false;
    }
    const uint8_t* p = chunk.data + 4; // after the sequence number
    control = {be32(p), be32(p + 4), be32(p + 8), be32(p + 12), be16(p + 16), be16(p + 18), p[20], p[21]};
    if (control.width == 0 || control.height == 0 || control.x > uint32_t(image.width)
        || control.y > uint32_t(image.height) || control.width > uint32_t(image.width) - control.x
        || control.height > uint32_t(image.height) - control.y) {
        error = "a frame of " + std::to_string(control.width) + "x" + std::to_string(control.height) + " at "
                + std::to_string(control.x) + "," + std::to_string(control.y) + " does not fit the "
                + std::to_string(image.width) + "x" + std::to_string(image.height) + " canvas";
        return false;
    }
    return true;
}

// Decodes one frame's data as a PNG of its own, with the file's header chunks, into RGBA rows.
bool decodeFrame(const std::vector<uint8_t>& header, const std::vector<Chunk>& extras, const RawFrame& frame,
                 std::vector<uint8_t>& rgba, std::string& error)
{
    std::vector<uint8_t> png(kSignature, kSignature + sizeof(kSignature));
    std::vector<uint8_t> ihdr = header;
    for (int i = 0; i < 4; ++i) {
        ihdr[size_t(i)] = uint8_t(frame.control.width >> (24 - 8 * i));
        ihdr[size_t(4 + i)] = uint8_t(frame.control.height >> (24 - 8 * i));
    }
    appendChunk(png, "IHDR", ihdr.data(), uint32_t(ihdr.size()));
    for (const Chunk& extra : extras)
        appendChunk(png, extra.type.c_str(), extra.data, extra.length);
    for (const std::vector<uint8_t>& part : frame.parts)
        appendChunk(png, "IDAT", part.data(), uint32_t(part.size()));
    appendChunk(png, "IEND", nullptr, 0);

    png_image decoder{};
    decoder.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&decoder, png.data(), png.size())) {
        error = decoder.message;
        return false;
    }
    decoder.format = PNG_FORMAT_RGBA;
    rgba.assign(PNG_IMAGE_SIZE(decoder), 0);
    if (!png_image_finish_read(&decoder, nullptr, rgba.data(), 0, nullptr)) {
        error = decoder.message;
        png_image_free(&decoder);
        return false;
    }
    return true;
}

struct Parsed {
    std::vector<uint8_t> header;
    std::vector<Chunk> extras; // PLTE, tRNS and the other chunks before the picture data
    std::vector<RawFrame> frames;
    uint32_t declaredFrames = 0;
    bool animated = false;
};

bool collectFrames(const std::vector<Chunk>& chunks, KivApngImage& image, Parsed& parsed, std::string& error)
{
    bool seenData = false;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "acTL" && chunk.length >= 8) {
            parsed.animated = true;
            parsed.declaredFrames = be32(chunk.data);
        } else if (chunk.type == "fcTL") {
            RawFrame frame{};
            if (!readFrameControl(chunk, image, frame.control, error))
                return false;
            parsed.frames.push_back(std::move(frame));
        } else if (chunk.type == "IDAT") {
            // The default picture is the first frame only when a frame control precedes it.
            if (parsed.animated && !parsed.frames.empty())
                parsed.frames.back().parts.emplace_back(chunk.data, chunk.data + chunk.length);
            seenData = true;
        } else if (chunk.type == "fdAT" && !parsed.frames.empty() && chunk.length > 4) {
            parsed.frames.back().parts.emplace_back(chunk.data + 4, chunk.data + chunk.length);
        } else if (!seenData && chunk.type != "IHDR" && chunk.type != "IEND" && chunk.type != "acTL") {
            parsed.extras.push_back(chunk);
        }
    }
    return true;
}

// A still picture: one frame covering the canvas, shown for 1/10 s.
bool readStill(const Parsed& parsed, const std::vector<Chunk>& chunks, const KivApngImage& image,
               const KivApngFrameSink& onFrame, std::string& error)
{
    RawFrame frame{};
    frame.control = {uint32_t(image.width), uint32_t(image.height), 0, 0, 1, 10, 0, 0};
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "IDAT")
            frame.parts.emplace_back(chunk.data, chunk.data + chunk.length);
    }
    KivApngFrame out;
    if (frame.parts.empty() || !decodeFrame(parsed.header, parsed.extras, frame, out.rgba, error)) {
        error = frame.parts.empty() ? "no picture data" : error;
        return false;
    }
    out.width = image.width;
    out.height = image.height;
    out.delay = 0.1;
    if (!onFrame(out)) {
        error = "the picture was not taken";
        return false;
    }
    return true;
}

void place(std::vector<uint8_t>& canvas, int canvasWidth, const std::vector<uint8_t>& rgba, const FrameControl& c,
           bool over)
{
    for (uint32_t row = 0; row < c.height; ++row) {
        uint8_t* to = &canvas[(size_t(c.y + row) * size_t(canvasWidth) + c.x) * 4];
        const uint8_t* from = &rgba[size_t(row) * c.width * 4];
        if (!over) {
            std::memcpy(to, from, size_t(c.width) * 4);
            continue;
        }
        for (uint32_t x = 0; x < c.width; ++x, to += 4, from += 4) {
            const unsigned alpha = from[3];
            for (int k = 0; k < 3; ++k)
                to[k] = uint8_t((from[k] * alpha + to[k] * (255 - alpha)) / 255);
        }
    }
}

void clearArea(std::vector<uint8_t>& canvas, int canvasWidth, const FrameControl& c)
{
    for (uint32_t row = 0; row < c.height; ++row)
        std::memset(&canvas[(size_t(c.y + row) * size_t(canvasWidth) + c.x) * 4], 0, size_t(c.width) * 4);
}

bool composeFrames(const Parsed& parsed, const KivApngImage& image, const KivApngFrameSink& onFrame,
                   std::string& error)
{
    const size_t canvasBytes = size_t(image.width) * size_t(image.height) * 4;
    std::vector<uint8_t> canvas(canvasBytes, 0);
    bool empty = true;
    size_t index = 0;
    for (const RawFrame& frame : parsed.frames) {
        const FrameControl& c = frame.control;
        std::vector<uint8_t> rgba;
        if (frame.parts.empty() || !decodeFrame(parsed.header, parsed.extras, frame, rgba, error)) {
            error = "frame " + std::to_string(index) + ": "
                    + (frame.parts.empty() ? std::string("no picture data") : error);
            return false;
        }
        ++index;
        KivApngFrame out;
        out.delay = double(c.delayNum) / double(c.delayDen ? c.delayDen : 100);
        // Only a frame that hands the canvas back needs the canvas as it was.
        std::vector<uint8_t> before;
        if (c.dispose == kDisposePrevious)
            before = canvas;
        const bool drawnOnEmpty = empty;
        if (empty) {
            out.rgba.assign(canvasBytes, 0);
            place(out.rgba, image.width, rgba, {c.width, c.height, 0, 0, 0, 0, 0, 0}, false);
            std::fill(canvas.begin(), canvas.end(), 0);
            place(canvas, image.width, rgba, c, false);
            out.x = int(c.x), out.y = int(c.y), out.width = int(c.width), out.height = int(c.height);
        } else {
            place(canvas, image.width, rgba, c, c.blend == kBlendOver);
            out.rgba = canvas;
            out.width = image.width, out.height = image.height;
        }
        empty = false;
        if (c.dispose == kDisposeBackground) {
            clearArea(canvas, image.width, c);
            empty = drawnOnEmpty;
        } else if (c.dispose == kDisposePrevious) {
            canvas = std::move(before);
            empty = drawnOnEmpty;
        }
        if (!onFrame(out)) {
            error = "frame " + std::to_string(index - 1) + " was not taken";
            return false;
        }
    }
    return true;
}

} // namespace

namespace {

bool readFrames(const uint8_t* data, size_t size, KivApngImage& image, const KivApngFrameSink& onFrame,
                std::string& error)
{
    if (!data || size < sizeof(kSignature) || std::memcmp(data, kSignature, sizeof(kSignature)) != 0) {
        error = "not a PNG file";
        return false;
    }
    std::vector<Chunk> chunks;
    if (!readChunks(data, size, chunks, error))
        return false;
    if (chunks.front().type != "IHDR" || chunks.front().length != 13) {
        error = "no IHDR chunk";
        return false;
    }
    Parsed parsed;
    parsed.header.assign(chunks.front().data, chunks.front().data + 13);
    const uint32_t width = be32(parsed.header.data()), height = be32(parsed.header.data() + 4);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide
        || static_cast<long long>(width) * height > kKivApngMaxPixels) {
        error = "unsupported picture size " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    image.width = int(width);
    image.height = int(height);
    if (!collectFrames(chunks, image, parsed, error))
        return false;
    if (!parsed.animated)
        return readStill(parsed, chunks, image, onFrame, error);
    if (parsed.frames.empty() || parsed.frames.size() != parsed.declaredFrames) {
        error = "the animation declares " + std::to_string(parsed.declaredFrames) + " frames but holds "
                + std::to_string(parsed.frames.size());
        return false;
    }
    return composeFrames(parsed, image, onFrame, error);
}

} // namespace

bool kivReadApngFrames(const uint8_t* data, size_t size, KivApngImage& image, const KivApngFrameSink& onFrame,
                       std::string& error)
{
    image = {};
    try {
        return readFrames(data, size, image, onFrame, error);
    } catch (const std::bad_alloc&) {
        error = "out of memory for a " + std::to_string(image.width) + "x" + std::to_string(image.height) + " picture";
        return false;
    }
}

bool kivReadApng(const uint8_t* data, size_t size, KivApngImage& image, std::string& error)
{
    std::vector<KivApngFrame> frames;
    const bool read = kivReadApngFrames(data, size, image, [&frames](const KivApngFrame& frame) {
        frames.push_back(frame);
        return true;
    }, error);
    if (read)
        image.frames = std::move(frames);
    return read;
}
