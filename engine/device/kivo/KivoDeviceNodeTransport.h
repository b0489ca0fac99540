#pragma once

#include "device/kivo/KivoTransport.h"

#include <linux/ioctl.h>

// One method call as the driver's node takes it.
struct kivo_node_call {
    uint32_t selector;
    uint32_t scalar_input_count;
    uint64_t scalar_input[16];
    uint32_t scalar_output_count;
    uint32_t reserved;
    uint64_t scalar_output[16];
    uint64_t struct_input;
    uint64_t struct_input_size;
    uint64_t struct_output;
    uint64_t struct_output_size;
};
#define KIVO_IOC_CALL _IOWR('K', 0x01, struct kivo_node_call)

// The capture-card driver's connection through its device node: methods by ioctl, driver
// memory of type N mapped at page offset N.
class KivoDeviceNodeTransport : public KivoTransport {
public:
    static constexpr const char* kDefaultNode = "/dev/kivora_rt62";

    // Null when the node cannot be opened.
    static KivoDeviceNodeTransport* open(const char* node);
    ~KivoDeviceNodeTransport() override;

protected:
    bool scalarMethod(uint32_t selector, const uint64_t* input, uint32_t inputCount, uint64_t* output,
                      uint32_t outputCount) override;
    bool structMethod(uint32_t selector, const void* input, size_t inputSize, void* output,
                      size_t outputSize) override;
    bool map(uint32_t type, uint64_t& address, uint64_t& size) override;

private:
    explicit KivoDeviceNodeTransport(int fd) : mFd(fd) {}
    bool call(kivo_node_call& call);

    int mFd;
};
