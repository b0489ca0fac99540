#include "Grabbers.h"

#include <cstring>

namespace SL::Screen_Capture {

template <class Side, class Record>
void FrameDeliveryState::deliverTo(Side& side, const Record& record, const Image& frame)
{
    if (side.OnNewFrame)
        side.OnNewFrame(frame, record);
    if (!side.OnFrameChanged)
        return;
    const std::size_t packedSize = std::size_t(Width(frame)) * Height(frame) * 4;
    if (mPreviousFrame.size() != packedSize) {
        // A first frame, or a frame of a new size: nothing to compare it with.
        mPreviousFrame.assign(packedSize, 0);
        mFirstRun = true;
    }
    if (mFirstRun) {
        side.OnFrameChanged(frame, record);
        mFirstRun = false;
    } else {
        const Image previous = CreateImage(frame.Bounds, Width(frame) * 4, mPreviousFrame.data());
        for (const PixelRect& rect : GetDifs(previous, frame)) {
            Image part = frame;
            part.Bounds = rect;
            part.Data =
                frame.Data + std::size_t(rect.left) * 4 + std::size_t(rect.top) * frame.BytesPerRow;
            part.IsContiguous = false;
            side.OnFrameChanged(part, record);
        }
    }
    CopyToPacked(mPreviousFrame.data(), frame);
}

void FrameDeliveryState::deliver(const Monitor& monitor, const unsigned char* pixels,
                                 int rowStride, std::shared_ptr<void> owner)
{
    Image frame = CreateImage({0, 0, monitor.Width, monitor.Height}, rowStride, pixels);
    frame.Owner = std::move(owner);
    deliverTo(mData->ScreenCaptureData, monitor, frame);
}

void FrameDeliveryState::deliver(const Window& window, const unsigned char* pixels, int rowStride)
{
    const Image frame = CreateImage({0, 0, window.Size.x, window.Size.y}, rowStride, pixels);
    deliverTo(mData->WindowCaptureData, window, frame);
}

} // namespace SL::Screen_Capture
