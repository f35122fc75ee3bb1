#include "files/FileError.h"

#include <system_error>

namespace geoskop {

std::string FileError::Message() const
{
    switch (kind) {
    case Kind::Open:
        return "ΤΟ ΑΡΧΕΙΟ ΔΕΝ ΑΝΟΙΓΕΙ :\n" + path + "\n" + reason;
    case Kind::Read:
        return "ΣΦΑΛΜΑ ΑΝΑΓΝΩΣΗΣ ΤΟΥ ΑΡΧΕΙΟΥ :\n" + path + "\n" + reason;
    case Kind::Write:
        return "ΣΦΑΛΜΑ ΕΓΓΡΑΦΗΣ ΤΟΥ ΑΡΧΕΙΟΥ :\n" + path + "\n" + reason + "\nΤΟ ΑΡΧΕΙΟ ΔΕΝ ΑΛΛΑΞΕ .";
    }
    return reason;
}

std::string FileError::PlainMessage() const
{
    const char* what = kind == Kind::Open ? "cannot open" : kind == Kind::Read ? "read error" : "cannot write";
    return path + ": " + what + ": " + reason;
}

FileError FileError::FromErrno(Kind kind, std::string path, int err)
{
    return FileError{kind, std::move(path), std::generic_category().message(err)};
}

}  // namespace geoskop
