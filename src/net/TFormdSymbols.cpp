// The slip-sense arrows of lineations and the pitch conversion.
#include <cmath>

#include "geometry/Angles.h"
#include "geometry/OrientationArithmetic.h"
#include "net/SymbolPoints.h"
#include "net/TFormd.h"

namespace geoskop {

namespace {
struct ArrowTemplate {
    Point tip, barb1, barb2;
};
// Outward arrows; the inward ones are their mirror images in x.
constexpr ArrowTemplate kLarge{{22, 0}, {12, -8}, {12, 8}};
constexpr ArrowTemplate kSmall{{11, 0}, {6, -5}, {6, 5}};
}  // namespace

void TFormd::Arrow(double Q, double KL, double gt, TColor COL, bool outward, Canvas& image1)
{
    const TColor saved = image1.PenColor();
    image1.SetPenColor(COL);
    ArrowTemplate t = gt == 0 ? kLarge : kSmall;
    if (!outward) {
        t.tip.x = -t.tip.x;
        t.barb1.x = -t.barb1.x;
        t.barb2.x = -t.barb2.x;
    }
    ProjectToNet(Q, KL);
    const Point origin{NetPointX, NetPointY};
    ProjectToNet(Q, outward ? KL - 10 : KL + 10);
    const Point towards{NetPointX, NetPointY};

    double alpha;
    if (origin.x == towards.x) {
        alpha = (Q >= 178 && Q <= 182) ? 90 : 270;
    } else {
        const double dy = static_cast<double>(origin.y) - towards.y;
        const double dx = static_cast<double>(origin.x) - towards.x;
        alpha = std::atan(dy / dx) * kDegPerRad;
        if (alpha == 0) {
            alpha = Q > 91 ? 180 : 0;
        } else if ((Q >= 180 && Q < 360) || Q < 0) {
            alpha += 180;
        }
    }

    Point p1 = PlaceSymbolPoint({0, 0}, alpha, origin);
    Point p2 = PlaceSymbolPoint(t.tip, alpha, origin);
    Point p3 = PlaceSymbolPoint(t.barb1, alpha, origin);
    Point p4 = PlaceSymbolPoint(t.barb2, alpha, origin);
    tojo(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, image1);
    image1.SetPenColor(saved);
}

void TFormd::DRAWARC(double& Q, double& KL, double& gt, TColor& COL, Canvas& image1)
{
    Arrow(Q, KL, gt, COL, true, image1);
}

void TFormd::ANDRAWARC(double& Q, double& KL, double& gt, TColor& COL, Canvas& image1)
{
    Arrow(Q, KL, gt, COL, false, image1);
}

void TFormd::ODRAWARC(double& Q, double& KL, TColor& COL, Canvas& image1)
{
    epoloi(Q, KL, image1);
    double small = 1.0;
    DRAWARC(Q, KL, small, COL, image1);
    ANDRAWARC(Q, KL, small, COL, image1);
}

void TFormd::tojo(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2, std::int32_t& x3,
                  std::int32_t& y3, std::int32_t& x4, std::int32_t& y4, Canvas& image1)
{
    line(x1, y1, x2, y2, image1);
    line(x2, y2, x3, y3, image1);
    line(x2, y2, x4, y4, image1);
}

void TFormd::line(std::int32_t& xo, std::int32_t& yo, std::int32_t& x, std::int32_t& y, Canvas& image1)
{
    image1.MoveTo(xo, yo);
    image1.LineTo(x, y);
}

void TFormd::pitch(double& q11, double& kl11, double& q22, double& hf, double& hkl)
{
    if (q22 == 0) q22 = 0.01;
    if (q22 < 0) q22 += 180;
    const double rad = kPi / 180;
    hkl = Degrees(ArcSinSafe(std::sin(q22 * rad) * std::sin(kl11 * rad)));
    if (std::abs(90 - q22) < 0.5) {
        hf = q11;
    } else {
        hf = Degrees(std::atan(1 / (std::cos(kl11 * rad) * TanOf(q22 * rad)))) + q11;
    }
}

}  // namespace geoskop
