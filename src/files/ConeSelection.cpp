#include "files/ConeSelection.h"

#include <cmath>

#include "geometry/Angles.h"
#include "geometry/OrientationArithmetic.h"

namespace geoskop {

int ConeCatches(double axisQ, double axisKl, double halfAngle, double q, double kl, double netRadius)
{
    return ConeCatchesAtAngle(Degrees(AngleBetweenLines(axisQ, axisKl, q, kl, netRadius)), axisKl, halfAngle);
}

int ConeCatchesAtAngle(double angle, double axisKl, double halfAngle)
{
    int n = 0;
    if (angle <= halfAngle) ++n;
    if (halfAngle > axisKl && angle >= 180 - halfAngle) ++n;
    return n;
}

}  // namespace geoskop
