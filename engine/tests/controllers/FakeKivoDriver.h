#pragma once

#include "device/kivo/KivoTransport.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>

#include <memory>

// One call of the capture-card driver as it went out: its selector, scalar arguments, input
// block and the size of the output asked for.
struct KivoCall {
    unsigned int selector = 0;
    QList<unsigned long long> scalars;
    QByteArray input;
    int outputSize = 0;

    bool operator==(const KivoCall& other) const
    {
        return selector == other.selector && scalars == other.scalars && input == other.input && outputSize == other.outputSize;
    }
};

// The driver in memory: answers block reads per property and scalar reads per selector and first
// argument, refuses what it is told to, and records every call.
class FakeKivoDriver {
public:
    bool present = true;
    bool opens = true;
    QList<KivoCall> calls;
    QMap<unsigned int, QByteArray> blocks;
    QMap<QPair<unsigned int, unsigned long long>, QList<unsigned long long>> scalarReplies;
    QSet<unsigned int> refused;

    bool scalar(unsigned int selector, const uint64_t* input, uint32_t inputCount, uint64_t* output, uint32_t outputCount);
    bool block(unsigned int selector, const void* input, size_t inputSize, void* output, size_t outputSize);
};

// Installed for its lifetime: kivo_open reaches the fake driver.
class FakeKivoTransportFactory : public KivoTransportFactory {
public:
    FakeKivoTransportFactory();
    ~FakeKivoTransportFactory() override;

    bool serviceExists() override { return driver->present; }
    std::unique_ptr<KivoTransport> open() override;

    std::shared_ptr<FakeKivoDriver> driver = std::make_shared<FakeKivoDriver>();
};
