#include "files/EntryIndex.h"

#include <algorithm>
#include <utility>

#include "files/EntryText.h"

namespace geoskop {

namespace {

std::uint64_t KeyOf(EntryKey k)
{
    // Biased so that the unsigned order of keys is the order of the pairs; only equality
    // is used, but a readable order helps when debugging.
    const auto a = static_cast<std::uint32_t>(static_cast<std::int64_t>(k.q) + (std::int64_t{1} << 31));
    const auto b = static_cast<std::uint32_t>(static_cast<std::int64_t>(k.kl) + (std::int64_t{1} << 31));
    return (std::uint64_t{a} << 32) | b;
}

}  // namespace

EntryIndex::EntryIndex(std::span<const MeasurementRecord> records)
{
    std::vector<std::pair<std::uint64_t, std::size_t>> pairs;
    pairs.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const MeasurementRecord& r = records[i];
        if (r.Finite()) pairs.emplace_back(KeyOf(EntryKeyOf(r.q, r.kl)), i);
    }
    // Pairs compare key first, then record number: file order within one key.
    std::sort(pairs.begin(), pairs.end());
    keys_.reserve(pairs.size());
    indices_.reserve(pairs.size());
    for (const auto& [key, index] : pairs) {
        keys_.push_back(key);
        indices_.push_back(index);
    }
}

std::span<const std::size_t> EntryIndex::Matches(std::string_view entry) const
{
    const std::optional<EntryKey> key = ParseEntryText(entry);
    if (!key) return {};
    const auto [lo, hi] = std::equal_range(keys_.begin(), keys_.end(), KeyOf(*key));
    const auto first = static_cast<std::size_t>(lo - keys_.begin());
    return std::span<const std::size_t>(indices_).subspan(first, static_cast<std::size_t>(hi - lo));
}

std::vector<std::size_t> MatchPlan(std::span<const MeasurementRecord> records, std::span<const std::string> chosen)
{
    const EntryIndex index(records);
    std::vector<std::size_t> plan;
    for (const std::string& entry : chosen) {
        const auto matches = index.Matches(entry);
        plan.insert(plan.end(), matches.begin(), matches.end());
    }
    return plan;
}

std::vector<std::string> ListingEntries(std::span<const MeasurementRecord> records)
{
    std::vector<std::string> entries;
    entries.reserve(records.size());
    for (const MeasurementRecord& r : records) {
        if (r.InUse()) entries.push_back(EntryText(r.q, r.kl));
    }
    return entries;
}

std::vector<std::string> EntryTexts(std::span<const MeasurementRecord> records, std::span<const std::size_t> indices)
{
    std::vector<std::string> entries;
    entries.reserve(indices.size());
    for (std::size_t i : indices) entries.push_back(EntryText(records[i].q, records[i].kl));
    return entries;
}

MeasurementRecord ListedRecordToSave(const MeasurementRecord& source)
{
    const EntryKey k = EntryKeyOf(source.q, source.kl);
    MeasurementRecord r;
    r.q = k.q;
    r.kl = k.kl;
    r.active = 1;
    r.reserved = source.reserved;
    return r;
}

}  // namespace geoskop
