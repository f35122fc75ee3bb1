// geoskop-tek: makes, lists and describes measurement files (*.TEK) from the command line.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "files/MeasurementCsv.h"
#include "files/MeasurementReader.h"
#include "files/MeasurementSummary.h"
#include "files/MeasurementWriter.h"
#include "files/SafeFileWriter.h"

namespace {

using namespace geoskop;

constexpr int kFailed = 1;
constexpr int kUsage = 2;

const char kUsageText[] =
    "usage: geoskop-tek import [--any-range] [--columns dipdir,dip|dip,dipdir] [--strike-rhr]\n"
    "                          [--select A,B[,FLAG]] IN.csv OUT.TEK\n"
    "       geoskop-tek export IN.TEK [OUT.csv]\n"
    "       geoskop-tek info IN.TEK\n"
    "       geoskop-tek --help | --version\n"
    "\n"
    "import  reads dip direction and dip, one record a line (comma, semicolon or tab\n"
    "        separated, a period as decimal separator, or a comma where the separator is\n"
    "        a semicolon or a tab; an optional header line and an optional third column\n"
    "        0/1 for the in-use flag) and writes them as OUT.TEK. A header that names its\n"
    "        columns (dip direction, dipdir, azimuth, strike, dip, in_use ...) says which\n"
    "        is which; other columns are then ignored. The summary says what was done.\n"
    "        Every bad line is reported as IN.csv:LINE: reason; then nothing is written.\n"
    "        --any-range      accepts dip directions outside 0-360 and dips outside 0-90\n"
    "        --columns ORDER  dipdir,dip or dip,dipdir (strike,dip: strikes): the order of\n"
    "                         the two values; the header's names are then not read\n"
    "        --strike-rhr     the azimuth is a strike by the right-hand rule: dip\n"
    "                         direction = strike + 90\n"
    "        --select A,B     read the values from columns A and B (1-based, in the\n"
    "                         --columns order; a third number is the in-use flag's\n"
    "                         column) and ignore the others\n"
    "export  writes every record as dip_direction,dip,in_use, to OUT.csv or stdout.\n"
    "info    counts records, records in use and trailing bytes, and gives the ranges of\n"
    "        dip direction and dip over the finite values and the number of non-finite ones.\n";

int Usage(const std::string& problem)
{
    std::cerr << "geoskop-tek: " << problem << "\n" << kUsageText;
    return kUsage;
}

bool ReadText(const std::string& path, std::string& text)
{
    // POSIX calls rather than a stream: a stream opens a folder without complaint and
    // then reads it as empty.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::cerr << path << ": cannot open: " << std::generic_category().message(errno) << "\n";
        return false;
    }
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::cerr << path << ": read error: " << std::generic_category().message(errno) << "\n";
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// "3,4" or "3,4,5": 1-based column numbers, none repeated.
bool ParseSelect(const std::string& text, std::vector<int>& columns)
{
    columns.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        if (part.empty() || part.size() > 4 || part.find_first_not_of("0123456789") != std::string::npos) return false;
        const int c = std::stoi(part);
        if (c < 1 || std::find(columns.begin(), columns.end(), c) != columns.end()) return false;
        columns.push_back(c);
        start = comma + 1;
    }
    return columns.size() == 2 || columns.size() == 3;
}

int Import(const std::vector<std::string>& args)
{
    CsvImportOptions options;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::string value;
        const bool takesValue = a == "--columns" || a == "--select" || a.starts_with("--columns=") ||
                                a.starts_with("--select=");
        if (takesValue) {
            if (const std::size_t eq = a.find('='); eq != std::string::npos) {
                value = a.substr(eq + 1);
                a = a.substr(0, eq);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return Usage(a + " needs a value");
            }
        }
        if (a == "--any-range") {
            options.checkRanges = false;
        } else if (a == "--strike-rhr") {
            options.strikeRhr = true;
        } else if (a == "--columns") {
            bool strike = false;
            options.columns = ParseColumnOrder(value, strike);
            if (options.columns == CsvColumnOrder::Unset) {
                return Usage("--columns takes dipdir,dip or dip,dipdir (or strike,dip), not \"" + value + "\"");
            }
            options.strikeRhr = options.strikeRhr || strike;
        } else if (a == "--select") {
            if (!ParseSelect(value, options.select)) {
                return Usage("--select takes two or three different column numbers from 1, such as 3,4, not \"" +
                             value + "\"");
            }
        } else if (a.starts_with("--")) {
            return Usage("unknown option " + a);
        } else {
            paths.push_back(a);
        }
    }
    if (paths.size() != 2) return Usage("import needs IN.csv and OUT.TEK");
    const std::string& in = paths[0];
    const std::string& out = paths[1];

    std::string text;
    if (!ReadText(in, text)) return kFailed;
    const CsvImport parsed = ParseMeasurementCsv(text, options);
    if (!parsed.errors.empty()) {
        for (const CsvLineError& e : parsed.errors) std::cerr << in << ":" << e.line << ": " << e.reason << "\n";
        std::cerr << in << ": " << parsed.errors.size() << (parsed.errors.size() == 1 ? " bad line" : " bad lines")
                  << ", nothing written\n";
        return kFailed;
    }
    if (auto error = WriteMeasurementFile(out, parsed.records)) {
        std::cerr << error->PlainMessage() << "\n";
        return kFailed;
    }
    std::cout << out << ": " << parsed.records.size() << (parsed.records.size() == 1 ? " record" : " records")
              << " written\n";
    for (const std::string& line : CsvImportSummary(parsed)) std::cout << "  " << line << "\n";
    return 0;
}

// export and info take no options; a name that looks like one is a mistake, not a file.
std::optional<int> RefuseOptions(const std::vector<std::string>& args)
{
    for (const std::string& a : args) {
        if (a.starts_with("--")) return Usage("unknown option " + a);
    }
    return std::nullopt;
}

int Export(const std::vector<std::string>& args)
{
    if (auto refused = RefuseOptions(args)) return *refused;
    if (args.empty() || args.size() > 2) return Usage("export needs IN.TEK and at most one OUT.csv");
    const ReadResult read = ReadAll(args[0]);
    if (read.error && !read.opened) {
        std::cerr << read.error->PlainMessage() << "\n";
        return kFailed;
    }
    std::string text = MeasurementCsvHeader();
    for (const MeasurementRecord& r : read.records) text += MeasurementCsvLine(r);

    if (args.size() == 2) {
        // A file that could not be read to its end gives no output file at all.
        if (read.error) {
            std::cerr << read.error->PlainMessage() << "\n" << args[1] << ": nothing written\n";
            return kFailed;
        }
        SafeFileWriter out(args[1]);
        if (out.Write(text.data(), text.size())) out.Commit();
        if (out.Error()) {
            std::cerr << out.Error()->PlainMessage() << "\n";
            return kFailed;
        }
        return 0;
    }
    std::cout << text << std::flush;
    if (read.error) {
        std::cerr << read.error->PlainMessage() << "\n";
        return kFailed;
    }
    return std::cout ? 0 : kFailed;
}

int Info(const std::vector<std::string>& args)
{
    if (auto refused = RefuseOptions(args)) return *refused;
    if (args.size() != 1) return Usage("info needs IN.TEK");
    const ReadResult read = ReadAll(args[0]);
    if (read.error) {
        std::cerr << read.error->PlainMessage() << "\n";
        return kFailed;
    }
    std::cout << "file: " << args[0] << "\n" << SummaryText(Summarize(read.records, read.trailingBytes)) << std::flush;
    return std::cout ? 0 : kFailed;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return Usage("no command given");
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help" || (i == 1 && a == "help")) {
            std::cout << kUsageText;
            return 0;
        }
        if (a == "--version") {
            std::cout << "geoskop-tek " << GEOSKOP_VERSION << "\n";
            return 0;
        }
    }
    if (command == "import") return Import(args);
    if (command == "export") return Export(args);
    if (command == "info") return Info(args);
    return Usage("unknown command " + command);
}
