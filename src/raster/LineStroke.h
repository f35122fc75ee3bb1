#pragma once
// Lines into the pixel store under the closed-form rule of Canvas.h.
//
// A great circle is 719 lines, nearly all of them zero or one pixel long, so the
// common cases are decided first and cheaply. A line of one step (|dx| and |dy| at most
// 1) is its start pixel alone; a thin pen paints that one pixel. Longer lines whose
// pixels (pen width included) all lie in the writable window are walked by the plain
// incremental rule straight into the rows. Anything else is clipped by LineWalk. All
// three visit the same pixels in the same order, so the choice never shows in the
// picture.
#include <cstdint>
#include <span>

#include "raster/Canvas.h"
#include "raster/SpanWriter.h"

namespace geoskop {

// Every line that is not one step of a thin pen.
void StrokeLong(const PixelRows& rows, PenOp pen, int penWidth, Point a, Point b);

inline void StrokeLine(const PixelRows& rows, PenOp pen, int penWidth, Point a, Point b)
{
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    if (penWidth == 1 && static_cast<std::uint64_t>(dx + 1) <= 2 && static_cast<std::uint64_t>(dy + 1) <= 2) {
        if ((dx | dy) != 0 && rows.Holds(a.x, a.y)) pen.Apply(rows.Row(a.y)[a.x]);
        return;
    }
    StrokeLong(rows, pen, penWidth, a, b);
}

// StrokeLine from `from` through each point in turn with a pen of width 1; returns the
// last point. The window is held in locals so that the one-step lines of a traced curve
// cost a handful of instructions each.
inline Point StrokeThinPath(const PixelRows& rows, PenOp pen, Point from, std::span<const Point> points)
{
    std::uint32_t* const bits = rows.bits;
    const std::int64_t stride = rows.stride;
    const std::uint64_t width = static_cast<std::uint64_t>(rows.width);
    const std::int64_t top = rows.top;
    const std::uint64_t height = static_cast<std::uint64_t>(rows.bottom - rows.top);
    std::int64_t x = from.x;
    std::int64_t y = from.y;
    for (const Point to : points) {
        const std::int64_t dx = to.x - x;
        const std::int64_t dy = to.y - y;
        if (static_cast<std::uint64_t>(dx + 1) <= 2 && static_cast<std::uint64_t>(dy + 1) <= 2) {
            if ((dx | dy) != 0 && static_cast<std::uint64_t>(x) < width &&
                static_cast<std::uint64_t>(y - top) < height) {
                pen.Apply(bits[y * stride + x]);
            }
        } else {
            StrokeLong(rows, pen, 1, {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}, to);
        }
        x = to.x;
        y = to.y;
    }
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

}  // namespace geoskop
