#pragma once
// Measurement records as text, for the geoskop-tek companion: the program itself has no
// way to type records into a file.
//
// Import reads one record a line: dip direction, dip and optionally an in-use flag (0 or
// 1; 1 when absent). Fields are separated by a tab, a semicolon or a comma (looked for in
// that order on each line), may be padded with blanks and wrapped in double quotes, and
// use a period as the decimal separator. The first non-blank line is a header when none
// of its fields is a number and one holds a letter. Blank lines are skipped. Every bad
// line is reported; a caller writes nothing unless there is none.
//
// Export writes the header "dip_direction,dip,in_use" and one line per record with the
// shortest text that reads back as the same double, so an export imports back to the
// same values and flags (the reserved bytes are not carried).
#include <cstddef>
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

struct CsvImport {
    std::vector<MeasurementRecord> records;  // active = 1 or the flag given, reserved zero
    std::vector<CsvLineError> errors;
    bool hadHeader = false;
};

CsvImport ParseMeasurementCsv(std::string_view text, const CsvImportOptions& options = {});

std::string MeasurementCsvHeader();  // with its line end
std::string MeasurementCsvLine(const MeasurementRecord& record);  // with its line end

}  // namespace geoskop
