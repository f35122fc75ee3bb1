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

NetPoint ProjectToNet(const NetGeometry& net, double q, double kl)
{
    const double a = Radians(90 - q);
    const double r = std::sqrt(2.0) * net.NetRadius * std::sin((90 - kl) * kPi / 360);
    return {Round(net.NetCentreX + r * std::cos(a)), Round(net.NetCentreY - r * std::sin(a))};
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
