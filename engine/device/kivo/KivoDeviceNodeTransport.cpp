#include "device/kivo/KivoDeviceNodeTransport.h"

#include "device/KivDeviceIoctl.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
constexpr uint32_t kMaxScalars = 16;
// The size of a driver memory region, asked by its type.
constexpr uint32_t kMemorySizeSelector = 0xFFFF;
} // namespace

KivoDeviceNodeTransport* KivoDeviceNodeTransport::open(const char* node)
{
    const int fd = ::open(node, O_RDWR | O_CLOEXEC);
    return fd < 0 ? nullptr : new KivoDeviceNodeTransport(fd);
}

KivoDeviceNodeTransport::~KivoDeviceNodeTransport()
{
    ::close(mFd);
}

bool KivoDeviceNodeTransport::call(kivo_node_call& c)
{
    return kivDeviceIoctl(mFd, KIVO_IOC_CALL, &c) == 0;
}

bool KivoDeviceNodeTransport::scalarMethod(uint32_t selector, const uint64_t* input, uint32_t inputCount,
                                           uint64_t* output, uint32_t outputCount)
{
    if (inputCount > kMaxScalars || outputCount > kMaxScalars)
        return false;
    kivo_node_call c{};
    c.selector = selector;
    c.scalar_input_count = inputCount;
    if (inputCount)
        memcpy(c.scalar_input, input, inputCount * sizeof(uint64_t));
    c.scalar_output_count = outputCount;
    if (!call(c))
        return false;
    if (outputCount)
        memcpy(output, c.scalar_output, outputCount * sizeof(uint64_t));
    return true;
}

bool KivoDeviceNodeTransport::structMethod(uint32_t selector, const void* input, size_t inputSize, void* output,
                                           size_t outputSize)
{
    kivo_node_call c{};
    c.selector = selector;
    c.struct_input = reinterpret_cast<uintptr_t>(input);
    c.struct_input_size = inputSize;
    c.struct_output = reinterpret_cast<uintptr_t>(output);
    c.struct_output_size = outputSize;
    return call(c);
}

bool KivoDeviceNodeTransport::map(uint32_t type, uint64_t& address, uint64_t& size)
{
    kivo_node_call c{};
    c.selector = kMemorySizeSelector;
    c.scalar_input_count = 1;
    c.scalar_input[0] = type;
    c.scalar_output_count = 1;
    if (!call(c) || c.scalar_output[0] == 0)
        return false;
    const long page = sysconf(_SC_PAGESIZE);
    void* mapped = mmap(nullptr, c.scalar_output[0], PROT_READ | PROT_WRITE, MAP_SHARED, mFd,
                        static_cast<off_t>(type) * page);
    if (mapped == MAP_FAILED)
        return false;
    address = reinterpret_cast<uintptr_t>(mapped);
    size = c.scalar_output[0];
    return true;
}
