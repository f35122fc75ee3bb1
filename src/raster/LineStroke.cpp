#include "raster/LineStroke.h"

#include <algorithm>

#include "raster/LineWalk.h"

namespace geoskop {

namespace {

void StrokeClipped(const PixelRows& rows, PenOp pen, int penWidth, Point a, Point b)
{
    const std::int64_t across = penWidth - 1;
    const LineWalk walk(a, b, rows.width, rows.top, rows.bottom, across);
    if (walk.Empty()) return;
    // The walk keeps the major coordinate in the window; only the pen's extra pixels
    // across the line need clipping.
    if (walk.XMajor()) {
        walk.ForEach([&](std::int64_t x, std::int64_t y) {
            const std::int64_t last = std::min(y + across, rows.bottom - 1);
            for (std::int64_t row = std::max(y, rows.top); row <= last; ++row) pen.Apply(rows.Row(row)[x]);
        });
    } else {
        walk.ForEach([&](std::int64_t x, std::int64_t y) {
            std::uint32_t* row = rows.Row(y);
            const std::int64_t last = std::min(x + across, rows.width - 1);
            for (std::int64_t column = std::max<std::int64_t>(x, 0); column <= last; ++column) pen.Apply(row[column]);
        });
    }
}

}  // namespace

void StrokeLong(const PixelRows& rows, PenOp pen, int penWidth, Point a, Point b)
{
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const std::int64_t across = penWidth - 1;
    // The box of both end points with the pen's extra pixels. b itself is never drawn,
    // so this asks a little more than the line needs: a few more lines go the clipped way.
    const std::int64_t left = std::min<std::int64_t>(a.x, b.x);
    const std::int64_t right = std::max<std::int64_t>(a.x, b.x) + (xMajor ? 0 : across);
    const std::int64_t top = std::min<std::int64_t>(a.y, b.y);
    const std::int64_t bottom = std::max<std::int64_t>(a.y, b.y) + (xMajor ? across : 0);
    if (left < 0 || right >= rows.width || top < rows.top || bottom >= rows.bottom) {
        StrokeClipped(rows, pen, penWidth, a, b);
        return;
    }
    const std::int64_t D = xMajor ? adx : ady;
    if (D == 0) return;
    // One step along each axis, in pixels of the store; the pen's extra pixels lie one
    // step across (below or to the right), whichever way the line runs.
    const std::int64_t stepX = dx < 0 ? -1 : 1;
    const std::int64_t stepY = dy < 0 ? -rows.stride : rows.stride;
    const std::int64_t majorStep = xMajor ? stepX : stepY;
    const std::int64_t minorStep = xMajor ? stepY : stepX;
    const std::int64_t acrossStep = xMajor ? rows.stride : 1;
    const std::int64_t twoD = 2 * D;
    const std::int64_t twoM = 2 * (xMajor ? ady : adx);
    std::uint32_t* p = rows.Row(a.y) + a.x;
    if (twoM == 0 && across == 0) {
        // Straight along a row or a column, as the arms of a pole cross.
        for (std::int64_t i = 0; i < D; ++i, p += majorStep) pen.Apply(*p);
        return;
    }
    // Pixel i is at minor offset floor((2 i M + D) / 2D): at i = 0 that is 0, remainder D.
    std::int64_t rest = D;
    for (std::int64_t i = 0; i < D; ++i) {
        std::uint32_t* q = p;
        for (std::int64_t k = 0; k <= across; ++k, q += acrossStep) pen.Apply(*q);
        p += majorStep;
        rest += twoM;
        if (rest >= twoD) {
            rest -= twoD;
            p += minorStep;
        }
    }
}

}  // namespace geoskop
