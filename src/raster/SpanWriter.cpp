#include "raster/SpanWriter.h"

#include <algorithm>

namespace geoskop {

namespace {
void SetPhase(Ink& ink, int phase, TColor c, MixMode mode)
{
    if (mode == MixMode::MaskPen) {
        ink.a[phase] = ToPixel(c);  // the alpha byte of the store stays 0xFF
        ink.x[phase] = 0;
    } else {
        ink.a[phase] = 0;
        ink.x[phase] = ToPixel(c);
    }
}
}  // namespace

Ink Ink::Solid(TColor c, MixMode mode)
{
    Ink ink;
    for (int k = 0; k < 8; ++k) SetPhase(ink, k, c, mode);
    return ink;
}

Ink Ink::Hatch(TColor line, TColor gap, MixMode mode)
{
    Ink ink;
    SetPhase(ink, 0, line, mode);
    for (int k = 1; k < 8; ++k) SetPhase(ink, k, gap, mode);
    ink.uniform = false;
    return ink;
}

SpanWriter::SpanWriter(QImage& image, const Ink& ink)
    : ink_(ink), bits_(image.bits()), stride_(image.bytesPerLine()), width_(image.width()),
      height_(image.height())
{
}

void SpanWriter::Fill(std::int64_t y, std::int64_t x0, std::int64_t x1)
{
    if (y < 0 || y >= height_) return;
    x0 = std::max<std::int64_t>(x0, 0);
    x1 = std::min(x1, width_);
    if (x0 >= x1) return;
    auto* row = reinterpret_cast<std::uint32_t*>(bits_ + y * stride_);
    if (ink_.uniform) {
        const std::uint32_t a = ink_.a[0];
        const std::uint32_t x = ink_.x[0];
        if (a == 0) {
            std::fill(row + x0, row + x1, x);
        } else {
            for (std::int64_t i = x0; i < x1; ++i) row[i] = (row[i] & a) ^ x;
        }
        return;
    }
    int k = Mod8(x0 - y);
    for (std::int64_t i = x0; i < x1; ++i) {
        row[i] = (row[i] & ink_.a[k]) ^ ink_.x[k];
        k = (k + 1) & 7;
    }
}

void SpanWriter::FillRect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    y0 = std::max<std::int64_t>(y0, 0);
    y1 = std::min(y1, height_);
    for (std::int64_t y = y0; y < y1; ++y) Fill(y, x0, x1);
}

}  // namespace geoskop
