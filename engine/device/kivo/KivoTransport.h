#pragma once

#include <QMutex>

#include <cstddef>
#include <memory>
#include <cstdint>

// The user-client connection to the capture-card driver: numbered methods with scalar or block
// arguments, and driver memory mapped into the process. Calls to the driver never overlap, from
// any connection: the settings page and the capture page each open their own to the same card.
class KivoTransport {
public:
    virtual ~KivoTransport();

    bool callScalar(uint32_t selector, const uint64_t* input, uint32_t inputCount, uint64_t* output,
                    uint32_t outputCount);
    bool callStruct(uint32_t selector, const void* input, size_t inputSize, void* output, size_t outputSize);
    bool mapMemory(uint32_t type, uint64_t& address, uint64_t& size);

protected:
    virtual bool scalarMethod(uint32_t selector, const uint64_t* input, uint32_t inputCount, uint64_t* output,
                              uint32_t outputCount) = 0;
    virtual bool structMethod(uint32_t selector, const void* input, size_t inputSize, void* output,
                              size_t outputSize) = 0;
    virtual bool map(uint32_t type, uint64_t& address, uint64_t& size) = 0;
};

// Finds and opens the driver. The system's factory uses the driver's device node; tests install
// one that hands out recording fakes.
class KivoTransportFactory {
public:
    virtual ~KivoTransportFactory();

    virtual bool serviceExists();
    // Null when the driver refuses the connection.
    virtual std::unique_ptr<KivoTransport> open();

    static KivoTransportFactory& instance();
    // The factory stays the caller's; null restores the system's.
    static void setInstance(KivoTransportFactory* factory);
    // The driver's node; tests may point it elsewhere.
    static void setDeviceNode(const char* path);
};
