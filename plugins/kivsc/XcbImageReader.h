#pragma once

#include "XcbConnection.h"

#include <xcb/shm.h>

namespace SL::Screen_Capture {

// Reads rectangles of a drawable as 32-bit pixels (blue, green, red, unused): through a shared
// memory segment where the server offers MIT-SHM, else through plain GetImage.
class XcbImageReader {
public:
    explicit XcbImageReader(std::shared_ptr<XcbConnection> connection);
    ~XcbImageReader();
    XcbImageReader(const XcbImageReader&) = delete;
    XcbImageReader& operator=(const XcbImageReader&) = delete;

    // The pixels stay valid until the next read; null when the drawable cannot be read.
    const unsigned char* read(xcb_drawable_t drawable, int x, int y, int width, int height,
                              int& rowStride);
    // Only 32-bit pixels in the server's byte order of the first byte blue are read.
    bool supportsScreen() const;

private:
    bool ensureSegment(std::size_t bytes);
    void releaseSegment();
    const unsigned char* readShared(xcb_drawable_t drawable, int x, int y, int width, int height);
    const unsigned char* readPlain(xcb_drawable_t drawable, int x, int y, int width, int height);

    std::shared_ptr<XcbConnection> mConnection;
    bool mUseShm = false;
    int mShmId = -1;
    xcb_shm_seg_t mSegment = 0;
    unsigned char* mShmData = nullptr;
    std::size_t mShmSize = 0;
    XcbReply<xcb_get_image_reply_t> mPlainReply;
};

} // namespace SL::Screen_Capture
