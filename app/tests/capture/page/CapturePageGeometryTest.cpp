/*
 * Checks how a picture's shape is fitted into the canvas area, with no window and no engine.
 */
#include "capture/page/MainPage.h"
#include "capture/parts/preview/FullWindowPreview.h"

#include <gtest/gtest.h>

TEST(CapturePageGeometryTest, PreviewIsTheLargestPictureShapedRectangleCentredInTheCanvasArea)
{
    const struct {
        QSize area;
        QSize picture;
        QRect preview;
    } cases[] = {
        {{1000, 500}, {16, 9}, {56, 0, 888, 500}},
        {{1280, 800}, {16, 9}, {0, 40, 1280, 720}},
        {{1600, 900}, {16, 9}, {0, 0, 1600, 900}},
        {{1000, 500}, {1920, 1080}, {56, 0, 888, 500}},
        {{1000, 500}, {0, 0}, {56, 0, 888, 500}},
        // a 4:3 picture keeps its shape rather than being stretched to 16:9
        {{1000, 500}, {1440, 1080}, {167, 0, 666, 500}},
    };
    // For 16:9 in 1000x500 the height limits: 500 * 16 / 9 is cut to 888, leaving (1000 - 888) / 2
    // = 56 at the left. An empty picture size counts as 16:9.
    for (const auto& c : cases)
        EXPECT_EQ(FullWindowPreview::fitPreviewRect(c.picture, QRect(QPoint(0, 0), c.area)), c.preview) << c.area.width();
}
