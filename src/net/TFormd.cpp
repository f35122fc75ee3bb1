#include "net/TFormd.h"

#include "geometry/OrientationArithmetic.h"

namespace geoskop {

TFormd::TFormd(const BuildVariant& variant, Clipboard& clipboard) : clipboard_(clipboard), variant_(variant) {}

void TFormd::ProjectToNet(double q, double kl)
{
    const NetPoint p = geoskop::ProjectToNet(Net, q, kl);
    NetPointX = p.x;
    NetPointY = p.y;
}

void TFormd::NetPointOf(double q, double kl, double& x, double& y) const
{
    const NetPoint p = geoskop::ProjectToNet(Net, q, kl);
    x = p.x;
    y = p.y;
}

void TFormd::OrientationAtPoint(double x, double y, double& q, double& kl) const
{
    const Orientation o = geoskop::OrientationAtPoint(Net, x, y);
    q = o.q;
    kl = o.kl;
}

double TFormd::AnglesInCommonPlane(double q1, double kl1, double q2, double kl2)
{
    const CommonPlaneAngle r = geoskop::AnglesInCommonPlane(q1, kl1, q2, kl2, NetRadiusD());
    CommonPlaneQ = r.plane.q;
    CommonPlaneKl = r.plane.kl;
    return r.angle;
}

void TFormd::ResultantOfForces(double q1, double kl1, double F1, double q2, double kl2, double F2, double& q,
                               double& kl, double& F)
{
    const ForceResultant r =
        geoskop::ResultantOfForces(q1, kl1, F1, q2, kl2, F2, OpposedForces == 1, NetRadiusD());
    CommonPlaneQ = r.commonPlane.q;
    CommonPlaneKl = r.commonPlane.kl;
    PickedIndex = 1;
    q = r.line.q;
    kl = r.line.kl;
    F = r.F;
}

void TFormd::setpxl(std::int32_t x, std::int32_t y, Canvas& image1)
{
    image1.MoveTo(x, y);
    image1.SetPixel(x, y, image1.PenColor());
}

void TFormd::epoloi(double& q, double& kl, Canvas& image1)
{
    ProjectToNet(q, kl);
    image1.Ellipse(NetPointX - 2, NetPointY - 2, NetPointX + 2, NetPointY + 2);
}

void TFormd::Gpoloi(double& q, double& kl, Canvas& image1)
{
    const TColor saved = image1.PenColor();
    image1.SetPenColor(PoleColor);
    ProjectToNet(q, kl);
    const std::int32_t x = NetPointX;
    const std::int32_t y = NetPointY;
    image1.MoveTo(x - 8, y);
    image1.LineTo(x + 8, y);
    image1.MoveTo(x, y - 8);
    image1.LineTo(x, y + 8);
    setpxl(x, y, image1);
    image1.SetPenColor(saved);
}

}  // namespace geoskop
