#pragma once
// The number reader behind every numeric field of the dialogs.
//
// Accepted: leading and trailing blanks, an optional sign, digits with an optional
// decimal point (the period, whatever the locale), an optional exponent. An empty or
// all-blank text is 0 and well-formed. Anything else is malformed: "12,5", "12.5x" and
// "-3a" are reported as such, so that no dialog draws an element from a number the user
// did not type. For a malformed text, value holds what the digits read before the fault
// would give as a whole number; callers refuse the field rather than use it.
#include <string_view>

namespace geoskop {

struct NumberReading {
    double value = 0;
    bool wellFormed = true;
};

NumberReading ReadNumber(std::string_view text);

}  // namespace geoskop
