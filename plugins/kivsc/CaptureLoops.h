#pragma once

#include "ThreadData.h"

namespace SL::Screen_Capture {

// One capture thread each: a display, a window, the cursor.
void runMonitorLoop(std::shared_ptr<Thread_Data> data, Monitor monitor);
void runWindowLoop(std::shared_ptr<Thread_Data> data, Window window);
void runMouseLoop(std::shared_ptr<Thread_Data> data);

} // namespace SL::Screen_Capture
