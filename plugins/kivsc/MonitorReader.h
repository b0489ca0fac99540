#pragma once

#include "Grabbers.h"
#include "LayoutWatch.h"

namespace SL::Screen_Capture {

// Reads one display frame by frame: each step hands a frame to the display side's new-frame
// callback, or ends with an expected error once the display layout has changed. The display
// loop steps it on its capture thread; a caller that paces itself steps it on its own thread.
class MonitorReader {
public:
    MonitorReader(std::shared_ptr<Thread_Data> data, const Monitor& monitor);

    // False (logged) when the display cannot be read.
    bool init();
    CaptureResult step();

private:
    LayoutWatch mLayout;
    std::vector<Monitor> mStartup;
    MonitorGrabber mGrabber;
    Monitor mMonitor;
};

} // namespace SL::Screen_Capture
