#include "XcbImageReader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace SL::Screen_Capture;

namespace {

// An odd size, so that no other segment of this process is counted.
constexpr int kWidth = 48;
constexpr int kHeight = 24;

// Shared-memory segments this process made of one frame's size, from the kernel's list.
int segmentsOfThisProcess()
{
    std::ifstream list("/proc/sysvipc/shm");
    std::string line;
    std::getline(list, line);
    int count = 0;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        long key = 0, id = 0, perms = 0, size = 0, creator = 0;
        fields >> key >> id >> perms >> size >> creator;
        count += creator == getpid() && size == kWidth * kHeight * 4;
    }
    return count;
}

struct HeldFrame {
    const unsigned char* pixels;
    std::shared_ptr<void> owner;
};

class XcbImageReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mConnection = XcbConnection::open();
        if (!mConnection)
            GTEST_SKIP() << "no X display";
        mReader = std::make_unique<XcbImageReader>(mConnection);
    }

    HeldFrame read()
    {
        HeldFrame frame{nullptr, {}};
        int stride = 0;
        frame.pixels =
            mReader->read(mConnection->root(), 0, 0, kWidth, kHeight, stride, &frame.owner);
        EXPECT_EQ(stride, kWidth * 4);
        return frame;
    }

    std::shared_ptr<XcbConnection> mConnection;
    std::unique_ptr<XcbImageReader> mReader;
};

} // namespace

// A consumer that holds frames gets each in a segment of its own; once it lets them go, later
// frames reuse those segments instead of making new ones.
TEST_F(XcbImageReaderTest, segmentsOfAStallAreReusedAfterIt)
{
    std::vector<HeldFrame> held;
    for (int i = 0; i < 8; ++i) {
        held.push_back(read());
        ASSERT_NE(held.back().pixels, nullptr);
    }
    if (!held.front().owner)
        GTEST_SKIP() << "the X server offers no shared memory";
    EXPECT_EQ(segmentsOfThisProcess(), 8);

    held.clear();
    for (int i = 0; i < 8; ++i)
        held.push_back(read());
    EXPECT_EQ(segmentsOfThisProcess(), 8);
    for (int i = 0; i < 2; ++i)
        held.push_back(read());
    EXPECT_EQ(segmentsOfThisProcess(), 10);
}

// Of the segments given back, the one given back last is read into next.
TEST_F(XcbImageReaderTest, theSegmentGivenBackLastIsReadIntoFirst)
{
    HeldFrame first = read();
    HeldFrame second = read();
    ASSERT_NE(first.pixels, nullptr);
    if (!first.owner)
        GTEST_SKIP() << "the X server offers no shared memory";
    ASSERT_NE(first.pixels, second.pixels);
    const unsigned char* givenBackLast = second.pixels;
    first.owner.reset();
    second.owner.reset();
    EXPECT_EQ(read().pixels, givenBackLast);
}
