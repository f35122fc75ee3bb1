#pragma once
// Angles between lines whose direction vectors are already at hand.
//
// The statistics compare one fixed line (the cone's axis, the centroid) with many
// records; working from vectors saves recomputing the fixed line's sines and cosines for
// every record. These do the same operations in the same order as AngleBetweenLines and
// ConeCatches, so they give the same doubles and the same catches (the statistics test
// holds them to that), and the vectors must come from DirectionVector with the net's
// radius.
#include "geometry/Orientation.h"

namespace geoskop {

// AngleBetweenLines of the lines of a and b: radians, 0 to pi.
double AngleOfVectors(const Vector3& a, const Vector3& b);

// ConeCatches of the line of v in the cone about axis: 0, 1 or 2.
int ConeCatchesOfVectors(const Vector3& axis, double axisKl, double halfAngle, const Vector3& v);

}  // namespace geoskop
