#include "geometry/GreatCircle.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "geometry/Angles.h"
#include "geometry/OrientationArithmetic.h"
#include "geometry/Round.h"

namespace geoskop {

namespace {

// sin b and tan b of the tracing parameter depend on t alone, and the tracers step t by
// quarter degrees: a table of those values (computed with the very same expressions, so
// the points do not change by a bit) spares two thirds of the trigonometry of a circle.
struct ParameterTable {
    static constexpr int kSteps = 4 * 181;  // t = k / 4 for k = 0 .. 723
    double sinB[kSteps];
    double tanB[kSteps];
    ParameterTable()
    {
        for (int k = 0; k < kSteps; ++k) {
            const double b = Radians(k * 0.25);
            sinB[k] = std::sin(b);
            tanB[k] = TanOf(b);
        }
    }
};

const ParameterTable& Parameters()
{
    static const ParameterTable table;
    return table;
}

}  // namespace

GreatCirclePlane::GreatCirclePlane(double q, double kl)
{
    const double delta = Radians(kl);
    sinDelta = std::sin(delta);
    cosDelta = std::cos(delta);
    alpha = Radians(90 - q);
}

NetPoint GreatCirclePoint(const NetGeometry& net, const GreatCirclePlane& plane, double t)
{
    double sinB, tanB;
    const double steps = t * 4;
    if (steps >= 0 && steps < ParameterTable::kSteps && steps == static_cast<int>(steps)) {
        sinB = Parameters().sinB[static_cast<int>(steps)];
        tanB = Parameters().tanB[static_cast<int>(steps)];
    } else {
        const double b = Radians(t);
        sinB = std::sin(b);
        tanB = TanOf(b);
    }
    const double i = ArcSinSafe(sinB * plane.sinDelta);
    const double phi = std::atan(1 / (plane.cosDelta * tanB));
    const double r = std::sin((kPi / 2 - i) / 2) * std::sqrt(2.0) * net.NetRadius;
    return {Round(net.NetCentreX + r * std::cos(phi + plane.alpha)), Round(net.NetCentreY - r * std::sin(phi + plane.alpha))};
}

void TraceGreatCircle(const NetGeometry& net, double q, double kl, PlaneTraceBuffer& points)
{
    // Quarter degrees are exact, so the product gives the t of a sum of steps.
    const GreatCirclePlane plane(q, kl);
    for (int k = 0; k < kPlanePoints; ++k) points[k] = GreatCirclePoint(net, plane, 0.25 * (k + 1));
}

void TraceGreatCircles(const NetGeometry& net, std::span<const Orientation> planes,
                       std::vector<PlaneTraceBuffer>& points)
{
    points.resize(planes.size());
    const std::size_t n = planes.size();
    const unsigned cores = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    const std::size_t workers = n < 64 ? 1 : std::min<std::size_t>(cores, n / 32);
    auto trace = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) TraceGreatCircle(net, planes[i].q, planes[i].kl, points[i]);
    };
    if (workers <= 1) {
        trace(0, n);
        return;
    }
    std::vector<std::jthread> threads;
    for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(trace, n * w / workers, n * (w + 1) / workers);
    trace(0, n / workers);
}

}  // namespace geoskop
