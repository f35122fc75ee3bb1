#pragma once
// Shared helpers of every test program.
#include <string>

namespace geoskop::test {

// A fresh temporary directory for one test; removed when the program ends.
std::string TempDir();

}  // namespace geoskop::test
