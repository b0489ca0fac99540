#include "XcbImageReader.h"

#include "CaptureLog.h"

#include <sys/ipc.h>
#include <sys/shm.h>

namespace SL::Screen_Capture {

XcbImageReader::XcbImageReader(std::shared_ptr<XcbConnection> connection)
    : mConnection(std::move(connection))
{
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(mConnection->get(), &xcb_shm_id);
    mUseShm = extension && extension->present;
}

XcbImageReader::~XcbImageReader() { releaseSegment(); }

bool XcbImageReader::supportsScreen() const
{
    const xcb_setup_t* setup = xcb_get_setup(mConnection->get());
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    const uint8_t depth = mConnection->screen()->root_depth;
    xcb_format_iterator_t it = xcb_setup_pixmap_formats_iterator(setup);
    for (; it.rem; xcb_format_next(&it)) {
        if (it.data->depth == depth)
            return it.data->bits_per_pixel == 32 && (depth == 24 || depth == 32);
    }
    return false;
}

const unsigned char* XcbImageReader::read(xcb_drawable_t drawable, int x, int y, int width,
                                          int height, int& rowStride)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    rowStride = width * 4;
    if (mUseShm) {
        if (const unsigned char* pixels = readShared(drawable, x, y, width, height))
            return pixels;
    }
    return readPlain(drawable, x, y, width, height);
}

bool XcbImageReader::ensureSegment(std::size_t bytes)
{
    if (mShmData && mShmSize >= bytes)
        return true;
    releaseSegment();
    mShmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (mShmId < 0)
        return false;
    void* address = shmat(mShmId, nullptr, 0);
    // Removed at once: the segment lives until both sides have detached it.
    shmctl(mShmId, IPC_RMID, nullptr);
    if (address == reinterpret_cast<void*>(-1)) {
        mShmId = -1;
        return false;
    }
    mShmData = static_cast<unsigned char*>(address);
    mShmSize = bytes;
    mSegment = xcb_generate_id(mConnection->get());
    XcbReply<xcb_generic_error_t> error(xcb_request_check(
        mConnection->get(), xcb_shm_attach_checked(mConnection->get(), mSegment, mShmId, 0)));
    if (error) {
        KIVSC_LOG_DEBUG("shared memory refused by the X server, reading plainly");
        mUseShm = false;
        releaseSegment();
        return false;
    }
    return true;
}

void XcbImageReader::releaseSegment()
{
    if (!mShmData)
        return;
    if (mSegment)
        xcb_shm_detach(mConnection->get(), mSegment);
    xcb_flush(mConnection->get());
    shmdt(mShmData);
    mShmData = nullptr;
    mShmSize = 0;
    mSegment = 0;
    mShmId = -1;
}

const unsigned char* XcbImageReader::readShared(xcb_drawable_t drawable, int x, int y, int width,
                                                int height)
{
    if (!ensureSegment(std::size_t(width) * height * 4))
        return nullptr;
    XcbReply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
        mConnection->get(),
        xcb_shm_get_image(mConnection->get(), drawable, int16_t(x), int16_t(y), uint16_t(width),
                          uint16_t(height), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, mSegment, 0),
        nullptr));
    return reply ? mShmData : nullptr;
}

const unsigned char* XcbImageReader::readPlain(xcb_drawable_t drawable, int x, int y, int width,
                                               int height)
{
    mPlainReply.reset(xcb_get_image_reply(
        mConnection->get(),
        xcb_get_image(mConnection->get(), XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(x),
                      int16_t(y), uint16_t(width), uint16_t(height), ~0u),
        nullptr));
    if (!mPlainReply
        || xcb_get_image_data_length(mPlainReply.get()) < width * height * 4)
        return nullptr;
    return xcb_get_image_data(mPlainReply.get());
}

} // namespace SL::Screen_Capture
