/*
 * Keeps a process-wide list of callbacks and runs the matching ones when a name is posted. One
 * mutex guards the list in every method, but posting copies the matches under it and calls them
 * after releasing it.
 */
#include "KivoWebCore/KivoNotificationCenter.h"

#include <algorithm>

KivoNotificationCenter& KivoNotificationCenter::defaultCenter()
{
    static KivoNotificationCenter center;
    return center;
}

void KivoNotificationCenter::addObserver(const void* observer, const QString& name, const void* sender,
                                         Callback callback)
{
    std::lock_guard<std::mutex> guard(mLock);
    mRegistrations.push_back({observer, name, sender, std::move(callback)});
}

void KivoNotificationCenter::removeObserver(const void* observer, const QString& name)
{
    std::lock_guard<std::mutex> guard(mLock);
    // Matches on observer and name only, so registrations for every sender go together.
    std::erase_if(mRegistrations, [&](const Registration& r) {
        return r.observer == observer && (name.isEmpty() || r.name == name);
    });
}

void KivoNotificationCenter::postNotificationName(const QString& name, const void* sender)
{
    // The copies are a snapshot: an observer that a callback adds is first called at the next
    // post, and one registered twice is called twice.
    std::vector<Callback> callbacks;
    {
        std::lock_guard<std::mutex> guard(mLock);
        for (const Registration& r : mRegistrations) {
            if (r.name == name && (r.sender == nullptr || r.sender == sender))
                callbacks.push_back(r.callback);
        }
    }
    // Called outside the lock so that an observer may change its registrations.
    for (const Callback& callback : callbacks)
        callback();
}

int KivoNotificationCenter::observerCount(const QString& name) const
{
    std::lock_guard<std::mutex> guard(mLock);
    return int(std::count_if(mRegistrations.begin(), mRegistrations.end(),
                             [&](const Registration& r) { return r.name == name; }));
}
