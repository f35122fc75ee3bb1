#pragma once
// What went wrong with a measurement file, for the window's error report and for the
// command-line tool. Readers and writers never throw and never show anything themselves:
// they hand one of these back and the caller reports it.
#include <string>

namespace geoskop {

struct FileError {
    enum class Kind { Open, Read, Write };

    Kind kind = Kind::Open;
    std::string path;    // the file the user chose, never a temporary name
    std::string reason;  // the system's text ("No such file or directory") or our own

    // Greek, in the program's upper-case style, for the message box.
    std::string Message() const;
    // "PATH: cannot open: REASON", for the command line.
    std::string PlainMessage() const;

    // A FileError from errno as it stands.
    static FileError FromErrno(Kind kind, std::string path, int err);
};

}  // namespace geoskop
