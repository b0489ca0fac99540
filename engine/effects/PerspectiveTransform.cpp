#include "effects/PerspectiveTransform.h"

#include "core/logging/KivGstLog.h"

#include <array>
#include <cmath>
#include <utility>

#define KIV_LOG_MODULE "PerspectiveTransform"

namespace ZuririVEV {

namespace {

using Point = std::array<double, 2>;
// Eight unknowns of the matrix (its last element is 1) and the right-hand side.
using System = std::array<std::array<double, 9>, 8>;

// Pivots this much smaller than the system's largest coefficient mean no single solution.
constexpr double kSingularRatio = 1e-12;

// Twice the signed area of the triangle a, b, c: zero when the three lie on one line.
double turn(const Point& a, const Point& b, const Point& c)
{
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

bool hasThreeOnALine(const std::array<Point, 4>& p)
{
    return turn(p[0], p[1], p[2]) == 0.0 || turn(p[0], p[1], p[3]) == 0.0
        || turn(p[0], p[2], p[3]) == 0.0 || turn(p[1], p[2], p[3]) == 0.0;
}

// Two rows per point pair: u = (h0 x + h1 y + h2) / (h6 x + h7 y + 1), v likewise with h3..h5.
System systemOf(const std::array<Point, 4>& from, const std::array<Point, 4>& to)
{
    System a{};
    for (int i = 0; i < 4; ++i) {
        const double x = from[i][0], y = from[i][1], u = to[i][0], v = to[i][1];
        a[2 * i] = {x, y, 1, 0, 0, 0, -x * u, -y * u, u};
        a[2 * i + 1] = {0, 0, 0, x, y, 1, -x * v, -y * v, v};
    }
    return a;
}

double largestCoefficient(const System& a)
{
    double largest = 0.0;
    for (const auto& row : a)
        for (int c = 0; c < 8; ++c)
            largest = std::max(largest, std::abs(row[c]));
    return largest;
}

// Gaussian elimination with partial pivoting; false when the system has no single solution.
bool solve(System a, std::array<double, 8>& h)
{
    const double tiny = largestCoefficient(a) * kSingularRatio;
    for (int col = 0; col < 8; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 8; ++row)
            if (std::abs(a[row][col]) > std::abs(a[pivot][col]))
                pivot = row;
        if (!(std::abs(a[pivot][col]) > tiny))
            return false;
        std::swap(a[col], a[pivot]);
        for (int row = col + 1; row < 8; ++row) {
            const double factor = a[row][col] / a[col][col];
            for (int c = col; c < 9; ++c)
                a[row][c] -= factor * a[col][c];
        }
    }
    for (int row = 7; row >= 0; --row) {
        double sum = a[row][8];
        for (int c = row + 1; c < 8; ++c)
            sum -= a[row][c] * h[c];
        h[row] = sum / a[row][row];
        if (!std::isfinite(h[row]))
            return false;
    }
    return true;
}

Point pointOf(const QPoint& p)
{
    return {double(p.x()), double(p.y())};
}

} // namespace

bool PerspectiveTransform::getInversePerspectiveMatrix(const KivGstQuad& quad,
                                                       const QRect& outputRect, float matrix[3][3])
{
    const double left = outputRect.left();
    const double top = outputRect.top();
    const double right = outputRect.left() + outputRect.width() - 1;
    const double bottom = outputRect.top() + outputRect.height() - 1;
    const std::array<Point, 4> from = {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
    const std::array<Point, 4> to = {pointOf(quad.topLeft), pointOf(quad.bottomLeft),
                                     pointOf(quad.topRight), pointOf(quad.bottomRight)};
    if (outputRect.width() < 2 || outputRect.height() < 2 || hasThreeOnALine(from)
        || hasThreeOnALine(to)) {
        KIVLOG(LOG_LEVEL_ERROR, "no perspective maps a %d x %d rectangle onto a quad with three "
               "corners on one line", outputRect.width(), outputRect.height());
        return false;
    }
    std::array<double, 8> h{};
    if (!solve(systemOf(from, to), h)) {
        KIVLOG(LOG_LEVEL_ERROR, "the quad's perspective has no single solution");
        return false;
    }
    for (int i = 0; i < 8; ++i)
        matrix[i / 3][i % 3] = static_cast<float>(h[i]);
    matrix[2][2] = 1.0f;
    return true;
}

} // namespace ZuririVEV
