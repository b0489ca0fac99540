#include "FakeKivoDriver.h"

#include <cstring>

namespace {
class FakeKivoTransport : public KivoTransport {
public:
    explicit FakeKivoTransport(std::shared_ptr<FakeKivoDriver> driver) : mDriver(std::move(driver)) {}

protected:
    bool scalarMethod(uint32_t selector, const uint64_t* input, uint32_t inputCount, uint64_t* output,
                      uint32_t outputCount) override
    {
        return mDriver->scalar(selector, input, inputCount, output, outputCount);
    }
    bool structMethod(uint32_t selector, const void* input, size_t inputSize, void* output, size_t outputSize) override
    {
        return mDriver->block(selector, input, inputSize, output, outputSize);
    }
    bool map(uint32_t, uint64_t&, uint64_t&) override { return false; }

private:
    std::shared_ptr<FakeKivoDriver> mDriver;
};
} // namespace

bool FakeKivoDriver::scalar(unsigned int selector, const uint64_t* input, uint32_t inputCount, uint64_t* output,
                            uint32_t outputCount)
{
    KivoCall call{selector, {}, {}, static_cast<int>(outputCount)};
    for (uint32_t i = 0; i < inputCount; ++i)
        call.scalars.append(input[i]);
    calls.append(call);
    if (refused.contains(selector))
        return false;
    const QList<unsigned long long> reply = scalarReplies.value({selector, inputCount ? input[0] : ~0ULL});
    for (uint32_t i = 0; i < outputCount; ++i)
        output[i] = i < static_cast<uint32_t>(reply.size()) ? reply[i] : 0;
    return true;
}

bool FakeKivoDriver::block(unsigned int selector, const void* input, size_t inputSize, void* output, size_t outputSize)
{
    calls.append({selector, {}, QByteArray(static_cast<const char*>(input), static_cast<int>(inputSize)), static_cast<int>(outputSize)});
    if (refused.contains(selector))
        return false;
    if (!input || inputSize == 0 || output) {
        const QByteArray reply = blocks.value(selector);
        if (output)
            memcpy(output, reply.leftJustified(static_cast<int>(outputSize), '\0').constData(), outputSize);
    } else {
        blocks.insert(selector, QByteArray(static_cast<const char*>(input), static_cast<int>(inputSize)));
    }
    return true;
}

FakeKivoTransportFactory::FakeKivoTransportFactory()
{
    KivoTransportFactory::setInstance(this);
}

FakeKivoTransportFactory::~FakeKivoTransportFactory()
{
    KivoTransportFactory::setInstance(nullptr);
}

std::unique_ptr<KivoTransport> FakeKivoTransportFactory::open()
{
    if (!driver->opens)
        return nullptr;
    return std::make_unique<FakeKivoTransport>(driver);
}
