#pragma once

#include <QTemporaryDir>

// Gives this test process a runtime folder of its own, so that services and sockets with fixed
// names do not meet those of test processes running beside it.
inline void usePrivateRuntimeFolder()
{
    static QTemporaryDir folder;
    qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
}
