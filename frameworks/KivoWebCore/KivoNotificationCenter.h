#pragma once

#include <QString>

#include <functional>
#include <mutex>
#include <vector>

// Named notifications delivered to registered observers, synchronously on the posting thread.
class KivoNotificationCenter {
public:
    using Callback = std::function<void()>;

    // The registry that the frameworks of this process share.
    static KivoNotificationCenter& defaultCenter();

    // Registers callback for notifications called name from sender (nullptr: from any sender).
    void addObserver(const void* observer, const QString& name, const void* sender, Callback callback);
    // Removes observer's registrations for name (every name when name is empty).
    void removeObserver(const void* observer, const QString& name = QString());
    // Calls every matching callback before it returns; callbacks may add or remove observers.
    void postNotificationName(const QString& name, const void* sender);
    int observerCount(const QString& name) const;

private:
    struct Registration {
        const void* observer;
        QString name;
        const void* sender;
        Callback callback;
    };
    mutable std::mutex mLock;
    std::vector<Registration> mRegistrations;
};
