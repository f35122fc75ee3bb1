#pragma once
// Measurement files for benchmarks: written once per run into a folder of their own and
// removed at the end of it.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "files/MeasurementRecord.h"
#include "files/MeasurementWriter.h"

namespace geoskop::bench {

using RecordMaker = std::function<std::vector<MeasurementRecord>(std::size_t n)>;

class BenchFiles {
public:
    BenchFiles()
    {
        char pattern[] = "/tmp/geoskop-bench-XXXXXX";
        if (const char* made = mkdtemp(pattern)) dir_ = made;
    }
    ~BenchFiles()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BenchFiles(const BenchFiles&) = delete;
    BenchFiles& operator=(const BenchFiles&) = delete;

    // The file of `n` records that `make` gives; `name` tells files of different makers
    // apart.
    const std::string& PathFor(const std::string& name, std::size_t n, const RecordMaker& make)
    {
        const std::string path = dir_ + "/" + name + "-" + std::to_string(n) + ".TEK";
        auto it = paths_.find(path);
        if (it == paths_.end()) {
            if (WriteMeasurementFile(path, make(n))) std::abort();
            it = paths_.emplace(path, path).first;
        }
        return it->second;
    }

private:
    std::string dir_;
    std::map<std::string, std::string> paths_;
};

inline BenchFiles& Files()
{
    static BenchFiles files;
    return files;
}

}  // namespace geoskop::bench
