#pragma once

#include <QString>

// The name of a running process, for naming the applications that use the virtual camera.
class RunningApplicationHelper {
public:
    // The process's command name, else its executable's file name; false, with name untouched,
    // when no such process runs.
    static bool getProcessName(int pid, QString& name);
};
