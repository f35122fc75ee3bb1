#include "files/MeasurementCsv.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "text/Format.h"

namespace geoskop {

namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s)
{
    s = Trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = Trim(s.substr(1, s.size() - 2));
    return s;
}

std::vector<std::string_view> SplitFields(std::string_view line)
{
    char sep = ',';
    if (line.find('\t') != std::string_view::npos) sep = '\t';
    else if (line.find(';') != std::string_view::npos) sep = ';';
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(sep, start);
        fields.push_back(Unquote(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return fields;
}

enum class NumberProblem { None, NotANumber, OutOfRange, NotFinite };

NumberProblem ReadField(std::string_view field, double& value)
{
    // from_chars takes a minus but no plus; one plus and no more.
    if (field.size() > 1 && field.front() == '+' && field[1] != '-' && field[1] != '+') field.remove_prefix(1);
    const char* end = field.data() + field.size();
    const auto r = std::from_chars(field.data(), end, value, std::chars_format::general);
    if (r.ptr != end || field.empty()) return NumberProblem::NotANumber;
    if (r.ec == std::errc::result_out_of_range) return NumberProblem::OutOfRange;
    if (r.ec != std::errc{}) return NumberProblem::NotANumber;
    if (!std::isfinite(value)) return NumberProblem::NotFinite;
    return NumberProblem::None;
}

bool IsNumber(std::string_view field)
{
    double v;
    const NumberProblem p = ReadField(field, v);
    return p != NumberProblem::NotANumber;  // "nan" is a bad number, not a column title
}

bool HasLetter(std::string_view s)
{
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80) return true;
    }
    return false;
}

std::optional<std::string> CheckNumber(std::string_view field, const char* name, double& value)
{
    const std::string quoted = "\"" + std::string(field) + "\"";
    switch (ReadField(field, value)) {
    case NumberProblem::None:
        return std::nullopt;
    case NumberProblem::OutOfRange:
        return std::string(name) + " " + quoted + " is too large for a number";
    case NumberProblem::NotFinite:
        return std::string(name) + " " + quoted + " is not a finite number";
    case NumberProblem::NotANumber:
        break;
    }
    if (field.empty()) return std::string(name) + " is empty";
    std::string reason = std::string(name) + " " + quoted + " is not a number";
    if (field.find(',') != std::string_view::npos) reason += " (the decimal separator is a period)";
    return reason;
}

std::optional<std::string> ReadLine(std::string_view line, const CsvImportOptions& options, MeasurementRecord& record)
{
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() < 2 || fields.size() > 3) {
        return "expected 2 columns (dip direction, dip) or 3 (and an in-use flag), found " +
               std::to_string(fields.size());
    }
    record = MeasurementRecord{};
    if (auto e = CheckNumber(fields[0], "dip direction", record.q)) return e;
    if (auto e = CheckNumber(fields[1], "dip", record.kl)) return e;
    if (options.checkRanges) {
        if (record.q < 0 || record.q > 360) return "dip direction " + ShortestText(record.q) + " is outside 0-360";
        if (record.kl < 0 || record.kl > 90) return "dip " + ShortestText(record.kl) + " is outside 0-90";
    }
    if (fields.size() == 3) {
        if (fields[2] == "1") record.active = 1;
        else if (fields[2] == "0") record.active = 0;
        else return "in-use flag \"" + std::string(fields[2]) + "\" is not 0 or 1";
    }
    return std::nullopt;
}

}  // namespace

CsvImport ParseMeasurementCsv(std::string_view text, const CsvImportOptions& options)
{
    CsvImport result;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    bool first = true;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        if (Trim(line).empty()) continue;
        if (first) {
            first = false;
            const std::vector<std::string_view> fields = SplitFields(line);
            bool anyNumber = false;
            for (std::string_view f : fields) anyNumber = anyNumber || IsNumber(f);
            if (!anyNumber && HasLetter(line)) {
                result.hadHeader = true;
                continue;
            }
        }
        MeasurementRecord r;
        if (auto reason = ReadLine(line, options, r)) {
            result.errors.push_back({lineNumber, *reason});
        } else {
            result.records.push_back(r);
        }
    }
    return result;
}

std::string MeasurementCsvHeader()
{
    return "dip_direction,dip,in_use\n";
}

std::string MeasurementCsvLine(const MeasurementRecord& record)
{
    return ShortestText(record.q) + "," + ShortestText(record.kl) + "," + (record.InUse() ? "1" : "0") + "\n";
}

}  // namespace geoskop
