#include "device/kivo/KivoTransport.h"

#include "device/kivo/KivoDeviceNodeTransport.h"

#include <QByteArray>
#include <QMutexLocker>

#include <unistd.h>

namespace {
KivoTransportFactory* gFactory = nullptr;
QByteArray gDeviceNode = KivoDeviceNodeTransport::kDefaultNode;
// Shared by every connection to the driver.
QMutex gDriverCallMutex;
} // namespace

KivoTransport::~KivoTransport() = default;

bool KivoTransport::callScalar(uint32_t selector, const uint64_t* input, uint32_t inputCount, uint64_t* output,
                               uint32_t outputCount)
{
    QMutexLocker lock(&gDriverCallMutex);
    return scalarMethod(selector, input, inputCount, output, outputCount);
}

bool KivoTransport::callStruct(uint32_t selector, const void* input, size_t inputSize, void* output, size_t outputSize)
{
    QMutexLocker lock(&gDriverCallMutex);
    return structMethod(selector, input, inputSize, output, outputSize);
}

bool KivoTransport::mapMemory(uint32_t type, uint64_t& address, uint64_t& size)
{
    QMutexLocker lock(&gDriverCallMutex);
    return map(type, address, size);
}

KivoTransportFactory::~KivoTransportFactory() = default;

bool KivoTransportFactory::serviceExists()
{
    return access(gDeviceNode.constData(), F_OK) == 0;
}

std::unique_ptr<KivoTransport> KivoTransportFactory::open()
{
    return std::unique_ptr<KivoTransport>(KivoDeviceNodeTransport::open(gDeviceNode.constData()));
}

KivoTransportFactory& KivoTransportFactory::instance()
{
    static KivoTransportFactory system;
    return gFactory ? *gFactory : system;
}

void KivoTransportFactory::setInstance(KivoTransportFactory* factory)
{
    gFactory = factory;
}

void KivoTransportFactory::setDeviceNode(const char* path)
{
    gDeviceNode = path ? QByteArray(path) : QByteArray(KivoDeviceNodeTransport::kDefaultNode);
}
