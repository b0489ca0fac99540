#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <malloc.h>

// What the allocator keeps resident without holding anything in it, in MB: the resident pages of its
// arenas (the main heap, and the 64 MB-aligned heaps of the others) less the bytes in use there.
inline double residentFreeMb()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    constexpr quint64 kHeapAlignment = 64ull << 20;
    quint64 residentKb = 0;
    bool arena = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !line.startsWith("Rss:")) {
            const quint64 start = fields[0].split('-').value(0).toULongLong(nullptr, 16);
            const bool anonymous = fields.size() == 5;
            arena = fields.value(5) == "[heap]" || (anonymous && fields[1] == "rw-p" && start % kHeapAlignment == 0);
        } else if (arena && line.startsWith("Rss:")) {
            residentKb += fields.value(1).toULongLong();
        }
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
