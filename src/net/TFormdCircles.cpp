// Great circles, small circles and pixel circles, traced point by point.
#include <algorithm>
#include <cmath>
#include <thread>

#include "geometry/OrientationArithmetic.h"
#include "geometry/Round.h"
#include "net/TFormd.h"

namespace geoskop {

namespace {
constexpr double kPi = M_PI;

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
            const double b = (k * 0.25) * kPi / 180;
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

TFormd::PlaneTrace::PlaneTrace(double q, double kl)
{
    const double delta = kl * kPi / 180;
    sinDelta = std::sin(delta);
    cosDelta = std::cos(delta);
    alpha = (90 - q) * kPi / 180;
}

NetPoint TFormd::GreatCirclePointOf(const PlaneTrace& plane, double t) const
{
    double sinB, tanB;
    const double steps = t * 4;
    if (steps >= 0 && steps < ParameterTable::kSteps && steps == static_cast<int>(steps)) {
        sinB = Parameters().sinB[static_cast<int>(steps)];
        tanB = Parameters().tanB[static_cast<int>(steps)];
    } else {
        const double b = t * kPi / 180;
        sinB = std::sin(b);
        tanB = TanOf(b);
    }
    const double i = ArcSinSafe(sinB * plane.sinDelta);
    const double phi = std::atan(1 / (plane.cosDelta * tanB));
    const double r = std::sin((kPi / 2 - i) / 2) * std::sqrt(2.0) * Net.NetRadius;
    return {Round(Net.NetCentreX + r * std::cos(phi + plane.alpha)), Round(Net.NetCentreY - r * std::sin(phi + plane.alpha))};
}

void TFormd::GreatCirclePoint(const PlaneTrace& plane, double t)
{
    const NetPoint p = GreatCirclePointOf(plane, t);
    NetPointX = p.x;
    NetPointY = p.y;
}

void TFormd::TraceGreatCircle(double q, double kl, PlaneTraceBuffer& points) const
{
    // t = 0.25, 0.5, ... 180: quarter degrees are exact, so the sum of steps and the
    // product give the same t.
    const PlaneTrace plane(q, kl);
    for (int k = 0; k < kPlanePoints; ++k) points[k] = GreatCirclePointOf(plane, 0.25 * (k + 1));
}

void TFormd::DrawTracedPlane(double& q, double& kl, const PlaneTraceBuffer& points, Canvas& image1)
{
    const TColor saved = image1.PenColor();
    image1.MoveTo(points[0].x, points[0].y);
    image1.SetPenWidth(1);
    image1.SetPenColor(PlaneColor);
    for (int k = 1; k < kPlanePoints; ++k) image1.LineTo(points[k].x, points[k].y);
    NetPointX = points[kPlanePoints - 1].x;
    NetPointY = points[kPlanePoints - 1].y;
    RunningAngle = 180;
    epoloi(q, kl, image1);
    image1.SetPenColor(saved);
}

void TFormd::dpm(double& q, double& kl, Canvas& image1)
{
    PlaneTraceBuffer points;
    TraceGreatCircle(q, kl, points);
    DrawTracedPlane(q, kl, points, image1);
}

void TFormd::TraceGreatCircles(std::span<const Orientation> planes, std::vector<PlaneTraceBuffer>& points) const
{
    points.resize(planes.size());
    const std::size_t n = planes.size();
    const unsigned cores = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    const std::size_t workers = n < 64 ? 1 : std::min<std::size_t>(cores, n / 32);
    auto trace = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) TraceGreatCircle(planes[i].q, planes[i].kl, points[i]);
    };
    if (workers <= 1) {
        trace(0, n);
        return;
    }
    std::vector<std::jthread> threads;
    for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(trace, n * w / workers, n * (w + 1) / workers);
    trace(0, n / workers);
}

void TFormd::dpmARX(double& q, double& kl, Canvas& image1)
{
    epoloi(q, kl, image1);
    const PlaneTrace plane(q, kl);
    for (RunningAngle = 0.25; RunningAngle <= 180.5; RunningAngle += 0.25) {
        GreatCirclePoint(plane, RunningAngle);
        setpxl(NetPointX, NetPointY, image1);
    }
}

void TFormd::dpfast(double& q, double& kl, double& a, Canvas& image1)
{
    (void)a;
    const PlaneTrace plane(q, kl);
    RunningAngle = 4;
    GreatCirclePoint(plane, RunningAngle);
    image1.MoveTo(NetPointX, NetPointY);
    for (int k = 0; k < 45; ++k) {
        RunningAngle = 4.0 * (k + 1);
        GreatCirclePoint(plane, RunningAngle);
        image1.LineTo(NetPointX, NetPointY);
    }
}

void TFormd::dpex(double& qe, double& kle, double& q1e, double& kl1e, Canvas& image1)
{
    const Orientation plane = PlaneThroughLines(qe, kle, q1e, kl1e, NetRadiusD());
    double strike = plane.q - 90;
    if (strike < 0) strike += 360;
    const double f = AngleBetweenLines(strike, 0, qe, kle, NetRadiusD()) * 180 / kPi;
    const double g = AngleBetweenLines(strike, 0, q1e, kl1e, NetRadiusD()) * 180 / kPi;
    const double lo = f < g ? f : g;
    const double hi = f < g ? g : f;
    const PlaneTrace trace(plane.q, plane.kl);
    RunningAngle = Round(lo);
    RunningAngle += 0.25;
    GreatCirclePoint(trace, RunningAngle);
    image1.MoveTo(NetPointX, NetPointY);
    image1.SetPenWidth(1);
    // The arc never spans more than 180 degrees; the bound keeps a NaN from looping.
    for (int k = 0; RunningAngle < hi && k < 2000; ++k) {
        RunningAngle += 0.25;
        GreatCirclePoint(trace, RunningAngle);
        image1.LineTo(NetPointX, NetPointY);
    }
}

void TFormd::cdc(double& pa, double& u, double& gtf, Canvas& image1)
{
    const double axisTrend = pa;
    const double s = Net.NetRadius / std::sqrt(2.0);
    const double h = s * std::sin(gtf * kPi / 180);
    const double c = s * std::cos(gtf * kPi / 180);
    const double plunge = u * kPi / 180;
    double w = u == 90 ? 0 : -0.5;
    bool lower = true;  // the previous point was drawn in the lower hemisphere
    for (int k = 1; k <= 721; ++k) {
        w += 0.5;
        const double omega = w * kPi / 180;
        const double A = h * std::cos(omega);
        const double B = h * std::sin(omega);
        const Orientation o = OrientationOfVector(A, c * std::cos(plunge) - B * std::sin(plunge),
                                                  c * std::sin(plunge) + B * std::cos(plunge));
        double T = o.q + axisTrend;
        double P = o.kl;
        if (P >= 0) {
            ProjectToNet(T, P);
            if (!lower) image1.MoveTo(NetPointX, NetPointY);
            lower = true;
            if (k == 1) {
                image1.MoveTo(NetPointX, NetPointY);
            } else {
                image1.LineTo(NetPointX, NetPointY);
            }
        } else {
            if (lower && k > 1) {
                // The stroke leaving the lower hemisphere runs just past the rim.
                ProjectToNet(T, P);
                image1.LineTo(NetPointX, NetPointY);
            }
            if (T > 360) T -= 360;
            if (T < 0) T += 360;
            T += 180;
            if (T > 360) T -= 360;
            P = -P;
            ProjectToNet(T, P);
            if (lower) image1.MoveTo(NetPointX, NetPointY);
            lower = false;
            image1.LineTo(NetPointX, NetPointY);
        }
    }
    pa = axisTrend;
}

void TFormd::ccircle(std::int32_t& Px, std::int32_t& Py, std::int32_t& GT, std::int32_t& col, Canvas& image1)
{
    (void)col;
    circle(Px, Py, GT, image1);
}

void TFormd::circle(std::int32_t& Px, std::int32_t& Py, std::int32_t& GT, Canvas& image1)
{
    for (int k = 0; k < 720; ++k) {
        RunningAngle += 0.5;
        const double omega = RunningAngle * kPi / 180;
        const double x = Px + std::cos(omega) * GT;
        const double y = Py + std::sin(omega) * GT;
        const double dx = x - Net.NetCentreX;
        const double dy = y - Net.NetCentreY;
        if (Net.NetRadius > std::sqrt(dx * dx + dy * dy)) setpxl(Round(x), Round(y), image1);
    }
}

void TFormd::liner(double& xo, double& yo, double& x, double& y, Canvas& image1)
{
    image1.MoveTo(Round(xo), Round(yo));
    image1.LineTo(Round(x), Round(y));
}

}  // namespace geoskop
