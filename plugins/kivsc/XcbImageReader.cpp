#include "XcbImageReader.h"

#include "CaptureLog.h"

#include <atomic>
#include <cstdint>

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

namespace SL::Screen_Capture {

// Told when the holder of a frame lets its segment go, so that a read can wait for it.
struct XcbImageReader::Returns {
    std::mutex lock;
    std::condition_variable returned;
    // Counts the returns, so that the segment given back last is read into first: its pages
    // are the likeliest still to be in the caches and the address translations.
    std::atomic<std::uint64_t> count{0};
};

XcbImageReader::XcbImageReader(std::shared_ptr<XcbConnection> connection)
    : mConnection(std::move(connection)), mReturns(std::make_shared<Returns>())
{
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(mConnection->get(), &xcb_shm_id);
    mUseShm = extension && extension->present;
}

namespace {

// Enough for a consumer that stalls for a few hundred milliseconds; beyond that frames are read
// plainly, through the connection and a copy, which costs far more than a new segment. Segments
// stay until the size changes: the first touch of new memory is dear on some virtual machines.
constexpr std::size_t kMaxSegments = 12;
// How long a read waits for a held segment to come back before it makes a new one: a consumer
// a little late gives it back well within a frame period, and a new segment costs more.
constexpr auto kReturnWait = std::chrono::milliseconds(20);

} // namespace

// One shared-memory segment attached to the server; detached when the last holder lets go.
struct XcbImageReader::Segment {
    std::shared_ptr<XcbConnection> connection;
    xcb_shm_seg_t id = 0;
    unsigned char* data = nullptr;
    std::size_t size = 0;
    bool mapped = false;
    std::atomic<std::uint64_t> returnedAt{0};

    // Maps every page of the filled segment in one call: a fault per page costs more than the
    // whole frame's conversion on some machines. Best effort; pages left out fault as usual.
    void mapPages()
    {
        if (mapped)
            return;
        mapped = true;
        madvise(data, size, MADV_POPULATE_READ);
    }

    ~Segment()
    {
        if (id) {
            xcb_shm_detach(connection->get(), id);
            xcb_flush(connection->get());
        }
        if (data)
            shmdt(data);
    }
};

XcbImageReader::~XcbImageReader() = default;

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
                                          int height, int& rowStride, std::shared_ptr<void>* owner)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    rowStride = width * 4;
    if (mUseShm) {
        if (const unsigned char* pixels = readShared(drawable, x, y, width, height, owner))
            return pixels;
    }
    return readPlain(drawable, x, y, width, height);
}

std::shared_ptr<XcbImageReader::Segment> XcbImageReader::newSegment(std::size_t bytes)
{
    const int shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmId < 0)
        return nullptr;
    void* address = shmat(shmId, nullptr, 0);
    // Removed at once: the segment lives until both sides have detached it.
    shmctl(shmId, IPC_RMID, nullptr);
    if (address == reinterpret_cast<void*>(-1))
        return nullptr;
    auto segment = std::make_shared<Segment>();
    segment->connection = mConnection;
    segment->data = static_cast<unsigned char*>(address);
    segment->size = bytes;
    const xcb_shm_seg_t id = xcb_generate_id(mConnection->get());
    XcbReply<xcb_generic_error_t> error(xcb_request_check(
        mConnection->get(), xcb_shm_attach_checked(mConnection->get(), id, uint32_t(shmId), 0)));
    if (error) {
        KIVSC_LOG_DEBUG("shared memory refused by the X server, reading plainly");
        mUseShm = false;
        return nullptr;
    }
    segment->id = id;
    return segment;
}

// The segment that nobody else holds and that was given back last, else null.
std::shared_ptr<XcbImageReader::Segment> XcbImageReader::firstFree() const
{
    std::shared_ptr<Segment> latest;
    for (const auto& segment : mSegments) {
        if (segment.use_count() == 1 && (!latest || segment->returnedAt > latest->returnedAt))
            latest = segment;
    }
    return latest;
}

// A segment of this size that nobody else holds, one given back within a short wait, a new one
// while there are few, else null.
std::shared_ptr<XcbImageReader::Segment> XcbImageReader::freeSegment(std::size_t bytes)
{
    std::erase_if(mSegments, [bytes](const auto& segment) { return segment->size != bytes; });
    if (std::shared_ptr<Segment> segment = firstFree())
        return segment;
    if (!mSegments.empty()) {
        std::unique_lock<std::mutex> guard(mReturns->lock);
        if (mReturns->returned.wait_for(guard, kReturnWait, [this] { return firstFree() != nullptr; }))
            return firstFree();
    }
    if (mSegments.size() >= kMaxSegments)
        return nullptr;
    std::shared_ptr<Segment> segment = newSegment(bytes);
    if (segment)
        mSegments.push_back(segment);
    KIVSC_LOG_DEBUG("shared segment %zu of %zu bytes added", mSegments.size(), bytes);
    return segment;
}

// The holder of a frame keeps its segment; letting go of it wakes a read that waits for one.
std::shared_ptr<void> XcbImageReader::holderOf(const std::shared_ptr<Segment>& segment) const
{
    return std::shared_ptr<void>(segment->data,
                                 [held = segment, returns = mReturns](void*) mutable {
                                     held->returnedAt = ++returns->count;
                                     held.reset();
                                     std::lock_guard<std::mutex> guard(returns->lock);
                                     returns->returned.notify_all();
                                 });
}

const unsigned char* XcbImageReader::readShared(xcb_drawable_t drawable, int x, int y, int width,
                                                int height, std::shared_ptr<void>* owner)
{
    const std::shared_ptr<Segment> segment = freeSegment(std::size_t(width) * height * 4);
    if (!segment)
        return nullptr;
    XcbReply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
        mConnection->get(),
        xcb_shm_get_image(mConnection->get(), drawable, int16_t(x), int16_t(y), uint16_t(width),
                          uint16_t(height), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment->id, 0),
        nullptr));
    if (!reply)
        return nullptr;
    segment->mapPages();
    if (owner)
        *owner = holderOf(segment);
    return segment->data;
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
