#include "geometry/Round.h"

#include <cmath>

namespace geoskop {

std::int32_t Round(double x)
{
    if (std::isnan(x)) return -kRoundLimit;
    if (x >= kRoundLimit) return kRoundLimit;
    if (x <= -kRoundLimit) return -kRoundLimit;
    // The default floating-point environment rounds to nearest, ties to even.
    return static_cast<std::int32_t>(std::nearbyint(x));
}

}  // namespace geoskop
