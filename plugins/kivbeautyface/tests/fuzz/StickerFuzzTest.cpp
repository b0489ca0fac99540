#include "ApngReader.h"
#include "KivCrypto.h"
#include "TestPng.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

// Mutated sticker files thrown at the sticker reader's two steps, the decryption and the APNG
// reader, from a fixed seed. Built with the address and undefined-behaviour sanitizers: any stray
// read, write, overflow or free ends the run.

using TestPng::Frame;

namespace {

constexpr int kRounds = 6000;
constexpr TestPng::Rgba kRed{255, 0, 0, 255};
constexpr TestPng::Rgba kHalfBlue{0, 0, 255, 128};
const unsigned char kKey[16] = {'s', 't', 'i', 'c', 'k', 'e', 'r', '-', 'f', 'u', 'z', 'z', '-', 'k', 'e', 'y'};

// Well-formed stickers: a still picture and animations with every disposal and blending.
std::vector<std::vector<uint8_t>> seedPictures()
{
    return {
        TestPng::still(6, 5, kRed),
        TestPng::animated(8, 8, {Frame{4, 4, 2, 2, kRed, 1, 10, 0, 0}, Frame{4, 4, 4, 4, kHalfBlue, 3, 0, 0, 1}}),
        TestPng::animated(8, 8, {Frame{8, 8, 0, 0, kRed, 1, 10, 1, 0}, Frame{2, 2, 6, 6, kHalfBlue, 1, 10, 2, 1},
                                 Frame{3, 3, 1, 1, kRed, 1, 10, 0, 1}}),
    };
}

std::vector<uint8_t> mutate(std::vector<uint8_t> bytes, std::mt19937& random)
{
    static constexpr uint8_t kInteresting[] = {0, 1, 0x7f, 0x80, 0xff};
    const int edits = 1 + int(random() % 4);
    for (int i = 0; i < edits && !bytes.empty(); ++i) {
        const size_t at = random() % bytes.size();
        switch (random() % 5) {
        case 0: bytes[at] ^= uint8_t(1u << (random() % 8)); break;
        case 1: bytes[at] = kInteresting[random() % sizeof(kInteresting)]; break;
        case 2: bytes.resize(at); break;
        case 3: bytes.insert(bytes.begin() + long(at), size_t(random() % 32), uint8_t(random())); break;
        default: // a big-endian length, width, height or offset
            if (at + 4 <= bytes.size()) {
                const uint32_t value = random() % 2 ? uint32_t(random() % 40000) : uint32_t(random());
                for (int k = 0; k < 4; ++k)
                    bytes[at + size_t(k)] = uint8_t(value >> (24 - 8 * k));
            }
        }
    }
    return bytes;
}

// The file as the sticker packs hold it: a 16-byte IV, then AES-128-CBC with PKCS#7 padding.
std::vector<uint8_t> encipher(const std::vector<uint8_t>& plain)
{
    std::vector<uint8_t> out(16 + plain.size() + 16);
    for (size_t i = 0; i < 16; ++i)
        out[i] = uint8_t(i * 7);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0, last = 0;
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, kKey, out.data());
    EVP_EncryptUpdate(context, out.data() + 16, &written, plain.data(), int(plain.size()));
    EVP_EncryptFinal_ex(context, out.data() + 16 + written, &last);
    EVP_CIPHER_CTX_free(context);
    out.resize(16 + size_t(written + last));
    return out;
}

// Reads one file the way a sticker is loaded; true when it gave a picture.
bool readSticker(const std::vector<uint8_t>& file, bool enciphered)
{
    std::vector<uint8_t> png = file;
    if (enciphered) {
        void* context = nullptr;
        unsigned char* plain = nullptr;
        int length = 0;
        if (initKivAesCrypto(&context, kKey, int(sizeof(kKey))) != 0)
            return false;
        const bool ok = decryptKivAes(context, file.data(), int(file.size()), &plain, &length) == 0;
        unInitKivAesCrypto(context);
        if (!ok)
            return false;
        png.assign(plain, plain + length);
        freeKivCrypto(plain);
    }
    KivApngImage image;
    std::string error;
    const bool read = kivReadApng(png.data(), png.size(), image, error);
    if (!read) {
        EXPECT_FALSE(error.empty());
    }
    for (const KivApngFrame& frame : image.frames)
        EXPECT_EQ(frame.rgba.size(), size_t(image.width) * size_t(image.height) * 4);
    return read;
}

} // namespace

TEST(StickerFuzzTest, MutatedPicturesNeverHurtTheReader)
{
    const std::vector<std::vector<uint8_t>> seeds = seedPictures();
    for (const auto& seed : seeds)
        ASSERT_TRUE(readSticker(seed, false));
    std::mt19937 random(20261217);
    int read = 0;
    for (int round = 0; round < kRounds; ++round)
        read += readSticker(mutate(seeds[random() % seeds.size()], random), false) ? 1 : 0;
    RecordProperty("read", read);
}

TEST(StickerFuzzTest, MutatedEncipheredStickersNeverHurtTheReader)
{
    std::vector<std::vector<uint8_t>> files;
    for (const auto& seed : seedPictures())
        files.push_back(encipher(seed));
    for (const auto& file : files)
        ASSERT_TRUE(readSticker(file, true));
    std::mt19937 random(1217);
    for (int round = 0; round < kRounds; ++round) {
        const auto& file = files[random() % files.size()];
        // Half the time the cipher text is mutated, half the time the picture inside it.
        if (random() % 2)
            readSticker(mutate(file, random), true);
        else
            readSticker(encipher(mutate(seedPictures()[random() % 3], random)), true);
    }
}

// Headers that announce huge canvases, frames beyond them and counts far from the truth.
TEST(StickerFuzzTest, AnnouncedSizesAreCheckedBeforeAnyAllocation)
{
    const std::vector<uint8_t> base = TestPng::animated(8, 8, {Frame{8, 8, 0, 0, kRed}, Frame{8, 8, 0, 0, kRed}});
    const uint32_t values[] = {0, 1, 7, 8, 9, 16384, 16385, 65535, 0x7fffffff, 0x80000000u, 0xffffffffu};
    // IHDR width and height, acTL count, then the first fcTL's width, height, x and y.
    const size_t fields[] = {16, 20, 41, 65, 69, 73, 77};
    for (const size_t field : fields) {
        for (const uint32_t value : values) {
            std::vector<uint8_t> bytes = base;
            for (int k = 0; k < 4; ++k)
                bytes[field + size_t(k)] = uint8_t(value >> (24 - 8 * k));
            readSticker(bytes, false);
        }
    }
}
