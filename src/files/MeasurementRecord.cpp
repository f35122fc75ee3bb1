#include "files/MeasurementRecord.h"

#include <bit>
#include <cmath>
#include <limits>

namespace geoskop {

static_assert(std::numeric_limits<double>::is_iec559, "records hold IEEE 754 doubles");

namespace {

void PutDouble(double v, std::uint8_t* out)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

double GetDouble(const std::uint8_t* in)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t{in[i]} << (8 * i);
    return std::bit_cast<double>(bits);
}

}  // namespace

bool MeasurementRecord::Finite() const
{
    return std::isfinite(q) && std::isfinite(kl);
}

bool MeasurementRecord::InUse() const
{
    return active != 0 && Finite();
}

void MeasurementRecord::EncodeTo(std::uint8_t* out) const
{
    PutDouble(q, out);
    PutDouble(kl, out + 8);
    out[16] = active;
    for (std::size_t i = 0; i < reserved.size(); ++i) out[17 + i] = reserved[i];
}

MeasurementRecord::Bytes MeasurementRecord::Encode() const
{
    Bytes b{};
    EncodeTo(b.data());
    return b;
}

MeasurementRecord MeasurementRecord::Decode(const std::uint8_t* bytes)
{
    MeasurementRecord r;
    r.q = GetDouble(bytes);
    r.kl = GetDouble(bytes + 8);
    r.active = bytes[16];
    for (std::size_t i = 0; i < r.reserved.size(); ++i) r.reserved[i] = bytes[17 + i];
    return r;
}

}  // namespace geoskop
