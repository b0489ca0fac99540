#include "KivScSrcTestSupport.h"
#include "XTestWindow.h"

#include <fstream>

namespace {

std::wstring wide(const wchar_t* text) { return std::wstring(text, wcsnlen(text, 128)); }

std::wstring processName()
{
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return std::wstring(name.begin(), name.end());
}

// Each test program has its own corner, so that windows of tests run at once do not meet.
int slotX() { return 40 + int(getpid() % 8) * 200; }

class KivScSrcWindowTest : public KivScSrcTest {
protected:
    const WindowListEntry* find(const std::vector<WindowListEntry>& list, uint64_t handle)
    {
        for (const WindowListEntry& entry : list) {
            if (entry.handle == handle)
                return &entry;
        }
        return nullptr;
    }

    void setWide(const char* property, const std::wstring& text)
    {
        GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, text.c_str(),
                                                    (text.size() + 1) * sizeof(wchar_t), 1);
        g_object_set(mSrc, property, bytes, nullptr);
    }
};

TEST_F(KivScSrcWindowTest, windowListHoldsATitledWindowWithItsOwnerAndSize)
{
    XTestWindow window(slotX(), 700, 160, 90, 0x3366cc, "kivsc listed window");
    ASSERT_TRUE(window.valid());

    const std::vector<WindowListEntry> list = windows();
    const WindowListEntry* entry = find(list, window.handle());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(wide(entry->name), L"kivsc listed window");
    EXPECT_EQ(wide(entry->owner), processName());
    EXPECT_EQ(entry->width, 160u);
    EXPECT_EQ(entry->height, 90u);

    XTestWindow untitled(slotX(), 800, 50, 50, 0x000000, "");
    untitled.clearTitle();
    EXPECT_EQ(find(windows(), untitled.handle()), nullptr);

    g_object_set(mSrc, "window-handle", guint64(window.handle()), nullptr);
    EXPECT_EQ(capturedSize(), "160x90");
    window.destroy();
    EXPECT_EQ(find(windows(), window.handle()), nullptr);
    EXPECT_EQ(capturedSize(), "0x0");
}

TEST_F(KivScSrcWindowTest, windowCaptureFollowsTheWindowUntilItIsGone)
{
    XTestWindow window(slotX(), 700, 160, 90, 0x3366cc, "kivsc captured window");
    ASSERT_TRUE(window.valid());
    g_object_set(mSrc, "window-handle", guint64(window.handle()), "capture-interval", 20u, nullptr);
    play();

    GstSample* sample = pull();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sampleSize(sample), std::make_pair(160, 90));
    EXPECT_EQ(samplePixel(sample, 80, 45), 0xcc6633ffu);
    gst_sample_unref(sample);
    EXPECT_TRUE(sawSize(160, 90));

    window.resize(200, 120);
    ASSERT_TRUE(waitFor([&] { return sawSize(200, 120); }, 4000));
    EXPECT_EQ(mSourceErrors, 0);
    // Frames of the old size still queued come first, each with its own caps.
    bool resized = false;
    for (int i = 0; i < 40 && !resized; ++i) {
        GstSample* next = pull();
        ASSERT_NE(next, nullptr);
        resized = sampleSize(next) == std::make_pair(200, 120);
        if (resized) {
            EXPECT_EQ(samplePixel(next, 190, 110), 0xcc6633ffu);
        }
        gst_sample_unref(next);
    }
    EXPECT_TRUE(resized);

    window.destroy();
    EXPECT_TRUE(waitFor([&] { return mSourceErrors > 0; }, 4000));
}

TEST_F(KivScSrcWindowTest, ownerAndNameAreTriedBeforeTheHandle)
{
    XTestWindow window(slotX(), 700, 120, 60, 0x00ff00, "kivsc named window");
    ASSERT_TRUE(window.valid());
    setWide("window-owner", processName());
    setWide("window-name", L"no such window");
    g_object_set(mSrc, "window-handle", guint64(window.handle()), nullptr);
    play();
    EXPECT_TRUE(waitFor([&] { return mSourceErrors > 0; }, 2000));
    // The size reading prefers the handle.
    EXPECT_EQ(capturedSize(), "120x60");

    gst_element_set_state(mPipeline, GST_STATE_PAUSED);
    mSourceErrors = 0;
    setWide("window-name", L"kivsc named window");
    play();
    GstSample* sample = pull();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(samplePixel(sample, 60, 30), 0x00ff00ffu);
    gst_sample_unref(sample);
    EXPECT_EQ(mSourceErrors, 0);
}

TEST_F(KivScSrcWindowTest, windowOwnerGivesBackTheBytesWritten)
{
    GVariant* written = nullptr;
    g_object_get(mSrc, "window-owner", &written, nullptr);
    EXPECT_EQ(written, nullptr);

    const guint8 bytes[12] = {'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0, 0, 0};
    g_object_set(mSrc, "window-owner",
                 g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, bytes, sizeof(bytes), 1), nullptr);
    g_object_get(mSrc, "window-owner", &written, nullptr);
    ASSERT_NE(written, nullptr);
    gsize size = 0;
    const void* data = g_variant_get_fixed_array(written, &size, 1);
    ASSERT_EQ(size, sizeof(bytes));
    EXPECT_EQ(std::memcmp(data, bytes, size), 0);
    g_variant_unref(written);

    g_object_set(mSrc, "window-owner", nullptr, nullptr);
    g_object_get(mSrc, "window-owner", &written, nullptr);
    EXPECT_EQ(written, nullptr);
}

} // namespace
