/*
 * Each setter replaces one field of the shared copy under the lock, and copy returns the whole
 * struct by value, so a reader keeps a consistent snapshot after the lock is released. Fields set
 * by separate calls can be seen half updated between them.
 */
#include "controls/RecordSelection.h"

void RecordSelection::setMode(PREVIEW_MODE mode)
{
    const QMutexLocker hold(&m_lock);
    m_copy.mode = mode;
}

void RecordSelection::setEncoder(VIDEO_ENCODER encoder)
{
    const QMutexLocker hold(&m_lock);
    m_copy.encoder = encoder;
}

void RecordSelection::setProduct(KivGstDevice::PRODUCT product)
{
    const QMutexLocker hold(&m_lock);
    m_copy.product = product;
}

void RecordSelection::setRd4x(const RecordQualityRd4xInfo& info)
{
    const QMutexLocker hold(&m_lock);
    m_copy.rd4x = info;
}

void RecordSelection::setRm22(const RecordQualityRm22Info& info)
{
    const QMutexLocker hold(&m_lock);
    m_copy.rm22 = info;
}

RecordSelection::Copy RecordSelection::copy() const
{
    const QMutexLocker hold(&m_lock);
    return m_copy;
}
