#pragma once

#include <QByteArray>
#include <QtGlobal>

// Chooses the OpenGL road for one test ("1": drawn on the CPU, so the canvas mixes in system
// memory; "0": a GPU) and restores the machine's own choice after it.
class ScopedRoad {
public:
    explicit ScopedRoad(const char* softwareGl)
        : mHad(qEnvironmentVariableIsSet("KIV_SOFTWARE_GL")), mSaved(qgetenv("KIV_SOFTWARE_GL"))
    {
        qputenv("KIV_SOFTWARE_GL", softwareGl);
    }
    ~ScopedRoad()
    {
        if (mHad)
            qputenv("KIV_SOFTWARE_GL", mSaved);
        else
            qunsetenv("KIV_SOFTWARE_GL");
    }
    ScopedRoad(const ScopedRoad&) = delete;
    ScopedRoad& operator=(const ScopedRoad&) = delete;

private:
    bool mHad;
    QByteArray mSaved;
};
