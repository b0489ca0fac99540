#include "device/controllers/KivGstDeferredBlockWrite.h"

#include <QMutexLocker>

#include <glib.h>

KivGstDeferredBlockWrite::KivGstDeferredBlockWrite(const QByteArray& block, Writer writer)
    : mState(std::make_shared<State>())
{
    mState->block = block;
    mState->writer = std::move(writer);
}

KivGstDeferredBlockWrite::~KivGstDeferredBlockWrite()
{
    flush();
    // A source already dispatched finds nothing pending and no writer.
    QMutexLocker lock(&mState->mutex);
    mState->writer = nullptr;
}

QByteArray KivGstDeferredBlockWrite::takePending(Writer& writer)
{
    QMutexLocker lock(&mState->mutex);
    while (mState->running)
        mState->idle.wait(&mState->mutex);
    if (!mState->pending)
        return {};
    g_source_remove(mState->sourceId);
    mState->sourceId = 0;
    mState->pending = false;
    writer = mState->writer;
    return mState->block;
}

void KivGstDeferredBlockWrite::flush()
{
    Writer writer;
    const QByteArray block = takePending(writer);
    if (writer)
        writer(block);
}

unsigned char KivGstDeferredBlockWrite::byte(int index) const
{
    QMutexLocker lock(&mState->mutex);
    return static_cast<unsigned char>(mState->block.at(index));
}

void KivGstDeferredBlockWrite::setByte(int index, unsigned char value)
{
    QMutexLocker lock(&mState->mutex);
    mState->block[index] = static_cast<char>(value);
    if (mState->pending)
        return;
    mState->pending = true;
    auto* ref = new std::shared_ptr<State>(mState);
    mState->sourceId = g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE, reinterpret_cast<GSourceFunc>(&KivGstDeferredBlockWrite::runWrite), ref,
        [](gpointer data) { delete static_cast<std::shared_ptr<State>*>(data); });
}

int KivGstDeferredBlockWrite::runWrite(void* data)
{
    State& state = **static_cast<std::shared_ptr<State>*>(data);
    QByteArray copy;
    Writer writer;
    {
        QMutexLocker lock(&state.mutex);
        if (!state.pending || !state.writer)
            return G_SOURCE_REMOVE;
        copy = state.block;
        writer = state.writer;
        state.pending = false;
        state.sourceId = 0;
        state.running = true;
    }
    writer(copy);
    QMutexLocker lock(&state.mutex);
    state.running = false;
    state.idle.wakeAll();
    return G_SOURCE_REMOVE;
}
