/*
 * Finds the outline of a four-sided sheet in an edge map. The map is cleaned into a mask, the mask
 * gives line segments, crossing segments give corner candidates, and nearby candidates are merged.
 * Every set of four corners is then tested for shape, and the largest one that passes wins.
 * Corners carry the segments they came from through all these steps, because the side test needs
 * them as evidence.
 */
#include "EdgeImage.h"

#include "EdgeImageDebugView.h"
#include "EdgeImageStages.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace paperframe {

namespace {

constexpr int kEdgeThreshold = 100;
constexpr int kMinimumComponentArea = 150;
constexpr int kCrossingReach = 100;
constexpr double kMergeDistance = 20.0;

// Tests against the segment's bounding box widened by kCrossingReach, since detected segments
// often stop short of the corner. A segment from (50,50) to (200,50) accepts x from -50 to 300 and
// y from -50 to 150.
bool withinReach(const cv::Vec4i& s, const cv::Point& p)
{
    return std::min(s[0], s[2]) - kCrossingReach <= p.x && p.x <= std::max(s[0], s[2]) + kCrossingReach
        && std::min(s[1], s[3]) - kCrossingReach <= p.y && p.y <= std::max(s[1], s[3]) + kCrossingReach;
}

double lengthOf(const cv::Point& a, const cv::Point& b)
{
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

// min / max of two side lengths; 0 / 0 gives NaN, which no bound accepts.
double proportion(double a, double b)
{
    return std::min(a, b) / std::max(a, b);
}

// The corners run top left, top right, bottom right, bottom left; the checks below rely on that
// order.
struct Quad {
    Corner p[4];
};

// Sorts by x into a left and a right pair, then each pair by y. (10,10), (200,12), (12,150),
// (198,155) come out as (10,10), (200,12), (198,155), (12,150). It needs exactly four corners.
Quad orderQuad(std::vector<Corner> four)
{
    std::stable_sort(four.begin(), four.end(), [](const Corner& a, const Corner& b) { return a.pt.x < b.pt.x; });
    const auto byY = [](const Corner& a, const Corner& b) { return a.pt.y < b.pt.y; };
    std::stable_sort(four.begin(), four.begin() + 2, byY);
    std::stable_sort(four.begin() + 2, four.end(), byY);
    return Quad{{four[0], four[2], four[3], four[1]}};
}

cv::Vec4i sideOf(const cv::Point& a, const cv::Point& b)
{
    return cv::Vec4i(a.x, a.y, b.x, b.y);
}

// Each side must agree with a segment at both of its ends, so a line drawn between two unrelated
// corners is refused.
bool sidesSupported(const Quad& q)
{
    for (int i = 0; i < 4; ++i) {
        const Corner& from = q.p[i];
        const Corner& to = q.p[(i + 1) % 4];
        const cv::Vec4i side = sideOf(from.pt, to.pt);
        if (!side_check(from.lines, side) || !side_check(to.lines, side))
            return false;
    }
    return true;
}

bool proportionsFit(const Quad& q)
{
    const double top = lengthOf(q.p[0].pt, q.p[1].pt);
    const double right = lengthOf(q.p[1].pt, q.p[2].pt);
    const double bottom = lengthOf(q.p[2].pt, q.p[3].pt);
    const double left = lengthOf(q.p[3].pt, q.p[0].pt);
    // Top and left may differ by a factor of five, opposite sides by a factor of two. A top of 100
    // with a left side of 500 still passes at 0.2.
    return proportion(top, left) >= 0.2 && proportion(top, bottom) >= 0.5 && proportion(left, right) >= 0.5;
}

bool oppositeSidesParallel(const Quad& q)
{
    // Both sides are walked leftwards, and in the next line upwards, which keeps the angles near
    // 180 and 270. Walked rightwards, 359 and 1 would differ by 358, which is 88 after the
    // remainder, and fail.
    const int h = std::abs(directionFrom(q.p[1].pt, q.p[0].pt) - directionFrom(q.p[2].pt, q.p[3].pt)) % 90;
    const int v = std::abs(directionFrom(q.p[2].pt, q.p[1].pt) - directionFrom(q.p[3].pt, q.p[0].pt)) % 90;
    // One pair may lean up to 45 degrees, as in a slanted view, if the other stays within 15.
    return (h <= 15 && v <= 45) || (h <= 45 && v <= 15);
}

} // namespace

// Whole degrees from 0 to 359. As y grows downwards in an image, (0,1) gives 90 and (0,-1) gives
// -90, turned into 270.
int direction(int dx, int dy)
{
    const int a = static_cast<int>(std::atan2(double(dy), double(dx)) * 180.0 / M_PI);
    return (a + 360) % 360;
}

int directionOf(const cv::Vec4i& s)
{
    return direction(s[2] - s[0], s[3] - s[1]);
}

int directionFrom(const cv::Point& from, const cv::Point& to)
{
    return direction(to.x - from.x, to.y - from.y);
}

cv::Mat outlineMask(const cv::Mat& edgeMap)
{
    cv::Mat binary;
    cv::threshold(edgeMap, binary, kEdgeThreshold, 255, cv::THRESH_BINARY);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    cv::dilate(binary, binary, kernel);
    // Dilating and then eroding closes small gaps in an outline without leaving it thicker.
    cv::erode(binary, binary, kernel);
    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(binary, labels, stats, centroids, 8, CV_32S);
    std::vector<bool> selected(n, false);
    bool any = false;
    // Label 0 is the background and must stay unselected, or the mask would fill up.
    for (int l = 1; l < n; ++l)
        any |= selected[l] = inter_check(stats, l, binary.cols, binary.rows);
    // When no component passes, for example because the sheet touches the image border, the
    // largest one is used. With n at 1 there is none, and the mask stays black.
    if (!any && n > 1) {
        int largest = 1;
        for (int l = 2; l < n; ++l)
            if (stats.at<int>(l, cv::CC_STAT_AREA) > stats.at<int>(largest, cv::CC_STAT_AREA))
                largest = l;
        selected[largest] = true;
    }
    cv::Mat mask = cv::Mat::zeros(binary.size(), CV_8UC1);
    for (int y = 0; y < labels.rows; ++y)
        for (int x = 0; x < labels.cols; ++x)
            if (selected[labels.at<int>(y, x)])
                mask.at<uchar>(y, x) = 255;
    return mask;
}

std::vector<cv::Vec4i> segmentsOf(const cv::Mat& mask)
{
    std::vector<cv::Vec4i> lines;
    // Steps of 1 pixel and 1 degree, at least 40 votes, a length of at least 10, and gaps of up to
    // 3 pixels bridged.
    cv::HoughLinesP(mask, lines, 1, CV_PI / 180, 40, 10, 3);
    std::vector<cv::Vec4i> kept;
    for (const auto& s : lines) {
        const float dx = float(s[0] - s[2]);
        const float dy = float(s[1] - s[3]);
        if (std::sqrt(dx * dx + dy * dy) > 10.0f)
            kept.push_back(s);
    }
    return kept;
}

std::optional<cv::Point> cornerOf(const cv::Vec4i& a, const cv::Vec4i& b, int cols, int rows)
{
    // Each line becomes ax + by + c = 0, and the crossing follows from Cramer's rule.
    // (0,50)-(100,50) gives 0, 100, -5000 and (40,0)-(40,100) gives -100, 0, 4000; det is 10000
    // and the point (40,50).
    const int ai = a[1] - a[3], bi = a[2] - a[0], ci = a[0] * a[3] - a[2] * a[1];
    const int aj = b[1] - b[3], bj = b[2] - b[0], cj = b[0] * b[3] - b[2] * b[1];
    const int det = ai * bj - aj * bi;
    // Parallel lines, and segments of no length, have no single crossing and would divide by zero.
    if (det == 0)
        return std::nullopt;
    const cv::Point p((bi * cj - bj * ci) / det, (aj * ci - ai * cj) / det);
    if (!withinReach(a, p) || !withinReach(b, p) || p.x <= 0 || p.x >= cols || p.y <= 0 || p.y >= rows)
        return std::nullopt;
    // The remainder makes the direction in which a segment was drawn irrelevant: 10 and 350 differ
    // by 340, which becomes 160 and is refused like the 20 degrees it stands for.
    const int angle = std::abs(directionOf(a) - directionOf(b)) % 180;
    if (angle < 45 || angle > 135)
        return std::nullopt;
    return p;
}

// Takes each pair of segments once, so the work grows with the square of their number.
std::vector<Corner> cornerCandidates(const std::vector<cv::Vec4i>& segments, int cols, int rows)
{
    std::vector<Corner> candidates;
    for (size_t i = 0; i < segments.size(); ++i)
        for (size_t j = i + 1; j < segments.size(); ++j)
            if (const auto p = cornerOf(segments[i], segments[j], cols, rows))
                candidates.push_back(Corner{*p, {segments[i], segments[j]}});
    return candidates;
}

// A candidate joins the first corner closer than kMergeDistance, so the result depends on the
// order of the input.
std::vector<Corner> mergeCorners(const std::vector<Corner>& candidates)
{
    std::vector<Corner> corners;
    for (const Corner& c : candidates) {
        const auto near = std::find_if(corners.begin(), corners.end(), [&c](const Corner& e) {
            return lengthOf(c.pt, e.pt) < kMergeDistance;
        });
        if (near == corners.end()) {
            corners.push_back(c);
            continue;
        }
        // The midpoint gives later candidates more weight: x values 100, 110 and 120 give 105,
        // then 112.
        near->pt = cv::Point((c.pt.x + near->pt.x) / 2, (c.pt.y + near->pt.y) / 2);
        std::vector<cv::Vec4i> lines = c.lines;
        lines.insert(lines.end(), near->lines.begin(), near->lines.end());
        near->lines = std::move(lines);
    }
    return corners;
}

// Accepts a line within 4 degrees of parallel or perpendicular to the side. The upper bound also
// covers the jump at 360: 2 against 359 differ by 357, which leaves 87. Without lines the answer
// is false.
bool side_check(const std::vector<cv::Vec4i>& lines, const cv::Vec4i& side)
{
    const int sideDirection = directionOf(side);
    return std::any_of(lines.begin(), lines.end(), [sideDirection](const cv::Vec4i& line) {
        const int d = std::abs(directionOf(line) - sideDirection) % 90;
        return d <= 4 || d >= 86;
    });
}

// Tries every set of four, so the cost grows with the fourth power of the corner count: 20 corners
// make 4845 sets. The result is empty when no set passes.
std::vector<cv::Point> bestQuadrilateral(const std::vector<Corner>& c)
{
    const size_t n = c.size();
    double bestArea = 0.0;
    std::vector<cv::Point> best;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k)
                for (size_t l = k + 1; l < n; ++l) {
                    const Quad q = orderQuad({c[i], c[j], c[k], c[l]});
                    if (!sidesSupported(q) || !proportionsFit(q) || !oppositeSidesParallel(q))
                        continue;
                    const std::vector<cv::Point> points{q.p[0].pt, q.p[1].pt, q.p[2].pt, q.p[3].pt};
                    const double area = cv::contourArea(points);
                    // Starting from 0 with a strict comparison drops sets without area and keeps
                    // the first of equals.
                    if (area > bestArea) {
                        bestArea = area;
                        best = points;
                    }
                }
    return best;
}

} // namespace paperframe

using namespace paperframe;

bool inter_check(const cv::Mat& stats, int label, int width, int height)
{
    const int left = stats.at<int>(label, cv::CC_STAT_LEFT);
    const int top = stats.at<int>(label, cv::CC_STAT_TOP);
    const int w = stats.at<int>(label, cv::CC_STAT_WIDTH);
    const int h = stats.at<int>(label, cv::CC_STAT_HEIGHT);
    const int area = stats.at<int>(label, cv::CC_STAT_AREA);
    // A component touching any image border is refused: at left 600 and width 40 it reaches the
    // edge of a 640 pixel wide image. The area counts the component's pixels, not its bounding
    // box.
    return left != 0 && top != 0 && left + w != width && top + h != height && area >= kMinimumComponentArea;
}

EdgeImageResult ProcessEdgeImage(cv::Mat edgeMap, const cv::Mat* image, bool debug)
{
    // Without debug the view gets a null image, whatever the caller passed.
    EdgeImageDebugView view(debug ? image : nullptr);
    const cv::Mat mask = outlineMask(edgeMap);
    const std::vector<cv::Vec4i> segments = segmentsOf(mask);
    view.showSegments(segments);
    const std::vector<Corner> corners = mergeCorners(cornerCandidates(segments, edgeMap.cols, edgeMap.rows));
    view.showCorners(corners);
    EdgeImageResult result;
    // With fewer than four corners points stays empty, and found follows from that alone.
    if (corners.size() >= 4)
        result.points = bestQuadrilateral(corners);
    result.found = !result.points.empty();
    view.showQuadrilateral(result.points);
    view.show(edgeMap, mask);
    return result;
}
