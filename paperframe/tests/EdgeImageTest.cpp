/*
 * Checks the corner search both as a whole and stage by stage. Synthetic edge maps of 300 x 300 go
 * through the complete search, while hand-made segments and corners go straight to single stages,
 * so that a limit can be tested on either side without the line detection in between. The last
 * test runs the search with its debug view, which writes into the current folder, and compares the
 * result with a plain run.
 */
#include "EdgeImage.h"
#include "EdgeImageStages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <png.h>

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

using namespace paperframe;

namespace {

cv::Mat blankMap()
{
    return cv::Mat::zeros(300, 300, CV_8UC1);
}

// The outline spans 201 x 181 pixels and is 760 pixels long, well above the 150 a component needs,
// and it keeps clear of the borders.
cv::Mat rectangleOutline()
{
    cv::Mat map = blankMap();
    cv::rectangle(map, cv::Point(50, 40), cv::Point(250, 220), cv::Scalar(255), 1);
    return map;
}

// Three sides of a sheet and a short stub of the fourth: three corners, no quadrilateral.
cv::Mat threeCorners()
{
    cv::Mat map = blankMap();
    cv::line(map, cv::Point(50, 40), cv::Point(250, 40), cv::Scalar(255));
    cv::line(map, cv::Point(50, 40), cv::Point(50, 220), cv::Scalar(255));
    cv::line(map, cv::Point(250, 40), cv::Point(250, 220), cv::Scalar(255));
    // The stub ends at x = 120, 130 pixels short of the right side. That is beyond the 100 pixels
    // a crossing may lie from a segment, so the fourth corner cannot form.
    cv::line(map, cv::Point(50, 220), cv::Point(120, 220), cv::Scalar(255));
    return map;
}

TEST(ProcessEdgeImage, FindsTheSheetOnlyWhenAllFourCornersAreThere)
{
    const struct {
        const char* what;
        cv::Mat map;
        bool found;
    } cases[] = {
        {"nothing above 100", cv::Mat(300, 300, CV_8UC1, cv::Scalar(100)), false},
        {"a one-pixel outline", rectangleOutline(), true},
        {"three corners", threeCorners(), false},
    };
    for (const auto& c : cases) {
        const EdgeImageResult result = ProcessEdgeImage(c.map, nullptr, false);
        EXPECT_EQ(result.found, c.found) << c.what;
        // The point list must be empty when nothing is found, so callers may index it only after
        // checking the flag.
        EXPECT_EQ(result.points.size(), c.found ? 4u : 0u) << c.what;
    }
}

// A stub joins the outline to the bottom border: no component keeps off the borders, so the
// largest one is searched all the same.
TEST(ProcessEdgeImage, AnOutlineTouchingTheBorderIsStillSearched)
{
    cv::Mat map = rectangleOutline();
    cv::line(map, cv::Point(150, 220), cv::Point(150, 299), cv::Scalar(255));
    const EdgeImageResult result = ProcessEdgeImage(map, nullptr, false);
    ASSERT_TRUE(result.found);
    // Two opposite corners are enough to show that the sheet was measured and not the stub, which
    // would pull the lower edge towards y = 299.
    EXPECT_NEAR(result.points[0].x, 50, 2);
    EXPECT_NEAR(result.points[2].y, 220, 2);
}

TEST(ProcessEdgeImage, CornersOfAnOutlineComeTopLeftTopRightBottomRightBottomLeft)
{
    const EdgeImageResult result = ProcessEdgeImage(rectangleOutline(), nullptr, false);
    ASSERT_TRUE(result.found);
    // Clockwise as seen on the screen, since y grows downwards.
    const cv::Point expected[] = {{50, 40}, {250, 40}, {250, 220}, {50, 220}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(result.points[i].x, expected[i].x, 2) << i;
        EXPECT_NEAR(result.points[i].y, expected[i].y, 2) << i;
    }
}

TEST(EdgeImageStages, DirectionsAreWholeDegreesWithYDownwards)
{
    // With y downwards, 90 degrees points down and 270 up. Upward directions must come out as
    // positive angles: (-5, -5) is 225, not -135.
    const struct {
        int dx, dy, degrees;
    } cases[] = {{0, -5, 270}, {5, 0, 0}, {0, 5, 90}, {-5, 0, 180}, {5, 5, 45}, {-5, -5, 225}};
    for (const auto& c : cases)
        EXPECT_EQ(direction(c.dx, c.dy), c.degrees) << c.dx << "," << c.dy;
}

TEST(EdgeImageStages, CrossingsMustLieInsideTheImageAtAWideAngle)
{
    // The fixed partner of the cases below: y = 100, from x = 20 to 200.
    const cv::Vec4i horizontal(20, 100, 200, 100);
    // The sloping case rises 100 over 173 pixels and meets the horizontal at (193, 100), on both
    // segments and inside the image, so only its angle can rule it out. In the last case the lines
    // would cross at (150, 100), 120 pixels above the start of the upright segment.
    const struct {
        const char* what;
        cv::Vec4i other;
        bool corner;
    } cases[] = {
        {"upright inside", {150, 20, 150, 200}, true},
        {"on the left border", {0, 20, 0, 200}, false},
        {"on the top border", {20, 0, 200, 0}, false},
        {"parallel", {20, 150, 200, 150}, false},
        {"at 30 degrees", {20, 200, 193, 100}, false},
        {"more than 100 pixels beyond a segment", {150, 220, 150, 280}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cornerOf(horizontal, c.other, 300, 300).has_value(), c.corner) << c.what;
    EXPECT_EQ(*cornerOf(horizontal, {150, 20, 150, 200}, 300, 300), cv::Point(150, 100));
    // A crossing on the right and bottom edges (x = cols, y = rows) is outside too.
    EXPECT_FALSE(cornerOf({20, 299, 200, 299}, {300, 20, 300, 200}, 300, 300).has_value());
    EXPECT_FALSE(cornerOf({20, 300, 200, 300}, {150, 20, 150, 200}, 300, 300).has_value());
}

TEST(EdgeImageStages, CandidatesCloserThanTwentyPixelsMerge)
{
    // The segments only have to differ from one another, so that their order after merging can be
    // checked.
    const cv::Vec4i a(0, 0, 10, 0), b(0, 0, 0, 10), c(5, 5, 15, 5), d(5, 5, 5, 15);
    const Corner first{{100, 100}, {a, b}};
    const std::vector<Corner> merged = mergeCorners({first, Corner{{119, 100}, {c, d}}});
    ASSERT_EQ(merged.size(), 1u);
    // The merged point is the mean, truncated: (100 + 119) / 2 = 109.5 becomes 109.
    EXPECT_EQ(merged[0].pt, cv::Point(109, 100));
    // The lines of the later candidate come first, followed by those of the earlier one.
    const std::vector<cv::Vec4i> lines{c, d, a, b};
    EXPECT_EQ(merged[0].lines, lines);
    // A distance of exactly 20 keeps the two apart; 19 above did not.
    EXPECT_EQ(mergeCorners({first, Corner{{120, 100}, {c, d}}}).size(), 2u);
}

// Corners of an upright rectangle, each carrying the two sides that meet there.
std::vector<Corner> rectangleCorners(int width, int height)
{
    const cv::Point tl(50, 50), tr(50 + width, 50), br(50 + width, 50 + height), bl(50, 50 + height);
    const cv::Vec4i top(tl.x, tl.y, tr.x, tr.y), bottom(bl.x, bl.y, br.x, br.y);
    const cv::Vec4i left(tl.x, tl.y, bl.x, bl.y), right(tr.x, tr.y, br.x, br.y);
    // Each side is listed at both of its ends, so neighbouring corners share a segment.
    return {{tl, {top, left}}, {tr, {top, right}}, {br, {bottom, right}}, {bl, {bottom, left}}};
}

TEST(EdgeImageStages, ASheetMayBeNarrowButNotNarrowerThanOneFifth)
{
    // 20 / 100 is exactly one fifth and still accepted; one pixel less is refused.
    EXPECT_EQ(bestQuadrilateral(rectangleCorners(20, 100)).size(), 4u);
    EXPECT_TRUE(bestQuadrilateral(rectangleCorners(19, 100)).empty());
}

TEST(EdgeImageStages, TheLargestFittingQuadrilateralWins)
{
    // The smaller rectangle goes in first and shares the corner (50, 50) with the larger, so the
    // list holds a duplicate point. The areas are 3600 and 18000.
    std::vector<Corner> corners = rectangleCorners(60, 60);
    for (Corner& c : rectangleCorners(150, 120))
        corners.push_back(c);
    const std::vector<cv::Point> best = bestQuadrilateral(corners);
    const std::vector<cv::Point> expected{{50, 50}, {200, 50}, {200, 170}, {50, 170}};
    EXPECT_EQ(best, expected);
}

TEST(EdgeImageStages, ASideNeedsAParallelOrUprightLineAtBothEnds)
{
    const cv::Vec4i side(0, 0, 100, 0);
    // An upright line passes as well as a parallel one, and one suitable line in the list is
    // enough.
    EXPECT_TRUE(side_check({{0, 0, 0, 50}}, side));
    EXPECT_TRUE(side_check({{0, 0, 100, 7}}, side)); // 4 degrees off
    EXPECT_FALSE(side_check({{0, 0, 100, 10}}, side)); // 5 degrees off
    // With no lines at all there is nothing to support the side, so the answer is no.
    EXPECT_FALSE(side_check({}, side));
}

} // namespace

namespace {

TEST(ProcessEdgeImage, TheDebugViewWritesTheEdgeMapAndChangesNothing)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The working folder belongs to the whole process. It is switched only around the search and
    // set back before any check that could end the test early.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const cv::Mat picture(300, 300, CV_8UC3, cv::Scalar(30, 60, 90));
    const EdgeImageResult shown = ProcessEdgeImage(rectangleOutline(), &picture, true);
    QDir::setCurrent(previous);
    EXPECT_EQ(shown.points, ProcessEdgeImage(rectangleOutline(), nullptr, false).points);
    ASSERT_TRUE(QFile::exists(folder.filePath("test1.png")));
    // A PNG of the edge map's three channels.
    png_image written{};
    // libpng's simplified interface requires the version to be set before the structure is used.
    written.version = PNG_IMAGE_VERSION;
    // Reads only the header, which is enough for size and format; the free call below then
    // releases what this opened.
    ASSERT_TRUE(png_image_begin_read_from_file(&written, QFile::encodeName(folder.filePath("test1.png")).constData()));
    EXPECT_GT(written.width, 0u);
    EXPECT_EQ(PNG_IMAGE_PIXEL_CHANNELS(written.format), 3u);
    png_image_free(&written);
}

} // namespace
