#pragma once
// Shared helpers of the test programs.
#include <QImage>
#include <string>
#include <vector>

#include "raster/Canvas.h"

namespace geoskop::test {

// An ASCII picture of a part of a canvas: one character a pixel, rows joined by '\n'.
// Each pixel colour is looked up in legend (colour, character); colours not in the legend
// print as '?'. Compare it with an expected picture so that a failure shows a diff.
struct Legend {
    TColor color;
    char ch;
};
std::string Ascii(const Canvas& canvas, int x0, int y0, int width, int height,
                  const std::vector<Legend>& legend = {{clWhite, '.'}, {clBlack, '#'}});

// A fresh temporary directory for one test; removed when the program ends.
std::string TempDir();

}  // namespace geoskop::test
