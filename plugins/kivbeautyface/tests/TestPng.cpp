/*
 * Builds PNG and APNG files in memory, chunk by chunk, and writes them to disk. The public
 * functions start with the signature and a header, add zlib-compressed rows of one colour, and
 * close with IEND. Sizes and positions are written as given without checks, so tests can also
 * describe frames that do not fit their canvas.
 */
#include "TestPng.h"

#include <zlib.h>

#include <cstdio>

namespace {

// PNG stores its integers with the highest byte first: 0x01020304 becomes 1, 2, 3, 4. The shift
// must be signed, since the loop ends when it drops to -8.
void putBe32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

void chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data)
{
    putBe32(png, uint32_t(data.size()));
    // Kept as an index because the inserts below may reallocate the vector.
    const size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    // The checksum covers the four type bytes and the data but not the length field.
    putBe32(png, uint32_t(crc32(0, &png[typeAt], uInt(4 + data.size()))));
}

std::vector<uint8_t> compressedRows(int width, int height, TestPng::Rgba colour)
{
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        // Every row starts with its filter type, 0 for none. An 8 x 8 picture thus has 8 x (1 +
        // 32) = 264 raw bytes.
        raw.push_back(0);
        for (int x = 0; x < width; ++x)
            raw.insert(raw.end(), {colour.r, colour.g, colour.b, colour.a});
    }
    // The bound is only an upper limit. compress() replaces it with the real size, to which the
    // buffer is then cut.
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> out(size);
    compress(out.data(), &size, raw.data(), uLong(raw.size()));
    out.resize(size);
    return out;
}

std::vector<uint8_t> header(int width, int height)
{
    std::vector<uint8_t> ihdr;
    putBe32(ihdr, uint32_t(width));
    putBe32(ihdr, uint32_t(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, not interlaced
    return ihdr;
}

// The field order is fixed by the format and makes 26 bytes: five 32-bit numbers, two 16-bit delay
// parts and two single bytes.
std::vector<uint8_t> frameControl(uint32_t sequence, const TestPng::Frame& f)
{
    std::vector<uint8_t> data;
    for (uint32_t value : {sequence, uint32_t(f.width), uint32_t(f.height), uint32_t(f.x), uint32_t(f.y)})
        putBe32(data, value);
    data.insert(data.end(), {uint8_t(f.delayNum >> 8), uint8_t(f.delayNum), uint8_t(f.delayDen >> 8),
                             uint8_t(f.delayDen), f.dispose, f.blend});
    return data;
}

const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

} // namespace

std::vector<uint8_t> TestPng::still(int width, int height, Rgba colour)
{
    std::vector<uint8_t> png(kSignature, kSignature + 8);
    chunk(png, "IHDR", header(width, height));
    chunk(png, "IDAT", compressedRows(width, height, colour));
    chunk(png, "IEND", {});
    return png;
}

std::vector<uint8_t> TestPng::animated(int width, int height, const std::vector<Frame>& frames)
{
    std::vector<uint8_t> png(kSignature, kSignature + 8);
    chunk(png, "IHDR", header(width, height));
    std::vector<uint8_t> control;
    putBe32(control, uint32_t(frames.size()));
    // Zero plays means that the animation repeats without end.
    putBe32(control, 0);
    chunk(png, "acTL", control);
    // Frame controls and fdAT chunks share one counter, while IDAT carries no number. Two frames
    // give fcTL 0, IDAT, fcTL 1, fdAT 2.
    uint32_t sequence = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        chunk(png, "fcTL", frameControl(sequence++, f));
        std::vector<uint8_t> data = compressedRows(f.width, f.height, f.colour);
        if (i == 0) {
            chunk(png, "IDAT", data);
            continue;
        }
        std::vector<uint8_t> fdat;
        putBe32(fdat, sequence++);
        fdat.insert(fdat.end(), data.begin(), data.end());
        chunk(png, "fdAT", fdat);
    }
    chunk(png, "IEND", {});
    return png;
}

bool TestPng::write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes buffered bytes and can fail itself, so its result counts. It comes first in
    // the condition so that the file is closed even after a short write.
    return std::fclose(file) == 0 && written;
}
