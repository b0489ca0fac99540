#pragma once

#include "graph/parts/KivGstGraphElementChanges.h"

#include <QSemaphore>

// The element-change turn itself, for tests that hold it or count it by hand.
struct KivElementChangeTestAccess {
    static QSemaphore& turn(KivGstGraphElementChanges& changes) { return changes.mLock; }
};
