#pragma once

#include "KivTestScopedVariable.h"

// Chooses the OpenGL road for one test ("1": drawn on the CPU, so the canvas mixes in system
// memory; "0": a GPU) and restores the machine's own choice after it.
class ScopedRoad : public ScopedVariable {
public:
    explicit ScopedRoad(const char* softwareGl) : ScopedVariable("KIV_SOFTWARE_GL", softwareGl) {}
};
