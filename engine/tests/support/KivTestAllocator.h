#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <malloc.h>

// What the allocator keeps resident without holding anything in it, in MB: the resident pages of its
// arenas (the main heap, and the 64 MB-aligned heaps of the others) less the bytes in use there. A
// heap is one 64 MB reservation, which advice on a block inside it (x264's huge pages) splits into
// several mappings: every anonymous mapping within a block whose first mapping starts on its bound.
// Below zero while blocks handed out are not yet touched (an encoder's new buffers): never resident.
inline double residentFreeMb()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    constexpr quint64 kHeapAlignment = 64ull << 20;
    struct Mapping {
        quint64 start = 0;
        bool heap = false;
        bool anonymous = false;
        quint64 residentKb = 0;
    };
    QList<Mapping> mappings;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            Mapping mapping;
            mapping.start = fields[0].split('-').value(0).toULongLong(nullptr, 16);
            mapping.heap = fields.value(5) == "[heap]";
            mapping.anonymous = fields.size() == 5 && fields[1] == "rw-p";
            mappings.append(mapping);
        } else if (!mappings.isEmpty() && line.startsWith("Rss:")) {
            mappings.last().residentKb = fields.value(1).toULongLong();
        }
    }
    QList<quint64> heapBlocks;
    for (const Mapping& mapping : mappings) {
        if (mapping.anonymous && mapping.start % kHeapAlignment == 0)
            heapBlocks.append(mapping.start);
    }
    quint64 residentKb = 0;
    for (const Mapping& mapping : mappings) {
        const quint64 block = mapping.start - mapping.start % kHeapAlignment;
        if (mapping.heap || (mapping.anonymous && heapBlocks.contains(block)))
            residentKb += mapping.residentKb;
    }
    return double(residentKb) / 1024.0 - double(mallinfo2().uordblks) / 1048576.0;
}

// The bytes the allocator's arenas hand out now, in MB (its large blocks mapped on their own aside).
inline double inUseMb()
{
    return double(mallinfo2().uordblks) / 1048576.0;
}

// The large blocks the allocator maps on their own, outside its arenas, in MB.
inline double mappedMb()
{
    return double(mallinfo2().hblkhd) / 1048576.0;
}

// The process's memory resident in huge pages ("AnonHugePages" of its mappings), in MB.
inline double hugePageResidentMb()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    quint64 kilobytes = 0;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.value(0) == "AnonHugePages:")
            kilobytes += fields.value(1).toULongLong();
    }
    return double(kilobytes) / 1024.0;
}
