#pragma once

#include <mutex>

// A property with a virtual getter and setter, so that a subclass's override is used inside the
// class too.
#define KIVO_PROPERTY(Type, name, setter) \
public: \
    virtual Type name() const { return m_##name; } \
    virtual void setter(const Type& value) { m_##name = value; } \
private: \
    Type m_##name;

// The same, each single read or write whole under lock (a std::mutex member of the class), for
// properties that a server thread writes while callers read them.
#define KIVO_LOCKED_PROPERTY(Type, name, setter, lock) \
public: \
    virtual Type name() const { std::lock_guard<std::mutex> guard(lock); return m_##name; } \
    virtual void setter(const Type& value) { std::lock_guard<std::mutex> guard(lock); m_##name = value; } \
private: \
    Type m_##name;
