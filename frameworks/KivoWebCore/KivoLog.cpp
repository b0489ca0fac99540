#include "KivoWebCore/KivoLog.h"

#include <cstdio>
#include <mutex>

void kivoLog(const QString& line)
{
    // Held so that lines written from the worker and server threads never interleave.
    static std::mutex lock;
    const QByteArray text = line.toUtf8() + '\n';
    std::lock_guard<std::mutex> guard(lock);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}
