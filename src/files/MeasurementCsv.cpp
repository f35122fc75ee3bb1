#include "files/MeasurementCsv.h"

#include <cmath>
#include <cstring>

#include "text/Format.h"
#include "text/NumberReader.h"
#include "text/Printable.h"

namespace geoskop {

namespace {

// A field is shown in a message up to this many bytes.
constexpr std::size_t kShownFieldBytes = 64;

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

bool SpellsNonFinite(std::string_view field)
{
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) field.remove_prefix(1);
    std::string lower;
    for (char c : field) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower == "nan" || lower == "inf" || lower == "infinity";
}

enum class NumberProblem { None, NotANumber, OutOfRange, NotFinite };

NumberProblem ReadField(std::string_view field, double& value)
{
    const DecimalReading r = ReadDecimal(field);
    switch (r.status) {
    case DecimalStatus::Ok:
        value = r.value;
        return NumberProblem::None;
    case DecimalStatus::TooLarge:
        return NumberProblem::OutOfRange;
    case DecimalStatus::Malformed:
        break;
    }
    // Spelled out, these are numbers all the same, only not ones an angle can be.
    return SpellsNonFinite(field) ? NumberProblem::NotFinite : NumberProblem::NotANumber;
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

std::string Quoted(std::string_view field)
{
    return "\"" + PrintableText(field, kShownFieldBytes) + "\"";
}

std::optional<std::string> CheckNumber(std::string_view field, const char* name, double& value)
{
    switch (ReadField(field, value)) {
    case NumberProblem::None:
        return std::nullopt;
    case NumberProblem::OutOfRange:
        return std::string(name) + " " + Quoted(field) + " is too large for a number";
    case NumberProblem::NotFinite:
        return std::string(name) + " " + Quoted(field) + " is not a finite number";
    case NumberProblem::NotANumber:
        break;
    }
    if (field.empty()) return std::string(name) + " is empty";
    std::string reason = std::string(name) + " " + Quoted(field) + " is not a number";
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
        else return "in-use flag " + Quoted(fields[2]) + " is not 0 or 1";
    }
    return std::nullopt;
}

}  // namespace

MeasurementCsvReader::MeasurementCsvReader(const CsvImportOptions& options, RecordSink onRecord, ErrorSink onError)
    : options_(options), onRecord_(std::move(onRecord)), onError_(std::move(onError))
{
}

void MeasurementCsvReader::Append(std::string_view part)
{
    if (lineTooLong_) return;
    if (line_.size() + part.size() > kMaxLineBytes) {
        lineTooLong_ = true;
        std::string().swap(line_);
        return;
    }
    line_.append(part);
}

bool MeasurementCsvReader::Feed(std::string_view piece)
{
    if (notText_) return false;
    // memchr, not a loop of our own: an import of millions of lines spends its time here.
    if (const void* nul = std::memchr(piece.data(), '\0', piece.size())) {
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(nul) - piece.data());
        std::string_view before = piece.substr(0, at);
        // The lines before the NUL are read, and the NUL's own line is the one named.
        for (std::size_t nl; (nl = before.find('\n')) != std::string_view::npos; before.remove_prefix(nl + 1)) {
            Append(before.substr(0, nl));
            EndLine();
        }
        Append(before);
        // A spreadsheet's "Unicode text" is UTF-16, with a NUL beside every Latin letter.
        const bool utf16 = lineNumber_ == 0 && (line_.starts_with("\xFF\xFE") || line_.starts_with("\xFE\xFF"));
        notText_ = utf16 ? std::string("not a text file of one byte a character (UTF-16 text: save it as UTF-8 "
                                       "or as plain CSV)")
                         : "not a text file (a NUL byte on line " + std::to_string(lineNumber_ + 1) + ")";
        std::string().swap(line_);
        return false;
    }
    for (;;) {
        const void* nl = std::memchr(piece.data(), '\n', piece.size());
        if (!nl) break;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(nl) - piece.data());
        Append(piece.substr(0, at));
        EndLine();
        piece.remove_prefix(at + 1);
    }
    Append(piece);
    return true;
}

bool MeasurementCsvReader::Finish()
{
    if (notText_) return false;
    if (!line_.empty() || lineTooLong_) EndLine();
    return true;
}

void MeasurementCsvReader::EndLine()
{
    ++lineNumber_;
    std::string_view line = line_;
    if (lineNumber_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (lineTooLong_) {
        ++badLines_;
        onError_({lineNumber_, "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"});
        lineTooLong_ = false;
        seenData_ = true;
        return;
    }
    if (Trim(line).empty()) {
        line_.clear();
        return;
    }
    if (!seenData_) {
        seenData_ = true;
        const std::vector<std::string_view> fields = SplitFields(line);
        bool anyNumber = false;
        for (std::string_view f : fields) anyNumber = anyNumber || IsNumber(f);
        if (!anyNumber && HasLetter(line)) {
            hadHeader_ = true;
            line_.clear();
            return;
        }
    }
    MeasurementRecord r;
    if (auto reason = ReadLine(line, options_, r)) {
        ++badLines_;
        onError_({lineNumber_, *reason});
    } else {
        ++records_;
        onRecord_(r);
    }
    line_.clear();
}

CsvImport ParseMeasurementCsv(std::string_view text, const CsvImportOptions& options)
{
    CsvImport result;
    MeasurementCsvReader reader(
        options, [&](const MeasurementRecord& r) { result.records.push_back(r); },
        [&](const CsvLineError& e) { result.errors.push_back(e); });
    if (reader.Feed(text)) reader.Finish();
    result.hadHeader = reader.HadHeader();
    result.notText = reader.NotText();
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
