#pragma once
// The one routine every shape ends in: a run of pixels of one row written as
// D = (D & a) ^ x. The (a, x) pair may change with the hatch phase (x - y) mod 8, which
// is how a hatched brush gets its per-pixel colour without a routine of its own.
#include <QImage>
#include <array>
#include <cstdint>

#include "raster/Canvas.h"

namespace geoskop {

// TColor 0x00BBGGRR <-> the pixel store's 0xFFRRGGBB.
constexpr std::uint32_t ToPixel(TColor c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr TColor FromPixel(std::uint32_t p)
{
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

// The mathematical remainder, 0 .. 7 also for negative v.
constexpr int Mod8(std::int64_t v) { return static_cast<int>(v & 7); }

// One colour in one mix mode as the (and, xor) pair of D = (D & a) ^ x.
struct PenOp {
    std::uint32_t a = 0;
    std::uint32_t x = 0;
    static constexpr PenOp Of(TColor c, MixMode mode)
    {
        // Mask-pen keeps the alpha byte of the store at 0xFF, as copy does.
        return mode == MixMode::MaskPen ? PenOp{ToPixel(c), 0} : PenOp{0, ToPixel(c)};
    }
    void Apply(std::uint32_t& p) const { p = (p & a) ^ x; }
};

struct Ink {
    // Phase k of a hatch is op[k]; a uniform ink uses op[0] alone.
    std::array<PenOp, 8> op{};
    bool uniform = true;

    static Ink Solid(TColor c, MixMode mode);
    // Phase 0 in `line`, the other seven phases in `gap`.
    static Ink Hatch(TColor line, TColor gap, MixMode mode);
};

// The pixel store as the writers see it: a picture of width x height whose rows
// top .. bottom - 1 may be written. Every write is clipped to that window, so a shape
// drawn into a band of rows writes exactly the part of its pixels inside the band, in
// the order it would write them into the whole picture.
struct PixelRows {
    std::uint32_t* bits = nullptr;
    std::int64_t stride = 0;  // in pixels
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t top = 0;
    std::int64_t bottom = 0;

    // The whole picture. Detaches the image from any copy sharing its pixels.
    static PixelRows Of(QImage& image);
    // The rows top .. bottom - 1 of it, as far as they lie in the picture.
    PixelRows Band(std::int64_t bandTop, std::int64_t bandBottom) const;

    std::uint32_t* Row(std::int64_t y) const { return bits + y * stride; }
    bool Holds(std::int64_t x, std::int64_t y) const { return x >= 0 && x < width && y >= top && y < bottom; }
};

class SpanWriter {
public:
    SpanWriter(const PixelRows& rows, const Ink& ink) : ink_(ink), rows_(rows) {}

    // Columns x0 .. x1 - 1 of row y, whatever part of them lies in the window.
    void Fill(std::int64_t y, std::int64_t x0, std::int64_t x1);
    // The rows y0 .. y1 - 1 of the same columns.
    void FillRect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

private:
    Ink ink_;
    PixelRows rows_;
};

}  // namespace geoskop
