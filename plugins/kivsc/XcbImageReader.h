#pragma once

#include "XcbConnection.h"

#include <xcb/shm.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace SL::Screen_Capture {

// Reads rectangles of a drawable as 32-bit pixels (blue, green, red, unused): through a shared
// memory segment where the server offers MIT-SHM, else through plain GetImage.
class XcbImageReader {
public:
    explicit XcbImageReader(std::shared_ptr<XcbConnection> connection);
    ~XcbImageReader();
    XcbImageReader(const XcbImageReader&) = delete;
    XcbImageReader& operator=(const XcbImageReader&) = delete;

    // The pixels stay valid until the next read; null when the drawable cannot be read. When
    // they lie in a shared segment, owner keeps that segment from the following reads for as
    // long as a copy of it is held, so that a frame can travel on without being copied.
    const unsigned char* read(xcb_drawable_t drawable, int x, int y, int width, int height,
                              int& rowStride, std::shared_ptr<void>* owner = nullptr);
    // Only 32-bit pixels in the server's byte order of the first byte blue are read.
    bool supportsScreen() const;

private:
    struct Segment;
    struct Returns;
    std::shared_ptr<Segment> firstFree() const;
    std::shared_ptr<Segment> freeSegment(std::size_t bytes);
    std::shared_ptr<void> holderOf(const std::shared_ptr<Segment>& segment) const;
    std::shared_ptr<Segment> newSegment(std::size_t bytes);
    const unsigned char* readShared(xcb_drawable_t drawable, int x, int y, int width, int height,
                                    std::shared_ptr<void>* owner);
    const unsigned char* readPlain(xcb_drawable_t drawable, int x, int y, int width, int height);

    std::shared_ptr<XcbConnection> mConnection;
    bool mUseShm = false;
    // Segments of the current size; one still held elsewhere is not read into.
    std::vector<std::shared_ptr<Segment>> mSegments;
    std::shared_ptr<Returns> mReturns;
    XcbReply<xcb_get_image_reply_t> mPlainReply;
};

} // namespace SL::Screen_Capture
