#include "stats/LineAngles.h"

#include <cmath>

#include "geometry/Angles.h"
#include "geometry/OrientationArithmetic.h"

namespace geoskop {

double AngleOfVectors(const Vector3& a, const Vector3& b)
{
    const double p = a.e * b.e + a.n * b.n + a.d * b.d;
    if (p == 0) return kPi / 2;
    const double la = std::sqrt(a.e * a.e + a.n * a.n + a.d * a.d);
    const double lb = std::sqrt(b.e * b.e + b.n * b.n + b.d * b.d);
    const double c = p / (la * lb);
    double angle;
    if (std::abs(c) < 1) {
        angle = ArcCosSafe(c);
    } else {
        angle = c >= 0 ? 0 : kPi;
    }
    if (angle < 0) angle += kPi;
    return angle;
}

int ConeCatchesOfVectors(const Vector3& axis, double axisKl, double halfAngle, const Vector3& v)
{
    const double a = Degrees(AngleOfVectors(axis, v));
    int n = 0;
    if (a <= halfAngle) ++n;
    if (halfAngle > axisKl && a >= 180 - halfAngle) ++n;
    return n;
}

}  // namespace geoskop
