#include "raster/Canvas.h"

// Placeholder until the raster engine lands: enough for the pixel helpers of the tests.
namespace geoskop {

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(0xFFFFFFFF);
}
int Canvas::Width() const { return image_.width(); }
int Canvas::Height() const { return image_.height(); }
TColor Canvas::Pixel(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return clInvalid;
    const QRgb p = image_.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace geoskop
