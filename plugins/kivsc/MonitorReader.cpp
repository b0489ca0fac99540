#include "MonitorReader.h"

namespace SL::Screen_Capture {

namespace {

// A changed display layout (a display added, removed, moved or resized) ends every capture.
bool layoutChanged(const std::vector<Monitor>& startup, const std::vector<Monitor>& current,
                   const Monitor& watched)
{
    if (!isMonitorInLayout(current, watched) || current.size() != startup.size())
        return true;
    for (std::size_t i = 0; i < current.size(); ++i) {
        const Monitor& a = startup[i];
        const Monitor& b = current[i];
        if (a.Id != b.Id || a.Index != b.Index || a.Height != b.Height || a.Width != b.Width
            || a.OffsetX != b.OffsetX || a.OffsetY != b.OffsetY)
            return true;
    }
    return false;
}

} // namespace

// Watching before the start-up list is read, so that no change after it goes unnoticed.
MonitorReader::MonitorReader(std::shared_ptr<Thread_Data> data, const Monitor& monitor)
    : mLayout(XcbConnection::open()), mStartup(enumerateMonitors()), mGrabber(std::move(data)),
      mMonitor(monitor)
{
}

bool MonitorReader::init() { return mGrabber.init(mMonitor) == CaptureResult::Success; }

CaptureResult MonitorReader::step()
{
    if (mLayout.mayHaveChanged() && layoutChanged(mStartup, enumerateMonitors(), mMonitor))
        return CaptureResult::ExpectedError;
    return mGrabber.step();
}

} // namespace SL::Screen_Capture
