// Any bytes as a measurement file, read back through the buffered reader the commands
// use, then listed, indexed and cone-tested as the listing and the cone selection do.
//
// The cone comes from the file itself (axis from the first record, half-angle from the
// second record's dip direction), so the fuzzer reaches every cone, NaN and infinities
// included, as well as two fixed ones.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "files/ConeSelection.h"
#include "files/EntryIndex.h"
#include "files/EntryText.h"
#include "files/ListingTable.h"
#include "files/MeasurementReader.h"

using namespace geoskop;
using geoskop::fuzz::Check;

namespace {

const std::string& ScratchFile()
{
    static const std::string path = [] {
        const char* base = std::getenv("TMPDIR");
        std::string dir = std::string(base && *base ? base : "/tmp") + "/geoskop-fuzz-XXXXXX";
        Check(::mkdtemp(dir.data()) != nullptr, "a scratch folder");
        return dir + "/input.TEK";
    }();
    return path;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Check(fd >= 0, "the scratch file opens");
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        Check(n > 0, "the scratch file is written");
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

void CheckCone(const std::vector<MeasurementRecord>& records, double axisQ, double axisKl, double half)
{
    constexpr double kNetRadius = 272;
    const std::vector<std::size_t> catches = ConeCatchList(records, axisQ, axisKl, half, kNetRadius);
    std::size_t expected = 0;
    for (const MeasurementRecord& r : records) {
        if (!r.InUse()) continue;
        const int n = ConeCatches(axisQ, axisKl, half, r.q, r.kl, kNetRadius);
        Check(n >= 0 && n <= 2, "a record is caught 0, 1 or 2 times");
        expected += static_cast<std::size_t>(n);
    }
    Check(catches.size() == expected, "the catch list holds every catch");
    for (std::size_t k = 0; k < catches.size(); ++k) {
        Check(catches[k] < records.size() && records[catches[k]].InUse(), "only records in use are caught");
        Check(k == 0 || catches[k] >= catches[k - 1], "catches come in file order");
    }
    const std::vector<MeasurementRecord> saved = ConeRecordsToSave(records, catches);
    Check(saved.size() == catches.size(), "every catch is saved");
    for (const MeasurementRecord& s : saved) {
        Check(s.active == 1 && s.reserved == records.back().reserved, "saved catches are in use with the last reserved bytes");
    }
    if (!catches.empty()) (void)EntryTexts(records, catches);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = ScratchFile();
    WriteFile(path, data, size);

    // Streamed, as plotting reads.
    MeasurementReader reader(path);
    Check(reader.IsOpen(), "the file opens");
    Check(reader.RecordCount() == size / 24 && reader.TrailingBytes() == size % 24, "count and fragment");
    std::size_t seen = 0;
    const auto error = ForEachRecord(reader, [&](const MeasurementRecord& r, std::size_t i, std::size_t n) {
        Check(i == seen && n == size / 24, "records come in order with the file's count");
        Check(std::memcmp(r.Encode().data(), data + 24 * i, 24) == 0, "a record is its bytes, every one kept");
        const int gauge = ProgressPercent(i + 1, n);
        Check(gauge >= 0 && gauge <= 100, "the gauge stays within 0-100");
        ++seen;
    });
    Check(!error && seen == size / 24, "every record is read");

    // Held, as the listing and the cone selection read.
    const ReadResult all = ReadAll(path);
    Check(all.opened && !all.error && all.records.size() == size / 24, "the whole file is read");
    const std::vector<MeasurementRecord>& records = all.records;

    const std::vector<std::string> entries = ListingEntries(records);
    std::size_t inUse = 0;
    for (const MeasurementRecord& r : records) inUse += r.InUse();
    Check(entries.size() == inUse, "one entry per record in use");

    const EntryIndex index(records);
    std::vector<std::string> texts;  // every record's entry text, "" for one that has none
    texts.reserve(records.size());
    for (const MeasurementRecord& r : records) texts.push_back(r.Finite() ? EntryText(r.q, r.kl) : std::string());
    for (std::size_t e = 0; e < entries.size() && e < 48; ++e) {
        const auto key = ParseEntryText(entries[e]);
        Check(key && EntryText(key->q, key->kl) == entries[e], "an entry text reads back");
        const auto matches = index.Matches(entries[e]);
        std::size_t expected = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (texts[i] == entries[e]) {
                Check(expected < matches.size() && matches[expected] == i, "matches are the records with the text, in file order");
                ++expected;
            }
        }
        Check(matches.size() == expected, "no record matched that lacks the text");
    }
    // Texts no record can have match nothing and harm nothing.
    const std::string_view asText(reinterpret_cast<const char*>(data), size < 40 ? size : 40);
    if (!ParseEntryText(asText)) Check(index.Matches(asText).empty(), "a text no record has matches nothing");
    if (entries.size() <= 16) {
        std::size_t total = 0;
        for (const std::string& e : entries) total += index.Matches(e).size();
        Check(MatchPlan(records, entries).size() == total, "the plan is every entry's matches");
    }

    // What the listing and the cone selection hold instead of the records: the entry
    // counts, and the chosen entries' reserved bytes, which must give exactly the records
    // the index matches, in the same order.
    EntryCounts counts;
    for (const MeasurementRecord& r : records) counts.Add(r);
    Check(counts.Total() == inUse, "the counts cover the records in use");
    std::size_t counted = 0;
    for (const auto& [text, n] : counts.Texts()) counted += n;
    Check(counted == inUse, "the counts add up");
    std::vector<std::string> chosen(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(entries.size(), 48)));
    chosen.push_back(std::string(asText));
    ChosenMatches matches(chosen);
    for (const MeasurementRecord& r : records) matches.Add(r);
    for (const std::string& text : chosen) {
        const auto byIndex = index.Matches(text);
        const ChosenMatches::Match kept = matches.Of(text);
        Check(kept.reserved.size() == byIndex.size(), "the kept records are the index's matches");
        for (std::size_t k = 0; k < byIndex.size(); ++k) {
            Check(kept.reserved[k] == records[byIndex[k]].reserved, "in file order, each with its reserved bytes");
            Check(EntryText(kept.key.q, kept.key.kl) == text, "the pair is the entry's");
        }
    }

    double axisQ = 0, axisKl = 60, half = 20;
    if (records.size() >= 2) axisQ = records[0].q, axisKl = records[0].kl, half = records[1].q;
    CheckCone(records, axisQ, axisKl, half);
    CheckCone(records, 0, 20, 100);
    return 0;
}
