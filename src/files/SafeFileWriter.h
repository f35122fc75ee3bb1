#pragma once
// Replacing a file without ever destroying its old content.
//
// The bytes go to a temporary file in the target's folder (so the final rename stays on
// one file system); Commit flushes, syncs and closes it and only then renames it over
// the target. Any failure, or a writer dropped without Commit, removes the temporary
// file and leaves the target as it was. A target that does not exist yet is created
// with the usual permissions; one that exists keeps its permission bits. A symbolic
// link is followed, so the file it points to is the one replaced.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/FileError.h"

namespace geoskop {

class SafeFileWriter {
public:
    // Creates the temporary file at once; check Ok().
    explicit SafeFileWriter(std::string target);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool Ok() const { return !error_; }
    const std::optional<FileError>& Error() const { return error_; }
    const std::string& Target() const { return target_; }

    // Buffered; false once anything has failed.
    bool Write(const void* data, std::size_t size);
    // Everything written reaches the disk under the target's name, or nothing changes.
    bool Commit();
    // Gives up: the temporary file goes, the target stays as it was.
    void Discard();

private:
    bool Flush();
    void Fail(int err, const std::string& what);

    std::string target_;      // as given, for messages
    std::string finalPath_;   // the file actually replaced (a link resolved)
    std::string tempPath_;
    int fd_ = -1;
    bool committed_ = false;
    std::vector<std::uint8_t> buffer_;
    std::optional<FileError> error_;
};

}  // namespace geoskop
