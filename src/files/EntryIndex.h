#pragma once
// Matching chosen entry texts back to the records of a file, from one reading.
//
// Re-plotting a choice means: for each chosen entry, in list order, every record of the
// file whose entry text equals it, in file order, in use or not; an entry chosen twice
// gives its records twice. Done literally that is one pass over the file per entry.
// EntryIndex gives the same sequence from the records read once: it sorts the record
// numbers by their rounded pair and looks each entry up.
//
// Records with a non-finite angle have no entry text and are never matched.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/MeasurementRecord.h"

namespace geoskop {

class EntryIndex {
public:
    explicit EntryIndex(std::span<const MeasurementRecord> records);

    // Numbers of the records whose entry text is `entry`, in file order; empty when none.
    std::span<const std::size_t> Matches(std::string_view entry) const;

private:
    std::vector<std::uint64_t> keys_;     // sorted; the rounded pair of indices_[i]
    std::vector<std::size_t> indices_;    // record numbers, ascending within one key
};

// The whole drawing order for a list of chosen entries, flattened: the record numbers in
// the order the per-entry passes would visit them. Its length is the sum of the
// matches; a choice of many copies of one frequent entry grows as their product, so a
// command that draws should walk EntryIndex::Matches entry by entry instead.
std::vector<std::size_t> MatchPlan(std::span<const MeasurementRecord> records, std::span<const std::string> chosen);

// The source list of the listing: the entry text of every record in use, in file order.
std::vector<std::string> ListingEntries(std::span<const MeasurementRecord> records);
// The entry texts of the given records, in the given order (the cone's catches).
std::vector<std::string> EntryTexts(std::span<const MeasurementRecord> records, std::span<const std::size_t> indices);

// What the listing saves for a matched record: its rounded values, in use, with its own
// reserved bytes.
MeasurementRecord ListedRecordToSave(const MeasurementRecord& source);

}  // namespace geoskop
