#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets (or, given no value, unsets) one environment variable for a scope and puts the machine's
// own value back after it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value) : ScopedVariable(name) { qputenv(name, value); }
    explicit ScopedVariable(const char* name)
        : mName(name), mHad(qEnvironmentVariableIsSet(name)), mSaved(qgetenv(name))
    {
        qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (mHad)
            qputenv(mName, mSaved);
        else
            qunsetenv(mName);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* mName;
    bool mHad;
    QByteArray mSaved;
};
