#include "text/NumberReader.h"

#include <charconv>
#include <string>

namespace geoskop {

namespace {
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
}  // namespace

NumberReading ReadNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::size_t end = text.size();
    while (end > i && IsBlank(text[end - 1])) --end;
    if (i == end) return {0, true};

    const std::size_t start = i;
    if (text[i] == '+' || text[i] == '-') ++i;
    double digitsSoFar = 0;  // the whole-number reading of a malformed text
    std::size_t mantissaDigits = 0;
    auto takeDigits = [&] {
        std::size_t n = 0;
        while (i < end && IsDigit(text[i])) {
            digitsSoFar = digitsSoFar * 10 + (text[i] - '0');
            ++i;
            ++n;
        }
        return n;
    };
    mantissaDigits += takeDigits();
    if (i < end && text[i] == '.') {
        ++i;
        mantissaDigits += takeDigits();
    }
    bool ok = mantissaDigits > 0;
    if (ok && i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
        ok = takeDigits() > 0;
    }
    if (!ok || i != end) return {digitsSoFar, false};

    // from_chars is locale-independent; it takes no leading '+'.
    std::string_view number = text.substr(start, end - start);
    if (number.front() == '+') number.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number beyond the range of a double cannot be what the user meant either.
    if (result.ec != std::errc()) return {digitsSoFar, false};
    return {value, true};
}

}  // namespace geoskop
