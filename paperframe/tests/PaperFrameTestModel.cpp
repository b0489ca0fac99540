#include "PaperFrameTestModel.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace PaperFrameTestModel {

namespace {

// Just enough of the protocol-buffer wire format for a weights file: varints, length-delimited
// fields, packed floats and int64s.
class Message {
public:
    void varint(uint64_t value)
    {
        do {
            uint8_t byte = value & 0x7F;
            value >>= 7;
            mBytes.push_back(static_cast<char>(value ? byte | 0x80 : byte));
        } while (value);
    }
    void bytes(int field, const std::string& data)
    {
        varint(uint64_t(field) << 3 | 2);
        varint(data.size());
        mBytes += data;
    }
    void packedFloats(int field, const std::vector<float>& values)
    {
        std::string data(values.size() * sizeof(float), '\0');
        std::memcpy(data.data(), values.data(), data.size());
        bytes(field, data);
    }
    void packedInts(int field, const std::vector<int64_t>& values)
    {
        Message packed;
        for (int64_t v : values)
            packed.varint(uint64_t(v));
        bytes(field, packed.mBytes);
    }
    const std::string& str() const { return mBytes; }

private:
    std::string mBytes;
};

// LayerParameter: name 1, type 2, blobs 7; BlobProto: data 5, shape 7; BlobShape: dim 1.
std::string layerWithWeights(const std::string& name, const std::vector<int64_t>& shape,
                             const std::vector<float>& weights)
{
    Message blobShape;
    blobShape.packedInts(1, shape);
    Message blob;
    blob.packedFloats(5, weights);
    blob.bytes(7, blobShape.str());
    Message layer;
    layer.bytes(1, name);
    layer.bytes(2, "Convolution");
    layer.bytes(7, blob.str());
    return layer.str();
}

} // namespace

const std::string& defaultKey()
{
    static const std::string key = "Pf7#qL2v!Rb9^Xe4";
    return key;
}

std::string networkDescription()
{
    return R"(name: "TinyEdge"
input: "data"
input_dim: 1
input_dim: 3
input_dim: 300
input_dim: 300
layer { name: "gray" type: "Convolution" bottom: "data" top: "gray"
  convolution_param { num_output: 1 kernel_size: 1 bias_term: false } }
layer { name: "bright" type: "Pooling" bottom: "gray" top: "bright"
  pooling_param { pool: MAX kernel_size: 3 stride: 1 pad: 1 } }
layer { name: "negated" type: "Power" bottom: "gray" top: "negated" power_param { scale: -1 } }
layer { name: "dark" type: "Pooling" bottom: "negated" top: "dark"
  pooling_param { pool: MAX kernel_size: 3 stride: 1 pad: 1 } }
layer { name: "range" type: "Eltwise" bottom: "bright" bottom: "dark" top: "range"
  eltwise_param { operation: SUM } }
layer { name: "widened" type: "Convolution" bottom: "range" top: "widened"
  convolution_param { num_output: 1 kernel_size: 1 pad: 5 bias_term: false } }
layer { name: "crop" type: "Crop" bottom: "widened" bottom: "data" top: "edges" }
)";
}

std::vector<char> networkWeights()
{
    // A step of half the 8-bit range already reaches probability 1.
    const float w = 2.0f / (3.0f * 255.0f);
    Message net;
    net.bytes(100, layerWithWeights("gray", {1, 3, 1, 1}, {w, w, w}));
    net.bytes(100, layerWithWeights("widened", {1, 1, 1, 1}, {1.0f}));
    return std::vector<char>(net.str().begin(), net.str().end());
}

std::vector<char> encrypt(const std::vector<char>& plain, const std::string& key)
{
    unsigned char iv[16];
    RAND_bytes(iv, sizeof iv);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    std::vector<char> out(sizeof iv + plain.size() + 16);
    std::memcpy(out.data(), iv, sizeof iv);
    auto* cipher = reinterpret_cast<unsigned char*>(out.data()) + sizeof iv;
    int written = 0;
    int last = 0;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()), iv) != 1
        || EVP_EncryptUpdate(context.get(), cipher, &written,
                             reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size())) != 1
        || EVP_EncryptFinal_ex(context.get(), cipher + written, &last) != 1)
        throw std::runtime_error("test model encryption failed");
    out.resize(sizeof iv + size_t(written + last));
    return out;
}

void writeFile(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
}

void write(const std::string& folder, const std::string& key)
{
    const std::string description = networkDescription();
    writeFile(folder + "/param-add-g", encrypt({description.begin(), description.end()}, key));
    writeFile(folder + "/param-add-m", encrypt(networkWeights(), key));
}

} // namespace PaperFrameTestModel
