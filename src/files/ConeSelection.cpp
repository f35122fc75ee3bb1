#include "files/ConeSelection.h"

#include <cmath>

#include "geometry/Angles.h"
#include "geometry/OrientationArithmetic.h"

namespace geoskop {

int ConeCatches(double axisQ, double axisKl, double halfAngle, double q, double kl, double netRadius)
{
    return ConeCatchesAtAngle(Degrees(AngleBetweenLines(axisQ, axisKl, q, kl, netRadius)), axisKl, halfAngle);
}

ConeWithAxis::ConeWithAxis(double axisQ, double axisKl, double halfAngle, double netRadius)
    : axisKl_(axisKl), halfAngle_(halfAngle), netRadius_(netRadius), axis_(DirectionVector(axisQ, axisKl, netRadius))
{
}

int ConeWithAxis::Catches(double q, double kl) const
{
    return Catches(DirectionVector(q, kl, netRadius_));
}

int ConeWithAxis::Catches(const Vector3& line) const
{
    return ConeCatchesAtAngle(Degrees(AngleOfVectors(axis_, line)), axisKl_, halfAngle_);
}

int ConeCatchesAtAngle(double angle, double axisKl, double halfAngle)
{
    int n = 0;
    if (angle <= halfAngle) ++n;
    if (halfAngle > axisKl && angle >= 180 - halfAngle) ++n;
    return n;
}

std::vector<std::size_t> ConeCatchList(std::span<const MeasurementRecord> records, double axisQ, double axisKl,
                                       double halfAngle, double netRadius)
{
    const ConeWithAxis cone(axisQ, axisKl, halfAngle, netRadius);
    std::vector<std::size_t> catches;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const MeasurementRecord& r = records[i];
        if (!r.InUse()) continue;
        for (int k = cone.Catches(r.q, r.kl); k > 0; --k) catches.push_back(i);
    }
    return catches;
}

std::vector<MeasurementRecord> ConeRecordsToSave(std::span<const MeasurementRecord> records,
                                                 std::span<const std::size_t> catches)
{
    std::vector<MeasurementRecord> out;
    if (records.empty()) return out;
    const MeasurementRecord::Reserved& reserved = records.back().reserved;
    out.reserve(catches.size());
    for (std::size_t i : catches) {
        MeasurementRecord r;
        r.q = records[i].q;
        r.kl = records[i].kl;
        r.active = 1;
        r.reserved = reserved;
        out.push_back(r);
    }
    return out;
}

}  // namespace geoskop
