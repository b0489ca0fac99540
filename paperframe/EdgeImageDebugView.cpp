/*
 * Collects what the corner search found at each stage and lays it out as one labelled picture. The
 * constructor makes three private copies of the photo; the stage calls then draw segments, corners
 * and the final outline on a copy each. The closing call adds the edge map and the mask and joins
 * all five, so it has to come after the others. Without a photo each of these calls returns at
 * once.
 */
#include "EdgeImageDebugView.h"

#include <opencv2/imgproc.hpp>

#include <png.h>

namespace {

const cv::Scalar kGreen(0, 255, 0);
const cv::Scalar kRed(0, 0, 255);
const cv::Scalar kBlue(255, 0, 0);
const cv::Scalar kYellow(0, 255, 255);

void label(cv::Mat& view, const char* text)
{
    cv::putText(view, text, cv::Point(5, 25), cv::FONT_HERSHEY_SIMPLEX, 1.0, kRed, 2, cv::LINE_8);
}

// Written with libpng: OpenCV's own file codecs would bring a geodata and a medical-imaging
// library into every process that loads this one.
void writePng(const char* path, const cv::Mat& view)
{
    // This copies only the matrix header, so 8-bit pixels stay shared with the view and are read
    // in place.
    cv::Mat bgr = view;
    if (view.depth() != CV_8U)
        view.convertTo(bgr, CV_8UC3);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bgr.cols);
    image.height = static_cast<png_uint_32>(bgr.rows);
    image.format = PNG_FORMAT_BGR;
    // The row step is passed on because rows may be padded beyond cols * 3 bytes; a packed layout
    // would shear such a picture.
    png_image_write_to_file(&image, path, 0, bgr.data, static_cast<png_int_32>(bgr.step), nullptr);
    png_image_free(&image);
}

void drawSegment(cv::Mat& canvas, const cv::Vec4i& s, const cv::Scalar& colour)
{
    cv::line(canvas, cv::Point(s[0], s[1]), cv::Point(s[2], s[3]), colour, 1, cv::LINE_8);
}

} // namespace

EdgeImageDebugView::EdgeImageDebugView(const cv::Mat* image) : mActive(image && !image->empty())
{
    if (!mActive)
        return;
    // Deep copies are needed: a plain assignment would share pixels, and the drawing would land in
    // the caller's photo.
    mHoughLine = image->clone();
    mIntersect = image->clone();
    mRect = image->clone();
}

void EdgeImageDebugView::showSegments(const std::vector<cv::Vec4i>& segments)
{
    if (!mActive)
        return;
    for (const auto& s : segments)
        drawSegment(mHoughLine, s, kGreen);
}

void EdgeImageDebugView::showCorners(const std::vector<paperframe::Corner>& corners)
{
    if (!mActive)
        return;
    for (const auto& corner : corners) {
        cv::circle(mIntersect, corner.pt, 3, kRed, 2, cv::LINE_8);
        for (const auto& line : corner.lines)
            drawSegment(mIntersect, line, kBlue);
    }
}

void EdgeImageDebugView::showQuadrilateral(const std::vector<cv::Point>& points)
{
    if (!mActive || points.empty())
        return;
    // OpenCV takes a list of polygons here, hence the outer vector; the flag in the next call
    // joins the last corner to the first.
    const std::vector<std::vector<cv::Point>> polygon{points};
    cv::polylines(mRect, polygon, true, kYellow, 2, cv::LINE_AA);
}

void EdgeImageDebugView::show(const cv::Mat& edgeMap, const cv::Mat& mask)
{
    if (!mActive)
        return;
    cv::Mat hed, binary;
    cv::cvtColor(edgeMap, hed, cv::COLOR_GRAY2BGR);
    // Saved before the captions are drawn, so that the file holds the bare edge map.
    writePng("test1.png", hed);
    cv::cvtColor(mask, binary, cv::COLOR_GRAY2BGR);
    label(hed, "HED");
    label(binary, "Binary");
    label(mHoughLine, "HoughLine");
    label(mIntersect, "Intersect");
    label(mRect, "Rect");
    const int w = edgeMap.cols;
    const int h = edgeMap.rows;
    cv::Mat montage = cv::Mat::zeros(h * 2, w * 3, CV_8UC3);
    // Cells fill three columns row by row: index 4 goes to column 1, row 1, at (w, h). The sixth
    // place stays black. Each cell has to be w by h with three 8-bit channels to fit its place.
    const cv::Mat* cells[] = {&hed, &binary, &mHoughLine, &mIntersect, &mRect};
    for (int i = 0; i < 5; ++i)
        cells[i]->copyTo(montage(cv::Rect((i % 3) * w, (i / 3) * h, w, h)));
    // No window: OpenCV's window toolkit here is built on a second Qt, which the engine's process
    // must not load. The montage is kept for a debugger to look at.
    mMontage = montage;
}
