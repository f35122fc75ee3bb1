#pragma once
// Measurement records as text, for the geoskop-tek companion: the program itself has no
// way to type records into a file.
//
// Import reads one record a line: dip direction, dip and optionally an in-use flag (0 or
// 1; 1 when absent). Fields are separated by a tab, a semicolon or a comma (looked for in
// that order on each line), may be padded with blanks and wrapped in double quotes, and
// use a period as the decimal separator; numbers follow the dialogs' rule (ReadDecimal:
// "1e-400" is 0, "1e999" is refused). The first non-blank line is a header when none of
// its fields is a number and one holds a letter. Blank lines are skipped. Every bad line
// is reported, its text shown with control characters escaped; a caller writes nothing
// unless there is none. Input that holds a NUL byte is no text at all (a measurement
// file given where the CSV belongs, a UTF-16 export): reading stops there.
//
// Export writes the header "dip_direction,dip,in_use" and one line per record with the
// shortest text that reads back as the same double, so an export imports back to the
// same values and flags (the reserved bytes are not carried).
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/MeasurementRecord.h"

namespace geoskop {

struct CsvLineError {
    std::size_t line = 0;  // 1-based
    std::string reason;
};

struct CsvImportOptions {
    // Dip directions outside 0-360 and dips outside 0-90 are bad lines unless this is off.
    bool checkRanges = true;
};

// The import as a stream: the text is fed in pieces of any size, split anywhere, and
// every record and every bad line is handed on as soon as its line is complete. Memory
// stays bounded whatever the input: a line longer than kMaxLineBytes is a bad line and
// is not held.
class MeasurementCsvReader {
public:
    static constexpr std::size_t kMaxLineBytes = 1 << 16;
    using RecordSink = std::function<void(const MeasurementRecord& record)>;
    using ErrorSink = std::function<void(const CsvLineError& error)>;

    MeasurementCsvReader(const CsvImportOptions& options, RecordSink onRecord, ErrorSink onError);

    // The next piece of the text. False once the input has turned out not to be text:
    // nothing more is read and NotText() says why.
    bool Feed(std::string_view piece);
    // The end of the text: the last line, if it had no line end.
    bool Finish();

    std::size_t Records() const { return records_; }
    std::size_t BadLines() const { return badLines_; }
    bool HadHeader() const { return hadHeader_; }
    const std::optional<std::string>& NotText() const { return notText_; }

private:
    void EndLine();

    CsvImportOptions options_;
    RecordSink onRecord_;
    ErrorSink onError_;
    void Append(std::string_view part);

    std::string line_;        // the line being read, without its line end
    bool lineTooLong_ = false;
    bool seenData_ = false;   // a non-blank line has been seen (the header chance is gone)
    bool hadHeader_ = false;
    std::size_t lineNumber_ = 0;
    std::size_t records_ = 0;
    std::size_t badLines_ = 0;
    std::optional<std::string> notText_;
};

struct CsvImport {
    std::vector<MeasurementRecord> records;  // active = 1 or the flag given, reserved zero
    std::vector<CsvLineError> errors;
    bool hadHeader = false;
    std::optional<std::string> notText;      // set: the input is not text, and was read no further
};

// The whole text at once, through MeasurementCsvReader.
CsvImport ParseMeasurementCsv(std::string_view text, const CsvImportOptions& options = {});

std::string MeasurementCsvHeader();  // with its line end
std::string MeasurementCsvLine(const MeasurementRecord& record);  // with its line end

}  // namespace geoskop
