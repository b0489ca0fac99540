#include "VirtualCamera.h"

#include <QList>

#include <gst/base/gstbasesink.h>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QFile>

#include <atomic>
#include <cstring>
#include <elf.h>

namespace {

// A pipeline from its description, or null with the reason as a failure (a missing plug-in).
GstElement* launch(const QString& description)
{
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
    if (!error)
        return pipeline;
    ADD_FAILURE() << "cannot build \"" << description.toStdString() << "\": " << error->message;
    g_error_free(error);
    if (pipeline)
        gst_object_unref(pipeline);
    return nullptr;
}

// "videotestsrc ! <caps> ! kivvirtualvideosink" with the element's camera properties, or null.
GstElement* cameraPipeline(const char* caps, const VirtualCamera& camera, guint queueSize)
{
    GstElement* pipeline = launch(
        QStringLiteral("videotestsrc is-live=true num-buffers=30 ! %1 ! kivvirtualvideosink name=vsink sync=false")
            .arg(caps));
    if (!pipeline)
        return nullptr;
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "vsink");
    if (!sink) {
        ADD_FAILURE() << "the pipeline has no virtual video sink";
        gst_object_unref(pipeline);
        return nullptr;
    }
    g_object_set(sink, "virtual-device-manager", camera.manager->getInternalManager(),
                 "device-guid", guint64(camera.guid), "max-frame-queue-size", queueSize, nullptr);
    gst_object_unref(sink);
    return pipeline;
}

// Plays the pipeline to its end of stream or its first error; true for the end of stream.
bool playToEnd(GstElement* pipeline)
{
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* message = gst_bus_timed_pop_filtered(
        bus, 5 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool ended = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    return ended;
}

// A section header of a 64-bit ELF file's image, or null past its end.
const Elf64_Shdr* sectionAt(const QByteArray& image, const Elf64_Ehdr& header, unsigned index)
{
    const qsizetype offset = qsizetype(header.e_shoff + qsizetype(index) * header.e_shentsize);
    if (index >= header.e_shnum || offset < 0 || offset + qsizetype(sizeof(Elf64_Shdr)) > image.size())
        return nullptr;
    return reinterpret_cast<const Elf64_Shdr*>(image.constData() + offset);
}

// The libraries a shared object names as needed (its DT_NEEDED entries), read from its file.
QStringList neededLibraries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable: ") + path};
    const QByteArray image = file.readAll();
    Elf64_Ehdr header;
    if (image.size() < qsizetype(sizeof(header)) || std::memcmp(image.constData(), ELFMAG, SELFMAG) != 0)
        return {QStringLiteral("not an ELF file: ") + path};
    std::memcpy(&header, image.constData(), sizeof(header));
    QStringList needed;
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr* dynamic = sectionAt(image, header, i);
        if (!dynamic || dynamic->sh_type != SHT_DYNAMIC)
            continue;
        const Elf64_Shdr* strings = sectionAt(image, header, dynamic->sh_link);
        if (!strings || dynamic->sh_offset + dynamic->sh_size > quint64(image.size()))
            return {QStringLiteral("a broken dynamic section: ") + path};
        const auto* entries = reinterpret_cast<const Elf64_Dyn*>(image.constData() + dynamic->sh_offset);
        for (quint64 n = 0; n < dynamic->sh_size / sizeof(Elf64_Dyn); ++n) {
            if (entries[n].d_tag == DT_NEEDED && entries[n].d_un.d_val < strings->sh_size)
                needed << QString::fromLatin1(image.constData() + strings->sh_offset + entries[n].d_un.d_val);
        }
    }
    return needed;
}

} // namespace

// The registry's scan loads every plug-in in a process of its own: this one must not bring the
// engine and Qt with it. It finds the engine's entry in the process that loaded the engine.
TEST(KivVirtualVideoSinkElementTest, ThePlugInLinksNeitherTheEngineNorQt)
{
    KivTestEngine::start();
    g_autoptr(GstPlugin) plugin = gst_registry_find_plugin(gst_registry_get(), "kivvirtualvideodevice");
    ASSERT_NE(plugin, nullptr);
    const QStringList needed = neededLibraries(QString::fromUtf8(gst_plugin_get_filename(plugin)));
    ASSERT_TRUE(needed.contains(QStringLiteral("libgstreamer-1.0.so.0"))) << needed.join(u' ').toStdString();
    for (const QString& library : needed) {
        EXPECT_FALSE(library.startsWith(QStringLiteral("libkivstreamcore"))) << library.toStdString();
        EXPECT_FALSE(library.startsWith(QStringLiteral("libQt"))) << library.toStdString();
    }
}

TEST(KivVirtualVideoSinkElementTest, FramesOfARunningPipelineReachTheDeviceRing)
{
    const VirtualCamera camera =
        VirtualCamera::start(VIDEO_FORMAT_BGRA, QSize(320, 240), KivGstFrameRate(30, 1));
    ASSERT_NE(camera.guid, 0u);
    GstElement* pipeline = cameraPipeline("video/x-raw,format=BGRA,width=320,height=240", camera, 4);
    ASSERT_NE(pipeline, nullptr);
    ASSERT_TRUE(playToEnd(pipeline));
    gst_object_unref(pipeline);

    RingReader reader(camera.manager->getInternalManager()->GetFrameRingName(camera.guid));
    ASSERT_TRUE(reader.isOpen());
    const FrameRing::Header header = reader.header();
    EXPECT_EQ(header.magic, FrameRing::kMagic);
    // Each frame reaches the ring whole; a few may be dropped while the queue is full.
    EXPECT_GT(header.sequence, 0u);
    EXPECT_LE(header.sequence, 30u);
    EXPECT_EQ(header.frameSize[0], 320u * 240u * 4u);
}

TEST(KivVirtualVideoSinkElementTest, WithoutAnAssistantFramesAreReleasedAndTheFlowGoesOn)
{
    KivTestEngine::start();
    GstElement* pipeline = launch(
        "videotestsrc num-buffers=20 ! video/x-raw,format=YUY2,width=64,height=48 ! "
        "kivvirtualvideosink max-frame-queue-size=1 sync=false");
    ASSERT_NE(pipeline, nullptr);
    EXPECT_TRUE(playToEnd(pipeline));
    gst_object_unref(pipeline);
}

TEST(KivVirtualVideoSinkElementTest, PropertiesKeepTheirRanges)
{
    KivTestEngine::start();
    GstElement* sink = gst_element_factory_make("kivvirtualvideosink", nullptr);
    ASSERT_NE(sink, nullptr);
    GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "max-frame-queue-size");
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(G_PARAM_SPEC_UINT(spec)->minimum, 1u);
    EXPECT_EQ(G_PARAM_SPEC_UINT(spec)->maximum, G_MAXUINT);
    EXPECT_EQ(G_PARAM_SPEC_UINT(spec)->default_value, 4u);
    ASSERT_NE(g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "sync"), nullptr);

    guint64 guid = 0;
    gpointer manager = reinterpret_cast<gpointer>(0x1);
    g_object_set(sink, "device-guid", G_MAXUINT64, nullptr);
    g_object_get(sink, "device-guid", &guid, "virtual-device-manager", &manager, nullptr);
    EXPECT_EQ(guid, G_MAXUINT64);
    EXPECT_EQ(manager, nullptr);
    gst_object_unref(gst_object_ref_sink(sink));
}

TEST(KivVirtualVideoSinkElementTest, Nv12IsRefusedByThePadTemplate)
{
    KivTestEngine::start();
    GstElement* sink = gst_element_factory_make("kivvirtualvideosink", nullptr);
    ASSERT_NE(sink, nullptr);
    GstPad* pad = gst_element_get_static_pad(sink, "sink");
    GstCaps* nv12 = gst_caps_from_string("video/x-raw,format=NV12,width=64,height=48,framerate=30/1");
    GstCaps* uyvy = gst_caps_from_string("video/x-raw,format=UYVY,width=64,height=48,framerate=30/1");
    EXPECT_FALSE(gst_pad_query_accept_caps(pad, nv12));
    EXPECT_TRUE(gst_pad_query_accept_caps(pad, uyvy));
    gst_caps_unref(nv12);
    gst_caps_unref(uyvy);
    gst_object_unref(pad);
    gst_object_unref(gst_object_ref_sink(sink));
}

namespace {

// Memory whose mapping waits at a gate: the element's sender thread stalls on a frame of it, as
// it would on a device that does not take its frames.
struct MapGate {
    GMutex lock;
    GCond cond;
    bool open = false;
    int waiting = 0;

    void pass()
    {
        g_mutex_lock(&lock);
        ++waiting;
        g_cond_broadcast(&cond);
        while (!open)
            g_cond_wait(&cond, &lock);
        g_mutex_unlock(&lock);
    }
    void release()
    {
        g_mutex_lock(&lock);
        open = true;
        g_cond_broadcast(&cond);
        g_mutex_unlock(&lock);
    }
    bool waitForMapper()
    {
        const gint64 end = g_get_monotonic_time() + 3 * G_TIME_SPAN_SECOND;
        g_mutex_lock(&lock);
        while (waiting == 0 && g_cond_wait_until(&cond, &lock, end)) {
        }
        const bool reached = waiting > 0;
        g_mutex_unlock(&lock);
        return reached;
    }
};
MapGate gate;

struct GatedMemory {
    GstMemory memory;
    guint8 bytes[16];
};

struct GatedAllocator {
    GstAllocator parent;
};
struct GatedAllocatorClass {
    GstAllocatorClass parent_class;
};

G_DEFINE_TYPE(GatedAllocator, gated_allocator, GST_TYPE_ALLOCATOR)

gpointer gatedMap(GstMemory* memory, gsize, GstMapFlags)
{
    gate.pass();
    return reinterpret_cast<GatedMemory*>(memory)->bytes;
}

void gatedUnmap(GstMemory*) {}

void gatedFree(GstAllocator*, GstMemory* memory)
{
    g_free(memory);
}

void gated_allocator_class_init(GatedAllocatorClass* klass)
{
    GST_ALLOCATOR_CLASS(klass)->free = gatedFree;
}

void gated_allocator_init(GatedAllocator* self)
{
    GstAllocator* allocator = GST_ALLOCATOR(self);
    allocator->mem_type = "KivGatedMemory";
    allocator->mem_map = gatedMap;
    allocator->mem_unmap = gatedUnmap;
    GST_OBJECT_FLAG_SET(allocator, GST_ALLOCATOR_FLAG_CUSTOM_ALLOC);
}

GstBuffer* gatedBuffer(GstAllocator* allocator)
{
    auto* memory = g_new0(GatedMemory, 1);
    gst_memory_init(&memory->memory, GstMemoryFlags(0), allocator, nullptr, sizeof(memory->bytes), 0, 0,
                    sizeof(memory->bytes));
    GstBuffer* buffer = gst_buffer_new();
    gst_buffer_append_memory(buffer, &memory->memory);
    return buffer;
}

std::atomic<int> droppedFrames{0};

void countDrops(GstDebugCategory*, GstDebugLevel, const gchar*, const gchar*, gint, GObject*,
                GstDebugMessage* message, gpointer)
{
    if (g_strrstr(gst_debug_message_get(message), "Drop frames"))
        ++droppedFrames;
}

struct QueueCase {
    guint limit;
    int rendered; // after the frame the sender thread stalls on
    int kept;
};

} // namespace

// Render never waits for the device: it keeps up to the limit and drops the newest frame beyond
// it; stopping releases the frames still waiting without sending them.
TEST(KivVirtualVideoSinkElementTest, FullQueueDropsTheNewestFrameAndStopReleasesTheRest)
{
    const VirtualCamera camera =
        VirtualCamera::start(VIDEO_FORMAT_BGRA, QSize(320, 240), KivGstFrameRate(30, 1));
    ASSERT_NE(camera.guid, 0u);
    gst_debug_set_active(TRUE);
    gst_debug_set_threshold_for_name("default", GST_LEVEL_WARNING);
    gst_debug_add_log_function(countDrops, nullptr, nullptr);
    GstAllocator* allocator = GST_ALLOCATOR(g_object_new(gated_allocator_get_type(), nullptr));

    for (const QueueCase& c : {QueueCase{4, 5, 4}, QueueCase{1, 2, 1}}) {
        SCOPED_TRACE(c.limit);
        gate.open = false;
        gate.waiting = 0;
        droppedFrames = 0;
        GstElement* element = gst_element_factory_make("kivvirtualvideosink", nullptr);
        ASSERT_NE(element, nullptr) << "the kivvirtualvideosink plug-in is missing";
        g_object_set(element, "max-frame-queue-size", c.limit, "virtual-device-manager",
                     camera.manager->getInternalManager(), "device-guid", guint64(camera.guid), nullptr);
        auto* sink = GST_BASE_SINK(element);
        GstBaseSinkClass* klass = GST_BASE_SINK_GET_CLASS(sink);
        ASSERT_TRUE(klass->start(sink));
        GstBuffer* stalled = gatedBuffer(allocator);
        EXPECT_EQ(klass->render(sink, stalled), GST_FLOW_OK);
        ASSERT_TRUE(gate.waitForMapper());

        QList<GstBuffer*> frames;
        for (int i = 0; i < c.rendered; ++i) {
            frames << gatedBuffer(allocator);
            EXPECT_EQ(klass->render(sink, frames.last()), GST_FLOW_OK);
        }
        for (int i = 0; i < c.rendered; ++i)
            EXPECT_EQ(GST_MINI_OBJECT_REFCOUNT_VALUE(frames[i]), i < c.kept ? 2 : 1) << "frame " << i;
        EXPECT_EQ(droppedFrames, c.rendered - c.kept);

        // The stalled push ends only after stop has begun: nothing queued may follow it.
        const uint64_t before = RingReader(camera.manager->getInternalManager()->GetFrameRingName(camera.guid)).header().sequence;
        GThread* opener = g_thread_new(nullptr, [](gpointer) -> gpointer {
            g_usleep(100 * 1000);
            gate.release();
            return nullptr;
        }, nullptr);
        EXPECT_TRUE(klass->stop(sink));
        g_thread_join(opener);
        for (GstBuffer* frame : frames) {
            EXPECT_EQ(GST_MINI_OBJECT_REFCOUNT_VALUE(frame), 1);
            gst_buffer_unref(frame);
        }
        const uint64_t after = RingReader(camera.manager->getInternalManager()->GetFrameRingName(camera.guid)).header().sequence;
        EXPECT_LE(after - before, 1u);
        gst_buffer_unref(stalled);
        gst_object_unref(gst_object_ref_sink(element));
    }
    gst_debug_remove_log_function(countDrops);
    gst_object_unref(allocator);
}
