#include "geometry/NetProjection.h"

#include <cmath>

#include "geometry/Angles.h"
#include "geometry/Round.h"

namespace geoskop {

NetGeometry NetGeometry::ForPicture(std::int32_t width, std::int32_t height)
{
    NetGeometry g;
    g.NetCentreX = width / 2;
    g.NetCentreY = height / 2;
    g.NetRadius = Round(0.7 * g.NetCentreY);
    if (g.NetRadius < 1) g.NetRadius = 1;  // the inverse divides by it
    g.NetAspect = 1.0;
    return g;
}

namespace {

// Closer than this to a half pixel, a coordinate of the fast arithmetic is rounded the
// reference way.
constexpr double kTieMargin = 1.0 / 4096;
// Angles beyond this (radians) take the reference way: the reduction below is exact only
// for fewer than 2^20 quarter turns.
constexpr double kFastAngleLimit = 1e5;

// x rounded to a whole number, ties to even, for |x| < 2^51.
double NearestWhole(double x)
{
    constexpr double kShift = 6755399441055744.0;
    return (x + kShift) - kShift;
}

struct SineCosine {
    double sin, cos;
};

// sin x and cos x to within a few units in the last place for |x| <= kFastAngleLimit:
// x less the nearest number of quarter turns (pi / 2 in two parts, the first of 33 bits,
// so that its product with the number of turns is exact), then the Taylor series on
// [-pi/4, pi/4], whose first terms left out are below 5e-17. With wantCos false the
// cosine is not worked out (and left 0).
template <bool wantCos>
SineCosine FastSineCosine(double x)
{
    constexpr double kTwoOverPi = 0.63661977236758134308;
    constexpr double kQuarterHigh = 1.57079632673412561417e+00;
    constexpr double kQuarterLow = 6.07710050650619224932e-11;
    const double turns = NearestWhole(x * kTwoOverPi);
    const double r = (x - turns * kQuarterHigh) - turns * kQuarterLow;
    const double r2 = r * r;
    const auto sine = [&] {
        return r + r * r2 *
                       (-1.0 / 6 +
                        r2 * (1.0 / 120 +
                              r2 * (-1.0 / 5040 +
                                    r2 * (1.0 / 362880 +
                                          r2 * (-1.0 / 39916800 +
                                                r2 * (1.0 / 6227020800 + r2 * (-1.0 / 1307674368000)))))));
    };
    const auto cosine = [&] {
        return 1 + r2 * (-0.5 +
                         r2 * (1.0 / 24 +
                               r2 * (-1.0 / 720 +
                                     r2 * (1.0 / 40320 +
                                           r2 * (-1.0 / 3628800 +
                                                 r2 * (1.0 / 479001600 +
                                                       r2 * (-1.0 / 87178291200 + r2 * (1.0 / 20922789888000))))))));
    };
    const std::int64_t quadrant = static_cast<std::int64_t>(turns) & 3;
    if constexpr (!wantCos) {
        // Only the sine: the cosine's series stands in for it on odd quadrants.
        const double v = (quadrant & 1) ? cosine() : sine();
        return {quadrant >= 2 ? -v : v, 0};
    } else {
        const double s = sine();
        const double c = cosine();
        switch (quadrant) {
        case 0:
            return {s, c};
        case 1:
            return {c, -s};
        case 2:
            return {-s, -c};
        default:
            return {-c, s};
        }
    }
}

NetPoint ProjectByFormula(const NetGeometry& net, double a, double half)
{
    const double r = std::sqrt(2.0) * net.NetRadius * std::sin(half);
    return {Round(net.NetCentreX + r * std::cos(a)), Round(net.NetCentreY - r * std::sin(a))};
}

}  // namespace

NetPoint ProjectToNet(const NetGeometry& net, double q, double kl)
{
    const double a = Radians(90 - q);
    const double half = (90 - kl) * kPi / 360;
    // The formula's pixel, with a sine and cosine of our own: they differ from the
    // library's by a few units in the last place, some 1e-13 of a pixel, so only a
    // coordinate that close to a half pixel (or out of range) could round otherwise, and
    // those go the formula's way.
    if (!(std::abs(a) <= kFastAngleLimit && std::abs(half) <= kFastAngleLimit)) return ProjectByFormula(net, a, half);
    const SineCosine turn = FastSineCosine<true>(a);
    const double r = std::sqrt(2.0) * net.NetRadius * FastSineCosine<false>(half).sin;
    const double x = net.NetCentreX + r * turn.cos;
    const double y = net.NetCentreY - r * turn.sin;
    const double rx = NearestWhole(x);
    const double ry = NearestWhole(y);
    if (std::abs(x - rx) > 0.5 - kTieMargin || std::abs(y - ry) > 0.5 - kTieMargin || !(std::abs(rx) < kRoundLimit) ||
        !(std::abs(ry) < kRoundLimit)) {
        return ProjectByFormula(net, a, half);
    }
    return {static_cast<std::int32_t>(rx), static_cast<std::int32_t>(ry)};
}

Orientation OrientationAtPoint(const NetGeometry& net, double x, double y)
{
    const double dx = x - static_cast<double>(net.NetCentreX);
    const double dy = y - static_cast<double>(net.NetCentreY);
    const double v = dy / net.NetAspect;

    double theta = 0;
    if (dy < 0 && dx > 0) theta = kPi / 2 - std::atan(std::abs(v) / dx);
    if (dy < 0 && dx < 0) theta = 3 * kPi / 2 - std::atan(std::abs(v) / dx);
    if (dy > 0 && dx < 0) theta = 3 * kPi / 2 - std::atan(std::abs(v) / std::abs(dx));
    if (dy > 0 && dx > 0) theta = kPi / 2 + std::atan(v / dx);
    if (dx == 0 && dy <= 0) theta = 0;
    if (dx == 0 && dy > 0) theta = kPi;
    if (dy == 0 && dx >= 0) theta = kPi / 2;
    if (dy == 0 && dx < 0) theta = 3 * kPi / 2;

    Orientation o;
    o.q = theta / kPi * 180;
    const double d = std::sqrt(dx * dx + dy * dy / (net.NetAspect * net.NetAspect));
    const double s = d / (std::sqrt(2.0) * net.NetRadius);
    double e = 1 - s * s;
    if (e < 1e-10) e = 1e-10;
    o.kl = ((kPi - 4 * std::atan(s / std::sqrt(e))) / 2) / kPi * 180;
    return o;
}

}  // namespace geoskop
