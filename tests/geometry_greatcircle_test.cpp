// A whole traced great circle against its points one by one: TraceGreatCircle takes a
// shortcut through the geometry of the formula, and must land on the very pixels that
// GreatCirclePoint, the formula itself, gives at every t = 0.25, 0.5, ... 180.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/GreatCircle.h"
#include "geometry/Orientation.h"

using namespace geoskop;

namespace {

// How many points of the plane's circle differ, and the first of them.
std::string Mismatches(const NetGeometry& net, double q, double kl)
{
    PlaneTraceBuffer traced;
    TraceGreatCircle(net, q, kl, traced);
    const GreatCirclePlane plane(q, kl);
    int count = 0;
    std::string first;
    for (int k = 0; k < kPlanePoints; ++k) {
        const NetPoint want = GreatCirclePoint(net, plane, 0.25 * (k + 1));
        if (traced[k] == want) continue;
        if (count++ == 0) {
            first = "t = " + std::to_string(0.25 * (k + 1)) + ": (" + std::to_string(traced[k].x) + ", " +
                    std::to_string(traced[k].y) + ") instead of (" + std::to_string(want.x) + ", " +
                    std::to_string(want.y) + ")";
        }
    }
    if (count == 0) return {};
    return std::to_string(count) + " points differ, " + first;
}

}  // namespace

TEST(TraceGreatCircle, EveryPointIsTheFormulasPixel)
{
    // The two designed pictures, a small one and a large one.
    const NetGeometry nets[] = {NetGeometry::ForPicture(982, 545), NetGeometry::ForPicture(789, 647),
                                NetGeometry::ForPicture(120, 90), NetGeometry::ForPicture(4000, 3000)};
    std::vector<Orientation> planes;
    // The edges of the dip range and the axes, where the formula meets its singular
    // points (tan b infinite at t = 90, cos delta and sin b all but zero).
    for (const double q : {0.0, 90.0, 180.0, 270.0, 360.0, 45.0, 359.999, -0.0}) {
        for (const double kl : {0.0, 1e-12, 0.25, 45.0, 89.75, 89.9999999, 90.0}) planes.push_back({q, kl});
    }
    // Beyond the dip range and far out in dip direction: the formula itself draws these.
    for (const Orientation o : {Orientation{30, -1e-9}, {30, 90 + 1e-9}, {30, 120}, {30, -45}, {1e5, 30},
                                {1e5 + 1, 30}, {-1e7, 60}, {-400, 10}, {725.5, 80}}) {
        planes.push_back(o);
    }
    std::mt19937 random(20240613);
    std::uniform_real_distribution<double> q(0, 360), kl(0, 90);
    std::uniform_int_distribution<int> whole(0, 359), wholeDip(0, 90);
    for (int k = 0; k < 1500; ++k) planes.push_back({q(random), kl(random)});
    // Whole degrees, as measurements are mostly written.
    for (int k = 0; k < 300; ++k) {
        planes.push_back({static_cast<double>(whole(random)), static_cast<double>(wholeDip(random))});
    }
    for (const NetGeometry& net : nets) {
        for (const Orientation& p : planes) {
            EXPECT_EQ(Mismatches(net, p.q, p.kl), "")
                << "plane " << p.q << " / " << p.kl << ", radius " << net.NetRadius;
        }
    }
}
